// ComponentProviderRegistrators.h/.cpp: one store registrator per component
// type, which a new world registers to get its component stores. The stores
// and registrators are instantiated in the shards, each type once.
#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

namespace {
// Writes the function that fills a list with one store registrator per component type, split into
// a header, a main source and kStoreShards shard sources. The main function calls the shard
// functions in ascending order, and each appends its own consecutive slice of `componentTypes`, so
// the list ends up in that order. This parameter text is shared by every declaration and
// definition, which keeps the signatures the same across the separately compiled sources.
const char* const kRegistrators = "std::vector<std::unique_ptr<ComponentProviderRegistratorBase>>& registrators";

// Returns the function head alone: the main source adds a semicolon to declare it, and the shard
// opens a block on it to define it.
std::string ShardFunction(int shard) {
    return "void FillRegistratorsShard" + std::to_string(shard) + "(" + kRegistrators + ")";
}
}  // namespace

std::string CodeGenerator::GenerateRegistratorsHeader() const {
    SourceWriter w;
    w.Head({"#pragma once", "#include <memory>", "#include <vector>"});
    w.B();
    w.Namespace(DefaultNameSpace);
    // A forward declaration is enough, since the header only names the base inside a reference
    // parameter.
    w.L(1, "class ComponentProviderRegistratorBase;");
    w.B();
    w.Block(1, "namespace ZEMTGenerated", [&] {
        w.Lines(2,
                {"// One store registrator per component type, in dense-index order; a new world registers them all.",
                 "void FillRegistrators(" + std::string(kRegistrators) + ");"});
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateRegistrators() const {
    SourceWriter w;
    w.Head({"#include <memory>", "#include <vector>"});
    w.B();
    w.Includes({"ZEMTGenerated/ComponentProviderRegistrators.h", "core/ecs/ComponentProvider.h"});
    w.B();
    w.Namespace(DefaultNameSpace + "::ZEMTGenerated");
    // The shard functions are defined in other sources and appear in no header, so they are
    // declared here before the calls.
    for (int k = 0; k < kStoreShards; ++k) w.L(1, ShardFunction(k) + ";");
    w.B();
    w.Block(1, "void FillRegistrators(" + std::string(kRegistrators) + ")", [&] {
        // Room for all types is reserved once, on top of what the list already holds, so the
        // shards' appends do not reallocate it.
        w.L(2, "registrators.reserve(registrators.size() + " + std::to_string(componentTypes.size()) + ");");
        for (int k = 0; k < kStoreShards; ++k) w.L(2, "FillRegistratorsShard" + std::to_string(k) + "(registrators);");
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateRegistratorsShard(int shard) const {
    // With 20 types and 8 shards a slice holds 3: shard 0 takes types 0 to 2, shard 6 takes 18 and
    // 19, and shard 7 is empty.
    const auto mine = ShardOf(componentTypes, shard, kStoreShards);
    SourceWriter w;
    w.Head({"#include <memory>", "#include <vector>"});
    w.B();
    w.Includes({"core/ecs/ComponentProvider-inl.h"});
    w.Includes(HeadersFor(mine));
    w.B();
    w.Namespace(DefaultNameSpace);
    // The stores' one instantiation: every other file only calls them.
    for (const auto* c : mine) w.L(1, "template class ComponentProvider<" + c->QualifiedName() + ">;");
    if (!mine.empty()) w.B();
    w.Block(1, "namespace ZEMTGenerated", [&] {
        w.Block(2, ShardFunction(shard), [&] {
            // An empty shard still defines its function, because the main source calls every shard
            // and would not link without it. The cast keeps the unused parameter from raising a
            // warning.
            if (mine.empty()) w.L(3, "(void)registrators;");
            for (const auto* c : mine)
                w.L(3, "registrators.push_back(std::make_unique<ComponentProviderRegistrator<" + c->QualifiedName() +
                           ">>());");
        });
    });
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
