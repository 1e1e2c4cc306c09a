/*
 * Holds three tables whose rows pair an object type with its resolver record and type code, and a
 * macro that turns one row into a CustomResolverEntry. A table is used by passing it the name of a
 * macro with three parameters; it applies that macro to its rows from top to bottom, so row order
 * becomes entry order. With ZEMT_CUSTOM_RESOLVER_ENTRY, a row first has its code compared with the
 * provider's at compile time, then appends an entry. Until a table is expanded it is only text, so
 * including this header instantiates no provider from the rows.
 */
#pragma once
// The types that travel as custom frames, with their records, in
// registration order: three groups, each registered by a file of its own
// (CustomResolverTable*.cpp), as one file for all of them needs gigabytes
// of compiler memory.
#include <memory>
#include <typeindex>
#include <vector>

#include "serialization/entities/ResolversMap.h"

namespace ZEMTFramework::Core {

// One registration: the provider found by type, the one found by type code,
// and the type's code, name and factory.
struct CustomResolverEntry {
    // Comes from typeid of the row's object type and so names that exact class; a class derived
    // from it compares unequal and needs a row of its own. std::type_index has no default
    // constructor, hence neither has this struct: entries are built whole and pushed, and growing
    // a vector of them with a plain resize does not compile. The entry macro fills the members by
    // position, so their order here has to match its initialisers.
    std::type_index Type;
    // Points to the provider base, while the object behind it is a CustomResolverProvider for one
    // object type and one record, so code that walks the entries needs to know neither. Ownership
    // is shared: copying an entry copies the pointer and not the provider, and a provider handed
    // on from here stays alive after the vector of entries is gone. Access through this pointer is
    // const.
    std::shared_ptr<const Serialize::CustomResolverProviderBase> ByType;
    // A second provider object from its own make_shared call, not another pointer to the one in
    // ByType. Both are of the same class and so agree on TypeCode, but the two pointers compare
    // unequal, and state held in one object would not show in the other. Since both members have
    // the same type, the compiler would not notice if their initialisers were swapped.
    std::shared_ptr<const Serialize::CustomResolverProviderBase> ByCode;
    // Filled in the order code, name, factory. The code is the row's number, already matched with
    // the provider's TypeCode by the static_assert, so this record and both providers agree. The
    // factory captures nothing and makes a new default-constructed object on each call, which
    // means a row's type needs a default constructor and must convert to ICustomSerializable. For
    // Strategies::IntNode the code is 750025646, and two factory calls give two separate objects.
    Serialize::CustomTypeInfo Info;
};

// Each appends its group, in order.
void AddGraphCustomResolvers(std::vector<CustomResolverEntry>& out);  // states, flow and entity nodes
// The parameter name matters to a definition that expands a table: the entry macro writes to out
// without taking the vector as an argument. It also uses Serialize and ShortTypeName without their
// outer namespace, so it has to be expanded where those names resolve, as inside
// ZEMTFramework::Core. One vector passed to the graph, value and engine functions in turn collects
// the groups in that order.
void AddValueCustomResolvers(std::vector<CustomResolverEntry>& out);  // lists, values, counters and components
// Separate functions let each table be expanded in its own translation unit. A row costs the
// compiler a provider instantiation for its pair of types, the make_shared code for provider and
// object, and a factory lambda, so expanding two tables in one file adds their costs together. A
// type belongs in one table only: a second row would add another entry with the same Type and
// code.
void AddEngineCustomResolvers(
    std::vector<CustomResolverEntry>& out);  // animation, transform, navigation, abilities, UI

// X(object type, resolver record, type code)
#define ZEMT_CUSTOM_RESOLVERS_GRAPH(X) \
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
    X(Strategies::PositiveExitNode, PositiveExitNodeResolver, 524654791) \
    X(Strategies::NegativeExitNode, NegativeExitNodeResolver, 528979981) \
    X(Strategies::StopStrategyNode, StopStrategyNodeResolver, 630239878) \
    X(Strategies::OnForceStopNode, OnForceStopNodeResolver, -1056395942) \
    X(Strategies::GetStrategyOwner, GetStrategyOwnerResolver, 1024832679) \
    X(Strategies::SplitEntityNode, SplitEntityNodeResolver, -919678476) \
    X(Strategies::FloatNode, FloatNodeResolver, 1634821264) \
    X(Strategies::FloatMultiplier, FloatMultiplierResolver, -601421696) \
    X(Strategies::CompareFloatNode, CompareFloatNodeResolver, 449473344) \
    X(Strategies::RandomDecisionNode, RandomDecisionNodeResolver, 71103222) \
    X(Strategies::BoolDecisionNode, BoolDecisionNodeResolver, 511934833) \
    X(Strategies::CompareIntGenericNode, CompareIntGenericNodeResolver, -1155126857) \
    X(Strategies::IsEntityAlive, IsEntityAliveResolver, 799416025) \
    X(Strategies::IsEntityAliveAndNotDead, IsEntityAliveAndNotDeadResolver, 151884509) \
    X(Strategies::AliveEntityCheckAlive, AliveEntityCheckAliveResolver, -927850833) \
    X(Strategies::AliveEntityCheckAliveAndNotDead, AliveEntityCheckAliveAndNotDeadResolver, -1144532317) \
    X(Strategies::CheckGenericEntityAlive, CheckGenericEntityAliveResolver, 1894655986) \
    X(Strategies::CombineTwoBranchNode, CombineTwoBranchNodeResolver, 287056294) \
    X(Strategies::EmptyFinalNode, EmptyFinalNodeResolver, 1753408951) \
    X(Strategies::ReturnToPoolNode, ReturnToPoolNodeResolver, 483754159) \
    X(Strategies::ChangeGameStateNode, ChangeGameStateNodeResolver, 2084628480) \
    X(Strategies::SetWaitNode, SetWaitNodeResolver, -1333119420) \
    X(::IsWaitStateComplete, IsWaitStateCompleteResolver, -1473358626) \
    X(Strategies::WaitFloatGenericNode, WaitFloatGenericNodeResolver, 443172732) \
    X(::GetDeltaTimeNode, GetDeltaTimeNodeResolver, 338328032) \
    X(Strategies::IntToFloat, IntToFloatResolver, -2019327922) \
    X(Strategies::IntToString, IntToStringResolver, -1207428294) \
    X(Strategies::FloatToString, FloatToStringResolver, 799864096) \
    X(Strategies::CombineString, CombineStringResolver, 790360483) \
    X(Strategies::ActorToEntity, ActorToEntityResolver, 963137471) \
    X(Strategies::FloatDivideNode, FloatDivideNodeResolver, -1182400809) \
    X(Strategies::LerpFloatNode, LerpFloatNodeResolver, 542970808) \
    X(Strategies::LerpVector3, LerpVector3Resolver, -1560983853) \
    X(Strategies::SplitActorNode, SplitActorNodeResolver, 1829693079) \
    X(Strategies::SplitEntitiesFilterNode, SplitEntitiesFilterNodeResolver, 1465144956) \
    X(Strategies::SplitZEMTListWithEntitiesNode, SplitZEMTListWithEntitiesNodeResolver, -1296198149)

// Rows stand without commas or semicolons between them because the entry macro ends its own
// statements. Each row but the last needs its closing backslash, and a line comment inside a row
// would run on through that backslash and swallow the rows below. The IntNode row, for example,
// checks that the provider for Strategies::IntNode and IntNodeResolver has TypeCode 750025646,
// then pushes one entry. Changing the number on one side only stops the build.
#define ZEMT_CUSTOM_RESOLVERS_VALUES(X) \
    X(Strategies::GetIntGenericCounterNode, GetIntGenericCounterNodeResolver, 864268596) \
    X(Strategies::ChangeIntCounterNode, ChangeIntCounterNodeResolver, 824969614) \
    X(Strategies::SetIntCounterGenericNode, SetIntCounterGenericNodeResolver, 493823744) \
    X(Strategies::GetOrSetIntCounterGenericNode, GetOrSetIntCounterGenericNodeResolver, -1820443885) \
    X(Strategies::GetEntitiesFilterCountNode, GetEntitiesFilterCountNodeResolver, 848648325) \
    X(Strategies::GetFirstOrDefaultFromFilter, GetFirstOrDefaultFromFilterResolver, 1706045239) \
    X(Strategies::GetRandomEntityFromEntitiesFilter, GetRandomEntityFromEntitiesFilterResolver, 630069090) \
    X(Strategies::GetZemtListEntityCountNode, GetZemtListEntityCountNodeResolver, 1160056593) \
    X(Strategies::GetRandomFromEntitiesListNode, GetRandomFromEntitiesListNodeResolver, -1107797733) \
    X(Strategies::GetClosestEntityFromZemtList, GetClosestEntityFromZemtListResolver, -1126718881) \
    X(Strategies::GetEntitiesBySphereCast, GetEntitiesBySphereCastResolver, 1419560087) \
    X(Strategies::GetEntitiesOverlapSphereCast, GetEntitiesOverlapSphereCastResolver, 2077352343) \
    X(Strategies::IsStateNode, IsStateNodeResolver, -1328929340) \
    X(Strategies::IntNode, IntNodeResolver, 750025646) \
    X(Strategies::StringNode, StringNodeResolver, -2094753869) \
    X(Strategies::IdentifierNode, IdentifierNodeResolver, 1862589049) \
    X(Strategies::SpriteNode, SpriteNodeResolver, -2093442069) \
    X(Strategies::CounterIdentifierToInt, CounterIdentifierToIntResolver, -1913238556) \
    X(Strategies::AwaitTweenSequencerScenarioNode, AwaitTweenSequencerScenarioNodeResolver, 2147397598) \
    X(Strategies::DirectionNode, DirectionNodeResolver, 610210502) \
    X(Strategies::GetFloatCounterNode, GetFloatCounterNodeResolver, -1794692278) \
    X(Strategies::GetIntCounterNode, GetIntCounterNodeResolver, -1836591939) \
    X(::GetBaseFloatValueFromCounterNode, GetBaseFloatValueFromCounterNodeResolver, 503107216) \
    X(::GetMaxFloatValueFromCounterNode, GetMaxFloatValueFromCounterNodeResolver, -1910178344) \
    X(Strategies::GetFloatValueFromCacheCounter, GetFloatValueFromCacheCounterResolver, -891759374) \
    X(Strategies::SetFloatFromCounterCacheNode, SetFloatFromCounterCacheNodeResolver, 558479100) \
    X(Strategies::SetFloatCounterWithValueNode, SetFloatCounterWithValueNodeResolver, 1629445622) \
    X(Strategies::ChangeFloatCounterWithValueNode, ChangeFloatCounterWithValueNodeResolver, 1951711816) \
    X(Strategies::GetOrAddFloatCounterNode, GetOrAddFloatCounterNodeResolver, 871746690) \
    X(Strategies::CacheFloatCounterNode, CacheFloatCounterNodeResolver, -665537059) \
    X(Strategies::DebugCounterNode, DebugCounterNodeResolver, 579967247) \
    X(Strategies::GetEntityBySingleComponent, GetEntityBySingleComponentResolver, 2033833762) \
    X(Strategies::GetOrAddComponentNode, GetOrAddComponentNodeResolver, -665322287) \
    X(Strategies::RemoveComponentNode, RemoveComponentNodeResolver, -1719158997) \
    X(Strategies::InitActorNode, InitActorNodeResolver, 606483861) \
    X(Strategies::CompareIntNode, CompareIntNodeResolver, 1743831669) \
    X(Strategies::MathFloatOperationsNode, MathFloatOperationsNodeResolver, 1782102044) \
    X(Strategies::MathIntOperationsNode, MathIntOperationsNodeResolver, -509967289) \
    X(Strategies::SetFloatCounterNode, SetFloatCounterNodeResolver, -1793905834) \
    X(Strategies::ChangeFloatCounterNode, ChangeFloatCounterNodeResolver, -1912844009) \
    X(Strategies::SetorAddFloatCounterNode, SetorAddFloatCounterNodeResolver, 897699342) \
    X(Strategies::SetOrAddIntCounterNode, SetOrAddIntCounterNodeResolver, -1960563253) \
    X(Strategies::Vector3Node, Vector3NodeResolver, -1475137859) \
    X(Strategies::FilterNode, FilterNodeResolver, -2048287608) \
    X(Strategies::GetEntitiesFilterNode, GetEntitiesFilterNodeResolver, -756138205) \
    X(Strategies::PredicateNode, PredicateNodeResolver, 519116356) \
    X(Strategies::ExecuteStrategyNode, ExecuteStrategyNodeResolver, -1728789880) \
    X(Strategies::DilemmaStrategyNode, DilemmaStrategyNodeResolver, -1820736367)

// A leading :: marks a type in the global namespace, as in ::GetAnimationEventTime, while the
// record names are unqualified and are looked up from the place of expansion. That place also
// needs the full definitions of the types and records, which this header does not include. Codes
// are signed, so both 8874368 and -2075564695 are ordinary values. The type's text goes into the
// assertion message: a mismatch in the GetImage row reports "custom resolver code of
// Strategies::GetImage". Moving a row changes the entry order but not its code.
#define ZEMT_CUSTOM_RESOLVERS_ENGINE(X) \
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
#define ZEMT_CUSTOM_RESOLVER_ENTRY(T, R, Code) \
    static_assert(Serialize::CustomResolverProvider<T, R>::TypeCode == (Code), "custom resolver code of " #T); \
    out.push_back(CustomResolverEntry{ \
        std::type_index(typeid(T)), std::make_shared<Serialize::CustomResolverProvider<T, R>>(), \
        std::make_shared<Serialize::CustomResolverProvider<T, R>>(), \
        Serialize::CustomTypeInfo{(Code), ShortTypeName<T>(), [] { \
                                      return std::shared_ptr<Serialize::ICustomSerializable>(std::make_shared<T>()); \
                                  }}});

}  // namespace ZEMTFramework::Core
