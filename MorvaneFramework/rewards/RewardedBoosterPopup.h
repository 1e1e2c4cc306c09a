#pragma once
// The popup that offers one rewarded booster, and the two variable kinds that
// hand boosters over between assets and screens (never saved: a load gives
// the authored default). The boosters themselves are gameplay's; this layer
// knows them only through the small interfaces below.
#include <memory>
#include <string>

#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace MorvaneFramework {

// What a screen may ask of a booster.
class IBooster {
public:
    virtual ~IBooster() = default;
    virtual bool Active() const = 0;
};

// What the rewarded popup shows and hands over to.
class IRewardedBooster : public virtual IBooster {
public:
    virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
    virtual std::string LocalizedDescription() const = 0;
    // Starts the booster's rewarded flow (the advertisement and its result).
    virtual void ShowRewarded() = 0;
};

class BoosterVariable : public ScriptableVariable<IBooster*> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(IBooster*&) override { return false; }
};

class RewardedBoosterVariable : public ScriptableVariable<IRewardedBooster*> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(IRewardedBooster*&) override { return false; }
};

// Opened by its screen manager on the booster's open channel; shows the
// booster the variable holds, and on the rewarded button closes and hands
// over to the booster.
class UIRewardedBoosterPopup : public UIScreen {
public:
    static constexpr const char* NoBoosterError = "Rewarded popup showed with current popup booster == null";

    RewardedBoosterVariable* currentPopupBooster = nullptr;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::TextLabel> descriptionMesh;
    // Its click runs OnRewardedButtonClicked (bound when the popup wakes).
    engine::Handle<engine::Button> rewardedButton;

    UIRewardedBoosterPopup() = default;
    // A copy shows nothing yet and binds its own button when it wakes.
    UIRewardedBoosterPopup(const UIRewardedBoosterPopup&) = default;

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;
    void Open() override;
    void OnRewardedButtonClicked();
    IRewardedBooster* Booster() const { return _booster; }

private:
    engine::NotCloned<IRewardedBooster*> _booster = nullptr;
    engine::NotCloned<engine::Button*> boundButton = nullptr;
    engine::NotCloned<engine::UIEvent<>::Id> clickId = 0;
};

}  // namespace MorvaneFramework
