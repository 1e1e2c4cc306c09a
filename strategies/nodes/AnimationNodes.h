#pragma once
// Nodes that drive an entity's animator (bool, float and trigger parameters)
// and read animation timing back: parameter values, the current clip's
// normalised time and length, and when an animation event fires in its clip.
// Nodes with AnimatorOwner work on that entity when it is connected.
#include "strategies/graph/GraphModel.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

ZEMT_DOC(Doc::Strategy, Doc::Animation, "sets a bool parameter of the animator")
class SetAnimationBoolParametr : public InterDecision {
public:
    NodeLink AnimatorOwner = nullptr;
    int boolWithIdentifier = 0;
    bool Value = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set Animation bool"; }

protected:
    void Run(Entity* entity) override;
};

// The value takes effect at once (no damping).
ZEMT_DOC(Doc::Strategy, Doc::Animation, "SetAnimationFloatInterDecision")
class SetAnimationFloatInterDecision : public InterDecision {
public:
    NodeLink AnimatorOwner = nullptr;
    NodeLink FloatValue = nullptr;
    int AnimParameter = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set Animation Float"; }

protected:
    void Run(Entity* entity) override;
};

// Always on the graph entity; triggers are not remembered.
ZEMT_DOC(Doc::Strategy, Doc::Animation, "sets a trigger of the animator")
class SetAnimationTriggerParametr : public InterDecision {
public:
    int TriggerIdentifier = 0;
    std::string TitleOfNode() const override { return "SetAnimationTriggerParametr"; }

protected:
    void Run(Entity* entity) override;
};

// Normalised time of the current state on the layer (loops plus fraction);
// 0 with a warning when the owner has no bound animator.
class GetCurrentAnimationNormalizedTimeNode : public GenericNode<float> {
public:
    NodeLink AnimatorOwner = nullptr;
    int AnimationLayer = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetCurrentAnimationNormalizedTimeNode"; }
    float Value(Entity* entity) override;
};

// Length in seconds of the current state's clip on the layer.
class GetCurrentAnimationLenghtNode : public GenericNode<float> {
public:
    NodeLink AnimatorOwner = nullptr;
    int AnimationLayer = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetCurrentAnimationTimeNode"; }
    float Value(Entity* entity) override;
};

// The event's timing as a fraction of its clip; 0 with an engine-log
// warning when the owner has no checkout holder.
ZEMT_DOC(Doc::Strategy, Doc::Animation, "gives the time of an animation checkout as a fraction of its clip")
class GetAnimationCheckoutNormalizedTime : public GenericNode<float> {
public:
    NodeLink AnimatorOwner = nullptr;
    int AnimationEventID = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetAnimationCheckoutNormalizedTime"; }
    float Value(Entity* entity) override;
};

// Seconds from the event to the end of its clip; 0 with an error log when
// the entity has no checkout holder.
ZEMT_DOC(Doc::Strategy, Doc::Animation, "gives the time from an animation event to the end of its clip")
class GetTimeFromEventToEndOfClip : public GenericNode<float> {
public:
    int AnimationEventID = 0;
    std::string TitleOfNode() const override { return "GetTimeFromEventToEndOfClip"; }
    float Value(Entity* entity) override;
};

}  // namespace Strategies

// The last float set for the parameter through the entity's animator state;
// 1 when there is none.
class GetFloatAnimParameterValueFrom : public Strategies::GenericNode<float> {
public:
    GetFloatAnimParameterValueFrom();
    int AnimIdentifer = 0;
    int animatorStateComponentMask = 0;
    Strategies::NodeLink Connect = nullptr;
    const std::vector<Strategies::ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Get Float AnimParameter"; }
    float Value(Strategies::Entity* entity) override;
};

// Seconds from the clip start to the event, divided by Multiplier (a
// playback speed; 0 counts as 1) when that is connected. A missing holder or
// checkout is an error.
ZEMT_DOC(Doc::Strategy, Doc::Animation, "gives the time of an animation event from the clip start")
class GetAnimationEventTime : public Strategies::GenericNode<float> {
public:
    int AnimationEventID = 0;
    Strategies::NodeLink Multiplier = nullptr;
    const std::vector<Strategies::ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetAnimationEventTime"; }
    float Value(Strategies::Entity* entity) override;
};
