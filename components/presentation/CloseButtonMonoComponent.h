#pragma once
// The close button of a window: a click asks the window's entity to hide
// (a local HideUICommand with view type 0); the window's hide system then
// ends it.
#include "core/types/EntityInterfaces.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Object.h"
#include "engine/ui/Selectable.h"

namespace Components {

class CloseButtonMonoComponent : public engine::Behaviour, public ZEMTFramework::Core::IHaveActor {
public:
    CloseButtonMonoComponent() = default;
    // A copy finds its own button when it wakes.
    CloseButtonMonoComponent(const CloseButtonMonoComponent&) = default;

    ZEMTFramework::Core::Actor* GetActor() const override { return actor.Get(); }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    engine::Button* GetButton() const { return button.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    engine::NotCloned<engine::Handle<ZEMTFramework::Core::Actor>> actor;
    engine::NotCloned<engine::Handle<engine::Button>> button;
    engine::NotCloned<engine::UIEvent<>::Id> listener = 0;
};

}  // namespace Components
