// GeneratedResolver.cpp: the run-time formatter table. Every type a
// generated record needs, with a dense index that selects the formatter made
// for it: the manifest's collections and records, the IData union, then the
// union's members in key order.
#include <algorithm>
#include <set>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

// Builds one ordered list of (type, formatter) pairs and writes it out twice, as a map from type
// to index and as a switch from index to formatter. Both loops number the same `entries` by
// position, so a type's map value and its case label agree as long as nothing reorders the list
// between them. In the written code, GetFormatter looks the type up, switches on the index found
// and makes a new formatter on each call; an unlisted type gives nullptr.
std::string CodeGenerator::GetGeneratedResolver() const {
    const std::string ns = "::" + DefaultNameSpace + "::";
    const std::string unionType = "::ZEMTFramework::Serialize::IDataUnion";
    // (type, formatter made for it), in index order.
    std::vector<std::pair<std::string, std::string>> entries;
    std::set<std::string> headers{"serialization/entities/IDataUnion.h", "serialization/wire/GeneratedResolver.h"};
    for (const auto& [type, header] : formatterTypes) {
        entries.emplace_back(type, "StaticFormatter<" + type + ">");
        headers.insert(header);
    }
    entries.emplace_back(unionType, "IDataFormatter");
    std::vector<std::pair<int, std::string>> members;
    for (const auto* c : containersSolve) {
        // Union keys are stored by record name, so the suffix is part of the lookup. A component
        // whose record has no key is left out of the table without an error.
        const auto key = unionKeys.find(c->name + "Resolver");
        if (key == unionKeys.end()) continue;
        members.emplace_back(key->second, ns + c->name + "Resolver");
        headers.insert(RecordHeader(c));
    }
    // Pairs sort by key first, and the manifest loader refuses repeated keys, so the order never
    // depends on names. With two formatter types and members keyed 7 and 3, the union gets index
    // 2, the member with key 3 gets index 3 and the one with key 7 gets index 4.
    std::sort(members.begin(), members.end());
    for (const auto& [key, record] : members) entries.emplace_back(record, "StaticFormatter<" + record + ">");
    // A repeated type must stop here: the written map would keep just its first index and drop the
    // second pair silently, leaving a switch case that no lookup reaches.
    std::set<std::string> seen;
    for (const auto& e : entries)
        if (!seen.insert(e.first).second)
            throw GeneratorError("resolver manifest: the formatter type '" + e.first +
                                 "' is already in the table (a union member or listed twice)");

    SourceWriter w;
    w.Head({"#include <memory>", "#include <typeindex>", "#include <unordered_map>"});
    w.B();
    w.Includes({headers.begin(), headers.end()});
    w.B();
    w.Namespace("ZEMTFramework::Serialize");
    w.Block(1, "const std::unordered_map<std::type_index, int>& GeneratedResolverGetFormatterHelper::lookup()", [&] {
        w.L(2, "static const std::unordered_map<std::type_index, int> table = {");
        for (std::size_t k = 0; k < entries.size(); ++k)
            w.L(3, "{std::type_index(typeid(" + entries[k].first + ")), " + std::to_string(k) + "},");
        w.L(2, "};");
        w.L(2, "return table;");
    });
    w.B();
    w.Block(
        1,
        "std::unique_ptr<IMessagePackFormatterBase> GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index type)",
        [&] {
            w.L(2, "const auto found = lookup().find(type);");
            w.L(2, "if (found == lookup().end()) return nullptr;");
            w.Block(2, "switch (found->second)", [&] {
                for (std::size_t k = 0; k < entries.size(); ++k)
                    w.L(3, "case " + std::to_string(k) + ": return std::make_unique<" + entries[k].second + ">();");
                w.L(3, "default: return nullptr;");
            });
        });
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
