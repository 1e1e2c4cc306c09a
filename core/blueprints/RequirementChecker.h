#pragma once
// Editor tooling over entity containers: the requirement checker, which works
// out the blueprints a container's components and systems ask for
// (ZEMT_REQUIRED_AT_CONTAINER on a type or its bases, and the types of a
// system's ZEMT_REQUIRED fields), and the history snapshot of a container's
// blueprints. Nothing in the running game calls them; the content checks do.
//
// A container is anything with Components() and Systems() lists of blueprint
// pointers and an asset name() (EntityContainer and its kinds).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/blueprints/BluePrint.h"
#include "core/blueprints/BluePrintsProvider.h"

namespace ZEMTFramework::Engine {

class RequirementChecker {
public:
    // The blueprints the container's types require, in order: systems' needs
    // before components', each type's ZEMT_REQUIRED_AT_CONTAINER types and
    // then its required field types. Nothing is removed: a type required
    // twice is listed twice, a blueprint the container holds is listed too.
    // Missing entries are skipped. None when the system list is absent.
    static std::optional<std::vector<const BluePrintEntry*>> RequiredAtContainerBPs(
        const BluePrintsProvider& provider, const std::vector<ComponentBluePrint*>& components,
        const std::vector<SystemBaseBluePrint*>* systems);
    template <class Container>
    static std::optional<std::vector<const BluePrintEntry*>> RequiredAtContainerBPs(Container& container) {
        return RequiredAtContainerBPs(GeneratedProvider(), container.Components(), &container.Systems());
    }

    // The required blueprints the container does not hold (each named once,
    // in order of first need): what a container check reports.
    static std::vector<const BluePrintEntry*> MissingBluePrints(const BluePrintsProvider& provider,
                                                                const std::vector<ComponentBluePrint*>& components,
                                                                const std::vector<SystemBaseBluePrint*>& systems);
    template <class Container>
    static std::vector<const BluePrintEntry*> MissingBluePrints(Container& container) {
        return MissingBluePrints(GeneratedProvider(), container.Components(), container.Systems());
    }

    // Whether one of `types` is a component (system) blueprint of the type
    // named `typeName`. No ability blueprint type exists, so the third is
    // always false.
    static bool IsAlrdyHaveComponentBluePrint(const std::vector<const BluePrintEntry*>& types,
                                              const std::string& typeName);
    static bool IsAlrdyHaveSystemBluePrint(const std::vector<const BluePrintEntry*>& types,
                                           const std::string& typeName);
    static bool IsAlrdyHaveAbilityuBluePrint(const std::vector<const BluePrintEntry*>& types,
                                             const std::string& typeName);

    // Editor actions; they change nothing outside an editor.
    template <class Container>
    static void CheckRequirements(Container&) {}

    static const BluePrintsProvider& GeneratedProvider();
};

struct ComponentHistory {
    std::int32_t Index = 0;  // the name hash of Name
    std::string Name;        // the held component's short type name
    std::string JSON;        // the blueprint as content writes it, indented
    explicit ComponentHistory(const ComponentBluePrint& bluePrint);
};

struct SystemHistory {
    std::int32_t Index = 0;  // the held system's type hash
    std::string Name;
    std::string JSON;
    explicit SystemHistory(const SystemBaseBluePrint& bluePrint);
};

// A snapshot of a container's blueprints and of the moment it was taken.
struct History {
    std::string Name;
    // The local time in the packed 64-bit form: the low 62 bits count
    // 100-nanosecond ticks since 0001-01-01 of the moment in UTC, and the top
    // bit marks a local time.
    std::int64_t DateTimeSave = 0;
    std::vector<ComponentHistory> componentHistories;
    std::vector<SystemHistory> systemHistories;

    History(std::string name, const std::vector<ComponentBluePrint*>& components,
            const std::vector<SystemBaseBluePrint*>& systems);
    template <class Container>
    explicit History(Container& container) : History(container.name(), container.Components(), container.Systems()) {}

    // The packed form of a UTC moment given in 100-nanosecond ticks since 0001-01-01.
    static std::int64_t PackLocal(std::uint64_t utcTicks);
    static std::uint64_t UtcTicksNow();
};

}  // namespace ZEMTFramework::Engine
