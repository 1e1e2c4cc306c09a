#pragma once
// What the course's scene behaviours take from the game factory: the player
// character (areas know it by its instance id), its body object, its camera
// controller and the level's cataclysm manager. The factory registers itself
// in the service locator under this interface.
#include "engine/scene/GameObject.h"
#include "game/services/ServiceLocator.h"

namespace Game {
class CinemachineCameraController;
}

namespace Parkour {

class Body;
class CataclysmManager;

class ICourseFactory {
public:
    virtual ~ICourseFactory() = default;
    // The player character's object, or null before it exists.
    virtual engine::GameObject* Player() const = 0;
    // The player's body (cataclysm zones tint for its object), or null.
    virtual Body* PlayerBody() const = 0;
    virtual Game::CinemachineCameraController* CameraController() const = 0;
    virtual CataclysmManager* GetCataclysmManager() const = 0;

    // 0 while there is no player.
    int PlayerInstanceId() const {
        engine::GameObject* player = Player();
        return player ? player->GetInstanceID() : 0;
    }
    template <class T>
    T* PlayerComponent() const {
        engine::GameObject* player = Player();
        return player ? player->GetComponentInChildren<T>(true) : nullptr;
    }

    static ICourseFactory* Current() { return Game::ServiceLocator::TryGet<ICourseFactory>(); }
};

}  // namespace Parkour
