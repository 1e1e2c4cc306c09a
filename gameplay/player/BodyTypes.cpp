/*
 * Turns the part and character enumerators into fixed strings that the caller need not free.
 * Neither switch has a default, so a compiler that warns about unhandled enumerators can point out
 * a new one without a name; the final returns take values outside the enumerations.
 */
#include "gameplay/player/BodyTypes.h"

namespace Parkour {

const char* ToString(BodyType type) {
    switch (type) {
        case BodyType::Unknown: return "Unknown";
        case BodyType::Noobie: return "Noobie";
        case BodyType::CatGirl: return "CatGirl";
        case BodyType::DemonGirl: return "DemonGirl";
        case BodyType::FoxGirl: return "FoxGirl";
        case BodyType::Herobrine: return "Herobrine";
        case BodyType::Ninja: return "Ninja";
        case BodyType::Balerina: return "Balerina";
        case BodyType::TungTung: return "TungTung";
    }
    return "Unknown";
}

const char* ToString(PartType type) {
    switch (type) {
        case PartType::LeftHand: return "LeftHand";
        case PartType::RightHand: return "RightHand";
        case PartType::Body: return "Body";
        case PartType::LeftLeg: return "LeftLeg";
        case PartType::RightLeg: return "RightLeg";
    }
    // PartType has no unknown entry, so the zero enumerator's name is used.
    return "LeftHand";
}

}  // namespace Parkour
