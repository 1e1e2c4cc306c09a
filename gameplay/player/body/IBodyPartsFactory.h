#pragma once
// What a body needs of the game factory: a dropped part is laid on the ground
// near the body (the factory decides where and keeps the list of the
// player's parts and of the others).
#include <glm/vec3.hpp>

#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

class IBodyPartsFactory {
public:
    virtual ~IBodyPartsFactory() = default;
    virtual void CreateBodyPartInRandomDir(const BodyPart& part, const glm::vec3& centre, bool isPlayerPart) = 0;
};

}  // namespace Parkour
