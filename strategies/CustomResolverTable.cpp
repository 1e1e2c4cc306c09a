// The types that travel as custom frames, with their records, in
// registration order. The generator writes this table.
#include "serialization/ResolversMap.h"
#include "strategies/StrategyResolvers.h"
#include "strategies/nodes/NodeLibraryResolvers.h"

namespace ZEMTFramework::Core {

// X(object type, resolver record, type code)
#define ZEMT_CUSTOM_RESOLVERS(X) \
    X(Strategies::IsHaveComponentNode, IsHaveComponentNodeResolver, -1710967368) \
    X(Strategies::IsHaveWorldSingleComponentNode, IsHaveWorldSingleComponentNodeResolver, 745973177) \
    X(Strategies::State, StateResolver, 318830159) \
    X(Strategies::DebugDecision, DebugDecisionResolver, 848434869) \
    X(Strategies::ChangeStrategyDecision, ChangeStrategyDecisionNodeResolver, -1327043894) \
    X(Strategies::StartDecision, StartDecisionResolver, 870127548) \
    X(Strategies::ExitStateNode, ExitStateNodeResolver, 586292077) \
    X(Strategies::CompleteFinalNode, CompleteFinalNodeResolver, 2107217699) \
    X(Strategies::ChainEnd, ChainEndNodeResolver, 1103933875) \
    X(Strategies::UpdateStateNode, UpdateStateNodeResolver, -1121268256) \
    X(Strategies::SetDefaultStrategyNode, SetDefaultStrategyNodeResolver, -1685292065) \
    X(Strategies::WaitNode, WaitNodeResolver, 1150659432) \
    X(Strategies::Strategy, StrategyResolver, 1268231582) \
    X(Strategies::SetStateNode, SetStateNodeResolver, -464302048) \
    X(Strategies::SetAnimationBoolParametr, SetAnimationBoolParametrResolver, 1654689313) \
    X(Strategies::SetAnimationFloatInterDecision, SetAnimationFloatInterDecisionResolver, 1148808540) \
    X(Strategies::SetAnimationTriggerParametr, SetAnimationTriggerParametrResolver, -1896499099) \
    X(::GetFloatAnimParameterValueFrom, GetFloatAnimParameterValueFromResolver, 760147997) \
    X(Strategies::GetCurrentAnimationNormalizedTimeNode, GetCurrentAnimationNormalizedTimeNodeResolver, 1410571577) \
    X(Strategies::GetCurrentAnimationLenghtNode, GetCurrentAnimationLenghtNodeResolver, -1298914535) \
    X(::GetAnimationEventTime, GetAnimationEventTimeResolver, -569769605) \
    X(Strategies::GetAnimationCheckoutNormalizedTime, GetAnimationCheckoutNormalizedTimeResolver, -951511817) \
    X(Strategies::GetTimeFromEventToEndOfClip, GetTimeFromEventToEndOfClipResolver, -678821475) \
    X(Strategies::GetTransformNode, GetTransformNodeResolver, 624458422) \
    X(Strategies::GetPositionEngineNode, GetPositionEngineNodeResolver, -1024989823) \
    X(Strategies::GetNavmeshRadius, GetNavmeshRadiusResolver, 889352672) \
    X(Strategies::SetPositionNode, SetPositionNodeResolver, -994264438) \
    X(Strategies::SetRotationAxisNode, SetRotationAxisNodeResolver, -1914097836) \
    X(Strategies::SetScaleByVector3Node, SetScaleByVector3NodeResolver, -1831745357) \
    X(Strategies::RotateInstantNode, RotateInstantNodeResolver, -1850672974) \
    X(Strategies::RotateToTargetNode, RotateToTargetNodeResolver, -14077702) \
    X(Strategies::SetNavmeshAgentDistance, SetNavmeshAgentDistanceResolver, 1452060774) \
    X(Strategies::SetNavmeshSpeed, SetNavmeshSpeedResolver, -1097214165) \
    X(Strategies::SetNavmeshStopingDistance, SetNavmeshStopingDistanceResolver, 1010859053) \
    X(Strategies::NavmeshAgentEnableDisableNode, NavmeshAgentEnableDisableNodeResolver, 1464171730) \
    X(Strategies::NavmeshReachDistance, NavmeshReachDistanceResolver, 691854983) \
    X(Strategies::Vector3DistanceNode, Vector3DistanceNodeResolver, 2126094561) \
    X(::CheckAbilityIsReady, CheckAbilityIsReadyResolver, -1750877628) \
    X(::CheckAbilityIsReadyByAdditionaID, CheckAbilityIsReadyByAdditionaIDResolver, 304430381) \
    X(Strategies::GetAbilityNode, GetAbilityNodeResolver, 1958664955) \
    X(Strategies::GetAbilityByAdditionalIDNode, GetAbilityByAdditionalIDNodeResolver, -672623692) \
    X(Strategies::GetAbilityOwnerNode, GetAbilityOwnerNodeResolver, -1733100814) \
    X(Strategies::ExecuteAbilityByCommandNode, ExecuteAbilityByCommandNodeResolver, 394004668) \
    X(Strategies::ExecuteAbilityByIDNode, ExecuteAbilityByIDNodeResolver, 831953001) \
    X(Strategies::ExecuteAbilityOnEntity, ExecuteAbilityOnEntityResolver, -887195907) \
    X(Strategies::ExecuteAbilityOnByAdditionalID, ExecuteAbilityOnByAdditionalIDResolver, 1287546216) \
    X(Strategies::ExecuteActionNode, ExecuteActionNodeResolver, -1956282149) \
    X(Strategies::ExecuteActionByIdentifierNode, ExecuteActionByIdentifierNodeResolver, -1583173603) \
    X(Strategies::GetGameObjectMetaNode, GetGameObjectMetaNodeResolver, -1322138197) \
    X(Strategies::GetUIAccessNode, GetUIAccessNodeResolver, -1191259236) \
    X(Strategies::GetUIAccessNodeGeneric, GetUIAccessNodeGenericResolver, 2065569437) \
    X(Strategies::GetActorNode, GetActorNodeResolver, -448840148) \
    X(Strategies::GetButtonNode, GetButtonNodeResolver, 667560029) \
    X(Strategies::GetImage, GetImageResolver, 1135584998) \
    X(Strategies::GetRectTransform, GetRectTransformResolver, 1087825280) \
    X(Strategies::GetTextLabel, GetTextLabelResolver, -445484781) \
    X(Strategies::GetImageFillAmount, GetImageFillAmountResolver, 531280124) \
    X(Strategies::SetImageFillAmountNode, SetImageFillAmountNodeResolver, -2038302535) \
    X(Strategies::SetImageSprite, SetImageSpriteResolver, 2011498325) \
    X(Strategies::SetTextLabel, SetTextLabelResolver, -444698337) \
    X(Strategies::EnableDisableGameObjectNode, EnableDisableGameObjectNodeResolver, -213051616) \
    X(Strategies::ReactOnButtonByNode, ReactOnButtonByNodeResolver, -2075564695) \
    X(Strategies::ExecuteShowUICommandNode, ExecuteShowUICommandNodeResolver, 8874368) \
    X(Strategies::HideUINode, HideUINodeResolver, 2114299288) \
    X(Strategies::ReactOnButtonByStrategy, ReactOnButtonByStrategyResolver, -1807571229)

// A frame written with a provider's code must read back through the table's.
#define ZEMT_CHECK_CODE(T, R, Code) \
    static_assert(Serialize::CustomResolverProvider<T, R>::TypeCode == (Code), "custom resolver code of " #T);
// Checks each row of the table at compile time and leaves nothing to do at run time. The WaitNode
// row becomes a static_assert that CustomResolverProvider<Strategies::WaitNode,
// WaitNodeResolver>::TypeCode equals 1150659432; if the provider had another number, the build
// would stop with a message naming Strategies::WaitNode. Rows are compared one at a time, so two
// rows that share a code both pass. The expansion has to stay inside ZEMTFramework::Core, because
// the rows name their resolver records without a namespace. No semicolon follows the call, since
// the macro body ends with its own.
ZEMT_CUSTOM_RESOLVERS(ZEMT_CHECK_CODE)
#undef ZEMT_CHECK_CODE

void ResolversMap::InitCustomResolvers() {
// Turns one row into three entries. The first serves a caller that holds an object and knows its
// C++ type, the second a caller that has just the numeric code, and the third gives the code, a
// short type name and a factory. The factory captures nothing and returns a new
// default-constructed T as an ICustomSerializable, so a type in the table must be
// default-constructible and derive from that interface. The two maps get separate provider
// objects, so state kept in one would not show in the other. A type name with a comma outside
// parentheses would split into two macro arguments.
#define ZEMT_REGISTER(T, R, Code) \
    typeToCustomResolver.emplace(std::type_index(typeid(T)), \
                                 std::make_shared<Serialize::CustomResolverProvider<T, R>>()); \
    typeCodeToCustomResolver.emplace((Code), std::make_shared<Serialize::CustomResolverProvider<T, R>>()); \
    getTypeIndexToType.emplace( \
        (Code), \
        Serialize::CustomTypeInfo{(Code), ShortTypeName<T>(), [] { \
                                      return std::shared_ptr<Serialize::ICustomSerializable>(std::make_shared<T>()); \
                                  }});
    // Fills the maps in table order. For Strategies::State, its type_index leads to a
    // StateResolver provider, 318830159 leads to a second provider of the same kind, and the same
    // number leads to the factory for an empty State. Codes must be unique, because emplace leaves
    // an existing key alone: a later row with a taken code would get its type entry but neither
    // code entry, and the code would still lead to the earlier type. For the same reason a
    // repeated call builds providers again but replaces nothing. A new type needs one row, which
    // both the check and this registration pick up.
    ZEMT_CUSTOM_RESOLVERS(ZEMT_REGISTER)
#undef ZEMT_REGISTER
}

}  // namespace ZEMTFramework::Core
