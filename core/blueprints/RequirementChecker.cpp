/*
 * Works out which further blueprints a list of component and system blueprints calls for, and
 * takes text snapshots of such lists. Names are collected first, by looking up the runtime type of
 * each held object in the provider's tables, and are then resolved back to table entries. The
 * results are pointers into the provider's vectors, so they last only as long as that provider and
 * its unchanged tables. The history constructors read the same lists but keep plain strings and
 * numbers, so a snapshot does not depend on the blueprints once it is built.
 */
#include "core/blueprints/RequirementChecker.h"

#include <algorithm>
#include <chrono>
#include <typeinfo>
#include <nlohmann/json.hpp>

#include "core/base/RuntimeTypeHash.h"
#include "core/base/TypeName.h"

namespace ZEMTFramework::Engine {

namespace {

// The list walks below call this before they read a member or apply typeid, so an element that is
// not alive is skipped and never dereferenced.
bool Present(const engine::Object* o) { return engine::Object::IsAlive(o); }

void AppendNeeds(const BluePrintEntry* e, std::vector<std::string>& required) {
    if (!e) return;  // a type outside the tables asks for nothing it could name
    required.insert(required.end(), e->NeededTypes.begin(), e->NeededTypes.end());
    required.insert(required.end(), e->RequiredFields.begin(), e->RequiredFields.end());
}

}  // namespace

const BluePrintsProvider& RequirementChecker::GeneratedProvider() {
    static const BluePrintsProvider provider;
    return provider;
}

std::optional<std::vector<const BluePrintEntry*>> RequirementChecker::RequiredAtContainerBPs(
    const BluePrintsProvider& provider, const std::vector<ComponentBluePrint*>& components,
    const std::vector<SystemBaseBluePrint*>* systems) {
    // A null list gives nullopt, which a caller can tell apart from the empty vector returned when
    // nothing is needed.
    if (!systems) return std::nullopt;
    std::vector<const BluePrintEntry*> result;
    result.reserve(8);
    std::vector<std::string> required;
    required.reserve(128);
    // Systems come before components.
    // The objects are named first: typeid of a call would evaluate it.
    for (const auto* s : *systems) {
        if (!Present(s) || !s->GetSystem()) continue;
        const auto& system = *s->GetSystem();
        AppendNeeds(provider.FindSystem(Core::RuntimeTypeHash(typeid(system))), required);
    }
    for (const auto* c : components) {
        if (!Present(c) || !c->GetZEMTComponent()) continue;
        const auto& component = *c->GetZEMTComponent();
        AppendNeeds(provider.FindComponent(Core::RuntimeTypeHash(typeid(component))), required);
    }

    for (const auto& r : required) {
        // Matching goes from exact to loose: a component of that name wins, then a system of that
        // name, and only then the inheritance test. An exact name adds one entry, a base adds up
        // to two, and a name that matches nothing adds none.
        const auto named = [&](const BluePrintEntry& e) { return e.TypeName == r; };
        if (auto it = std::find_if(provider.Components.begin(), provider.Components.end(), named);
            it != provider.Components.end()) {
            // This is the address of the entry inside the provider's table, not of a copy.
            // MissingBluePrints relies on it to recognise duplicates by pointer.
            result.push_back(&*it);
        } else if (auto st = std::find_if(provider.Systems.begin(), provider.Systems.end(), named);
                   st != provider.Systems.end()) {
            result.push_back(&*st);
        } else {
            // A base or an interface: the first component and the first system that are one.
            const auto isA = [&](const BluePrintEntry& e) { return e.IsA(r); };
            if (auto a = std::find_if(provider.Components.begin(), provider.Components.end(), isA);
                a != provider.Components.end())
                result.push_back(&*a);
            if (auto b = std::find_if(provider.Systems.begin(), provider.Systems.end(), isA);
                b != provider.Systems.end())
                result.push_back(&*b);
        }
    }
    return result;
}

std::vector<const BluePrintEntry*> RequirementChecker::MissingBluePrints(
    const BluePrintsProvider& provider, const std::vector<ComponentBluePrint*>& components,
    const std::vector<SystemBaseBluePrint*>& systems) {
    std::vector<const BluePrintEntry*> missing;
    // The address of a reference is not null, so the optional holds a value here and may be
    // dereferenced untested.
    const auto required = RequiredAtContainerBPs(provider, components, &systems);
    for (const auto* e : *required) {
        bool held = false;
        if (e->IsComponent()) {
            // The type of the blueprint object itself is compared, not that of the component
            // inside, so a blueprint with nothing in it still counts as held. The match is exact:
            // a class derived from the wanted one does not count.
            for (const auto* c : components)
                if (Present(c) && std::type_index(typeid(*c)) == e->BluePrint) held = true;
        } else {
            for (const auto* s : systems)
                if (Present(s) && std::type_index(typeid(*s)) == e->BluePrint) held = true;
        }
        // For needs A, B, A with B held, the first A is added, B is dropped, and the second A is
        // found by its pointer, which leaves just A.
        if (!held && std::find(missing.begin(), missing.end(), e) == missing.end()) missing.push_back(e);
    }
    return missing;
}

bool RequirementChecker::IsAlrdyHaveComponentBluePrint(const std::vector<const BluePrintEntry*>& types,
                                                       const std::string& typeName) {
    return std::any_of(types.begin(), types.end(),
                       [&](const BluePrintEntry* e) { return e && e->IsComponent() && e->TypeName == typeName; });
}

bool RequirementChecker::IsAlrdyHaveSystemBluePrint(const std::vector<const BluePrintEntry*>& types,
                                                    const std::string& typeName) {
    return std::any_of(types.begin(), types.end(),
                       [&](const BluePrintEntry* e) { return e && !e->IsComponent() && e->TypeName == typeName; });
}

bool RequirementChecker::IsAlrdyHaveAbilityuBluePrint(const std::vector<const BluePrintEntry*>&, const std::string&) {
    return false;
}

ComponentHistory::ComponentHistory(const ComponentBluePrint& bluePrint) {
    const IComponent* held = bluePrint.GetZEMTComponent();
    Name = held ? Core::RuntimeShortTypeName(typeid(*held)) : std::string();
    Index = Core::IndexGenerator::GenerateIndex(Name);
    nlohmann::ordered_json j;
    j["class"] = Core::RuntimeShortTypeName(typeid(bluePrint));
    j["fields"] = held ? bluePrint.StoredData() : nlohmann::json::object();
    JSON = j.dump(4);
}

SystemHistory::SystemHistory(const SystemBaseBluePrint& bluePrint) {
    const ISystem* held = bluePrint.GetSystem();
    Name = held ? Core::RuntimeShortTypeName(typeid(*held)) : std::string();
    // Unlike a component's index, which is hashed from the name, this is the system's own type
    // hash, or 0 when no system is held.
    Index = held ? held->GetTypeHashCode() : 0;
    nlohmann::ordered_json j;
    j["class"] = Core::RuntimeShortTypeName(typeid(bluePrint));
    JSON = j.dump(4);
}

// Elements that are not alive are left out, so a position in the history vectors need not match
// the position in the source list.
History::History(std::string name, const std::vector<ComponentBluePrint*>& components,
                 const std::vector<SystemBaseBluePrint*>& systems)
    : Name(std::move(name)), DateTimeSave(PackLocal(UtcTicksNow())) {
    for (const auto* c : components)
        if (Present(c)) componentHistories.emplace_back(*c);
    for (const auto* s : systems)
        if (Present(s)) systemHistories.emplace_back(*s);
}

std::int64_t History::PackLocal(std::uint64_t utcTicks) {
    constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
    constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
    // Bit 62 is cleared and bit 63 set, so the signed result is negative. For example, 1 tick
    // becomes 0x8000000000000001, which reads as -9223372036854775807.
    return static_cast<std::int64_t>((utcTicks & kTicksMask) | kLocalKind);
}

std::uint64_t History::UtcTicksNow() {
    // 0001-01-01 to 1970-01-01 in 100-nanosecond ticks.
    constexpr std::uint64_t kEpochTicks = 621355968000000000ull;
    // The system clock counts from 1970, so the offset moves the count to year 1. The division
    // drops the remainder: 250 nanoseconds count as 2 ticks.
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kEpochTicks +
           static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

}  // namespace ZEMTFramework::Engine
