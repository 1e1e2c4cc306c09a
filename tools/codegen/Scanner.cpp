/*
 * Turns the tokens of one source text into a list of ClassInfo, with bases, marked fields, friends
 * and markers, without parsing C++ in full. ScanText tokenizes and hands over to Parser, whose
 * methods all move one shared index through the tokens. Step picks a handler by the current token
 * and passes over what it does not know. Markers before a class are parked in pending members
 * until ParseClassHead takes them, and a stack of open braces tells which class a field or access
 * word belongs to. Malformed input throws a GeneratorError with file and line.
 */
#include "tools/codegen/Scanner.h"

#include <cctype>

namespace ZEMTFramework::Core::Generator {

// Scope holds enclosing classes as well as namespaces, so a class nested in Outer inside a gives
// a::Outer. The global scope gives an empty string.
std::string ClassInfo::Namespace() const {
    std::string r;
    for (const auto& s : scope) r += (r.empty() ? "" : "::") + s;
    return r;
}

// The leading :: makes the name resolve from the global scope wherever it is pasted: scope a, b
// and name C give ::a::b::C.
std::string ClassInfo::QualifiedName() const {
    std::string r;
    for (const auto& s : scope) r += "::" + s;
    return r + "::" + name;
}

namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw GeneratorError(file + ":" + std::to_string(line) + ": " + message);
}

// One entry for each open brace. Other stands for function bodies, enums, initializers, unions and
// unnamed classes, where neither classes nor fields are recorded.
struct Scope {
    enum Kind { Namespace, Class, Other } kind;
    std::vector<std::string> names;  // a namespace may open several levels
    // An index rather than a pointer, because classes may reallocate when a nested class is added.
    int classIndex = -1;
    bool isPublic = false;     // current access inside a class
    bool isProtected = false;  // the same: protected
};

// Good for one run, since Run moves the result out. Every handler has to move i forward, or the
// loop in Run would not end.
class Parser {
public:
    Parser(std::vector<Token> tokens, std::string file) : t(std::move(tokens)), file(std::move(file)) {}

    std::vector<ClassInfo> Run() {
        while (i < t.size()) Step();
        if (!stack.empty())
            Fail(file, lastOpenLine.empty() ? 0 : lastOpenLine.back(), "unbalanced brace: '{' is never closed");
        // Catches a type marker at the end of the text, where no later class head could report it.
        if (pendingMarker != TypeMarker::None) Fail(file, pendingMarkerLine, "marker without a class head");
        return std::move(classes);
    }

private:
    std::vector<Token> t;
    std::string file;
    std::size_t i = 0;
    std::vector<Scope> stack;
    // Grows and shrinks together with stack, so its last entry belongs to the innermost open
    // brace.
    std::vector<int> lastOpenLine;
    std::vector<ClassInfo> classes;
    TypeMarker pendingMarker = TypeMarker::None;
    int pendingMarkerLine = 0;
    bool pendingTemplate = false;
    int pendingTemplateArity = 0;
    // Editor markers waiting for the class head they stand before.
    std::vector<DocMark> pendingDocs;
    std::vector<std::vector<std::string>> pendingRequired;
    bool pendingBluePrint = false;
    std::string pendingBluePrintName;

    // Leaves the type marker alone: a component or system marker that finds no class has to be
    // reported, while editor marks may be dropped quietly.
    void DropPendingMarks() {
        pendingDocs.clear();
        pendingRequired.clear();
        pendingBluePrint = false;
        pendingBluePrintName.clear();
    }
    static bool IsEditorMarker(const std::string& x) {
        return x == "ZEMT_DOC" || x == "ZEMT_REQUIRED_AT_CONTAINER" || x == "ZEMT_BLUEPRINT" || x == "ZEMT_FEATURE";
    }

    // A string literal's text (escapes resolved); adjacent literals join.
    std::string ReadLiteral(int line) {
        std::string out;
        bool any = false;
        while (i < t.size() && t[i].kind == Token::String) {
            const std::string& raw = t[i].text;
            // Prefixed and raw literals do not begin with a quote and are refused here, so the
            // loop below has only simple escapes to deal with.
            if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
                Fail(file, line, "a marker text must be a plain string literal, not " + raw);
            for (std::size_t k = 1; k + 1 < raw.size(); ++k) {
                char c = raw[k];
                // The bound keeps the escaped character in front of the closing quote.
                if (c == '\\' && k + 2 < raw.size()) {
                    const char e = raw[++k];
                    c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                    // A letter without a meaning above stands for itself, so an escape such as
                    // \x41 would silently turn into x41; it is refused instead.
                    if (e != 'n' && e != 't' && e != 'r' && e != '"' && e != '\\' && e != '\'' && e != '?')
                        Fail(file, line, std::string("unsupported escape \\") + e + " in a marker text");
                }
                out += c;
            }
            any = true;
            ++i;
        }
        if (!any) Fail(file, line, "expected a string literal");
        return out;
    }

    // ZEMT_DOC("tag", Doc::UI, "comment"): texts, `Doc::Name` tags or nullptr.
    void ParseDocMarker() {
        DocMark mark;
        mark.line = LineAt(i);
        ++i;
        if (!Is(i, "(")) Fail(file, mark.line, "ZEMT_DOC needs its texts: ZEMT_DOC(\"tag\", \"comment\")");
        ++i;
        // Is returns false past the end, so the loop needs its own end test. Empty parentheses
        // give a mark without texts.
        while (!Is(i, ")")) {
            if (i >= t.size()) Fail(file, mark.line, "ZEMT_DOC is never closed");
            if (t[i].kind == Token::String) {
                mark.texts.emplace_back(ReadLiteral(mark.line));
            } else if (Is(i, "nullptr")) {
                // nullptr keeps its place as an empty optional, so the texts after it keep their
                // positions.
                mark.texts.emplace_back(std::nullopt);
                ++i;
            } else if (Is(i, "Doc") && Is(i + 1, "::") && i + 2 < t.size() && t[i + 2].kind == Token::Identifier) {
                mark.texts.emplace_back("Doc::" + t[i + 2].text);  // checked against the vocabulary later
                i += 3;
            } else {
                Fail(file, mark.line,
                     "ZEMT_DOC takes string literals, Doc::Tag names or nullptr, not '" + t[i].text + "'");
            }
            if (Is(i, ",")) ++i;
            else if (!Is(i, ")")) Fail(file, mark.line, "ZEMT_DOC: expected ',' or ')' after a text");
        }
        ++i;
        pendingDocs.push_back(std::move(mark));
    }

    // ZEMT_REQUIRED_AT_CONTAINER(A, ns::B): the names, each by its last part.
    void ParseRequiredMarker() {
        const int line = LineAt(i);
        ++i;
        if (!Is(i, "(")) Fail(file, line, "ZEMT_REQUIRED_AT_CONTAINER needs the type names in parentheses");
        ++i;
        std::vector<std::string> names;
        std::string last;
        while (!Is(i, ")")) {
            if (i >= t.size()) Fail(file, line, "ZEMT_REQUIRED_AT_CONTAINER is never closed");
            // Each identifier replaces the one before it, so ns::B leaves B when the comma or the
            // closing parenthesis comes.
            if (t[i].kind == Token::Identifier) last = t[i].text;
            else if (Is(i, ",")) {
                if (last.empty()) Fail(file, line, "ZEMT_REQUIRED_AT_CONTAINER: an empty type name");
                names.push_back(last);
                // Cleared so that two commas in a row are seen as an empty name and not as the
                // previous one again.
                last.clear();
            } else if (!Is(i, "::")) {
                Fail(file, line, "ZEMT_REQUIRED_AT_CONTAINER takes type names, not '" + t[i].text + "'");
            }
            ++i;
        }
        ++i;
        // Reached with empty parentheses or after a trailing comma.
        if (last.empty()) Fail(file, line, "ZEMT_REQUIRED_AT_CONTAINER: an empty type name");
        names.push_back(last);
        // Each marker stays a list of its own; two markers on a class are not merged.
        pendingRequired.push_back(std::move(names));
    }

    // ZEMT_BLUEPRINT or ZEMT_BLUEPRINT("custom name").
    void ParseBluePrintMarker() {
        const int line = LineAt(i);
        ++i;
        // Set before the parentheses are looked at, so the bare marker and the one with empty
        // parentheses both count and leave the name empty.
        pendingBluePrint = true;
        if (!Is(i, "(")) return;
        ++i;
        if (!Is(i, ")")) pendingBluePrintName = ReadLiteral(line);
        if (!Is(i, ")")) Fail(file, line, "ZEMT_BLUEPRINT takes at most one name");
        ++i;
    }

    // False past the end, so callers can look ahead without a bounds check.
    bool Is(std::size_t k, const char* text) const { return k < t.size() && t[k].text == text; }
    // Past the end it gives the last token's line, so an error about unfinished input still points
    // into the file.
    int LineAt(std::size_t k) const { return k < t.size() ? t[k].line : (t.empty() ? 0 : t.back().line); }

    // Class names count as scope, so a nested class carries its outer class's name. Other scopes
    // add nothing.
    std::vector<std::string> CurrentScopeNames() const {
        std::vector<std::string> r;
        for (const auto& s : stack)
            if (s.kind != Scope::Other)
                for (const auto& n : s.names) r.push_back(n);
        return r;
    }
    bool InClassBody() const { return !stack.empty() && stack.back().kind == Scope::Class; }
    // False inside function bodies and unions, which keeps local classes out of the result.
    bool AtDeclarationScope() const { return stack.empty() || stack.back().kind != Scope::Other; }

    // The matching pop is in Step, at the closing brace, and has to shrink both vectors.
    void Push(Scope s) {
        lastOpenLine.push_back(LineAt(i));
        stack.push_back(std::move(s));
    }

    // The parameters without a default between the angles at t[open] and
    // t[close]: a defaulted parameter is a tuning knob, not part of how the
    // type is named where it is used.
    int CountTemplateParameters(std::size_t open, std::size_t close) const {
        if (close <= open + 1) return 0;
        int count = 0, depth = 0;
        bool defaulted = false;
        // The closing angle acts as a last comma. For <class T, int N = 4, class U> T and U count
        // and N does not, so the result is 2. Commas inside nested brackets have depth above 0 and
        // do not split.
        for (std::size_t k = open + 1; k <= close; ++k) {
            const std::string& x = t[k].text;
            if (k == close || (depth == 0 && x == ",")) {
                if (!defaulted) ++count;
                defaulted = false;
                continue;
            }
            if (x == "<" || x == "(" || x == "[" || x == "{") ++depth;
            else if (x == ">" || x == ")" || x == "]" || x == "}") --depth;
            else if (depth == 0 && x == "=") defaulted = true;
        }
        return count;
    }

    // Skips a balanced <...> group starting at t[i] == "<".
    void SkipAngles() {
        // Leaves i just behind the closing angle; callers use i - 1 to find it.
        int depth = 0;
        const int start = LineAt(i);
        for (; i < t.size(); ++i) {
            if (t[i].text == "<") ++depth;
            else if (t[i].text == ">" && --depth == 0) {
                ++i;
                return;
            } else if (t[i].text == "(") {
                // Parentheses are skipped whole so that a > inside them does not close the group.
                // SkipParens stops one past the ')', and the loop adds one more, hence the step
                // back.
                SkipParens();
                --i;
            }
        }
        Fail(file, start, "unbalanced '<' in a template head");
    }

    // Expects t[i] to be the opening parenthesis and leaves i just behind its partner.
    void SkipParens() {
        int depth = 0;
        const int start = LineAt(i);
        for (; i < t.size(); ++i) {
            if (t[i].text == "(") ++depth;
            else if (t[i].text == ")" && --depth == 0) {
                ++i;
                return;
            }
        }
        Fail(file, start, "unbalanced '('");
    }

    // Handles one construct starting at t[i]. A case that matches moves i itself and returns; the
    // rest falls through to the single step at the end.
    void Step() {
        const Token& tok = t[i];
        // Stays bound to the token the step began with, even after i has moved.
        const std::string& x = tok.text;
        if (tok.kind == Token::Identifier) {
            if (x == "ZEMT_COMPONENT" || x == "ZEMT_SYSTEM") {
                if (pendingMarker != TypeMarker::None) Fail(file, pendingMarkerLine, "marker without a class head");
                pendingMarker = x == "ZEMT_COMPONENT" ? TypeMarker::Component : TypeMarker::System;
                pendingMarkerLine = tok.line;
                ++i;
                // Checked at once, so a stray type marker fails where it stands. If an editor
                // marker comes next, the check is left to the class head or the end of the run.
                if (!(Is(i, "class") || Is(i, "struct") || Is(i, "template") ||
                      (i < t.size() && IsEditorMarker(t[i].text))))
                    Fail(file, pendingMarkerLine, x + " must be followed by a class head");
                return;
            }
            if (x == "ZEMT_DOC") {
                ParseDocMarker();
                return;
            }
            if (x == "ZEMT_REQUIRED_AT_CONTAINER") {
                ParseRequiredMarker();
                return;
            }
            if (x == "ZEMT_BLUEPRINT") {
                ParseBluePrintMarker();
                return;
            }
            if (x == "ZEMT_FIELD" || x == "ZEMT_REQUIRED" || x == "ZEMT_SINGLE" || x == "ZEMT_STORED") {
                ParseMarkedField();
                return;
            }
            // Stops on the semicolon without taking it, so the next step sees it and clears the
            // pending marks.
            if (x == "using") {  // using-directives, -declarations and aliases
                while (i < t.size() && t[i].text != ";") ++i;
                return;
            }
            if (x == "namespace" && AtDeclarationScope()) {
                ParseNamespace();
                return;
            }
            if (x == "template") {
                ++i;
                pendingTemplateArity = 0;
                if (Is(i, "<")) {
                    // The position is kept because SkipAngles moves i; counting needs both ends of
                    // the group.
                    const std::size_t open = i;
                    SkipAngles();
                    pendingTemplateArity = CountTemplateParameters(open, i - 1);
                }
                pendingTemplate = true;
                return;
            }
            if (x == "enum") {
                ++i;
                // Without this, 'enum class Color {' would be read as a class named Color. The
                // braces then open a plain scope.
                if (Is(i, "class") || Is(i, "struct")) ++i;
                return;
            }
            if (x == "friend") {
                ++i;
                if (Is(i, "class") || Is(i, "struct")) {
                    ++i;
                    // The last identifier wins, so 'friend class a::B;' records B. A friend
                    // function only has its first word passed over.
                    std::string last;
                    while (i < t.size() && t[i].text != ";") {
                        if (t[i].kind == Token::Identifier) last = t[i].text;
                        ++i;
                    }
                    if (InClassBody()) classes[stack.back().classIndex].friends.push_back(last);
                }
                return;
            }
            if ((x == "class" || x == "struct" || x == "union") && AtDeclarationScope()) {
                ParseClassHead(x == "struct", x == "union");
                return;
            }
            if (InClassBody() && (x == "public" || x == "private" || x == "protected") && Is(i + 1, ":")) {
                // Fields take their access from here, so it has to follow each access label in the
                // class body.
                stack.back().isPublic = x == "public";
                stack.back().isProtected = x == "protected";
                i += 2;
                return;
            }
            // A protected constructor: the class is made only as a part of a subclass.
            if (InClassBody() && stack.back().isProtected && Is(i + 1, "(") &&
                x == classes[stack.back().classIndex].name && (i == 0 || t[i - 1].text != "~")) {
                // A destructor does not get here, because the condition above excludes a name that
                // follows a tilde.
                classes[stack.back().classIndex].isAbstract = true;
                ++i;
                return;
            }
            // The parentheses are skipped whole, so words such as class inside them do not start a
            // construct.
            if (x == "static_assert" || x == "decltype" || x == "alignas" || x == "requires") {
                ++i;
                if (Is(i, "(")) SkipParens();
                return;
            }
        } else if (tok.kind == Token::Punct) {
            if (x == "{") {
                DropPendingMarks();  // the marks stood before a function or another declaration
                Push({Scope::Other, {}, -1, false});
                ++i;
                return;
            }
            if (x == "}") {
                if (stack.empty()) Fail(file, tok.line, "unbalanced brace: '}' without '{'");
                stack.pop_back();
                lastOpenLine.pop_back();
                ++i;
                return;
            }
            // Only a pure virtual function has one of these tokens before '= 0;'. In 'int x = 0;'
            // the token before is x, so a plain initializer does not make the class abstract.
            if (x == "=" && InClassBody() && Is(i + 1, "0") && Is(i + 2, ";") && i > 0 &&
                (t[i - 1].text == ")" || t[i - 1].text == "const" || t[i - 1].text == "override" ||
                 t[i - 1].text == "noexcept" || t[i - 1].text == "&" || t[i - 1].text == "&&")) {
                classes[stack.back().classIndex].isAbstract = true;
                i += 3;
                return;
            }
            if (x == ";") {
                // A declaration has ended, so a template head or editor mark before it must not
                // reach the next class.
                pendingTemplate = false;
                DropPendingMarks();
            }
        }
        ++i;
    }

    void ParseNamespace() {
        const int line = LineAt(i);
        ++i;
        std::vector<std::string> names;
        while (i < t.size() && t[i].kind == Token::Identifier) {
            if (t[i].text != "inline") names.push_back(t[i].text);
            ++i;
            if (Is(i, "::")) ++i;
            else break;
        }
        // Left on the semicolon and without a scope, as an alias opens no brace.
        if (Is(i, "=")) {  // an alias
            while (i < t.size() && t[i].text != ";") ++i;
            return;
        }
        if (!Is(i, "{")) Fail(file, line, "cannot read this namespace declaration");
        ++i;
        // The placeholder keeps such classes apart from those of the enclosing namespace.
        if (names.empty()) names.push_back(kAnonymousNamespace);
        // 'namespace a::b {' closes with one brace, so both names go into one scope.
        Push({Scope::Namespace, names, -1, false});
    }

    void ParseClassHead(bool isStruct, bool isUnion) {
        const int line = LineAt(i);
        const bool isTemplate = pendingTemplate;
        // The stored arity outlives its declaration, so it counts only while a template head is
        // pending.
        const int templateArity = isTemplate ? pendingTemplateArity : 0;
        pendingTemplate = false;
        // All pending state is taken before the first return, so a forward declaration cannot
        // leave its marks to the next class.
        const TypeMarker marker = pendingMarker;
        pendingMarker = TypeMarker::None;
        std::vector<DocMark> docs = std::move(pendingDocs);
        std::vector<std::vector<std::string>> required = std::move(pendingRequired);
        const bool bluePrint = pendingBluePrint;
        const std::string bluePrintName = pendingBluePrintName;
        // The moved-from vectors have no guaranteed content, so they are cleared explicitly.
        DropPendingMarks();
        ++i;
        // Attributes such as [[nodiscard]] or alignas(..).
        while (Is(i, "[") || Is(i, "alignas")) {
            if (Is(i, "alignas")) {
                ++i;
                SkipParens();
                continue;
            }
            while (i < t.size() && t[i].text != "]") ++i;
            while (Is(i, "]")) ++i;
        }
        if (i >= t.size() || t[i].kind != Token::Identifier) {
            // Its members are not recorded, but the brace still has to be pushed to match the
            // closing one.
            if (Is(i, "{")) {  // an unnamed class: a plain scope
                if (marker != TypeMarker::None) Fail(file, line, "marker on an unnamed class");
                Push({Scope::Other, {}, -1, false});
                ++i;
                return;
            }
            if (marker != TypeMarker::None) Fail(file, line, "cannot read the class head after this marker");
            return;
        }
        std::string name = t[i].text;
        ++i;
        while (Is(i, "::") && i + 1 < t.size() &&
               t[i + 1].kind == Token::Identifier) {  // out-of-line nested definition
            name = t[i + 1].text;
            i += 2;
        }
        bool specialization = false;
        // 'template <> struct X<int>' comes here with arity 0 and is still flagged as a template
        // below.
        if (Is(i, "<")) {
            specialization = true;
            SkipAngles();
        }
        if (Is(i, "final")) ++i;
        ClassInfo info;
        info.name = name;
        info.scope = CurrentScopeNames();
        info.file = file;
        info.line = line;
        info.isStruct = isStruct;
        info.isTemplate = isTemplate || specialization;
        info.templateArity = templateArity;
        info.marker = marker;
        info.docs = std::move(docs);
        info.requiredAtContainer = std::move(required);
        info.bluePrintMarker = bluePrint;
        info.bluePrintName = bluePrintName;
        if (Is(i, ":")) {
            info.hasBaseList = true;
            ++i;
            // Returns with i on the '{' or ';' behind the list, which the next test reads.
            ParseBases(info);
        }
        if (!Is(i, "{")) {
            // A declaration, an elaborated type name or a variable: no class head.
            if (marker != TypeMarker::None) Fail(file, line, "marker on '" + name + "' without a class body");
            return;
        }
        ++i;
        if (marker != TypeMarker::None && !info.hasBaseList)
            Fail(file, line, "marked class '" + name + "' has no base list on its head");
        // Pushed as a plain scope and never recorded, so a field marker inside a union fails as
        // outside a class body.
        if (isUnion) {
            Push({Scope::Other, {}, -1, false});
            return;
        }
        classes.push_back(std::move(info));
        // The index is taken after the push_back, and the starting access is the language default:
        // public in a struct, private in a class. An outer class is stored before the ones nested
        // in it.
        Scope s{Scope::Class, {name}, static_cast<int>(classes.size()) - 1, isStruct};
        Push(std::move(s));
    }

    // Collects tokens in cur and lets flush turn them into a base at each comma outside brackets.
    // 'public A<X, Y>, ns::B' gives A with the arguments X and Y, then the path ns, B.
    void ParseBases(ClassInfo& info) {
        const int line = LineAt(i);
        std::vector<Token> cur;
        int angle = 0, paren = 0;
        auto flush = [&] {
            std::vector<Token> b;
            for (auto& tk : cur)
                if (!(b.empty() &&
                      (tk.text == "public" || tk.text == "private" || tk.text == "protected" || tk.text == "virtual")))
                    b.push_back(tk);
            // Access words after `virtual` too.
            if (!b.empty() && (b[0].text == "public" || b[0].text == "private" || b[0].text == "protected"))
                b.erase(b.begin());
            // Happens on a doubled or trailing comma, or on a colon with nothing behind it.
            if (b.empty()) Fail(file, line, "cannot read a base of '" + info.name + "'");
            BaseInfo base;
            base.text = JoinTokens(b);
            std::size_t k = 0;
            // The leading :: stays in base.text but is not part of the path.
            if (b[k].text == "::") ++k;
            while (k < b.size()) {
                if (b[k].kind != Token::Identifier) Fail(file, b[k].line, "cannot read the base '" + base.text + "'");
                base.path.push_back(b[k].text);
                ++k;
                if (k < b.size() && b[k].text == "<") {
                    base.hasTemplateArgs = true;
                    int d = 0;
                    std::vector<Token> arg;
                    for (; k < b.size(); ++k) {
                        const auto& tx = b[k].text;
                        // Only the outermost angle is dropped; inner ones stay in the argument.
                        // A<B<C>, D> gives B<C> and D: the inner '<' raises d to 2, its '>' brings
                        // it back to 1, and the comma at 1 splits.
                        if (tx == "<" && d++ == 0) continue;
                        if (tx == ">" && --d == 0) {
                            base.templateArgs.push_back(arg);
                            ++k;
                            break;
                        }
                        if (tx == "," && d == 1) {
                            base.templateArgs.push_back(arg);
                            arg.clear();
                            continue;
                        }
                        arg.push_back(b[k]);
                    }
                    if (d != 0) Fail(file, b.back().line, "unbalanced '<' in the base '" + base.text + "'");
                }
                if (k < b.size() && b[k].text == "::") {
                    ++k;
                    // The path goes on behind template arguments, as in A<X>::Inner, which gives
                    // A, Inner.
                    continue;
                }
                // An ellipsis is the one thing allowed after the name, for a base that expands a
                // parameter pack.
                if (k < b.size() && b[k].text != "...")
                    Fail(file, b[k].line, "cannot read the base '" + base.text + "'");
                break;
            }
            if (base.path.empty()) Fail(file, line, "cannot read the base '" + base.text + "'");
            info.bases.push_back(std::move(base));
            cur.clear();
        };
        for (; i < t.size(); ++i) {
            const auto& x = t[i].text;
            if (angle == 0 && paren == 0 && (x == "{" || x == ";")) {
                // The last base has no comma behind it, so it is flushed here. The brace is left
                // for ParseClassHead.
                flush();
                return;
            }
            if (x == "<") ++angle;
            else if (x == ">") --angle;
            else if (x == "(") ++paren;
            else if (x == ")") --paren;
            if (angle == 0 && paren == 0 && x == ",") {
                flush();
                continue;
            }
            cur.push_back(t[i]);
        }
        Fail(file, line, "the base list of '" + info.name + "' never ends");
    }

    void ParseMarkedField() {
        const int line = LineAt(i);
        if (!InClassBody()) Fail(file, line, "field marker " + t[i].text + " outside a class body");
        FieldInfo f;
        f.line = line;
        f.isPublic = stack.back().isPublic;
        // The markers, in any order.
        while (i < t.size()) {
            const auto& x = t[i].text;
            if (x == "ZEMT_FIELD") {
                ++i;
                if (!Is(i, "(")) Fail(file, line, "ZEMT_FIELD needs its key: ZEMT_FIELD(key)");
                const std::size_t start = i + 1;
                SkipParens();
                // i is now one past the ')', so the range holds just the tokens between the
                // parentheses. The key stays text here; GatherResolvers checks that it is a
                // number.
                std::vector<Token> key(t.begin() + static_cast<long>(start), t.begin() + static_cast<long>(i - 1));
                f.hasKey = true;
                f.key = JoinTokens(key);
            } else if (x == "ZEMT_REQUIRED") {
                f.required = true;
                ++i;
            } else if (x == "ZEMT_SINGLE") {
                f.single = true;
                ++i;
            } else if (x == "ZEMT_STORED") {
                f.stored = true;
                ++i;
            } else {
                break;
            }
        }
        // The declaration: type tokens, then the name, up to '=', '{', '[' or ';'.
        std::vector<Token> decl;
        int angle = 0;
        while (i < t.size()) {
            const auto& x = t[i].text;
            // Inside angles these characters belong to the type, so 'std::function<void(int)> cb;'
            // is read up to the semicolon and gives the name cb.
            if (angle == 0 && (x == "=" || x == "{" || x == ";" || x == "[" || x == "(" || x == ":")) break;
            if (x == "<") ++angle;
            else if (x == ">") --angle;
            else if (x == "}") Fail(file, line, "a marked field must be a data member declaration");
            decl.push_back(t[i]);
            ++i;
        }
        // A parenthesis outside angles means a function, and fewer than two tokens cannot hold a
        // type and a name. On success i stays on the terminator, and Step treats a braced
        // initializer as a plain scope.
        if (i >= t.size() || t[i].text == "(" || decl.size() < 2 || decl.back().kind != Token::Identifier)
            Fail(file, line, "cannot read the marked field declaration (one field, `Type name;`)");
        f.name = decl.back().text;
        decl.pop_back();
        for (auto it = decl.begin(); it != decl.end();) {
            // These words belong to the declaration, not the type, and must not show up where the
            // type is written again.
            if (it->text == "mutable" || it->text == "inline") it = decl.erase(it);
            else ++it;
        }
        f.type = JoinTokens(decl);
        f.typeTokens = decl;
        // Appended in declaration order to the innermost open class.
        classes[stack.back().classIndex].fields.push_back(std::move(f));
    }
};

}  // namespace

// Classes come back in the order of their heads; a text without any gives an empty list. The file
// name serves the tokenizer, the error messages and each ClassInfo.
std::vector<ClassInfo> ScanText(const std::string& text, const std::string& file) {
    return Parser(Tokenize(text, file), file).Run();
}

}  // namespace ZEMTFramework::Core::Generator
