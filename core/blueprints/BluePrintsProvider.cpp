#include "core/blueprints/BluePrintsProvider.h"

#include <algorithm>

namespace ZEMTFramework::Engine {

bool BluePrintEntry::IsA(const std::string& name) const {
    return name == TypeName || std::find(Ancestors.begin(), Ancestors.end(), name) != Ancestors.end();
}

BluePrintsProvider::BluePrintsProvider() {
    for (const auto& e : Generated()) (e.IsComponent() ? Components : Systems).push_back(e);
}

BluePrintsProvider::BluePrintsProvider(std::vector<BluePrintEntry> components, std::vector<BluePrintEntry> systems)
    : Components(std::move(components)), Systems(std::move(systems)) {}

namespace {
const BluePrintEntry* Find(const std::vector<BluePrintEntry>& list, int typeHash) {
    for (const auto& e : list)
        if (e.TypeHash == typeHash) return &e;
    return nullptr;
}
}  // namespace

const BluePrintEntry* BluePrintsProvider::FindComponent(int typeHash) const { return Find(Components, typeHash); }
const BluePrintEntry* BluePrintsProvider::FindSystem(int typeHash) const { return Find(Systems, typeHash); }

const std::vector<BluePrintEntry>& BluePrintsProvider::Generated() {
    static const std::vector<BluePrintEntry> entries = BuildGenerated();
    return entries;
}

}  // namespace ZEMTFramework::Engine
