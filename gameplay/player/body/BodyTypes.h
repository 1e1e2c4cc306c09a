#pragma once
// The body vocabulary of the player character and the bots: the five part
// places, the parts they hold (each a character's own), and the height the
// figure stands at for the parts it has.
#include <cstdint>

#include "game/data/BodyType.h"

namespace Parkour {

enum class PartType : std::uint8_t { LeftHand = 0, RightHand = 1, Body = 2, LeftLeg = 3, RightLeg = 4 };
inline constexpr int PartTypeCount = 5;

enum class HeightLevel : std::uint8_t { Head = 0, Arm = 1, Body = 2, FullWithLeg = 3 };

enum class PlayerAnimationId : std::uint8_t { Sitting = 0, Dancing = 1 };

// The enumerator's name ("LeftLeg"), for logs.
const char* ToString(PartType type);

// A part lying about or attached: which place it fits and whose it is.
struct BodyPart {
    Parkour::PartType PartType = Parkour::PartType::LeftHand;
    Game::BodyType BodyType = Game::BodyType::Unknown;
};

}  // namespace Parkour
