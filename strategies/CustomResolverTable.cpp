// The types that travel as custom frames, with their records, in
// registration order. The generator writes this table.
#include "serialization/ResolversMap.h"
#include "strategies/StrategyResolvers.h"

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
    X(Strategies::PositiveExitNode, PositiveExitNodeResolver, 524654791) \
    X(Strategies::NegativeExitNode, NegativeExitNodeResolver, 528979981) \
    X(Strategies::StopStrategyNode, StopStrategyNodeResolver, 630239878) \
    X(Strategies::OnForceStopNode, OnForceStopNodeResolver, -1056395942) \
    X(Strategies::GetStrategyOwner, GetStrategyOwnerResolver, 1024832679) \
    X(Strategies::SplitEntityNode, SplitEntityNodeResolver, -919678476) \
    X(Strategies::FloatNode, FloatNodeResolver, 1634821264) \
    X(Strategies::FloatMultiplier, FloatMultiplierResolver, -601421696) \
    X(Strategies::CompareFloatNode, CompareFloatNodeResolver, 449473344) \
    X(Strategies::RandomDecisionNode, RandomDecisionNodeResolver, 71103222)

// A frame written with a provider's code must read back through the table's.
#define ZEMT_CHECK_CODE(T, R, Code) \
    static_assert(Serialize::CustomResolverProvider<T, R>::TypeCode == (Code), "custom resolver code of " #T);
ZEMT_CUSTOM_RESOLVERS(ZEMT_CHECK_CODE)
#undef ZEMT_CHECK_CODE

void ResolversMap::InitCustomResolvers() {
#define ZEMT_REGISTER(T, R, Code) \
    typeToCustomResolver.emplace(std::type_index(typeid(T)), \
                                 std::make_shared<Serialize::CustomResolverProvider<T, R>>()); \
    typeCodeToCustomResolver.emplace((Code), std::make_shared<Serialize::CustomResolverProvider<T, R>>()); \
    getTypeIndexToType.emplace( \
        (Code), \
        Serialize::CustomTypeInfo{(Code), ShortTypeName<T>(), [] { \
                                      return std::shared_ptr<Serialize::ICustomSerializable>(std::make_shared<T>()); \
                                  }});
    ZEMT_CUSTOM_RESOLVERS(ZEMT_REGISTER)
#undef ZEMT_REGISTER
}

}  // namespace ZEMTFramework::Core
