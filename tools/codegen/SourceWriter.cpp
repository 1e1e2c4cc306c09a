#include "tools/codegen/SourceWriter.h"

#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

void SourceWriter::L(int tabs, const std::string& text) { root.Add(Line(tabs, text)); }

void SourceWriter::Lines(int tabs, std::initializer_list<std::string> lines) {
    for (const auto& line : lines) L(tabs, line);
}

void SourceWriter::Head(std::initializer_list<std::string> lines) {
    L(0, kHeaderNote);
    Lines(0, lines);
}

void SourceWriter::Includes(const std::vector<std::string>& paths) {
    for (const auto& p : paths) L(0, IncludeLine(p));
}

void SourceWriter::B() { root.Add(Blank()); }
void SourceWriter::O(int tabs) { root.Add(Open(tabs)); }
void SourceWriter::C(int tabs) { root.Add(Close(tabs)); }
void SourceWriter::Semi(int tabs) { root.Add(CloseSemicolon(tabs)); }

void SourceWriter::Namespace(const std::string& name) {
    root.Add(std::make_shared<NameSpaceSyntax>(name));
    O(0);
}

void SourceWriter::Block(int tabs, const std::string& head, const std::function<void()>& body) {
    L(tabs, head);
    O(tabs);
    body();
    C(tabs);
}

void SourceWriter::Class(int tabs, const std::string& head, const std::function<void()>& body) {
    L(tabs, head);
    O(tabs);
    body();
    Semi(tabs);
}

}  // namespace ZEMTFramework::Core::Generator
