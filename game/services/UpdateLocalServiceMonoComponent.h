#pragma once
// A scene host of an update service: Init creates the service and registers
// it in the locator as IUpdateService (the first registration of the key
// wins, so a later host ticks an instance nobody reaches); every frame
// after Init it ticks its own service.
#include <memory>

#include "engine/scene/GameObject.h"
#include "game/services/Initializable.h"
#include "game/services/UpdateService.h"

namespace Game {

class UpdateLocalServiceMonoComponent : public engine::Behaviour, public IInitializable {
public:
    std::shared_ptr<IUpdateService> updateLocalService;

    void Init() override;
    bool IsInitialized() const override { return isInitialized; }
    void Update() override;

private:
    bool isInitialized = false;
};

}  // namespace Game
