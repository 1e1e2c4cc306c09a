/*
 * Runs the configured entries as tweens and keeps a record of each until it is killed. Play hands
 * the entries to ApplyTweenAnim, which removes an earlier tween of the same kind on the same
 * target, sets the start value and builds the tween towards the end value. A killed tween reports
 * its number to OnTweenerComplete, which drops the record and works out the playing flag again.
 * KillOn and Stop take records out before killing, so such a report then finds nothing to erase.
 */
#include "ui/tweens/UiTweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ZEMTFramework::Engine {

void UiTweener::Awake() {
    // Play throws on an empty list, hence the second test.
    if (m_playOnAwake && !m_animTweenObjs.empty()) Play();
}

void UiTweener::OnEnable() {
    if (m_playOnAwake && !m_animTweenObjs.empty()) Play();
}

void UiTweener::RemapReferences(const engine::CloneMap& map) {
    // The entries hold plain pointers, which in a copy would still name the original's elements.
    for (auto& entry : m_animTweenObjs) entry.m_rect = map.Map(entry.m_rect);
}

// A null kind matches every kind on the target.
void UiTweener::KillOn(const engine::Object* target, const TweenAnimType* kind) {
    for (auto it = m_tweensMap.begin(); it != m_tweensMap.end();) {
        if (it->target == target && (!kind || it->kind == *kind)) {
            // Erased before the kill, because the kill callback searches and may erase from the
            // same list, which would invalidate the iterator. The local copy keeps the tween at
            // hand.
            engine::Tween t = it->tween;
            it = m_tweensMap.erase(it);
            t.Kill(false);
        } else {
            ++it;
        }
    }
}

void UiTweener::Play(std::function<void()> callback) {
    if (m_animTweenObjs.empty()) throw std::logic_error("UiTweener: Play without entries (max of an empty sequence)");
    for (const auto& entry : m_animTweenObjs) ApplyTweenAnim(entry);
    float interval = 0.f;
    // The callback waits for the entry that ends last: 0.5 after a delay of 0.2 and 0.3 after a
    // delay of 0.6 give 0.9. A looping entry counts as a single pass.
    for (const auto& entry : m_animTweenObjs) interval = std::max(interval, entry.m_time + entry.m_delay);
    // Not remembered: Stop does not cancel the callback.
    if (callback) engine::Tweens::DelayedCall(interval, std::move(callback), true);
    // Set last, since replacing older tweens above may run OnTweenerComplete and clear it.
    m_isPlaying = true;
}

void UiTweener::ApplyTweenAnim(const UiAnimTweenObj& entry) {
    engine::RectTransform* rect = entry.m_rect;
    // An entry without its element, or below without the component its kind needs, is skipped
    // before any running tween is killed.
    if (!rect) return;
    engine::Object* target = rect;
    engine::Tween tween;
    switch (entry.m_tweenAnimType) {
        case TweenAnimType::Rotate:
            // Rotation and scale tweens are recorded on the element's transform.
            KillOn(rect->transform(), &entry.m_tweenAnimType);
            // The values are Euler angles in degrees, while glm takes radians: 90 becomes about
            // 1.571.
            rect->transform()->SetLocalRotation(glm::quat(glm::radians(entry.m_startValue)));
            tween = engine::Tweens::LocalRotate(rect->transform(), entry.m_endValue, entry.m_time,
                                                engine::RotateMode::FastBeyond360);
            target = rect->transform();
            break;
        case TweenAnimType::Scale:
            KillOn(rect->transform(), &entry.m_tweenAnimType);
            rect->SetLocalScale(entry.m_startValue);
            tween = engine::Tweens::Scale(rect->transform(), entry.m_endValue, entry.m_time);
            target = rect->transform();
            break;
        case TweenAnimType::MoveToAnchoredPosition: {
            KillOn(rect, &entry.m_tweenAnimType);
            rect->SetAnchoredPosition(glm::vec2(entry.m_startValue));
            // The tween may outlive the element, so its getter and setter go through a handle;
            // once the element is gone, the setter does nothing.
            engine::Handle<engine::RectTransform> r = rect;
            tween = engine::Tweens::To<glm::vec2>(
                rect, [r] { return r ? r.Get()->anchoredPosition() : glm::vec2(0.f); },
                [r](glm::vec2 v) {
                    if (r) r.Get()->SetAnchoredPosition(v);
                },
                glm::vec2(entry.m_endValue), entry.m_time);
            break;
        }
        case TweenAnimType::Color: {
            auto* graphic = rect->GetComponent<engine::Graphic>();
            if (!graphic) return;
            KillOn(graphic, &entry.m_tweenAnimType);
            graphic->color = entry.m_startColor;
            engine::Handle<engine::Graphic> g = graphic;
            tween = engine::Tweens::To<engine::Color>(
                graphic, [g] { return g ? g.Get()->color : engine::Color::white(); },
                [g](engine::Color c) {
                    if (g) g.Get()->color = c;
                },
                entry.m_endColor, entry.m_time);
            target = graphic;
            break;
        }
        case TweenAnimType::FillAmount: {
            auto* image = rect->GetComponent<engine::Image>();
            if (!image) return;
            KillOn(image, &entry.m_tweenAnimType);
            // The fill amount uses the alpha fields of the entry.
            image->SetFillAmount(entry.m_startAlpha);
            engine::Handle<engine::Image> i = image;
            tween = engine::Tweens::To<float>(
                image, [i] { return i ? i.Get()->fillAmount() : 0.f; },
                [i](float v) {
                    if (i) i.Get()->SetFillAmount(v);
                },
                entry.m_endAlpha, entry.m_time);
            target = image;
            break;
        }
        case TweenAnimType::CanvasGroup: {
            auto* group = rect->GetComponent<engine::CanvasGroup>();
            if (!group) return;
            KillOn(group, &entry.m_tweenAnimType);
            group->alpha = entry.m_startAlpha;
            // Input goes off if either end is below 1: a fade from 0 to 1 blocks it on the way,
            // and one from 1 to 0 leaves it blocked.
            if (entry.m_changeInteractable && (entry.m_startAlpha < 1.f || entry.m_endAlpha < 1.f))
                group->interactable = group->blocksRaycasts = false;
            engine::Handle<engine::CanvasGroup> c = group;
            tween = engine::Tweens::To<float>(
                group, [c] { return c ? c.Get()->alpha : 0.f; },
                [c](float v) {
                    if (c) c.Get()->alpha = v;
                },
                entry.m_endAlpha, entry.m_time);
            target = group;
            // Any end within 0.1 of full counts as visible: 0.95 turns input back on at
            // completion, 0.85 does not.
            if (entry.m_changeInteractable && std::fabs(entry.m_endAlpha - 1.f) < 0.1f)
                tween.OnComplete([c] {
                    if (c) c.Get()->interactable = c.Get()->blocksRaycasts = true;
                });
            break;
        }
        default: throw std::out_of_range("UiTweener: unknown TweenAnimType");
    }
    tween.SetEase(entry.m_animCurveType)
        .SetLoops(entry.m_needLoop ? -1 : 1, entry.m_loopType)
        .SetDelay(entry.m_delay)
        .SetUpdate(true);
    // The callback names the tween by number: holding the tween itself would
    // keep it alive through its own callback.
    engine::Handle<UiTweener> self = this;
    // Numbers are not reused, so a late report from replaced tween 4 cannot remove the record of
    // its successor 5.
    const int id = ++lastId;
    tween.OnKill([self, id] {
        if (UiTweener* t = self.Get()) t->OnTweenerComplete(id);
    });
    // The target must be the object given to KillOn above, or the next play would not find this
    // tween to replace it.
    m_tweensMap.push_back({tween, entry.m_tweenAnimType, target, id});
}

void UiTweener::OnTweenerComplete(int id) {
    auto it = std::find_if(m_tweensMap.begin(), m_tweensMap.end(), [&](const Running& r) { return r.id == id; });
    if (it != m_tweensMap.end()) m_tweensMap.erase(it);
    m_isPlaying =
        std::any_of(m_tweensMap.begin(), m_tweensMap.end(), [](const Running& r) { return r.tween.IsPlaying(); });
}

void UiTweener::Stop() {
    std::vector<Running> running;
    // With the list emptied first, the kill reports have nothing to erase while the loop runs.
    running.swap(m_tweensMap);
    for (auto& r : running) r.tween.Kill(false);
    m_isPlaying = false;
}

// The new play has no callback, and with no entries it throws after the stop.
void UiTweener::Restart() {
    Stop();
    Play();
}

// Delays are left out, unlike in Play: 0.3 after a delay of 0.6 counts as 0.3. No entries give 0.
float UiTweener::GetLongestTime() const {
    float longest = 0.f;
    for (const auto& e : m_animTweenObjs) longest = std::max(longest, e.m_time);
    return longest;
}

// Looks at the settings, not at what is running.
bool UiTweener::HaveAnyLoopTween() const {
    return std::any_of(m_animTweenObjs.begin(), m_animTweenObjs.end(),
                       [](const UiAnimTweenObj& e) { return e.m_needLoop; });
}

}  // namespace ZEMTFramework::Engine
