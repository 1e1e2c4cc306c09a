#pragma once
// The colours of item rarities: a background and a border colour each.
#include <map>

#include "engine/base/Color.h"

namespace ZEMTFramework::Engine {

enum class Rarity { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };

struct RarityColor {
    static const std::map<Rarity, engine::Color>& Background();
    static const std::map<Rarity, engine::Color>& Border();
};

}  // namespace ZEMTFramework::Engine
