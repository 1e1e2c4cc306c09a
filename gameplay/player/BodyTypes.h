#pragma once
// The body vocabulary of the player character and the bots: the five part
// places, the characters a part can belong to, and the height the figure
// stands at for the parts it has.
#include <cstdint>

namespace Parkour {

enum class PartType : std::uint8_t { LeftHand = 0, RightHand = 1, Body = 2, LeftLeg = 3, RightLeg = 4 };
inline constexpr int PartTypeCount = 5;

enum class BodyType : std::uint8_t {
    Unknown = 0,
    Noobie = 1,
    CatGirl = 2,
    DemonGirl = 3,
    FoxGirl = 4,
    Herobrine = 5,
    Ninja = 6,
    Balerina = 7,
    TungTung = 8,
};

enum class HeightLevel : std::uint8_t { Head = 0, Arm = 1, Body = 2, FullWithLeg = 3 };

enum class PlayerAnimationId : std::uint8_t { Sitting = 0, Dancing = 1 };

// The enumerator's name ("CatGirl", "LeftLeg"), for logs.
const char* ToString(BodyType type);
const char* ToString(PartType type);

// A part lying about or attached: which place it fits and whose it is.
struct BodyPart {
    Parkour::PartType PartType = Parkour::PartType::LeftHand;
    Parkour::BodyType BodyType = Parkour::BodyType::Unknown;
};

}  // namespace Parkour
