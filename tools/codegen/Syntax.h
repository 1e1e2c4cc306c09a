#pragma once
// The source syntax tree: writers build a file as a tree of small nodes
// (using lines, a namespace line, braces, tab-indented lines, fragments,
// line breaks) and ask the root for its text. Each node kind renders itself
// by a fixed rule, so the layout of every generated file follows from here.
//
// Lines end with a lone '\r' in the rendered text; the file writer turns
// that into '\n' on disk.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZEMTFramework::Core::Generator {

class ISyntax;
using SyntaxPtr = std::shared_ptr<ISyntax>;
using SyntaxList = std::vector<SyntaxPtr>;
using SyntaxListPtr = std::shared_ptr<SyntaxList>;

namespace detail {
inline std::string Repeat(const std::string& s, int count) {
    std::string r;
    for (int i = 0; i < count; ++i) r += s;
    return r;
}
inline SyntaxListPtr NewTree() {
    auto t = std::make_shared<SyntaxList>();
    t->reserve(8);
    return t;
}
}  // namespace detail

// Nodes are shared: adding a node stores the node itself, so a node changed
// after it was added shows its current state in the parent's text.
class ISyntax {
public:
    virtual ~ISyntax() = default;
    virtual std::string ToString() const { return "ZEMTFramework.Core.Generator.ISyntax"; }
    virtual std::optional<std::string> GetStringValue() const { return stringValue; }
    virtual void SetStringValue(std::optional<std::string> v) { stringValue = std::move(v); }
    SyntaxListPtr Tree;

protected:
    std::optional<std::string> stringValue;
};

class IRawSyntaxData {
public:
    virtual ~IRawSyntaxData() = default;
    std::optional<std::vector<std::optional<std::string>>> RawData;
};

class SyntaxNode : public ISyntax {
public:
    SyntaxNode() { Tree = detail::NewTree(); }
};

class ParagraphSyntax : public SyntaxNode {
public:
    ParagraphSyntax() { stringValue = "\r"; }
    std::string ToString() const override { return stringValue.value_or(""); }
};

class SimpleSyntax : public SyntaxNode {
public:
    SimpleSyntax() = default;
    explicit SimpleSyntax(std::string data) : Data(std::move(data)) {}
    std::optional<std::string> Data;
    std::string ToString() const override { return Data.value_or(""); }
};

class FieldMember : public SyntaxNode, public IRawSyntaxData {
public:
    FieldMember() = default;
    explicit FieldMember(std::string type) { stringValue = std::move(type); }
};

class NameSpaceSyntax : public SyntaxNode {
public:
    NameSpaceSyntax() { stringValue = "namespace"; }
    explicit NameSpaceSyntax(std::string name) : NameSpaceSyntax() { Name = std::move(name); }
    std::optional<std::string> Name;
    std::string ToString() const override { return stringValue.value_or("") + " " + Name.value_or("") + "\r"; }
};

class UsingSyntax : public SyntaxNode {
public:
    explicit UsingSyntax(std::string name, int paragraphAfter = 0)
        : Name(std::move(name)), paragraphCount(1 + paragraphAfter) {
        stringValue = "using";
    }
    std::optional<std::string> Name;
    std::string ToString() const override {
        return stringValue.value_or("") + " " + Name.value_or("") + ";" + detail::Repeat("\r", paragraphCount);
    }

private:
    int paragraphCount;
};

class TreeSyntaxNode : public ISyntax, public IRawSyntaxData {
public:
    TreeSyntaxNode() {
        Tree = detail::NewTree();
        stringValue = "MainTree";
    }
    void Add(SyntaxPtr syntax) { Tree->push_back(std::move(syntax)); }
    std::string ToString() const override {
        std::string r;
        if (Tree)
            for (const auto& c : *Tree) r += c->ToString();
        return r;
    }
};

class CompositeSyntax : public ISyntax {
public:
    CompositeSyntax(SyntaxPtr syntax, const SyntaxList& syntaxes) {
        stringValue = "";
        Tree = std::make_shared<SyntaxList>();
        Tree->push_back(std::move(syntax));
        for (const auto& s : syntaxes) Tree->push_back(s);
    }
    explicit CompositeSyntax(SyntaxListPtr tree) {
        stringValue = "";
        Tree = std::move(tree);
    }
    std::string ToString() const override {
        std::string r;
        if (Tree)
            for (const auto& c : *Tree) r += c->ToString();
        return r;
    }
};

class TabSpaceSyntax : public ISyntax {
public:
    TabSpaceSyntax() = default;
    explicit TabSpaceSyntax(int tabCount) : TabCount(tabCount) {}
    int TabCount = 1;
    std::string ToString() const override {
        // The rendering is also kept as the node's value.
        auto r = detail::Repeat("\t", TabCount);
        const_cast<TabSpaceSyntax*>(this)->stringValue = r;
        return r;
    }
};

class TabSimpleSyntax : public ISyntax {
public:
    TabSimpleSyntax(int tab, std::string data) : index(tab) { stringValue = std::move(data); }
    std::string ToString() const override { return detail::Repeat("\t", index) + GetStringValue().value_or("") + "\r"; }

private:
    int index;
};

class LeftScopeSyntax : public ISyntax {
public:
    LeftScopeSyntax() {
        Tree = detail::NewTree();
        stringValue = "{";
    }
    explicit LeftScopeSyntax(int tabSpace) : LeftScopeSyntax() { stringValue = detail::Repeat("\t", tabSpace) + "{"; }
    LeftScopeSyntax(int tabSpace, bool isWithoutParagraph) : LeftScopeSyntax(tabSpace) {
        IsWithoutParagraph = isWithoutParagraph;
    }
    bool IsWithoutParagraph = false;
    std::string ToString() const override { return stringValue.value_or("") + (IsWithoutParagraph ? "" : "\r"); }
};

class RightScopeSyntax : public ISyntax {
public:
    RightScopeSyntax() {
        Tree = detail::NewTree();
        stringValue = "}";
    }
    explicit RightScopeSyntax(int tabSpace) : RightScopeSyntax() { stringValue = detail::Repeat("\t", tabSpace) + "}"; }
    RightScopeSyntax(int tabSpace, bool isClosed) : RightScopeSyntax(tabSpace) { *stringValue += isClosed ? ";" : ","; }
    bool IsCommaNeeded = false;
    std::string ToString() const override { return stringValue.value_or("") + (IsCommaNeeded ? ",\r" : "\r"); }
};

class SpaceSyntax : public ISyntax {
public:
    SpaceSyntax() { stringValue = " "; }
    std::string ToString() const override { return stringValue.value_or(""); }
};

class ReturnSyntax : public ISyntax {
public:
    std::string ToString() const override { return "return;\r"; }
};

class ModificatorSyntax : public ISyntax {
public:
    ModificatorSyntax() = default;
    explicit ModificatorSyntax(std::string value) { stringValue = std::move(value); }
    std::string ToString() const override { return stringValue.value_or("") + " "; }
};

class SyntaxClassDeclaration : public ISyntax {
public:
    SyntaxClassDeclaration() {
        Tree = detail::NewTree();
        stringValue = "class";
    }
    std::optional<std::string> Type;
    int TabSpace = 0;
    const SyntaxList& Modificators() const { return modificators; }
    SyntaxList& Modificators() { return modificators; }
    std::string ToString() const override {
        std::string r = detail::Repeat("\t", TabSpace);
        for (const auto& m : modificators) r += m->ToString() + " ";
        return r + stringValue.value_or("") + " " + Type.value_or("") + "\r";
    }

private:
    SyntaxList modificators;
};

class EmptySpaceSyntax : public ISyntax {
public:
    EmptySpaceSyntax() {
        Tree = detail::NewTree();
        stringValue = " ";
    }
};

class TypeSyntax : public ISyntax {};

struct CParse {
    static constexpr const char* Using = "using";
    static constexpr const char* Void = "void";
    static constexpr const char* Class = "class";
    static constexpr const char* Public = "public";
    static constexpr const char* Private = "private";
    static constexpr const char* Static = "static";
    static constexpr const char* Namespace = "namespace";
    static constexpr const char* Paragraph = "\r";
    static constexpr const char* Space = " ";
    static constexpr const char* LeftScope = "{";
    static constexpr const char* RightScope = "}";
    static constexpr const char* Tab = "\t";
    static constexpr const char* Semicolon = ";";
    static constexpr const char* Struct = "struct";
    static constexpr const char* Return = "return";
    static constexpr const char* Comma = ",";
    static constexpr const char* Quote = "\"";
    static constexpr const char* Dot = ".";

    static const std::vector<std::string>& Modifiers() {
        static const std::vector<std::string> m{"public", "private", "static"};
        return m;
    }

    // Takes the first modifier word the text holds out of it (every
    // occurrence) and returns it as a node; null when it holds none.
    static std::shared_ptr<ModificatorSyntax> ExtractModifier(std::string& data) {
        for (const auto& m : Modifiers()) {
            if (data.find(m) == std::string::npos) continue;
            for (auto p = data.find(m); p != std::string::npos; p = data.find(m, p)) data.erase(p, m.size());
            return std::make_shared<ModificatorSyntax>(m);
        }
        return nullptr;
    }

    static bool IsContainModificator(const std::string& data) {
        for (const auto& m : Modifiers())
            if (data.find(m) != std::string::npos) return true;
        return false;
    }

    // Joins a declaration split into tokens, from the token equal to `data`
    // up to the first token holding ';', clearing the tokens it consumed.
    static std::string GetObjectRecursive(const std::string& data, IRawSyntaxData& raw) {
        if (data.find(';') != std::string::npos || !raw.RawData) return data;
        auto& tokens = *raw.RawData;
        std::size_t start = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (tokens[i] && *tokens[i] == data) {
                start = i;
                break;
            }
        std::string result = data;
        if (start < tokens.size()) tokens[start].reset();
        for (std::size_t i = start + 1; i < tokens.size(); ++i) {
            // A token already consumed by an earlier call adds nothing.
            const std::string entry = tokens[i].value_or("");
            result += entry;
            tokens[i].reset();
            if (entry.find(';') != std::string::npos) break;
        }
        return result;
    }
};

struct FieldMembers {
    static const std::vector<std::string>& KnownMembers() {
        static const std::vector<std::string> k{"Dictionary", "List", "string", "int", "ComponentsMask", "ulong"};
        return k;
    }
    static bool TryGetKnownType(const std::string& data, std::string& type) {
        for (const auto& k : KnownMembers())
            if (data.find(k) != std::string::npos) {
                type = k;
                return true;
            }
        type.clear();
        return false;
    }
};

struct SyntaxHelper {
    // Appends `add` unless a child of `syntax` already renders the same text.
    static void AddUnique(ISyntax& syntax, const SyntaxPtr& add) {
        const auto text = add->ToString();
        for (const auto& c : *syntax.Tree)
            if (c->ToString() == text) return;
        syntax.Tree->push_back(add);
    }
};

// Small builders SourceWriter makes its nodes with.
inline SyntaxPtr Line(int tabs, std::string text) { return std::make_shared<TabSimpleSyntax>(tabs, std::move(text)); }
inline SyntaxPtr Blank() { return std::make_shared<ParagraphSyntax>(); }
inline SyntaxPtr Open(int tabs) { return std::make_shared<LeftScopeSyntax>(tabs); }
inline SyntaxPtr Close(int tabs) { return std::make_shared<RightScopeSyntax>(tabs); }
inline SyntaxPtr CloseSemicolon(int tabs) { return std::make_shared<RightScopeSyntax>(tabs, true); }

}  // namespace ZEMTFramework::Core::Generator
