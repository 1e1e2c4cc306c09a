#pragma once
// Every component and system type with its blueprint class, as the
// generator found them: components in dense-index order, systems in binder
// order. Content names blueprints through it (BluePrintCatalogue), and the
// requirement checker reads what each type needs of its container.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/blueprints/BluePrint.h"

namespace ZEMTFramework::Engine {

struct BluePrintEntry {
    std::string TypeName;       // the type's short name
    std::string BluePrintName;  // TypeName + "BluePrint"
    int TypeHash = 0;           // the short name's hash
    std::type_index Type = typeid(void);
    std::type_index BluePrint = typeid(void);
    std::unique_ptr<ComponentBluePrint> (*MakeComponent)() = nullptr;  // null for a system
    std::unique_ptr<SystemBaseBluePrint> (*MakeSystem)() = nullptr;    // null for a component
    // Types that must share a container with this one (ZEMT_REQUIRED_AT_CONTAINER
    // on the type, then on its bases), by short name.
    std::vector<std::string> NeededTypes;
    // The types of the fields filled from the owner entity (ZEMT_REQUIRED), in
    // field order.
    std::vector<std::string> RequiredFields;
    // Every base the type derives from, by short name: what it is assignable to.
    std::vector<std::string> Ancestors;

    bool IsComponent() const { return MakeComponent != nullptr; }
    // The type is `name` or derives from it.
    bool IsA(const std::string& name) const;
};

class BluePrintsProvider {
public:
    // The generated tables.
    BluePrintsProvider();
    // Given tables (tests).
    BluePrintsProvider(std::vector<BluePrintEntry> components, std::vector<BluePrintEntry> systems);

    std::vector<BluePrintEntry> Components;
    std::vector<BluePrintEntry> Systems;

    // Null when the type hash names no component (system) of the tables.
    const BluePrintEntry* FindComponent(int typeHash) const;
    const BluePrintEntry* FindSystem(int typeHash) const;

    // The generated entries, built once, in table order (components first).
    static const std::vector<BluePrintEntry>& Generated();

private:
    static std::vector<BluePrintEntry> BuildGenerated();  // ZEMTGenerated/BluePrintsProvider.cpp
};

template <class B>
std::unique_ptr<ComponentBluePrint> MakeComponentBluePrintOf() {
    return std::make_unique<B>();
}
template <class B>
std::unique_ptr<SystemBaseBluePrint> MakeSystemBluePrintOf() {
    return std::make_unique<B>();
}

}  // namespace ZEMTFramework::Engine
