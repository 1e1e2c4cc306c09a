#pragma once
// The head-up button of a rewarded booster: an ad turns the booster on, and
// its bar shows the time the booster has left.
#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"
#include "game/data/RewardBoosters.h"

namespace Scripts::UI {

using Services::RewardBoosters::RewardedId;

class RewardedView : public engine::Behaviour {
public:
    RewardedId id = RewardedId::MoveSpeed;
    // Shows the active booster's time: its value is the share left, and it
    // is hidden at zero.
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Button> activateButton;
    engine::Handle<engine::Image> currencyImage;
    float _animateTime = 1.f;

    RewardedView() = default;
    RewardedView(const RewardedView& other);

    void Construct(Services::RewardBoosters::RewardBoosterService* rewardService);
    void SetFree(bool isFree);
    void OnActivateButtonClicked();
    void OnRewardedResult(bool rewarded);
    void OnRewarded(const std::string& rewardId);
    // The bar's rule: value = progress (1 - progress when inverse), shown
    // while the progress is not zero.
    void SetProgress(float progress, bool inverse);

    bool IsInitialized() const { return _isInit; }
    bool IsFree() const { return _isFree; }
    float MaxAnimateScale() const { return _maxAnimateScale; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Bind();
    void Animate();
    void ActivateBooster();

    float _maxAnimateScale = 1.3f;
    bool _isInit = false;
    bool _isFree = false;
    Services::RewardBoosters::RewardBoosterService* _rewardService = nullptr;
    Services::RewardBoosters::RewardedBooster* _booster = nullptr;
    engine::Tween _tween;
    engine::UIEvent<>::Id buttonListener = 0;
    // The ad answers frames later: it finds the view only while this lives.
    std::shared_ptr<RewardedView*> alive;
};

}  // namespace Scripts::UI
