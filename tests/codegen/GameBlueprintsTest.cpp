// The generated predicate and action blueprints of the game: each holds an
// instance of its type and hands out that very instance on every read.
#include <gtest/gtest.h>

#include "ZEMTGenerated/BluePrints/ExecuteStrategyByIDActionBlueprint.h"
#include "ZEMTGenerated/BluePrints/HasComponentPredicateBlueprint.h"
#include "ZEMTGenerated/BluePrints/HasWorldSingleComponentPredicateBlueprint.h"
#include "ZEMTGenerated/BluePrints/IsAdAvailablePredicateBlueprint.h"
#include "ZEMTGenerated/BluePrints/IsHaveTimerPredicateBlueprint.h"
#include "ZEMTGenerated/BluePrints/IsNeededStatePredicateBlueprint.h"
#include "ZEMTGenerated/BluePrints/QuestManualStartPredicateBlueprint.h"
#include "ZEMTGenerated/BluePrints/SetAnimationBooleanBlueprint.h"
#include "ZEMTGenerated/BluePrints/SetAnimationTriggerBlueprint.h"
#include "ZEMTGenerated/BluePrints/ShowHideUIActionBlueprint.h"

namespace GameBlueprints {
namespace {

namespace Eng = ZEMTFramework::Engine;

// B is the blueprint type and T the concrete predicate it has to hold. A new predicate blueprint
// needs only one more call with its pair of types.
template <class B, class T>
void ExpectHeldPredicate() {
    B blueprint;
    // Read through the container interface, as conditional containers and quests do.
    const ZEMTFramework::Core::IPredicateContainer& container = blueprint;
    ZEMTFramework::Core::IPredicate* first = container.GetPredicate();
    // The cast gives null both for a missing instance and for one of another type, so this one
    // check covers the two.
    EXPECT_NE(dynamic_cast<T*>(first), nullptr);
    EXPECT_EQ(container.GetPredicate(), first);
    // The temporary blueprint lives until the comparison is done and the first one is still alive,
    // so the addresses can't match through reused memory.
    EXPECT_NE(B().GetPredicate(), first);  // each asset holds its own
}

// Works like the predicate check, but goes through the action base class and GetAction.
template <class B, class T>
void ExpectHeldAction() {
    B blueprint;
    // A const reference to the base shows that the action can be reached without knowing the
    // concrete blueprint type.
    const Eng::ActionBluePrintBase& base = blueprint;
    ZEMTFramework::Core::IAction* first = base.GetAction();
    EXPECT_NE(dynamic_cast<T*>(first), nullptr);
    EXPECT_EQ(base.GetAction(), first);
    EXPECT_NE(B().GetAction(), first);
}

TEST(GameBlueprints, PredicateBlueprintsHandOutTheirOwnInstance) {
    // Each pair ties a blueprint to its own predicate type, so a blueprint holding a neighbour's
    // predicate fails the cast.
    ExpectHeldPredicate<Eng::HasComponentPredicateBlueprint, ::Strategies::HasComponentPredicate>();
    ExpectHeldPredicate<Eng::HasWorldSingleComponentPredicateBlueprint,
                        ::Strategies::HasWorldSingleComponentPredicate>();
    ExpectHeldPredicate<Eng::IsAdAvailablePredicateBlueprint, ::Strategies::IsAdAvailablePredicate>();
    ExpectHeldPredicate<Eng::IsHaveTimerPredicateBlueprint, ::Strategies::IsHaveTimerPredicate>();
    ExpectHeldPredicate<Eng::IsNeededStatePredicateBlueprint, ::Strategies::IsNeededStatePredicate>();
    ExpectHeldPredicate<Eng::QuestManualStartPredicateBlueprint, ::Strategies::QuestManualStartPredicate>();
}

TEST(GameBlueprints, ActionBlueprintsHandOutTheirOwnInstance) {
    // The held actions come from two namespaces, Strategies and Components, while the blueprints
    // are all in Engine.
    ExpectHeldAction<Eng::ExecuteStrategyByIDActionBlueprint, ::Strategies::ExecuteStrategyByIDAction>();
    ExpectHeldAction<Eng::SetAnimationBooleanBlueprint, ::Components::SetAnimationBoolean>();
    ExpectHeldAction<Eng::SetAnimationTriggerBlueprint, ::Components::SetAnimationTrigger>();
    ExpectHeldAction<Eng::ShowHideUIActionBlueprint, ::Components::ShowHideUIAction>();
}

}  // namespace
}  // namespace GameBlueprints
