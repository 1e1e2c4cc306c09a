// ComponentResolvers.cpp and its shards ComponentResolvers<k>.cpp: the
// resolver table behind every ResolversMap switch, one entry per component
// type with a record (its pack, unpack and attach operations, and the
// record's `Out(Entity&)`), and the IData union's members with their wire
// keys. serialization/ declares both tables and names no component; the
// shards instantiate the entries, each for its run of the types, and the
// main file finds an entry by type hash and gathers the members.
#include <algorithm>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

namespace {

const char* const kMember = "::ZEMTFramework::Serialize::IDataUnionMember";

std::string OpsShard(int shard) { return "ComponentResolversShard" + std::to_string(shard); }
std::string MembersShard(int shard) { return "IDataUnionMembersShard" + std::to_string(shard); }

}  // namespace

std::string CodeGenerator::RecordHeader(const ClassInfo* component) const {
    const auto manual = manualRecords.find(component->name);
    return manual != manualRecords.end() ? manual->second : RecordPath(component);
}

int CodeGenerator::UnionKey(const ClassInfo* component) const {
    const auto name = component->name + "Resolver";
    const auto key = unionKeys.find(name);
    // The keys are the save format's: fixed by the manifest, never by position.
    if (key == unionKeys.end())
        throw GeneratorError(component->Where() + ": the record '" + name +
                             "' has no IData union key: add 'key <number> " + name + "' to resolvers.txt");
    return key->second;
}

std::string CodeGenerator::GetComponentResolvers() const {
    // Every record needs its key, whichever shard is asked for.
    for (const auto* c : containersSolve) UnionKey(c);
    SourceWriter w;
    w.Head({"#include <span>", "#include <vector>"});
    w.B();
    w.Includes({"serialization/entities/IDataUnion.h", "serialization/resolvers/ComponentResolverTable.h"});
    w.B();
    w.Namespace(DefaultNameSpace);
    w.Block(1, "namespace ZEMTGenerated", [&] {
        for (int k = 0; k < kResolverShards; ++k)
            w.L(2, "std::span<const ComponentResolverOps> " + OpsShard(k) + "();");
        for (int k = 0; k < kResolverShards; ++k)
            w.L(2, "std::span<const " + std::string(kMember) + "> " + MembersShard(k) + "();");
    });
    w.B();
    w.Block(1, "const ComponentResolverOps* FindComponentResolverOps(int typeHashCode)", [&] {
        w.Block(2, "switch (typeHashCode)", [&] {
            for (int k = 0; k < kResolverShards; ++k) {
                const auto mine = ShardOf(containersSolve, k, kResolverShards);
                for (std::size_t i = 0; i < mine.size(); ++i)
                    w.L(3, "case " + std::to_string(TypeHash(mine[i]->name)) + ": return &ZEMTGenerated::" +
                               OpsShard(k) + "()[" + std::to_string(i) + "];  // " + mine[i]->name);
            }
            w.L(3, "default: return nullptr;");
        });
    });
    w.C(0);
    w.B();
    w.Namespace("ZEMTFramework::Serialize");
    w.Block(1, "std::span<const IDataUnionMember> IDataUnionMembers()", [&] {
        w.L(2, "static const std::vector<IDataUnionMember> members = [] {");
        w.L(3, "std::vector<IDataUnionMember> all;");
        std::string shards;
        for (int k = 0; k < kResolverShards; ++k)
            shards += (k ? ", " : "") + ("::" + DefaultNameSpace + "::ZEMTGenerated::" + MembersShard(k) + "()");
        w.L(3, "for (const auto shard : {" + shards + "})");
        w.L(4, "all.insert(all.end(), shard.begin(), shard.end());");
        w.L(3, "return all;");
        w.L(2, "}();");
        w.L(2, "return members;");
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GetComponentResolversShard(int shard) const {
    const auto mine = ShardOf(containersSolve, shard, kResolverShards);
    const std::string ns = "::" + DefaultNameSpace + "::";
    std::vector<std::string> headers;
    for (const auto* c : mine) headers.push_back(RecordHeader(c));
    std::sort(headers.begin(), headers.end());
    headers.erase(std::unique(headers.begin(), headers.end()), headers.end());

    SourceWriter w;
    w.Head({"#include <span>"});
    w.B();
    w.Includes({"serialization/entities/IDataUnion.h", "serialization/resolvers/ComponentResolverTable-inl.h"});
    w.Includes(headers);
    w.B();
    w.Namespace(DefaultNameSpace);
    w.Block(1, "namespace ZEMTGenerated", [&] {
        // In list order: the main file's cases index these by position.
        w.Block(2, "std::span<const ComponentResolverOps> " + OpsShard(shard) + "()", [&] {
            if (mine.empty()) {
                w.L(3, "return {};");
                return;
            }
            w.L(3, "static constexpr ComponentResolverOps ops[] = {");
            for (const auto* c : mine)
                w.L(4, "ResolverTable::OpsOf<" + c->QualifiedName() + ", " + ns + c->name + "Resolver>(),");
            w.L(3, "};");
            w.L(3, "return ops;");
        });
        w.B();
        w.Block(2, "std::span<const " + std::string(kMember) + "> " + MembersShard(shard) + "()", [&] {
            if (mine.empty()) {
                w.L(3, "return {};");
                return;
            }
            w.L(3, "static const " + std::string(kMember) + " members[] = {");
            for (const auto* c : mine)
                w.L(4, "::ZEMTFramework::Serialize::IDataUnionMemberOf<" + ns + c->name + "Resolver>(" +
                           std::to_string(UnionKey(c)) + "),");
            w.L(3, "};");
            w.L(3, "return members;");
        });
    });
    if (!mine.empty()) w.B();
    // Into the entity's component of the record's type; an entity without one is left alone.
    for (const auto* c : mine)
        w.L(1, "void " + c->name + "Resolver::Out(Entity& entity) { ResolverTable::OutOnEntity<" + c->QualifiedName() +
                   ">(*this, entity); }");
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
