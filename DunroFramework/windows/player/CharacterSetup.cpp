/*
 * Builds the list of selectable characters from JSON. Load fetches the resource and hands it to
 * FromJson, which checks each entry before appending it, so list order follows the file. Absent
 * data is tolerated and gives an empty list, while data of the wrong shape throws, and Load lets
 * that exception through to its caller.
 */
#include "DunroFramework/windows/player/CharacterSetup.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"
#include "engine/ui/Graphic.h"

namespace DunroFramework {

CharacterSelectWindowConfig CharacterSelectWindowConfig::FromJson(const nlohmann::json& j, const std::string& file) {
    auto bad = [&file](const std::string& field, const std::string& why) {
        return std::runtime_error(file + ": field \"" + field + "\": " + why);
    };
    if (!j.is_object()) throw std::runtime_error(file + ": expected an object");
    CharacterSelectWindowConfig config;
    // Only an absent key counts as empty; a key present with null fails the array test below and
    // throws.
    if (!j.contains("CharactersAvailable")) return config;
    const nlohmann::json& list = j.at("CharactersAvailable");
    if (!list.is_array()) throw bad("CharactersAvailable", "expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Spells the entry's position into errors: a bad body type in the third entry is reported
        // as CharactersAvailable[2].BodyType.
        const std::string where = "CharactersAvailable[" + std::to_string(i) + "]";
        const nlohmann::json& e = list[i];
        if (!e.is_object()) throw bad(where, "expected {\"BodyType\": name, \"Preview\": sprite key}");
        CharacterSetup setup;
        if (!e.contains("BodyType") || !e.at("BodyType").is_string()) throw bad(where + ".BodyType", "expected a name");
        std::optional<Game::BodyType> type = Game::BodyTypeFromName(e.at("BodyType").get<std::string>());
        // One unknown name rejects the whole config, since the entries already read are lost with
        // the exception.
        if (!type) throw bad(where + ".BodyType", "no body type \"" + e.at("BodyType").get<std::string>() + "\"");
        setup.BodyType = *type;
        // The sprite is optional: absent or null leaves Preview a null pointer, which users of the
        // list must expect.
        if (e.contains("Preview") && !e.at("Preview").is_null()) {
            if (!e.at("Preview").is_string()) throw bad(where + ".Preview", "expected a sprite key");
            setup.Preview = engine::Sprite::Get(e.at("Preview").get<std::string>());
        }
        config.CharactersAvailable.push_back(std::move(setup));
    }
    return config;
}

CharacterSelectWindowConfig CharacterSelectWindowConfig::Load() {
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(Path);
    if (!json) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning(std::string(Path) + ": missing or not JSON; no characters");
        return {};
    }
    return FromJson(*json);
}

}  // namespace DunroFramework
