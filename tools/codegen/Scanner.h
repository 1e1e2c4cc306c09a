#pragma once
// Reads the system's headers the way the generator needs them: class heads
// with their base lists, the generator markers, and the marked fields. It
// is no C++ parser; it understands the plain declaration form the markers
// ask for and fails, naming file and line, on anything it cannot follow.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZEMTFramework::Core::Generator {

class GeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TypeMarker { None, Component, System };

// The scope name an unnamed namespace gets.
inline constexpr const char* kAnonymousNamespace = "(unnamed namespace)";

struct Token {
    enum Kind { Identifier, Number, Punct, String } kind;
    std::string text;
    int line;
};

// One base of a class head, e.g. `public IReactGlobalCommand<ShowUICommand>`.
struct BaseInfo {
    std::string text;                              // the base as written, without access words
    std::vector<std::string> path;                 // qualifier path and name: {"Commands","ShowUICommand"}
    std::vector<std::vector<Token>> templateArgs;  // tokens of each template argument
    bool hasTemplateArgs = false;
    const std::string& Name() const { return path.back(); }
};

struct FieldInfo {
    std::string name;
    std::string type;  // as written
    std::vector<Token> typeTokens;
    bool required = false;
    bool single = false;
    bool stored = false;
    bool hasKey = false;
    std::string key;
    bool isPublic = false;
    int line = 0;
};

// One ZEMT_DOC marker: its texts in order (nullptr stands for an absent text).
struct DocMark {
    std::vector<std::optional<std::string>> texts;
    int line = 0;
};

struct ClassInfo {
    std::string name;
    std::vector<std::string> scope;  // enclosing namespaces and classes
    std::string file;                // path relative to the source root, '/' separated
    int line = 0;
    bool isStruct = false;
    bool isTemplate = false;
    int templateArity = 0;    // template parameters without a default
    bool isAbstract = false;  // a pure virtual member or a protected constructor: made only through a subclass
    bool hasBaseList = false;
    TypeMarker marker = TypeMarker::None;
    std::vector<BaseInfo> bases;
    std::vector<FieldInfo> fields;
    std::vector<std::string> friends;  // names after `friend class`
    std::vector<DocMark> docs;         // ZEMT_DOC markers before the head, in order
    // ZEMT_REQUIRED_AT_CONTAINER names before the head, in order, as written.
    std::vector<std::vector<std::string>> requiredAtContainer;
    bool bluePrintMarker = false;  // ZEMT_BLUEPRINT
    std::string bluePrintName;     // ZEMT_BLUEPRINT("name")

    std::string Namespace() const;      // "A::B", empty for the global namespace
    std::string QualifiedName() const;  // "::A::B::Name"
    std::string Where() const { return file + ":" + std::to_string(line); }
};

// Scans one file's text; `file` names it in errors and in the results.
std::vector<ClassInfo> ScanText(const std::string& text, const std::string& file);

// Splits a header's text into tokens, dropping comments and preprocessor
// lines; `file` names it in errors (Tokenizer.cpp).
std::vector<Token> Tokenize(const std::string& text, const std::string& file);

// Renders tokens back to source text (no spaces except between words).
std::string JoinTokens(const std::vector<Token>& tokens);

}  // namespace ZEMTFramework::Core::Generator
