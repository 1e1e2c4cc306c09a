#include "core/blueprints/BluePrintCatalogue.h"

#include "core/blueprints/BluePrint-inl.h"

namespace ZEMTFramework::Engine {

namespace {
template <class B>
std::pair<std::string, BluePrintCatalogue::ComponentMaker> C(const char* name) {
    return {name, [] { return std::unique_ptr<ComponentBluePrint>(new B()); }};
}
template <class B>
std::pair<std::string, BluePrintCatalogue::SystemMaker> S(const char* name) {
    return {name, [] { return std::unique_ptr<SystemBaseBluePrint>(new B()); }};
}
}  // namespace

std::vector<std::pair<std::string, BluePrintCatalogue::ComponentMaker>>& BluePrintCatalogue::ComponentMakers() {
    static std::vector<std::pair<std::string, ComponentMaker>> makers{
#include "ZEMTGenerated/ComponentBluePrintMakers.inc"
    };
    return makers;
}

std::vector<std::pair<std::string, BluePrintCatalogue::SystemMaker>>& BluePrintCatalogue::SystemMakers() {
    static std::vector<std::pair<std::string, SystemMaker>> makers{
#include "ZEMTGenerated/SystemBluePrintMakers.inc"
    };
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
