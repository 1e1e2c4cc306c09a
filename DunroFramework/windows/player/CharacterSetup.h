#pragma once
// The characters the player can pick, in menu order, and their body types.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Fwd.h"
#include "game/data/GameStaticData.h"

namespace DunroFramework {

struct CharacterSetup {
    Game::BodyType BodyType = Game::BodyType::Unknown;
    std::shared_ptr<engine::Sprite> Preview;
};

class CharacterSelectWindowConfig {
public:
    static constexpr const char* Path = "StaticData/Configs/CharacterSelectMenu/CharacterSelectWindowConfig";
    // The list order is the menu order; the first entry is shown first.
    std::vector<CharacterSetup> CharactersAvailable;

    // {"CharactersAvailable": [{"BodyType": "CatGirl", "Preview": sprite key}]};
    // a wrong entry throws naming `file` and the field.
    static CharacterSelectWindowConfig FromJson(const nlohmann::json& json, const std::string& file = Path);
    // From the resource path; a missing file gives an empty list (logged).
    static CharacterSelectWindowConfig Load();
};

}  // namespace DunroFramework
