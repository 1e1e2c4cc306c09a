#pragma once
// The configuration of resource rewards and their flights: what a reward
// entity pays, which draw-rule entities play which reward, how a particle
// flies, how much one particle carries, where resources leave a source, and
// which UI entity shows which counter.
#include <memory>
#include <string>
#include <vector>

#include "commands/records/RewardCommands.h"
#include "components/presentation/UIAccessTags.h"
#include "components/view/BaseProviderComponent.h"
#include "core/base/Markers.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/types/BaseComponent.h"
#include "engine/tween/AnimationCurve.h"
#include "ui/assets/BaseContainerHolderComponent.h"
#include "ui/system/UIAccess.h"
#include "ui/system/UIAccessProviderComponent.h"

#include <glm/vec3.hpp>

namespace Components {

struct RewardDropData {
    std::shared_ptr<ZEMTFramework::Engine::CounterIdentifierContainer> CounterIdentifierContainer;
    std::shared_ptr<ZEMTFramework::Engine::DrawRulesIdentifier> DrawRulesIdentifier;
    int Amount = 0;
};

// What a reward entity pays when it executes its reward.
ZEMT_DOC(Doc::Rewards, Doc::Resources, "what a reward entity pays")
ZEMT_COMPONENT
class ResourceDropRewardComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<RewardDropData> RewardDrops;
};

// Marks a draw-rule entity: the draw rule and the counter it plays.
ZEMT_DOC(Doc::DrawRule, Doc::Tag, "marks a resource flight rule")
ZEMT_COMPONENT
class DrawRuleTagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<ZEMTFramework::Engine::CounterIdentifierContainer> CounterIdentifierContainers;
    std::shared_ptr<ZEMTFramework::Engine::DrawRulesIdentifier> DrawRulesIdentifiers;
};

// The draw-rule entities of a counter-reward entity, built from its
// containers when it initialises.
ZEMT_DOC(Doc::DrawRule, Doc::Rewards, "DrawRuleEntitiesHolderComponent")
ZEMT_COMPONENT
class DrawRuleEntitiesHolderComponent
    : public ZEMTFramework::Engine::BaseContainerHolderComponent<DrawRuleTagComponent> {
public:
    std::vector<ZEMTFramework::Core::Entity*> DrawRulesEntites;

    DrawRuleEntitiesHolderComponent() { DrawRulesEntites.reserve(4); }
    void Init() override;
    // Sends the command to every draw-rule entity of its rule and counter.
    void Draw(const Commands::DrawGlobalResourceRewardCommand& command);
};

// Per-axis curves over progress 0..1; unedited, they put a particle on its
// target at once.
class DeviationCurvesCollection {
public:
    engine::AnimationCurve xDeviationCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
    engine::AnimationCurve yDeviationCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
    engine::AnimationCurve zDeviationCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);

    glm::vec3 GetValueByCurves(float progress, const glm::vec3& start, const glm::vec3& target) const;
};

// Timing of a single-leg flight.
ZEMT_DOC(Doc::DrawRule, Doc::Visual, "the motion of a resource flight")
ZEMT_COMPONENT
class DrawMoveConfigComponent : public ZEMTFramework::Core::BaseComponent {
public:
    float duration = 1.0f;
    float delay = 0.1f;  // upper bound of the random start delay
    bool isControlledByCurves = false;
    DeviationCurvesCollection deviationCurvesCollections;
    bool isStartPositionRandom = false;
    float positionRandomRadius = 0.3f;

    float Duration() const { return duration; }
    float Delay() const { return delay; }
    bool IsControlledByCurves() const { return isControlledByCurves; }
    const DeviationCurvesCollection& DeviationCurvesCollections() const { return deviationCurvesCollections; }
    bool IsStartPositionRandom() const { return isStartPositionRandom; }
    float PositionRandomRadius() const { return positionRandomRadius; }
};

// One stage of a three-stage flight. The flight reads the two scales and
// the duration; the curve settings are carried for the editor.
struct ScaleConfigContainer {
    glm::vec3 StartScale{1.f};
    glm::vec3 EndScale{1.f};
    float Duration = 0.f;
    bool IsControlledByCurves = false;
    DeviationCurvesCollection DeviationCurvesCollections;
};

// Timing and scaling of a three-stage flight: out to the view's centre, a
// hold there, then on to the target.
ZEMT_DOC(Doc::DrawRule, Doc::Rewards, "the setup of a resource flight made of several draws")
ZEMT_COMPONENT
class CompositeDrawConfigComponent : public ZEMTFramework::Core::BaseComponent {
public:
    float delay = 0.1f;  // the start delay of every particle
    ScaleConfigContainer startStages;
    ScaleConfigContainer middleStages;
    ScaleConfigContainer endStages;

    float Delay() const { return delay; }
    const ScaleConfigContainer& StartStages() const { return startStages; }
    const ScaleConfigContainer& MiddleStages() const { return middleStages; }
    const ScaleConfigContainer& EndStages() const { return endStages; }
    float TotalDuration() const { return startStages.Duration + middleStages.Duration + endStages.Duration; }
    float GetTotalDuration() const { return TotalDuration(); }
    // The editor's display of the sum: "Total Duration {0}s".
    std::string totalDuration() const;
};

// How much of an amount one particle carries. A large amount makes the
// particles carry more rather than outgrow MaxParticles.
ZEMT_DOC(Doc::DrawRule, Doc::FX, "how much of an amount one particle carries")
ZEMT_COMPONENT
class ParticleResourceCapacityComponent : public ZEMTFramework::Core::BaseComponent {
public:
    static constexpr int DefaultMaxParticles = 30;
    int Capacity = 1;
    int MaxParticles = DefaultMaxParticles;

    // The load one particle carries for `amount`: Capacity (at least 1),
    // raised so that no more than MaxParticles particles are needed.
    int EffectiveCapacity(int amount) const;
    int GetParticleCount(int amount) const;
    // The load of particle `index`; the loads add up to `amount`.
    int GetParticleFillAmount(int index, int amount) const;
};

// Where resources leave a source's view.
ZEMT_DOC(Doc::Rewards, Doc::Provider, "where resources leave a source's view")
ZEMT_COMPONENT
class ResourceDropPointProviderComponent : public BaseProviderComponent<ResourceDropPointMonoComponent> {};

// Marks a UI entity that shows a counter.
ZEMT_DOC(Doc::DrawRule, Doc::UI, Doc::Tag, "marks the UI element of a counter")
ZEMT_COMPONENT
class CounterUITagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<ZEMTFramework::Engine::CounterIdentifierContainer> CounterIdentifierContainer;

    int CounterId() const { return CounterIdentifierContainer ? CounterIdentifierContainer->Id() : 0; }
};

}  // namespace Components
