/*
 * Describes UI animations as a list of entries and declares the component that plays them. Playing
 * turns entries into Running records, which go when their tween is replaced, stopped or otherwise
 * killed. The entries belong to the settings a copy takes along, while the records, the playing
 * flag and the number counter are wrapped in NotCloned because they concern one component's own
 * tweens.
 */
#pragma once
// Animates properties of UI elements (rotation, scale, anchored position,
// colour, image fill, group alpha) from a start to an end value, on unscaled
// time; plays on demand, when created and whenever enabled.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/base/Attributes.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace ZEMTFramework::Engine {

class IUITweener {
public:
    virtual ~IUITweener() = default;
    virtual int ID() const = 0;
    virtual void Play(std::function<void()> callback) = 0;
    virtual void Stop() = 0;
};

// Play may be called during an earlier play: tweens of the same kind and target are replaced, the
// others go on.
ZEMT_DOC(Doc::UI, Doc::Visual, "tweens a UI element")
class UiTweener : public engine::Behaviour, public IUITweener {
public:
    // ApplyTweenAnim has a case for each kind and throws std::out_of_range otherwise, so a new
    // kind needs a case there.
    enum class TweenAnimType {
        Rotate = 0,
        Scale = 1,
        MoveToAnchoredPosition = 2,
        Color = 3,
        FillAmount = 4,
        CanvasGroup = 5
    };

    // The kind decides which values are read: Rotate and Scale use the vectors,
    // MoveToAnchoredPosition only their x and y, Color the colours, FillAmount and CanvasGroup the
    // alphas.
    struct UiAnimTweenObj {
        UiTweener::TweenAnimType m_tweenAnimType = UiTweener::TweenAnimType::Rotate;
        // Not owned. A null element animates nothing, though the entry's time and delay still
        // count towards the callback of Play.
        engine::RectTransform* m_rect = nullptr;
        glm::vec3 m_startValue{0.f};
        glm::vec3 m_endValue{0.f};
        engine::Color m_startColor = engine::Color::white();
        engine::Color m_endColor = engine::Color::white();
        float m_startAlpha = 0.f;
        float m_endAlpha = 1.f;
        // CanvasGroup only: input off while faded.
        bool m_changeInteractable = false;
        float m_time = 0.f;
        float m_delay = 0.f;
        bool m_needLoop = false;
        engine::LoopType m_loopType = engine::LoopType::Restart;
        engine::AnimationCurve m_animCurveType = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

        engine::RectTransform* Rect() const { return m_rect; }
        const glm::vec3& StartValue() const { return m_startValue; }
        const glm::vec3& EndValue() const { return m_endValue; }
        const engine::Color& StartColor() const { return m_startColor; }
        const engine::Color& EndColor() const { return m_endColor; }
        float StartAlpha() const { return m_startAlpha; }
        float EndAlpha() const { return m_endAlpha; }
        bool ChangeInteractable() const { return m_changeInteractable; }
        float Time() const { return m_time; }
        float Delay() const { return m_delay; }
        bool NeedLoop() const { return m_needLoop; }
        const engine::AnimationCurve& AnimCurveType() const { return m_animCurveType; }
        engine::LoopType LoopTweenType() const { return m_loopType; }
        UiTweener::TweenAnimType TweenAnimType() const { return m_tweenAnimType; }
    };

    int actionIdentifier = 0;
    // Read in both Awake and OnEnable.
    bool m_playOnAwake = false;
    std::vector<UiAnimTweenObj> m_animTweenObjs;

    UiTweener() = default;
    // A copy plays its own tweens; elements are remapped into the clone.
    UiTweener(const UiTweener&) = default;

    int ID() const override { return actionIdentifier; }
    // Turned on at the end of Play and worked out again whenever a tween reports its kill.
    bool IsPlaying() const { return m_isPlaying; }
    // Fails with std::logic_error when there are no entries.
    void Play(std::function<void()> callback = nullptr) override;
    void Stop() override;
    void Restart();
    float GetLongestTime() const;
    bool HaveAnyLoopTween() const;
    virtual void TweenerComplete() {}

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { Stop(); }

private:
    // The target only serves as a key to compare with and is not dereferenced, so it may name an
    // object already destroyed.
    struct Running {
        engine::Tween tween;
        TweenAnimType kind;
        const engine::Object* target;
        int id;
    };
    void ApplyTweenAnim(const UiAnimTweenObj& entry);
    void OnTweenerComplete(int id);
    void KillOn(const engine::Object* target, const TweenAnimType* kind);

    engine::NotCloned<std::vector<Running>> m_tweensMap;
    engine::NotCloned<bool> m_isPlaying = false;
    // Raised before use, so the first tween gets 1; Stop does not reset it.
    engine::NotCloned<int> lastId = 0;
};

}  // namespace ZEMTFramework::Engine
