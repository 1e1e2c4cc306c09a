#pragma once
// The entity containers the game knows by name: each has an int constant (its
// index, the name hash) and a string constant with its name, and the table
// maps every index back to its name for logs. (A leading underscore before a
// capital is reserved in C++, so the constants go without one.)
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/IndexGenerator.h"

namespace ZEMTFramework::Core {

// clang-format off
#define ZEMT_ENTITY_CONTAINERS(X)                                                                              \
    X(AdsManager) X(AnalyticsManager) X(CooldownManager) X(DrawRewardManager) X(GameLogic) X(GamePhasesManager) \
    X(InputManager) X(LegacyManager) X(MainCamera) X(Player) X(RemoteConfigManager) X(SceneManager)            \
    X(SettingsManager) X(SoundGlobalManager) X(UiManager) X(LegacyInventoryContainer) X(LoadingCanvas)         \
    X(MainCanvas) X(PopupCanvas) X(AdBreakWindowContainer) X(NoAdsButtonContainer) X(LoadingScreenContainer)
// clang-format on

struct EntityContainersMap {
#define ZEMT_CONTAINER_CONSTANTS(Name) \
    static constexpr int Name = IndexGenerator::GetIndexForType(#Name); \
    static constexpr std::string_view Name##_string = #Name;
    ZEMT_ENTITY_CONTAINERS(ZEMT_CONTAINER_CONSTANTS)
#undef ZEMT_CONTAINER_CONSTANTS

    static const std::unordered_map<int, std::string>& EntityContainersIDtoString() {
        static const std::unordered_map<int, std::string> map = [] {
            std::unordered_map<int, std::string> m;
#define ZEMT_CONTAINER_ENTRY(Name) m.emplace(Name, std::string(#Name));
            ZEMT_ENTITY_CONTAINERS(ZEMT_CONTAINER_ENTRY)
#undef ZEMT_CONTAINER_ENTRY
            return m;
        }();
        return map;
    }
};

#undef ZEMT_ENTITY_CONTAINERS

static_assert(EntityContainersMap::GameLogic == 1601068173);
static_assert(EntityContainersMap::Player == 560395047);

// Ability names to their ids; nothing fills it yet.
struct AbilitiesMap {
    static std::unordered_map<std::string, int>& AbilitiesToIdentifiersMap() {
        static std::unordered_map<std::string, int> map;
        return map;
    }
};

}  // namespace ZEMTFramework::Core
