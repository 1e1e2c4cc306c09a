/*
 * Runs the small behaviours screens are built from, driven by button clicks, frame updates and
 * event channels. Both panel hiders follow one path: a click reaches Toggle, which picks Show or
 * Hide by the hidden flag, and that starts a tween, turns the arrow and flips the flag. Callbacks
 * given to buttons and channels hold a handle to their component, not a bare pointer, so a late
 * call finds nothing to act on.
 */
#include "DunroFramework/services/SmallUIComponents.h"

#include <cmath>
#include <string>

#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace DunroFramework {

namespace {

// Slides the panel's anchored position on one axis (0 x, 1 y), the tween
// bound to `owner` so it ends with it.
engine::Tween Slide(engine::RectTransform* panel, int axis, float to, float duration, engine::Object* owner) {
    // The tween is bound to the owner, so the panel may go first; the handle lets both callbacks
    // notice that.
    engine::Handle<engine::RectTransform> target = panel;
    return engine::Tweens::To<float>(
        owner, [target, axis] { return target ? target->anchoredPosition()[axis] : 0.f; },
        [target, axis](float v) {
            if (!target) return;
            // The position is read afresh at each step, so the other axis keeps whatever value it
            // has by then.
            glm::vec2 p = target->anchoredPosition();
            p[axis] = v;
            target->SetAnchoredPosition(p);
        },
        to, duration);
}

// The scale on the axis becomes exactly 1 or -1, which mirrors the image; the other two axes keep
// theirs.
void SetArrow(engine::Image* arrow, int axis, float sign) {
    if (!arrow) return;
    glm::vec3 s = arrow->transform()->localScale();
    s[axis] = sign;
    arrow->transform()->SetLocalScale(s);
}

}  // namespace

// ---- UIPanelHider ---------------------------------------------------------

void UIPanelHider::RemapReferences(const engine::CloneMap& map) { map.Remap(hideButton, objectToHide, arrowImage); }

// ---- BodyPartsUIHider -----------------------------------------------------

void BodyPartsUIHider::Awake() {
    // Taken before any slide, so the panel has to start in its shown place: Show returns to this
    // x.
    if (engine::RectTransform* panel = objectToHide.Get()) _originalXAnchorPos = panel->anchoredPosition().x;
    if (engine::Button* b = hideButton.Get()) {
        engine::Handle<BodyPartsUIHider> self = this;
        b->onClick.AddListener([self] {
            if (BodyPartsUIHider* h = self.Get()) h->Toggle();
        });
    }
}

void BodyPartsUIHider::OnDestroy() {
    // Clears every click listener, not just the one added in Awake, so the button has to belong to
    // this hider alone.
    if (engine::Button* b = hideButton.GetEvenIfDestroyed()) b->onClick.RemoveAllListeners();
}

// The flag changes when a slide starts, not when it ends, so a click halfway through reverses the
// direction.
void BodyPartsUIHider::Toggle() { _isHidden ? Show() : Hide(); }

void BodyPartsUIHider::Show() {
    if (engine::RectTransform* panel = objectToHide.Get()) Slide(panel, 0, _originalXAnchorPos, duration, this);
    SetArrow(arrowImage.Get(), 0, 1.f);
    _isHidden = false;
}

void BodyPartsUIHider::Hide() {
    // A panel 400 wide slides to x = -400, whatever its shown x was.
    if (engine::RectTransform* panel = objectToHide.Get()) Slide(panel, 0, -panel->rect().width, duration, this);
    SetArrow(arrowImage.Get(), 0, -1.f);
    _isHidden = true;
}

// ---- VerticalUIHider ------------------------------------------------------

void VerticalUIHider::Awake() {
    if (engine::RectTransform* panel = objectToHide.Get()) originalXAnchorPos = panel->anchoredPosition().y;
}

void VerticalUIHider::OnEnable() {
    // A zero listener means none is bound, so enabling twice adds no second one.
    if (engine::Button* b = hideButton.Get(); b && !listener) {
        engine::Handle<VerticalUIHider> self = this;
        listener = b->onClick.AddListener([self] {
            if (VerticalUIHider* h = self.Get()) h->Toggle();
        });
    }
}

void VerticalUIHider::OnDisable() {
    if (engine::Button* b = hideButton.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

void VerticalUIHider::Toggle() { isHidden ? Show() : Hide(); }

void VerticalUIHider::Show() {
    // Ended first, or two tweens would write the same y.
    tween.Kill();
    if (engine::RectTransform* panel = objectToHide.Get()) tween = Slide(panel, 1, originalXAnchorPos, duration, this);
    SetArrow(arrowImage.Get(), 1, 1.f);
    isHidden = false;
}

void VerticalUIHider::Hide() {
    tween.Kill();
    if (engine::RectTransform* panel = objectToHide.Get()) {
        // With offset 20 and height 300 the target y is -280.
        distance = offset - panel->rect().height;
        tween = Slide(panel, 1, distance, duration, this);
    }
    SetArrow(arrowImage.Get(), 1, -1.f);
    isHidden = true;
}

// ---- LookToCamera ---------------------------------------------------------

void LookToCamera::Start() { cameraToLook = engine::Camera::main(); }

void LookToCamera::Update() {
    engine::Camera* camera = cameraToLook.Get();
    if (!camera) return;
    const engine::Transform* view = camera->transform();
    // Aims along the camera's forward direction rather than at its position, so objects spread
    // across the view stay parallel to each other.
    transform()->LookAt(transform()->position() + view->forward(), view->up());
}

// ---- LoadingScreenMonoComponent -------------------------------------------

void LoadingScreenMonoComponent::Awake() {
    std::vector<engine::Image*> found;
    gameObject()->GetComponentsInChildren(found, true);
    images.assign(found.begin(), found.end());
}

void LoadingScreenMonoComponent::SetProgress(float progress) {
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(progress);
    if (engine::TextLabel* text = progressText.Get())
        text->SetText(std::to_string(static_cast<int>(std::floor(progress * 100.f))) + "%");
}

void LoadingScreenMonoComponent::SetRaycastBlock(bool block) {
    for (auto& image : images)
        if (engine::Image* i = image.Get()) i->raycastTarget = block;
}

void LoadingScreenMonoComponent::RemapReferences(const engine::CloneMap& map) {
    progressBar = map.Map(progressBar.Get());
    progressText = map.Map(progressText.Get());
    for (auto& image : images) image = map.Map(image.Get());
}

// ---- MainCanvas, GameReadyHandler, RewardedAction -------------------------

void MainCanvas::Awake() {
    // An empty handle lets the next canvas take the place, and a repeated Awake on the current one
    // does not destroy it.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

void GameReadyHandler::Init() {
    if (OnSceneLoadFinished && !subscribed) {
        engine::Handle<GameReadyHandler> self = this;
        subscription = OnSceneLoadFinished->AddListener([self] {
            if (GameReadyHandler* h = self.Get()) h->OnReady();
        });
        subscribed = true;
    }
    // Set even without a channel, so a caller polling IsInitialized is not left waiting.
    initialized = true;
}

void GameReadyHandler::OnReady() {
    if (gameReady) return;
    gameReady = true;
    // Dropping the listener and the flag before Destroy leaves OnDestroy nothing to remove.
    if (subscribed) OnSceneLoadFinished->RemoveListener(subscription);
    subscribed = false;
    engine::Object::Destroy(gameObject());
}

void GameReadyHandler::OnDestroy() {
    if (subscribed && OnSceneLoadFinished) OnSceneLoadFinished->RemoveListener(subscription);
    subscribed = false;
}

void RewardedAction::Invoke() {
    if (eventChannel) eventChannel->Invoke();
}

}  // namespace DunroFramework
