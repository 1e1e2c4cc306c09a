#include "core/blueprints/BluePrintCatalogue.h"

#include "core/blueprints/BluePrintsProvider.h"

namespace ZEMTFramework::Engine {

std::vector<std::pair<std::string, BluePrintCatalogue::ComponentMaker>>& BluePrintCatalogue::ComponentMakers() {
    static std::vector<std::pair<std::string, ComponentMaker>> makers = [] {
        std::vector<std::pair<std::string, ComponentMaker>> list;
        for (const auto& e : BluePrintsProvider::Generated())
            if (e.MakeComponent) list.emplace_back(e.BluePrintName, e.MakeComponent);
        return list;
    }();
    return makers;
}

std::vector<std::pair<std::string, BluePrintCatalogue::SystemMaker>>& BluePrintCatalogue::SystemMakers() {
    static std::vector<std::pair<std::string, SystemMaker>> makers = [] {
        std::vector<std::pair<std::string, SystemMaker>> list;
        for (const auto& e : BluePrintsProvider::Generated())
            if (e.MakeSystem) list.emplace_back(e.BluePrintName, e.MakeSystem);
        return list;
    }();
    return makers;
}

std::unique_ptr<ComponentBluePrint> BluePrintCatalogue::MakeComponentBluePrint(const std::string& className) {
    for (const auto& [name, make] : ComponentMakers())
        if (name == className) return make();
    return nullptr;
}

std::unique_ptr<SystemBaseBluePrint> BluePrintCatalogue::MakeSystemBluePrint(const std::string& className) {
    for (const auto& [name, make] : SystemMakers())
        if (name == className) return make();
    return nullptr;
}

std::vector<std::string> BluePrintCatalogue::ComponentBluePrintNames() {
    std::vector<std::string> names;
    for (const auto& entry : ComponentMakers()) names.push_back(entry.first);
    return names;
}

std::vector<std::string> BluePrintCatalogue::SystemBluePrintNames() {
    std::vector<std::string> names;
    for (const auto& entry : SystemMakers()) names.push_back(entry.first);
    return names;
}

}  // namespace ZEMTFramework::Engine
