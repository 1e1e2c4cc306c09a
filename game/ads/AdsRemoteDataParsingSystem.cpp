/*
 * Fetches the ads configuration as text, checks it and writes it into the world. ParseConfig
 * drives the steps: Parse turns the text into a record without touching the world, and Apply puts
 * that record on the player and the ads-manager entity. Text that is missing or refused is logged
 * and Apply is not called, so the components keep the values they had.
 */
#include "game/ads/AdsRemoteDataParsingSystem.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "commands/bus/RequestProvider.h"
#include "commands/bus/RequestWorld.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/IdentifierToStringMap.h"
#include "components/base/EntityTags.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "game/ads/AdPlacementComponents.h"
#include "game/ads/AdsSdkComponents.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

bool Usable(ZEMTFramework::Core::Entity* e) { return e && e->IsAlive() && !e->IsDisposed(); }

template <class T>
ZEMTFramework::Core::Entity* OwnerOfSingle() {
    // Null when the world has no such component, which Usable then turns down.
    auto* single = EntityManager::Default()->GetSingleComponent<T>();
    return single ? single->GetOwner() : nullptr;
}

// The configuration service writes non-finite numbers as bare NaN and
// Infinity, which JSON lacks: read them as null, so that such a value fails
// its own field's check instead of the whole text.
std::string NonFiniteAsNull(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash, so \" does not end the
            // string and a NaN in quoted text stays as it is.
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        bool replaced = false;
        // The signed form needs its own entry: matching only Infinity would leave "-null", which
        // is not JSON.
        for (std::string_view token : {"-Infinity", "Infinity", "NaN"}) {
            if (text.substr(i, token.size()) == token) {
                out += "null";
                // The loop's own increment covers the last character: for NaN at index 10, i
                // becomes 12 here and 13 on the next pass.
                i += token.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += c;
    }
    return out;
}

std::string ConfigKey() {
    std::string name;
    Commands::IdentifierToStringMap::TryGetValue(Commands::ParsingIdentifierMap::AdsConfig, name);
    return name;
}

// Where a fault of the configuration lies: its key in the remote configuration.
std::string InConfig(const std::string& what) { return "remote config \"" + ConfigKey() + "\": " + what; }

}  // namespace

std::string AdsRemoteDataParsingSystem::Key() const { return ConfigKey(); }

engine::Task<> AdsRemoteDataParsingSystem::ParseConfig() {
    using Service = ZEMTFramework::Core::RequestProviderService<std::string, Commands::RequestRemoteConfigCommand>;
    auto* world = EntityManager::Default();
    std::string value;
    if (Service::HasProcessor(world->GetIndex()))
        value = world->Request<std::string>(Commands::RequestRemoteConfigCommand{.Key = Key()});
    // Reached both when no provider is registered and when the provider returns an empty value.
    if (value.empty()) {
        ZEMTDebug::LogError("Systems.AdsRemoteDataParsingSystemNo data found");
        co_return;
    }
    std::string error;
    if (auto config = Parse(value, error)) Apply(*config);
    else ZEMTDebug::LogError(InConfig(error));
}

std::optional<AdsRemoteConfig> AdsRemoteDataParsingSystem::Parse(std::string_view text, std::string& error) {
    nlohmann::json json;
    try {
        // A bare NaN cooldown gets through here as null and is refused below with the message
        // about Cooldown.
        json = nlohmann::json::parse(NonFiniteAsNull(text));
    } catch (const std::exception& e) {
        error = std::string("AdsConfig is not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "AdsConfig is not valid JSON: not an object";
        return std::nullopt;
    }
    // Both keys must be present before the lookups below, because operator[] on a non-const json
    // object inserts a null for a missing key.
    if (!json.contains("NoAds") || !json.contains("Cooldown")) {
        error = "Missing required fields (NoAds, Cooldown)";
        return std::nullopt;
    }
    const auto& noAds = json["NoAds"];
    if (!noAds.is_boolean()) {
        error = "NoAds must be boolean";
        return std::nullopt;
    }
    const auto& cooldown = json["Cooldown"];
    AdsRemoteConfig config{.NoAds = noAds.get<bool>()};
    // Negative and zero values pass, since only the type and the range matter here; Apply decides
    // what to do with them.
    if (cooldown.is_number_integer() || cooldown.is_number_float()) {
        const double seconds = cooldown.get<double>();
        // Not finite, or beyond an int: the record cannot hold it.
        if (std::isfinite(seconds) && seconds > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
            seconds < static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
            // The cast drops the fraction toward zero, so the open bounds one past each limit are
            // exact: 2147483647.9 still fits as 2147483647, while 2147483648 is refused. Casting a
            // value outside the range would be undefined behaviour.
            config.Cooldown = static_cast<int>(seconds);
            return config;
        }
    }
    error = "Cooldown must be numeric";
    return std::nullopt;
}

void AdsRemoteDataParsingSystem::Apply(const AdsRemoteConfig& config) {
    // Handled first, so a cooldown that is turned down below does not stop ads from being switched
    // off. A false value does not remove a tag that is already there.
    if (config.NoAds) {
        if (auto* player = OwnerOfSingle<Components::PlayerTagComponent>(); Usable(player)) {
            player->GetOrAddComponent<Components::NoAdsGlobalTagComponent>();
            ZEMTDebug::Log("NoAds applied globally");
        }
    }
    if (config.Cooldown < 0) {
        ZEMTDebug::LogWarning(
            InConfig("Cooldown " + std::to_string(config.Cooldown) + " is negative, using default value"));
        return;
    }
    // Fractions below one end here too: 0.9 was truncated to 0 by Parse. The existing cooldown
    // component is left untouched.
    if (config.Cooldown < 1) {
        ZEMTDebug::LogWarning("Cooldown is not set or is zero, using default value");
        return;
    }
    if (auto* manager = OwnerOfSingle<Components::AdsManagerTagComponent>(); Usable(manager)) {
        auto* cooldown = manager->GetOrAddComponent<Components::CooldownComponent>();
        // This is the length that StartAdCooldown copies when it next starts a wait; a countdown
        // already running is not touched here.
        cooldown->Setup(static_cast<float>(config.Cooldown));
        ZEMTDebug::Log("Ads cooldown set to " + std::to_string(static_cast<int>(cooldown->Value())) + " seconds");
    }
}

}  // namespace Systems
