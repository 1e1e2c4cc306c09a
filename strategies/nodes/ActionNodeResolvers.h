/*
 * Pairs each acting node type with a record that can be written to MessagePack and read back. Most
 * records are declared by macro, where the digit in the macro's name is the number of type and
 * name pairs that follow the node type. Two are written by hand, because their data is an object
 * that first has to become bytes: In takes it from the node, Out puts it back, and
 * MessagePackFields lists what is stored. A node derived from another has its own entry that
 * repeats the base's fields, as ExecuteAbilityOnByAdditionalID does, so a field added to the base
 * node has to be added to both entries.
 */
#pragma once
// Resolver records of the nodes that act (the animation, transform and
// navigation, UI, ability and action nodes): each carries the node's data fields, in the order the
// node declares them; links travel in the graph record.
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "strategies/nodes/AbilityNodes.h"
#include "strategies/nodes/AnimationNodes.h"
#include "strategies/nodes/NodeRecords.h"
#include "strategies/nodes/TransformNodes.h"
#include "strategies/nodes/UINodes.h"

namespace ZEMTFramework::Core {

// Animation nodes.
ZEMT_NODE_RECORD2(SetAnimationBoolParametrResolver, Strategies::SetAnimationBoolParametr, int, boolWithIdentifier, bool,
                  Value)
ZEMT_NODE_RECORD1(SetAnimationFloatInterDecisionResolver, Strategies::SetAnimationFloatInterDecision, int,
                  AnimParameter)
ZEMT_NODE_RECORD1(SetAnimationTriggerParametrResolver, Strategies::SetAnimationTriggerParametr, int, TriggerIdentifier)
ZEMT_NODE_RECORD2(GetFloatAnimParameterValueFromResolver, ::GetFloatAnimParameterValueFrom, int, AnimIdentifer, int,
                  animatorStateComponentMask)
ZEMT_NODE_RECORD1(GetCurrentAnimationNormalizedTimeNodeResolver, Strategies::GetCurrentAnimationNormalizedTimeNode, int,
                  AnimationLayer)
ZEMT_NODE_RECORD1(GetCurrentAnimationLenghtNodeResolver, Strategies::GetCurrentAnimationLenghtNode, int, AnimationLayer)
ZEMT_NODE_RECORD1(GetAnimationEventTimeResolver, ::GetAnimationEventTime, int, AnimationEventID)
ZEMT_NODE_RECORD1(GetAnimationCheckoutNormalizedTimeResolver, Strategies::GetAnimationCheckoutNormalizedTime, int,
                  AnimationEventID)
ZEMT_NODE_RECORD1(GetTimeFromEventToEndOfClipResolver, Strategies::GetTimeFromEventToEndOfClip, int, AnimationEventID)

// Transform and navigation nodes.
ZEMT_NODE_RECORD0(GetTransformNodeResolver, Strategies::GetTransformNode)
ZEMT_NODE_RECORD0(GetPositionEngineNodeResolver, Strategies::GetPositionEngineNode)
ZEMT_NODE_RECORD0(GetNavmeshRadiusResolver, Strategies::GetNavmeshRadius)
ZEMT_NODE_RECORD0(SetPositionNodeResolver, Strategies::SetPositionNode)
ZEMT_NODE_RECORD0(SetRotationAxisNodeResolver, Strategies::SetRotationAxisNode)
ZEMT_NODE_RECORD0(SetScaleByVector3NodeResolver, Strategies::SetScaleByVector3Node)
ZEMT_NODE_RECORD1(RotateInstantNodeResolver, Strategies::RotateInstantNode, bool, FixYAxis)
ZEMT_NODE_RECORD1(RotateToTargetNodeResolver, Strategies::RotateToTargetNode, bool, FixYAxis)
ZEMT_NODE_RECORD0(SetNavmeshAgentDistanceResolver, Strategies::SetNavmeshAgentDistance)
ZEMT_NODE_RECORD0(SetNavmeshSpeedResolver, Strategies::SetNavmeshSpeed)
ZEMT_NODE_RECORD0(SetNavmeshStopingDistanceResolver, Strategies::SetNavmeshStopingDistance)
ZEMT_NODE_RECORD1(NavmeshAgentEnableDisableNodeResolver, Strategies::NavmeshAgentEnableDisableNode, bool, Enable)
ZEMT_NODE_RECORD1(NavmeshReachDistanceResolver, Strategies::NavmeshReachDistance, float, RemainingDistance)
ZEMT_NODE_RECORD1(Vector3DistanceNodeResolver, Strategies::Vector3DistanceNode, bool, Less)

// Ability and action nodes.
ZEMT_NODE_RECORD1(CheckAbilityIsReadyResolver, ::CheckAbilityIsReady, int, AbilityIndex)
ZEMT_NODE_RECORD1(CheckAbilityIsReadyByAdditionaIDResolver, ::CheckAbilityIsReadyByAdditionaID, int, AbilityIndex)
ZEMT_NODE_RECORD1(GetAbilityNodeResolver, Strategies::GetAbilityNode, int, AbilityIndex)
ZEMT_NODE_RECORD1(GetAbilityByAdditionalIDNodeResolver, Strategies::GetAbilityByAdditionalIDNode, int, AbilityIndex)
ZEMT_NODE_RECORD0(GetAbilityOwnerNodeResolver, Strategies::GetAbilityOwnerNode)
ZEMT_NODE_RECORD2(ExecuteAbilityByCommandNodeResolver, Strategies::ExecuteAbilityByCommandNode, bool, Enabled, bool,
                  IgnorePredicates)
ZEMT_NODE_RECORD2(ExecuteAbilityByIDNodeResolver, Strategies::ExecuteAbilityByIDNode, int, AbilityId, bool,
                  IgnorePredicates)
ZEMT_NODE_RECORD3(ExecuteAbilityOnEntityResolver, Strategies::ExecuteAbilityOnEntity, int, AbilityIndex, bool, Enable,
                  bool, IgnorePredicates)
ZEMT_NODE_RECORD3(ExecuteAbilityOnByAdditionalIDResolver, Strategies::ExecuteAbilityOnByAdditionalID, int, AbilityIndex,
                  bool, Enable, bool, IgnorePredicates)
// The action travels as its content form (ObjectForms.h) in MessagePack, nil
// when unset: actions have no record of their own.
struct ExecuteActionNodeResolver {
    // Unset and empty are different states. Out takes an unset value as no action, but tries to
    // parse an empty byte array, which is not valid MessagePack and ends in an exception.
    std::optional<std::vector<std::uint8_t>> Action;
    // Sets or clears Action on every call, so a reused record keeps nothing from an earlier node.
    // A blueprint whose GetAction gives null is stored like no blueprint at all, and the node
    // restored from it has none. The return value is a copy of the filled record.
    ExecuteActionNodeResolver In(Strategies::ExecuteActionNode& node);
    // Gives the node a new HeldActionBluePrint around the action that was read, so the kind of
    // blueprint the node had before saving is not kept. The old blueprint is dropped before the
    // bytes are read: if reading throws, the node is left without one.
    void Out(Strategies::ExecuteActionNode& node);
    // The tuple's type is deduced from the member pointers in it, so another stored member only
    // has to be added to this list. One that is left out is not seen by code that walks the
    // fields.
    static constexpr auto MessagePackFields() { return std::tuple{&ExecuteActionNodeResolver::Action}; }
};
// GetEntityNode is missing from this entry because it is a link, not data.
ZEMT_NODE_RECORD1(ExecuteActionByIdentifierNodeResolver, Strategies::ExecuteActionByIdentifierNode, int,
                  ActionIdentifier)

// UI nodes.
ZEMT_NODE_RECORD0(GetGameObjectMetaNodeResolver, Strategies::GetGameObjectMetaNode)
ZEMT_NODE_RECORD1(GetUIAccessNodeResolver, Strategies::GetUIAccessNode, int, UIAccessIdentifier)
ZEMT_NODE_RECORD0(GetUIAccessNodeGenericResolver, Strategies::GetUIAccessNodeGeneric)
ZEMT_NODE_RECORD1(GetActorNodeResolver, Strategies::GetActorNode, int, UIAccessIdentifier)
ZEMT_NODE_RECORD1(GetButtonNodeResolver, Strategies::GetButtonNode, int, AccessIdentifier)
ZEMT_NODE_RECORD1(GetImageResolver, Strategies::GetImage, int, AccessIdentifier)
ZEMT_NODE_RECORD0(GetRectTransformResolver, Strategies::GetRectTransform)
ZEMT_NODE_RECORD1(GetTextLabelResolver, Strategies::GetTextLabel, int, AccessIdentifier)
ZEMT_NODE_RECORD0(GetImageFillAmountResolver, Strategies::GetImageFillAmount)
ZEMT_NODE_RECORD0(SetImageFillAmountNodeResolver, Strategies::SetImageFillAmountNode)
ZEMT_NODE_RECORD0(SetImageSpriteResolver, Strategies::SetImageSprite)
ZEMT_NODE_RECORD0(SetTextLabelResolver, Strategies::SetTextLabel)
ZEMT_NODE_RECORD1(EnableDisableGameObjectNodeResolver, Strategies::EnableDisableGameObjectNode, bool, Enable)
ZEMT_NODE_RECORD0(ReactOnButtonByNodeResolver, Strategies::ReactOnButtonByNode)
ZEMT_NODE_RECORD0(ExecuteShowUICommandNodeResolver, Strategies::ExecuteShowUICommandNode)
ZEMT_NODE_RECORD0(HideUINodeResolver, Strategies::HideUINode)

// The strategy travels as its whole frame; an absent one as nil.
struct ReactOnButtonByStrategyResolver {
    // Tested by Out for being set, not for its length, so an empty array would still be handed to
    // Deserialize.
    std::optional<std::vector<std::uint8_t>> StrategyOnClick;
    // Overwrites StrategyOnClick with the result for this node's strategy and returns a copy of
    // the record, so the call can be used as an expression.
    ReactOnButtonByStrategyResolver In(Strategies::ReactOnButtonByStrategy& node);
    // An unset value assigns null, which removes a strategy the node already had. If Deserialize
    // throws, the assignment is never reached and the node keeps its earlier strategy, unlike
    // ExecuteActionNodeResolver, which clears first.
    void Out(Strategies::ReactOnButtonByStrategy& node);
    // Has to name each stored member of this struct, as the macro entries have no part in it.
    static constexpr auto MessagePackFields() { return std::tuple{&ReactOnButtonByStrategyResolver::StrategyOnClick}; }
};

}  // namespace ZEMTFramework::Core
