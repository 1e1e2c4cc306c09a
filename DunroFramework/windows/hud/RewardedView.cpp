/*
 * Ties a head-up button to one rewarded booster. Construct, or Start as a fallback, leads to Bind,
 * which looks the booster up by id and registers the click once. A click either activates a free
 * booster at once or asks for an ad whose answer returns through OnRewardedResult. Once bound to a
 * booster, Update redraws the bar, button and currency icon from its state.
 */
#include "DunroFramework/windows/hud/RewardedView.h"

#include "DunroFramework/windows/stack/WorldCommands.h"
#include "commands/records/AdCommands.h"
#include "core/base/ZEMTDebug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/services/ServiceLocator.h"

namespace Scripts::UI {

// The click listener's id, the booster and the life token stay out of the copy: with a copied id
// Bind would skip registering the clone's own click, and a shared token would lead back to the
// original view.
RewardedView::RewardedView(const RewardedView& other)
    : engine::Behaviour(other),
      id(other.id),
      progressBar(other.progressBar),
      activateButton(other.activateButton),
      currencyImage(other.currencyImage),
      _animateTime(other._animateTime) {}

void RewardedView::RemapReferences(const engine::CloneMap& map) {
    progressBar = map.Map(progressBar.Get());
    activateButton = map.Map(activateButton.Get());
    currencyImage = map.Map(currencyImage.Get());
}

void RewardedView::Construct(Services::RewardBoosters::RewardBoosterService* rewardService) {
    _rewardService = rewardService;
    Bind();
}

void RewardedView::Bind() {
    _booster = _rewardService ? _rewardService->GetRewardedBooster(id) : nullptr;
    if (engine::Button* b = activateButton.Get(); b && !buttonListener) {
        engine::Handle<RewardedView> self = this;
        buttonListener = b->onClick.AddListener([self] {
            if (RewardedView* v = self.Get()) v->OnActivateButtonClicked();
        });
    }
    _isInit = true;
}

void RewardedView::Start() {
    // Construct sets this flag even when given a null service, and the lookup below is then
    // skipped.
    if (_isInit) return;
    auto service = Game::ServiceLocator::TryGet<Services::RewardBoosters::RewardBoosterService>();
    if (!service) return;
    _rewardService = service;
    Bind();
}

void RewardedView::SetFree(bool isFree) {
    if (engine::Image* i = currencyImage.Get()) i->gameObject()->SetActive(!isFree);
    _isFree = isFree;
    if (isFree) Animate();
    else if (_tween.IsActive()) _tween.Kill();
}

void RewardedView::Animate() {
    _maxAnimateScale = 1.3f;
    engine::Handle<engine::Transform> self = transform();
    // The scale swings without end, so a kill may come at any size; OnKill puts it back to 1.
    _tween = engine::Tweens::Scale(transform(), glm::vec3(_maxAnimateScale), _animateTime)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(gameObject())
                 .OnKill([self] {
                     if (engine::Transform* t = self.Get()) t->SetLocalScale(glm::vec3(1.f));
                 });
    _tween.Play();
}

void RewardedView::SetProgress(float progress, bool inverse) {
    engine::Slider* bar = progressBar.Get();
    if (!bar) return;
    // A cool-down ratio of 0.25 with inverse set gives a bar value of 0.75.
    bar->SetValueWithoutNotify(inverse ? 1.f - progress : progress);
    bar->gameObject()->SetActive(progress != 0.f);
}

void RewardedView::Update() {
    if (!_isInit || !_booster) return;
    engine::Button* button = activateButton.Get();
    engine::Image* currency = currencyImage.Get();
    if (_booster->IsActive()) {
        SetProgress(_booster->CoolDownRatio(), true);
        if (button) button->SetInteractable(false);
        if (currency) currency->gameObject()->SetActive(false);
    } else {
        SetProgress(0.f, false);
        if (button) button->SetInteractable(true);
        // Follows _isFree, since this runs on later frames too and would otherwise undo what
        // SetFree hid.
        if (currency) currency->gameObject()->SetActive(!_isFree);
    }
}

void RewardedView::ActivateBooster() {
    if (_booster) _booster->Activate();
}

void RewardedView::OnActivateButtonClicked() {
    if (_isFree) {
        ActivateBooster();
        SetFree(false);
        return;
    }
    if (!alive) alive = std::make_shared<RewardedView*>(this);
    std::weak_ptr<RewardedView*> weak = alive;
    DunroFramework::WorldCommands::Send(
        Commands::ShowRewardedAdCommand{.PlacementId = 0, .OnRewarded = [weak](bool ok) {
                                            if (auto view = weak.lock()) (*view)->OnRewardedResult(ok);
                                        }});
}

void RewardedView::OnRewardedResult(bool rewarded) {
    if (rewarded) ActivateBooster();
}

void RewardedView::OnRewarded(const std::string& rewardId) {
    // Indexed by the number of id, so the order must match RewardedId; an id past the end matches
    // nothing.
    static const char* const names[] = {"MoveSpeed", "JumpForce", "Hint", "Shield"};
    const auto index = static_cast<std::size_t>(id);
    if (index < std::size(names) && rewardId == names[index]) ActivateBooster();
}

void RewardedView::OnDestroy() {
    alive.reset();
    // The button may have been destroyed before this view, and its listener is still taken off.
    if (engine::Button* b = activateButton.GetEvenIfDestroyed(); b && buttonListener)
        b->onClick.RemoveListener(buttonListener);
    buttonListener = 0;
}

}  // namespace Scripts::UI
