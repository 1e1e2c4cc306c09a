// ResolversMapGenerated.h: the list every pack and unpack switch of
// ResolversMap expands, and the IData union's members with their wire keys.
#include <algorithm>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

std::string CodeGenerator::GetResolverMap() const {
    SourceWriter w;
    w.Head({"#pragma once"});
    std::vector<std::string> headers;
    for (const auto* c : containersSolve) {
        const auto manual = manualRecords.find(c->name);
        headers.push_back(manual != manualRecords.end() ? manual->second : RecordPath(c));
    }
    std::sort(headers.begin(), headers.end());
    w.Includes(headers);
    w.B();
    const std::string ns = "::" + DefaultNameSpace + "::";
    // An X-macro: one continued line per entry.
    auto macro = [&](const std::string& comment, const std::string& head, const std::vector<std::string>& entries) {
        w.L(0, comment);
        if (entries.empty()) {
            w.L(0, head);
            return;
        }
        w.L(0, head + " \\");
        for (std::size_t i = 0; i < entries.size(); ++i) w.L(1, entries[i] + (i + 1 < entries.size() ? " \\" : ""));
    };
    // Every pack and unpack switch of ResolversMap expands this one list, so a
    // type is packable exactly when it is unpackable.
    std::vector<std::string> records;
    for (const auto* c : containersSolve)
        records.push_back("X(" + c->QualifiedName() + ", " + ns + c->name + "Resolver)");
    macro("// X(component type, resolver record type)", "#define ZEMT_COMPONENT_RESOLVERS(X)", records);
    w.B();
    // The keys are the save format's: fixed by the manifest, never by position.
    std::vector<std::pair<int, std::string>> keyed;
    for (const auto* c : containersSolve) {
        const auto name = c->name + "Resolver";
        const auto key = unionKeys.find(name);
        if (key == unionKeys.end())
            throw GeneratorError(c->Where() + ": the record '" + name + "' has no IData union key: add 'key <number> " +
                                 name + "' to resolvers.txt");
        keyed.emplace_back(key->second, name);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> members;
    members.reserve(keyed.size());
    for (const auto& [key, name] : keyed) members.push_back("X(" + ns + name + ", " + std::to_string(key) + ")");
    macro("// X(resolver record type, IData union key)", "#define ZEMT_IDATA_UNION_MEMBERS(X)", members);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
