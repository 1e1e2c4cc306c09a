#pragma once
// The ad-break window: counts its cooldown down in whole seconds on its view,
// then asks for the "AdBreak" interstitial and hides itself when it ends.
#include <memory>
#include <string>

#include "components/view/ActorViewSystems.h"
#include "core/base/Markers.h"
#include "core/update/IUpdatable.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdPlacementComponents.h"
#include "ui/system/UIComponents.h"

namespace Game {

// The window view's countdown label. The UI layer implements it.
class IAdBreakTimerView : public engine::Behaviour {
public:
    virtual void SetTimerText(const std::string& text) = 0;
};

}  // namespace Game

namespace Systems {

ZEMT_SYSTEM
// Not saved: the actor side (IHaveActor) already marks it INotCore.
class AdBreakWindowSystem : public Components::ActorSideSystem, public ZEMTFramework::Core::IUpdatable {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::CooldownComponent> CooldownComponent;
    ZEMT_REQUIRED std::shared_ptr<Components::UITagComponent> UITagComponent;

    float currentCooldown = 0.f;
    bool waitingForAdBreak = false;

    void InitSystem() override;
    void UpdateLocal() override;
    void OnAdClosed(bool result);

private:
    engine::Handle<Game::IAdBreakTimerView> interstitialAdsScreen;
};

}  // namespace Systems
