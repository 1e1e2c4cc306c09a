#pragma once
// The slots a skin is worn in. The names are used verbatim in analytics
// events, save keys and localisation terms. Rarity is the game's one rarity
// enumeration (the one the rarity colour tables are keyed by).
#include <array>
#include <cstdint>
#include <string>

#include "ui/flights/RarityColor.h"

namespace DunroFramework::Modules::DunroSkin {

using Rarity = ZEMTFramework::Engine::Rarity;

enum class SkinType : std::int32_t {
    FACE = 1,
    BODY = 2,
    LEGS = 3,
    HEAD = 4,
    BACK = 5,
    COLOR = 6,
    HAIR = 7,
    GLASSES = 8,
    NECK = 9,
    RIGHT_HAND = 10,
    FRONT = 11,
    TRAIL = 12,
    PET = 13,
};

inline constexpr std::array<SkinType, 13> AllSkinTypes = {
    SkinType::FACE,  SkinType::BODY,  SkinType::LEGS,    SkinType::HEAD, SkinType::BACK,
    SkinType::COLOR, SkinType::HAIR,  SkinType::GLASSES, SkinType::NECK, SkinType::RIGHT_HAND,
    SkinType::FRONT, SkinType::TRAIL, SkinType::PET};

// Highest first, the order a case lists its items in.
inline constexpr std::array<Rarity, 4> RaritiesHighestFirst = {Rarity::LEGENDARY, Rarity::EPIC, Rarity::RARE,
                                                               Rarity::COMMON};

const char* ToString(SkinType type);
using ZEMTFramework::Engine::ToString;
bool TryParseSkinType(const std::string& text, SkinType& type);
using ZEMTFramework::Engine::RarityFromName;

}  // namespace DunroFramework::Modules::DunroSkin
