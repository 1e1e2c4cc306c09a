/*
 * Turns a part type into its enumerator name; a value outside the five cases comes back as
 * "LeftHand".
 */
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

const char* ToString(PartType type) {
    switch (type) {
        case PartType::LeftHand: return "LeftHand";
        case PartType::RightHand: return "RightHand";
        case PartType::Body: return "Body";
        case PartType::LeftLeg: return "LeftLeg";
        case PartType::RightLeg: return "RightLeg";
    }
    return "LeftHand";
}

}  // namespace Parkour
