#pragma once
// What the level manager asks of the course player on the player's object
// (respawns and the fall reference). Without one, a respawn moves the
// object's transform and the reference is only published.

#include "engine/Fwd.h"

namespace Parkour {

class ICoursePlayer {
public:
    virtual ~ICoursePlayer() = default;
    virtual void Teleport(engine::Transform* point) = 0;
    virtual void OnRespawned() = 0;
    virtual void ForceGrounded() = 0;
    // The height the fall rule measures against.
    virtual void SetLastBigCheckpointHeight(float height) = 0;
};

}  // namespace Parkour
