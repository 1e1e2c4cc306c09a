#pragma once
// The blueprint classes that content can name, with the stored-field tables
// of their components. Content files name a blueprint by its class name
// ("PlayerPointsComponentBluePrint"); the catalogue makes the asset.
//
// Every component and system type has its generated blueprint class
// (ZEMTGenerated/BluePrints/<Type>BluePrint.h) and is known here through
// BluePrintsProvider. A component's stored fields are those marked
// ZEMT_STORED (a non-public one also needs
// `friend struct ZEMTFramework::Engine::StoredFields<Type>;`); regenerate
// after marking them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/blueprints/BluePrint.h"

namespace ZEMTFramework::Engine {

// Makes blueprint assets by class name.
class BluePrintCatalogue {
public:
    using ComponentMaker = std::function<std::unique_ptr<ComponentBluePrint>()>;
    using SystemMaker = std::function<std::unique_ptr<SystemBaseBluePrint>()>;

    // Null for a class name the catalogue does not know.
    static std::unique_ptr<ComponentBluePrint> MakeComponentBluePrint(const std::string& className);
    static std::unique_ptr<SystemBaseBluePrint> MakeSystemBluePrint(const std::string& className);
    static std::vector<std::string> ComponentBluePrintNames();
    static std::vector<std::string> SystemBluePrintNames();

    // Adds a blueprint class (tests add their own types).
    template <class B>
    static void AddComponentBluePrint(const std::string& className) {
        ComponentMakers().push_back({className, [] { return std::unique_ptr<ComponentBluePrint>(new B()); }});
    }
    template <class B>
    static void AddSystemBluePrint(const std::string& className) {
        SystemMakers().push_back({className, [] { return std::unique_ptr<SystemBaseBluePrint>(new B()); }});
    }

private:
    static std::vector<std::pair<std::string, ComponentMaker>>& ComponentMakers();
    static std::vector<std::pair<std::string, SystemMaker>>& SystemMakers();
};

}  // namespace ZEMTFramework::Engine
