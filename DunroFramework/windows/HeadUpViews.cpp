/*
 * Shows a player's state in a level: body parts held, cataclysm warnings, popups over dropped
 * parts, booster buttons, a hint and a loading spinner. Construct hands a view its body, service
 * or event, and the view then reacts to change events, button clicks or per-frame polling.
 * Callbacks capture handles or a weak pointer instead of a bare this, so one that fires late finds
 * nothing and does nothing. Listener ids are kept so OnDestroy can unsubscribe, with 0 meaning no
 * listener. References into the scene are passed through the clone map when a view is copied.
 */
#include "DunroFramework/windows/HeadUpViews.h"

#include <cmath>
#include <stdexcept>

#include "DunroFramework/windows/WorldCommands.h"
#include "commands/records/AdCommands.h"
#include "core/base/ZEMTDebug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/input/WebInputService.h"
#include "game/localization/ScriptLocalization.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/BodyPartPlace.h"

namespace Scripts::UI {

using Game::ScriptLocalization;

namespace {

// Only the values are replaced and the keys stay, so the map can be rewritten while it is being
// walked.
template <class K, class V>
void RemapMap(std::map<K, engine::Handle<V>>& m, const engine::CloneMap& map) {
    for (auto& [key, handle] : m) handle = map.Map(handle.Get());
}

// Walks the images, not the placed parts, so a part that has just been dropped is repainted too,
// in the no-part colour. Parts without a living image are passed over.
void Paint(const std::map<PartType, engine::Handle<engine::Image>>& images, const BodyPartColors& colors,
           const Parkour::Body::PlacesMap& placed) {
    for (const auto& [part, image] : images)
        if (engine::Image* i = image.Get()) i->color = colors.For(placed, part);
}

}  // namespace

// A part counts as missing both when the map has no entry for it and when its entry holds a null
// place; the null test must come before the place is asked whether it fits.
engine::Color BodyPartColors::For(const Parkour::Body::PlacesMap& placed, PartType part) const {
    auto it = placed.find(part);
    if (it == placed.end() || !it->second) return noPartColor;
    return it->second->IsFittablePlaced() ? fittablePartColor : notFittablePartColor;
}

// ---- BodyPartsUIWidget ----------------------------------------------------

void BodyPartsUIWidget::RemapReferences(const engine::CloneMap& map) { RemapMap(partsImages, map); }

// May be called again with another body, or with null to follow none.
void BodyPartsUIWidget::Construct(Parkour::Body* playerBody) {
    // The old listener has to be removed before the body and id are overwritten, because nothing
    // else remembers them; otherwise the widget would be painted by two bodies.
    if (Parkour::Body* old = _playerBody.Get(); old && listener) old->BodyPartsChanged.Remove(listener);
    _playerBody = playerBody;
    listener = 0;
    if (!playerBody) return;
    engine::Handle<BodyPartsUIWidget> self = this;
    // The handle is resolved on each event, so a change that arrives after the widget is gone is
    // ignored.
    listener = playerBody->BodyPartsChanged.Add([self](const Parkour::Body::PlacesMap& placed) {
        if (BodyPartsUIWidget* w = self.Get()) w->OnBodyPartsChanged(placed);
    });
}

void BodyPartsUIWidget::OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) {
    Paint(partsImages, colors, placed);
}

void BodyPartsUIWidget::OnDestroy() {
    // Looks the body up even when it is already marked destroyed, since its event can still hold
    // this listener.
    if (Parkour::Body* body = _playerBody.GetEvenIfDestroyed(); body && listener)
        body->BodyPartsChanged.Remove(listener);
    listener = 0;
}

// ---- BodyPartsUIView ------------------------------------------------------

void BodyPartsUIView::RemapReferences(const engine::CloneMap& map) {
    RemapMap(partsImages, map);
    RemapMap(dropButtons, map);
}

// A null body leaves the view unbound: no listener is added and the drop buttons are not touched.
void BodyPartsUIView::Construct(Parkour::Body* playerBody) {
    _playerBody = playerBody;
    if (!playerBody) return;
    engine::Handle<BodyPartsUIView> self = this;
    listener = playerBody->BodyPartsChanged.Add([self](const Parkour::Body::PlacesMap& placed) {
        if (BodyPartsUIView* v = self.Get()) v->OnBodyPartsChanged(placed);
    });
    engine::Handle<Parkour::Body> body = playerBody;
    for (const auto& [part, handle] : dropButtons) {
        engine::Button* button = handle.Get();
        if (!button) continue;
        // The part is copied into the lambda by an init-capture, as each button needs its own
        // value after the loop ends. The button is stored with its listener id because an id can
        // only be removed from the event that issued it.
        dropListeners.emplace_back(button, button->onClick.AddListener([body, part = part] {
            if (Parkour::Body* b = body.Get()) b->DropBodyPart(part);
        }));
        // Nothing is known to be held yet; the first BodyPartsChanged decides which buttons open.
        button->SetInteractable(false);
    }
}

// Pictures and buttons are refreshed from the same map. If it holds only LeftHand, that button
// alone becomes clickable and the others are disabled.
void BodyPartsUIView::OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) {
    Paint(partsImages, colors, placed);
    for (const auto& [part, handle] : dropButtons)
        if (engine::Button* button = handle.Get()) button->SetInteractable(placed.contains(part));
}

void BodyPartsUIView::OnDestroy() {
    if (Parkour::Body* body = _playerBody.GetEvenIfDestroyed(); body && listener)
        body->BodyPartsChanged.Remove(listener);
    listener = 0;
    // The click listeners sit on the buttons, not on the body, so they need their own removal
    // pass; clearing the list afterwards keeps an id from being removed twice.
    for (auto& [button, id] : dropListeners)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(id);
    dropListeners.clear();
}

// ---- CataclysmUIView ------------------------------------------------------

void CataclysmUIView::RemapReferences(const engine::CloneMap& map) { warningText = map.Map(warningText.Get()); }

// The label stays inactive until ShowWarning turns it on.
void CataclysmUIView::Awake() {
    if (engine::TextLabel* t = warningText.Get()) t->gameObject()->SetActive(false);
}

// The event is kept as a bare pointer, which can't tell whether its owner still exists. The
// manager is therefore kept as a handle next to it, and OnDestroy asks that handle before touching
// the event.
void CataclysmUIView::Construct(engine::Object* cataclysmManager, engine::Event<Game::Cataclysm>& cataclysmStarted) {
    _cataclysmManager = cataclysmManager;
    _cataclysmStarted = &cataclysmStarted;
    engine::Handle<CataclysmUIView> self = this;
    listener = cataclysmStarted.Add([self](Game::Cataclysm kind) {
        if (CataclysmUIView* v = self.Get()) v->ShowWarning(kind, WarningDuration(kind));
    });
}

float CataclysmUIView::WarningDuration(Game::Cataclysm type) { return type == Game::Cataclysm::Tsunami ? 5.f : 10.f; }

// The text is chosen before the label is looked up, so an unknown kind throws even when there is
// no label, and throws before anything on screen has changed.
void CataclysmUIView::ShowWarning(Game::Cataclysm type, float duration) {
    std::string warning;
    switch (type) {
        case Game::Cataclysm::Tornado: warning = ScriptLocalization::Tornado_warning(); break;
        case Game::Cataclysm::Tsunami: warning = ScriptLocalization::tsunami_warning(); break;
        case Game::Cataclysm::Lava: warning = ScriptLocalization::Up_Lava_warning(); break;
        case Game::Cataclysm::MrBlack: warning = ScriptLocalization::MrBlack_warning(); break;
        default: throw std::invalid_argument("type: no cataclysm " + std::to_string(static_cast<int>(type)));
    }
    engine::TextLabel* text = warningText.Get();
    if (!text) return;
    engine::GameObject* shown = text->gameObject();
    shown->SetActive(true);
    text->SetText(warning);
    ZEMTFramework::Core::ZEMTDebug::Log("[Cataclysm] warning shown: " + warning);
    engine::Transform* t = text->transform();
    // The completion runs seconds later, so it holds a handle and not the pointer, in case the
    // label has been destroyed meanwhile.
    engine::Handle<engine::GameObject> handle = shown;
    // One pulse is a second of growing to 1.4 and a second of shrinking back to 1, which is why
    // the duration is divided by 2 to get the loop count. A tsunami's 5 s gives floor(2.5) = 2
    // pulses, so its label hides after 4 s; the other kinds' 10 s gives 5 pulses and the full 10
    // s.
    engine::Sequence pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Scale(t, glm::vec3(1.4f), 1.f));
    pulse.Append(engine::Tweens::Scale(t, glm::vec3(1.f), 1.f));
    pulse.SetTarget(shown).SetLoops(static_cast<int>(std::floor(duration / 2.f))).OnComplete([handle] {
        if (engine::GameObject* go = handle.Get()) go->SetActive(false);
    });
    pulse.Play();
}

void CataclysmUIView::OnDestroy() {
    // The manager's handle is tested before the event pointer is used; if the manager can no
    // longer be found, the event is left alone.
    if (_cataclysmStarted && listener && _cataclysmManager.GetEvenIfDestroyed()) _cataclysmStarted->Remove(listener);
    listener = 0;
}

// ---- PartOnGroundUiView ---------------------------------------------------

PartOnGroundUiView::PartOnGroundUiView(const PartOnGroundUiView& other)
    : engine::Behaviour(other),
      partOnGround(other.partOnGround),
      canvas(other.canvas),
      pcTipContainer(other.pcTipContainer),
      yoursText(other.yoursText),
      bodyTypeText(other.bodyTypeText),
      actionText(other.actionText),
      animationDuration(other.animationDuration),
      yourTextColor(other.yourTextColor),
      notYourTextColor(other.notYourTextColor) {}

// The body, the input service and the saved scale are not remapped; Construct sets them for the
// copy.
void PartOnGroundUiView::RemapReferences(const engine::CloneMap& map) {
    partOnGround = map.Map(partOnGround.Get());
    canvas = map.Map(canvas.Get());
    pcTipContainer = map.Map(pcTipContainer.Get());
    yoursText = map.Map(yoursText.Get());
    bodyTypeText = map.Map(bodyTypeText.Get());
    actionText = map.Map(actionText.Get());
}

// Expects the canvas at its designed scale, as that is the size later popups grow to. The input
// service is held weakly, so the label does not keep it alive.
void PartOnGroundUiView::Construct(Parkour::Body* playerBody, std::shared_ptr<Game::WebInputService> webInputService) {
    _playerBody = playerBody;
    _webInputService = webInputService;
    _isMobile = true;
    if (engine::Transform* c = canvas.Get()) {
        // Must be read before the scale is zeroed, or ShowPopup would have nothing to grow back
        // to.
        _originalScale = c->localScale();
        c->SetLocalScale(glm::vec3(0.f));
    }
    FillTexts();
    if (engine::Transform* c = canvas.Get()) c->gameObject()->SetActive(false);
    if (_isMobile)
        if (engine::GameObject* tip = pcTipContainer.Get()) tip->SetActive(false);
}

const char* PartOnGroundUiView::PartTerm(PartType type) {
    switch (type) {
        case PartType::LeftHand: return "LeftHand";
        case PartType::RightHand: return "RightHand";
        case PartType::Body: return "BODY";
        case PartType::LeftLeg: return "LeftLeg";
        case PartType::RightLeg: return "RightLeg";
    }
    return "";
}

// Without a part the texts keep what they had. Without a body the part is labelled as another's
// and the action is to take it.
void PartOnGroundUiView::FillTexts() {
    Parkour::BodyPartOnGround* part = partOnGround.Get();
    Parkour::Body* body = _playerBody.Get();
    if (!part) return;
    // Ownership compares body types, not the player the part came from: a part of the same type as
    // the player's body reads as theirs.
    const bool yours = body && part->BodyPart.BodyType == body->BodyType;
    if (engine::TextLabel* t = yoursText.Get()) {
        t->SetText(yours ? ScriptLocalization::Your() : ScriptLocalization::Other());
        t->color = yours ? yourTextColor : notYourTextColor;
    }
    if (engine::TextLabel* t = bodyTypeText.Get()) {
        std::string label;
        switch (part->BodyPart.PartType) {
            case PartType::LeftHand: label = ScriptLocalization::LeftHand(); break;
            case PartType::RightHand: label = ScriptLocalization::RightHand(); break;
            case PartType::Body: label = ScriptLocalization::BODY(); break;
            case PartType::LeftLeg: label = ScriptLocalization::LeftLeg(); break;
            case PartType::RightLeg: label = ScriptLocalization::RightLeg(); break;
        }
        t->SetText(label);
    }
    if (engine::TextLabel* t = actionText.Get()) {
        // Change is offered when the player already has something in that slot, Take when the slot
        // is free.
        const bool placed = body && body->IsPartPlaced(part->BodyPart.PartType);
        t->SetText(placed ? ScriptLocalization::Change() : ScriptLocalization::Take());
    }
}

// The pickup button is requested first, so it appears even when there is no canvas to show.
void PartOnGroundUiView::ShowPopup() {
    if (auto input = _webInputService.lock()) input->ShowPickupButton(this);
    // The texts are refilled on each showing, because what the player holds may have changed since
    // the last one.
    FillTexts();
    engine::Transform* c = canvas.Get();
    if (!c) return;
    c->gameObject()->SetActive(true);
    // Stops a hide that is still shrinking the canvas, so two tweens do not pull its scale in
    // opposite directions. The new one starts from the current scale, which lets a half-hidden
    // label grow back without a jump.
    engine::Tweens::Kill(c);
    engine::Tweens::Scale(c, _originalScale, animationDuration).Play();
}

void PartOnGroundUiView::HidePopup() {
    if (auto input = _webInputService.lock()) input->HidePickupButton(this);
    engine::Transform* c = canvas.Get();
    if (!c) return;
    engine::Tweens::Kill(c);
    engine::Handle<engine::GameObject> shown = c->gameObject();
    engine::Tweens::Scale(c, glm::vec3(0.f), animationDuration)
        .OnComplete([shown] {
            // The canvas is switched off only once it has shrunk, so the animation stays visible
            // to its end.
            if (engine::GameObject* go = shown.Get()) go->SetActive(false);
        })
        .Play();
}

// ---- RewardedView ---------------------------------------------------------

RewardedView::RewardedView(const RewardedView& other)
    : engine::Behaviour(other),
      id(other.id),
      progressBar(other.progressBar),
      activateButton(other.activateButton),
      currencyImage(other.currencyImage),
      _animateTime(other._animateTime) {}

// The booster, tween, button listener and ad token belong to one view and are not carried to a
// copy, which binds its own.
void RewardedView::RemapReferences(const engine::CloneMap& map) {
    progressBar = map.Map(progressBar.Get());
    activateButton = map.Map(activateButton.Get());
    currencyImage = map.Map(currencyImage.Get());
}

void RewardedView::Construct(Services::RewardBoosters::RewardBoosterService* rewardService) {
    _rewardService = rewardService;
    Bind();
}

// Can run more than once: the booster is looked up again, while the listener guard keeps a click
// from being handled twice. With no service the booster is null and the view still counts as
// initialized, but Update then leaves it alone.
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

// Fallback for a view that nobody constructed: it takes the service from the locator. If there is
// none it stays uninitialized.
void RewardedView::Start() {
    if (_isInit) return;
    auto service = Game::ServiceLocator::TryGet<Services::RewardBoosters::RewardBoosterService>();
    if (!service) return;
    _rewardService = service;
    Bind();
}

// Free means the next press needs no ad: the currency icon goes away and the button pulses.
// Leaving the free state kills the pulse, whose OnKill puts the scale back to 1.
void RewardedView::SetFree(bool isFree) {
    if (engine::Image* i = currencyImage.Get()) i->gameObject()->SetActive(!isFree);
    _isFree = isFree;
    if (isFree) Animate();
    else if (_tween.IsActive()) _tween.Kill();
}

void RewardedView::Animate() {
    _maxAnimateScale = 1.3f;
    engine::Handle<engine::Transform> self = transform();
    _tween = engine::Tweens::Scale(transform(), glm::vec3(_maxAnimateScale), _animateTime)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(gameObject())
                 .OnKill([self] {
                     // The kill can come at any point of the swing, so the scale is reset here and
                     // not left wherever it stopped.
                     if (engine::Transform* t = self.Get()) t->SetLocalScale(glm::vec3(1.f));
                 });
    _tween.Play();
}

// Visibility follows the raw progress, not the drawn value. A progress of 0.25 with inverse draws
// 0.75 and shows the bar; 0 hides it either way.
void RewardedView::SetProgress(float progress, bool inverse) {
    engine::Slider* bar = progressBar.Get();
    if (!bar) return;
    bar->SetValueWithoutNotify(inverse ? 1.f - progress : progress);
    bar->gameObject()->SetActive(progress != 0.f);
}

// Polls the booster each frame, so no event is needed when it runs out: the first frame that finds
// it inactive hides the bar and reopens the button.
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
        // Written again each frame, so it has to respect the free state, or the icon hidden by
        // SetFree would return at once.
        if (currency) currency->gameObject()->SetActive(!_isFree);
    }
}

void RewardedView::ActivateBooster() {
    if (_booster) _booster->Activate();
}

// A free press activates the booster right away and uses up the free state. Otherwise an ad is
// requested and the booster waits for its answer.
void RewardedView::OnActivateButtonClicked() {
    if (_isFree) {
        ActivateBooster();
        SetFree(false);
        return;
    }
    // The token is made on the first ad and reused. It holds this view's address, and the command
    // gets only a weak reference, so a pending ad does not keep the token alive.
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

// The table is indexed by the numeric value of the view's id, so its order must match RewardedId.
// An id past the table's end, or a reward meant for another booster, is ignored.
void RewardedView::OnRewarded(const std::string& rewardId) {
    static const char* const names[] = {"MoveSpeed", "JumpForce", "Hint", "Shield"};
    const auto index = static_cast<std::size_t>(id);
    if (index < std::size(names) && rewardId == names[index]) ActivateBooster();
}

void RewardedView::OnDestroy() {
    // Dropping the only strong reference makes a later ad answer fail to lock, so it never reaches
    // the destroyed view.
    alive.reset();
    if (engine::Button* b = activateButton.GetEvenIfDestroyed(); b && buttonListener)
        b->onClick.RemoveListener(buttonListener);
    buttonListener = 0;
}

// ---- WhatToDoHint / LoadingScreen -----------------------------------------

void WhatToDoHint::ShowHint() {
    if (engine::TextLabel* t = text.Get()) t->gameObject()->SetActive(true);
}

void WhatToDoHint::HideHint() {
    if (engine::TextLabel* t = text.Get()) t->gameObject()->SetActive(false);
}

void WhatToDoHint::RemapReferences(const engine::CloneMap& map) { text = map.Map(text.Get()); }

// Starts a fresh spin whenever the screen is enabled; OnDisable kills it, so repeated showings do
// not pile tweens onto one image.
void LoadingScreen::OnEnable() {
    engine::Image* image = loadingImage.Get();
    if (!image) return;
    _tween = engine::Tweens::LocalRotate(image->transform(), glm::vec3(0.f, 0.f, 360.f), duration,
                                         engine::RotateMode::FastBeyond360)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(gameObject());
    _tween.Play();
}

void LoadingScreen::OnDisable() {
    if (_tween.IsActive()) _tween.Kill();
}

void LoadingScreen::RemapReferences(const engine::CloneMap& map) { loadingImage = map.Map(loadingImage.Get()); }

}  // namespace Scripts::UI
