#pragma once
// Named tween scenarios: each scenario, picked by its action identifier, is
// built afresh from its steps (joined or appended tween animations,
// intervals, particle bursts and other scenarios) each time it is played, so
// a scenario can be played again while an earlier play still runs.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/blueprints/EngineIdentifierKinds.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace ZEMTFramework::Engine {

// A tween set up on an object that builds it on request (and not again while
// the one built is alive); the built tween does not play until it is put into
// a sequence that plays.
class TweenAnimation : public engine::Behaviour {
public:
    enum class AnimationType { LocalMove = 0, LocalRotate = 1, Scale = 2 };

    AnimationType animationType = AnimationType::Scale;
    glm::vec3 endValue{1.f};
    float duration = 1.f;
    float delay = 0.f;

    // The tween, built when there is none alive yet.
    engine::Tween GetTween();

private:
    engine::Tween tween;
};

class IGetScenarioTween {
public:
    virtual ~IGetScenarioTween() = default;
    // A fresh tween of the scenario, or an empty tween when there is none.
    virtual engine::Tween GetScenarioTween(const ActionIdentifier& identifier) = 0;
};

struct AnimationStep {
    enum class JoinOrAppend { Join = 0, Append = 1, Interval = 2 };

    JoinOrAppend SequenceType = JoinOrAppend::Append;
    engine::Handle<ZEMTFramework::Engine::TweenAnimation> TweenAnimation;
    float Interval = 0.f;
};

struct ScenarioStep {
    enum class TypeStep { Animations = 0, Step = 1, Particles = 2 };

    IGetScenarioTween* getScenarioTween = nullptr;
    AnimationStep::JoinOrAppend JoinOrAppend = AnimationStep::JoinOrAppend::Append;
    TypeStep ScenarioType = TypeStep::Animations;
    std::vector<AnimationStep> Animations;
    std::shared_ptr<ActionIdentifier> AnimationScenario;
    engine::Handle<engine::ParticleSystem> ParticleSystem;

    void Init(IGetScenarioTween* getScenario) { getScenarioTween = getScenario; }
    // The step's tween, or an empty tween when it has none.
    engine::Tween GetTween() const;
};

struct SequenceScenario {
    std::shared_ptr<ZEMTFramework::Engine::ActionIdentifier> ActionIdentifier;
    std::vector<ScenarioStep> Animations;

    void Init(IGetScenarioTween* getScenario);
    engine::Sequence GetTween() const;
    int Id() const { return ActionIdentifier ? ActionIdentifier->Id() : 0; }
};

class TweenSequencer : public engine::Behaviour, public IGetScenarioTween {
public:
    std::vector<ZEMTFramework::Engine::SequenceScenario> SequenceScenario;

    // Plays every scenario of the id one after the other, in the late
    // update; `onComplete` runs when the last one ends (at once when none
    // matches), not when the play is stopped.
    void Play(int actionidentifier, std::function<void()> onComplete = nullptr);
    void Play(const ActionIdentifier& actionidentifier, std::function<void()> onComplete = nullptr);
    // The same, awaited; fails with OperationCanceledException when the
    // token fired before the play or by the time it ended.
    engine::Task<> PlayAsync(int actionIdentifier, engine::CancellationToken cancellation = {});
    // Kills every running play without completing it.
    void Stop();
    // The first scenario of the identifier, built afresh. A scenario that
    // reaches itself through its steps gets an empty tween there (logged).
    engine::Tween GetScenarioTween(const ActionIdentifier& identifier) override;

    int ActiveCount() const { return static_cast<int>(activeTweens.size()); }

protected:
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    engine::Sequence BuildOuter(int id);
    void Forget(const engine::Tween& tween);

    std::vector<engine::Tween> activeTweens;
    std::vector<int> building;  // scenario ids being built, innermost last
};

}  // namespace ZEMTFramework::Engine
