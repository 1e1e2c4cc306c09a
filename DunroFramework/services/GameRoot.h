#pragma once
// The root of a scene that runs without the game flow: it sets up the two
// update services and ticks them every frame and every physics step.
#include <memory>

#include "engine/scene/GameObject.h"
#include "game/services/DescriptionsLibrary.h"
#include "game/services/UpdateService.h"

namespace LegacyMirlo::Scripts {

class GameRoot : public engine::Behaviour {
public:
    std::shared_ptr<Game::DescriptionsLibrary> descriptionsLibraryContainer;

    void Awake() override;
    void Start() override { isStarted = true; }
    void GlobalStart() { isStarted = true; }
    void Update() override;
    void FixedUpdate() override;

    bool GlobalServicesInitialized() const { return globalServicesInitialized; }
    bool IsStarted() const { return isStarted; }

private:
    std::shared_ptr<Game::UpdateLocalService> updateService;
    std::shared_ptr<Game::FixUpdateLocalService> fixUpdateService;
    bool globalServicesInitialized = false;
    bool isStarted = false;
};

}  // namespace LegacyMirlo::Scripts
