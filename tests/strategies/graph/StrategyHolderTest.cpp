// The single-strategy holder base prepares its strategy when the holder is
// initialised, and stays quiet without one.
#include <gtest/gtest.h>

#include <memory>

#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/graph/StrategyComponents.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;

namespace {

// Two entities carry the same holder, one with a strategy and one without, and the test
// initialises both, then reads the strategy's flag and the log.
struct HolderUnderTestComponent : Strategies::BaseStrategyHolderComponent {};

class StrategyHolderTest : public Ecs2Test::TwoWorlds {};

TEST_F(StrategyHolderTest, InitPreparesTheHeldStrategyOnce) {
    auto strategy = std::make_shared<Strategies::Strategy>();
    Entity* held = Entity::Get(w0, "Held");
    StandartEntitiesExtentions::AddComponent<HolderUnderTestComponent>(held)->Strategy = strategy;
    Entity* empty = Entity::Get(w0, "Empty");
    StandartEntitiesExtentions::AddComponent<HolderUnderTestComponent>(empty);
    // Putting the strategy into the holder prepares nothing yet; the entity's Init does that.
    EXPECT_FALSE(strategy->IsInited());
    held->Init();
    empty->Init();
    EXPECT_TRUE(strategy->IsInited());
    // The holder without a strategy must get through Init without an exception or a log line.
    EXPECT_TRUE(log->lines.empty());
}

}  // namespace
