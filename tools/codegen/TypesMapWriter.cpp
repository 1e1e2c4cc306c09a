// TypesMap.cpp: the registry's tables (dense index, type hash, type, mask
// by hash); ZEMTFactory.cpp: the factory that makes a component or system
// from its hash (apart, as only it needs the systems' headers).
#include <functional>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

namespace {
// A type's hash as the tables and the factory's cases write it.
std::string HashText(const ClassInfo* c) { return std::to_string(TypeHash(c->name)); }
}  // namespace

// Writes the TypesProvider constructor and the four functions that fill its maps. It reads
// componentTypes and the dense indices, so GatherAssembly must have run.
std::string CodeGenerator::GenerateTypesMap() const {
    SourceWriter w;
    w.Head({"#include <memory>", "#include <typeindex>"});
    w.B();
    w.Includes({"core/types/TypesMap.h"});
    w.Includes(HeadersFor(componentTypes));
    w.B();
    w.Namespace(DefaultNameSpace);

    auto typeKey = [](const ClassInfo* c) { return "std::type_index(typeid(" + c->QualifiedName() + "))"; };
    auto index = [&](const ClassInfo* c) { return std::to_string(DenseIndex(c)); };
    // One table per member: filled by its own function, one row per component type.
    struct Table {
        std::string member, type, function, firstRow;
        std::function<std::string(const ClassInfo*)> row;
    };
    // One array drives both the constructor's initializers and the function definitions, so the
    // two cannot drift apart. Its order is the order of the initializers in the output.
    const Table tables[] = {
        {"MapIndexes", "MapIndexesTable", "GetMapIndexes",
         "AddUnique(map, -1, ComponentMaskAndIndex{ZEMTMask::Empty, " + EscapeLiteral("DefaultEmpty") + "});",
         [&](const ClassInfo* c) {
             // A component Foo with index 3 and hash H gives AddUnique(map, H,
             // ComponentMaskAndIndex{ZEMTMask{3, H}, "Foo"});.
             return "AddUnique(map, " + HashText(c) + ", ComponentMaskAndIndex{ZEMTMask{" + index(c) + ", " +
                    HashText(c) + "}, " + EscapeLiteral(c->name) + "});";
         }},
        {"TypeToComponentIndex", "TypeToIntTable", "GetTypeToComponentIndexes", "",
         [&](const ClassInfo* c) { return "AddUnique(map, " + typeKey(c) + ", " + index(c) + ");"; }},
        {"HashToType", "HashToTypeTable", "GetHashToTypeDictionary", "",
         [&](const ClassInfo* c) { return "AddUnique(map, " + HashText(c) + ", " + typeKey(c) + ");"; }},
        {"TypeToHash", "TypeToIntTable", "GetTypeToHash", "",
         [&](const ClassInfo* c) { return "AddUnique(map, " + typeKey(c) + ", " + HashText(c) + ");"; }},
    };

    w.L(1, "TypesProvider::TypesProvider()");
    w.L(2, ": Count(" + std::to_string(Count()) + "),");
    // Each entry ends in a comma because the ZEMTFactory initializer always follows as the last
    // one.
    for (const auto& t : tables) w.L(2, "  " + t.member + "(" + t.function + "()),");
    w.L(2, "  ZEMTFactory(std::make_shared<::ZEMTFramework::Core::ZEMTFactory>())");
    w.O(1);
    w.C(1);
    for (const auto& t : tables) {
        w.B();
        w.Block(1, "TypesProvider::" + t.type + " TypesProvider::" + t.function + "()", [&] {
            w.L(2, t.type + " map;");
            // Only MapIndexes has a first row: the empty mask under key -1, written even when
            // there are no components.
            if (!t.firstRow.empty()) w.L(2, t.firstRow);
            // Rows follow the dense index order GatherAssembly sorted by, so moving a listed
            // component to another header does not reorder them.
            for (const auto* c : componentTypes) w.L(2, t.row(c));
            w.L(2, "return map;");
        });
    }
    w.C(0);
    return w.Text();
}

// Writes the constructor, which stores the two factory functions, and the functions themselves: a
// switch from type hash to make_shared, one for components and one for systems.
std::string CodeGenerator::GenerateFactory() const {
    SourceWriter w;
    w.Head({"#include <memory>"});
    w.B();
    w.Includes({"core/types/ZEMTFactory.h"});
    // make_shared needs complete types, so the headers of both groups are included.
    std::vector<const ClassInfo*> all = componentTypes;
    all.insert(all.end(), systems.begin(), systems.end());
    w.Includes(HeadersFor(all));
    w.B();
    w.Namespace(DefaultNameSpace);
    w.L(1, "ZEMTFactory::ZEMTFactory()");
    w.Lines(2, {": getComponentFromFactoryByHash(&ZEMTFactory::GetComponentFromFactoryFunc),",
                "  getSystemFromFactoryByHash(&ZEMTFactory::GetSystemFromFactoryFunc)"});
    w.O(1);
    w.C(1);
    struct Factory {
        std::string result, function;
        // A reference to the generator's own list, not a copy; the array lives only within this
        // call.
        const std::vector<const ClassInfo*>& types;
    };
    const Factory factories[] = {{"IComponent", "GetComponentFromFactoryFunc", componentTypes},
                                 {"ISystem", "GetSystemFromFactoryFunc", systems}};
    for (const auto& f : factories) {
        w.B();
        w.Block(1, "std::shared_ptr<" + f.result + "> ZEMTFactory::" + f.function + "(int hashCodeType)", [&] {
            w.Block(2, "switch (hashCodeType)", [&] {
                for (std::size_t k = 0; k < f.types.size(); ++k) {
                    if (k > 0) w.B();
                    // Case labels must differ within a switch; the hash check in GatherAssembly
                    // guarantees it by refusing two components or systems with the same hash.
                    w.L(3, "case " + HashText(f.types[k]) + ":");
                    w.L(4, "return std::make_shared<" + f.types[k]->QualifiedName() + ">();");
                }
                // Written even for an empty list, so the switch stays valid. An unknown hash
                // breaks out of it and reaches the return nullptr below.
                w.L(3, "default:");
                w.L(4, "break;");
            });
            w.B();
            w.L(2, "return nullptr;");
        });
    }
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
