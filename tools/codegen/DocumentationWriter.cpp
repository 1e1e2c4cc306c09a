// ZEMTDocumentation.cpp: the documentation registry, one record per class
// carrying ZEMT_DOC marks; and its Markdown form for `zemt_codegen --docs`.
#include <algorithm>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"
#include "tools/docs/Doc.h"
#include "tools/docs/DocumentationAttribute.h"

namespace ZEMTFramework::Core::Generator {

namespace {

// The result is used as a heading in the Markdown and as the enumerator after
// `DocumentationType::` in the generated C++, so each string must spell its enumerator exactly.
const char* KindName(DocumentationType kind) {
    switch (kind) {
        case DocumentationType::Component: return "Component";
        case DocumentationType::System: return "System";
        default: return "Common";
    }
}

// A `Doc::Name` text becomes the tag's value, which is its name.
std::optional<std::string> ResolveTag(const std::optional<std::string>& text, const ClassInfo& c, int line) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An unset text, or one without the prefix, is returned unchanged.
    if (!text || text->rfind("Doc::", 0) != 0) return text;
    const std::string name = text->substr(5);
    // An unknown tag stops the generation with the mark's own file and line, rather than reaching
    // the registry as a misspelt name.
    if (std::find(kDocTags.begin(), kDocTags.end(), name) == kDocTags.end())
        throw GeneratorError(c.file + ":" + std::to_string(line) + ": ZEMT_DOC names Doc::" + name +
                             ", which is no documentation tag (tools/docs/Doc.h)");
    return name;
}

// Markdown table cells: no line breaks, pipes escaped.
std::string Cell(const std::string& text) {
    std::string r;
    for (const char ch : text) {
        // So `a|b` becomes `a\|b`, and a Windows line break becomes two spaces, one for each
        // character.
        if (ch == '|') r += "\\|";
        else if (ch == '\n' || ch == '\r') r += ' ';
        else r += ch;
    }
    return r;
}

}  // namespace

// Both the generated registry and the Markdown are built from these records, so they agree on
// types, tags and order. The order is that of `classes`.
std::vector<DocumentationRepresentation> CodeGenerator::GatherDocumentation() const {
    std::vector<DocumentationRepresentation> records;
    records.reserve(64);
    for (const auto& c : classes) {
        if (c.docs.empty()) continue;
        std::vector<std::string> tags, comments;
        for (const auto& mark : c.docs) {
            std::vector<std::optional<std::string>> texts;
            // The texts are resolved before FromMarker splits them into tags and comment, so the
            // `Doc::` check applies to every text of the mark.
            for (const auto& t : mark.texts) texts.push_back(ResolveTag(t, c, mark.line));
            const auto a = DocumentationAttribute::FromMarker(texts);
            // Several marks on one class merge into one record, in mark order. Unset and empty
            // tags are dropped, while repeated ones are kept.
            for (const auto& tag : a.SegmentType)
                if (tag && !tag->empty()) tags.push_back(*tag);
            if (a.Comment && !a.Comment->empty()) comments.push_back(*a.Comment);
        }
        auto kind = DocumentationType::Common;
        // The lists hold pointers and the test is by address, so the loop must take `c` by
        // reference; with a copy, every type would be Common.
        if (std::find(componentTypes.begin(), componentTypes.end(), &c) != componentTypes.end())
            kind = DocumentationType::Component;
        else if (std::find(systems.begin(), systems.end(), &c) != systems.end()) kind = DocumentationType::System;
        // A generic type is named with its arity, `ObjectPool`1`.
        const std::string name = c.templateArity > 0 ? c.name + "`" + std::to_string(c.templateArity) : c.name;
        records.push_back(MakeDocumentation(std::move(tags), std::move(comments), name, kind));
    }
    return records;
}

std::string CodeGenerator::GetDocumentation() const {
    SourceWriter w;
    w.L(0, kHeaderNote);
    w.Includes({"tools/docs/ZEMTDocumentation.h"});
    w.B();
    w.Namespace("ZEMTFramework::Core");
    w.Block(1, "ZEMTDocumentation::ZEMTDocumentation()", [&] {
        w.L(2, "Documentations = std::vector<DocumentationRepresentation>");
        w.O(2);
        for (const auto& r : GatherDocumentation()) {
            w.L(3, "MakeDocumentation(");
            // The tags go first and the comments second, the argument order of MakeDocumentation.
            // Each list gets its braces even when empty, and the comma after the last text is
            // valid in a braced list.
            for (const auto* list : {r.SegmentTypes.get(), r.Comments.get()}) {
                w.O(4);
                for (const auto& text : *list) w.L(5, EscapeLiteral(text) + ",");
                w.L(4, "},");
            }
            w.L(4, EscapeLiteral(*r.DataType) + ", DocumentationType::" + KindName(r.DocumentationType) + "),");
        }
        w.Semi(2);
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::DocumentationMarkdown() const {
    const auto records = GatherDocumentation();
    std::string s = "# Documented types\n\n";
    s += std::to_string(records.size()) + " documented types, from the ZEMT_DOC marks of the system's headers.\n";
    // One pass over the records for each kind fixes the order of the sections, while the rows keep
    // the order of the records.
    for (const auto kind : {DocumentationType::Component, DocumentationType::System, DocumentationType::Common}) {
        std::string rows;
        for (const auto& r : records) {
            if (r.DocumentationType != kind) continue;
            std::string tags, comments;
            for (const auto& t : *r.SegmentTypes) tags += (tags.empty() ? "" : ", ") + Cell(t);
            // The `<br>` is put between cells already passed through Cell, so several comments
            // stay on one table row.
            for (const auto& t : *r.Comments) comments += (comments.empty() ? "" : "<br>") + Cell(t);
            // A generic's name holds a backtick: fence it with two.
            const std::string fence = r.DataType->find('`') == std::string::npos ? "`" : "`` ";
            // The two-backtick fence needs a space inside each end, so the closing half must match
            // the opening: ObjectPool`1 is written as `` ObjectPool`1 ``.
            const std::string close = fence == "`" ? "`" : " ``";
            rows += "| " + fence + *r.DataType + close + " | " + tags + " | " + comments + " |\n";
        }
        // A kind with no records gets no heading and no empty table.
        if (rows.empty()) continue;
        // The headings come out as Components, Systems and Common types.
        s += std::string("\n## ") + KindName(kind) + (kind == DocumentationType::Common ? " types" : "s") + "\n\n";
        s += "| Type | Tags | Comments |\n|---|---|---|\n" + rows;
    }
    return s;
}

}  // namespace ZEMTFramework::Core::Generator
