#pragma once
// The colour modes' player placer: the scene holds one player, and the first
// spawn moves it to its start, makes the main camera its movement reference
// and aims the follow camera at it; later spawns hand back the same player
// where it is.
#include <string>

#include <glm/glm.hpp>

#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace ColorTower {

// What the spawner needs of the scene's player root (the app's player root
// implements it; the modes sit below it).
class IPlayerRoot {
public:
    virtual ~IPlayerRoot() = default;
    // The point the follow camera follows and looks at.
    virtual engine::Transform* CameraFollowTarget() const = 0;
};

class PlayerSpawner : public engine::Behaviour {
public:
    engine::NotCloned<engine::Handle<engine::VirtualCamera>> playerFollowCamera;
    // The scene's player root.
    engine::NotCloned<engine::Handle<engine::GameObject>> player;
    // Content: paths from the root of the spawner's hierarchy, resolved when it wakes.
    std::string playerFollowCameraPath, playerPath;

    PlayerSpawner() = default;
    PlayerSpawner(const PlayerSpawner&) = default;

    void Awake() override;
    // The player, moved to `position` on the first call only; null when the
    // scene has none.
    engine::GameObject* SpawnAtPosition(const glm::vec3& position);

private:
    engine::NotCloned<engine::Handle<engine::Camera>> _camera;
    engine::NotCloned<engine::Handle<engine::GameObject>> _player;
};

}  // namespace ColorTower
