#pragma once
// Item rarities: their names in content and their background and border
// colours.
#include <map>
#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace ZEMTFramework::Engine {

enum class Rarity { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };

// "COMMON", "RARE", "EPIC", "LEGENDARY"; empty for a value outside the enum.
const char* ToString(Rarity rarity);
// The rarity a content name gives; none for any other text.
std::optional<Rarity> RarityFromName(const std::string& name);

struct RarityColor {
    static const std::map<Rarity, engine::Color>& Background();
    static const std::map<Rarity, engine::Color>& Border();
};

}  // namespace ZEMTFramework::Engine
