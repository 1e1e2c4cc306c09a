// Resource rewards: the player's counter changes at once, particles carrying
// the amount in capacity-sized loads fly to the counter's icon, and each
// landing moves the counter the UI shows; a reset drops the flight, and a
// draw that makes no particle gives its visual-queue lock back.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/GameFlowCommands.h"
#include "components/base/EntityTags.h"
#include "components/counters/CountersHolderComponent.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/GameTestKit.h"
#include "ui/flights/DrawResourceToUISystems.h"
#include "ui/flights/ResourceRewardComponents.h"
#include "ui/flights/ResourceRewardSystems.h"
#include "ui/flights/VisualQueue.h"

namespace {

using namespace ZEMTFramework;
using Components::ParticleResourceCapacityComponent;
using Components::VisualQueueLockComponent;
using Engine::CounterIdentifierContainer;
using Engine::DrawRulesIdentifier;

// One row of the split table: an amount, the two limits, and the particles expected from them.
struct SplitCase {
    const char* name;
    int amount;
    int capacity;
    int maxParticles;
    std::vector<int> loads;  // empty with `count` set: only the count and sum are checked
    int count;
};

// Needs no world or engine, because the split is plain arithmetic on the component's two settings.
class ParticleSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ParticleSplitTest, LoadsAddUpToTheAmount) {
    const SplitCase& c = GetParam();
    ParticleResourceCapacityComponent capacity;
    capacity.Capacity = c.capacity;
    capacity.MaxParticles = c.maxParticles;
    const int count = capacity.GetParticleCount(c.amount);
    EXPECT_EQ(count, c.count);
    // The bound is at least 1 even if a row were to set maxParticles to zero or less.
    EXPECT_LE(count, std::max(c.maxParticles, 1));
    std::vector<int> loads;
    long long sum = 0;
    for (int i = 0; i < count; ++i) {
        // Loads are asked for one index at a time, always with the full amount, so the component
        // must return the same split on every call.
        loads.push_back(capacity.GetParticleFillAmount(i, c.amount));
        // A particle with nothing to carry is not allowed: 6 in loads of 3 makes two particles,
        // not two and an empty third.
        EXPECT_GT(loads.back(), 0);
        // Added up in a long long so that a wrong split of INT_MAX shows as a wrong sum instead of
        // overflowing.
        sum += loads.back();
    }
    // A negative amount counts as nothing to carry, so -4 must give no particles and a sum of 0.
    EXPECT_EQ(sum, std::max(c.amount, 0));
    if (!c.loads.empty()) {
        EXPECT_EQ(loads, c.loads);
    }
}

// HundredCappedAtThirty expects 25 particles, not 30: 4 is the smallest whole load that fits 100
// into 30 particles, and 100 / 4 is 25. The cap is a limit, not a target.
INSTANTIATE_TEST_SUITE_P(Amounts, ParticleSplitTest,
                         ::testing::Values(SplitCase{"SevenByThree", 7, 3, 30, {3, 3, 1}, 3},
                                           SplitCase{"SevenByOne", 7, 1, 30, {1, 1, 1, 1, 1, 1, 1}, 7},
                                           SplitCase{"SixByThree", 6, 3, 30, {3, 3}, 2},
                                           SplitCase{"Zero", 0, 3, 30, {}, 0},
                                           SplitCase{"NegativeAmount", -4, 3, 30, {}, 0},
                                           SplitCase{"ZeroCapacityCountsAsOne", 2, 0, 30, {1, 1}, 2},
                                           // A large amount raises the load instead of the count.
                                           SplitCase{"HundredCappedAtThirty", 100, 1, 30, {}, 25},
                                           SplitCase{"IntMaxCapped", INT_MAX, 1, 30, {}, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wires the whole chain. The reward entity pays a drop to the player, the rewards entity holds the
// draw rule that matches it, the rule flies the particles, and the queue entity's systems look
// after the locks and the counter on screen. Tests start the chain at the reward or send the
// global command themselves.
class ResourceRewardTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        world = WorldAt(0);
        // The guid is the link to the draw rule's view reference below; the two strings must stay
        // equal.
        engine.assets().AddAsset<engine::GameObject>(
            "Coin", [] { return engine::GameObject::CreateTemplate("Coin"); }, {}, "coin-guid");

        player = world->GetEntityFromPool("Player");
        player->AddComponent<Components::PlayerTagComponent>();
        player->Init();

        Core::Entity* queue = world->GetEntityFromPool("Queue");
        queueSystem = std::make_shared<Components::VisualQueueGlobalSystem>();
        queue->AddZemtSystem(queueSystem);
        queue->AddZemtSystem(std::make_shared<Systems::GlobalUICountersSystem>());
        queue->Init();

        // The UI counter: its "Icon" image and "Text" label.
        engine::GameObject* hud = engine::GameObject::Create("CoinsCounter");
        access = hud->AddComponent<Components::UIAccessMonoComponent>();
        engine::GameObject* icon = engine::GameObject::Create("Icon", hud->transform());
        // Kept at z = 0, which the target check in the first test relies on.
        icon->transform()->SetPosition({10.f, 20.f, 0.f});
        access->Images.push_back(
            {std::make_shared<Components::UIAccessIdentifier>("Icon"), icon->AddComponent<engine::Image>(), ""});
        label = engine::GameObject::Create("Text", hud->transform())->AddComponent<engine::TextLabel>();
        access->TextLabels.push_back({std::make_shared<Components::UIAccessIdentifier>("Text"), label, ""});
        Core::Entity* counterUI = world->GetEntityFromPool("CoinsCounter");
        // The identifier the draw rule and the reward also use, so that a landing of coins reaches
        // this label.
        counterUI->AddComponent<Components::CounterUITagComponent>()->CounterIdentifierContainer = coins;
        counterUI->AddComponent<Components::UIAccessProviderComponent>();
        counterUI->Init();
        counterUI->GetComponent<Components::UIAccessProviderComponent>()->Set(access);

        // The tag's pair of counter and rule identifiers is the rule's address: a reward has to
        // name both coins and toUI to be drawn by it.
        drawRule = world->GetEntityFromPool("CoinsToUI");
        auto* tag = drawRule->AddComponent<Components::DrawRuleTagComponent>();
        tag->CounterIdentifierContainers = coins;
        tag->DrawRulesIdentifiers = toUI;
        // Together with the reward of 7 below, this gives the loads 3, 3 and 1.
        drawRule->AddComponent<ParticleResourceCapacityComponent>()->Capacity = 3;
        auto* move = drawRule->AddComponent<Components::DrawMoveConfigComponent>();
        move->duration = 1.f;
        // No extra wait, so a particle's flight time is just the one-second duration.
        move->delay = 0.f;
        drawRule->AddComponent<Components::ViewReferenceGameObjectComponent>()->ViewReference.assetGUID = "coin-guid";
        drawSystem = std::make_shared<Systems::DrawResourceByPrefabFromEntityToUIEntitySystem>();
        drawRule->AddZemtSystem(drawSystem);
        drawRule->Init();

        Core::Entity* rewards = world->GetEntityFromPool("Rewards");
        // The rule's entity is put into the list by hand, so nothing has to be gathered from
        // container assets.
        rewards->AddComponent<Components::DrawRuleEntitiesHolderComponent>()->DrawRulesEntites.push_back(drawRule);
        rewards->AddZemtSystem(std::make_shared<Systems::GlobalCounterRewardSystem>());
        rewards->Init();

        reward = world->GetEntityFromPool("Reward");
        // The drop names the same counter and rule as the tag above, with an amount of 7.
        reward->AddComponent<Components::ResourceDropRewardComponent>()->RewardDrops.push_back({coins, toUI, 7});
        reward->AddZemtSystem(std::make_shared<Systems::ResourceDropRewardSystem>());
        reward->Init();
        // Comes last, once all the entities and their systems exist, and before any command is
        // sent.
        world->ProcessDirtyEntities();
    }

    // Reads what the player owns. The label shows what has landed so far, so the two differ while
    // particles are in the air.
    int PlayerCoins() const {
        return player->GetComponent<Components::CountersHolderComponent>()->GetIntValue(coins->Id());
    }
    // The loads still in the air, in the order the system stores them; a landed particle is no
    // longer among them.
    std::vector<int> Loads() const {
        std::vector<int> loads;
        for (const auto& r : drawSystem->Resources()) loads.push_back(r.Amount);
        return loads;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    std::shared_ptr<CounterIdentifierContainer> coins = std::make_shared<CounterIdentifierContainer>("Coins");
    std::shared_ptr<DrawRulesIdentifier> toUI = std::make_shared<DrawRulesIdentifier>("ToUI");
    Core::World* world = nullptr;
    Core::Entity* player = nullptr;
    Core::Entity* drawRule = nullptr;
    Core::Entity* reward = nullptr;
    Components::UIAccessMonoComponent* access = nullptr;
    engine::TextLabel* label = nullptr;
    std::shared_ptr<Components::VisualQueueGlobalSystem> queueSystem;
    std::shared_ptr<Systems::DrawResourceByPrefabFromEntityToUIEntitySystem> drawSystem;
};

TEST_F(ResourceRewardTest, SevenByThreeFliesThreeLoadsAndTheLabelClimbsToSeven) {
    reward->Command(Commands::ExecuteReward{.Owner = nullptr, .Target = player});
    EXPECT_EQ(PlayerCoins(), 7);  // at once, before any particle lands
    Frames(10);                   // every particle made; none has landed in 1 s
    EXPECT_EQ(Loads(), (std::vector<int>{3, 3, 1}));
    ASSERT_TRUE(drawRule->HasComponent<VisualQueueLockComponent>());
    // One lock for each of the three particles, whatever load it carries.
    EXPECT_EQ(drawRule->GetComponent<VisualQueueLockComponent>()->LockCount, 3);
    for (const auto& r : drawSystem->Resources()) {
        // Start at the source (z + 2); the icon projected with z 0.
        EXPECT_FLOAT_EQ(r.StartPosition.z, 2.f);
        EXPECT_FLOAT_EQ(r.TargetPosition.z, 0.f);
    }
    EXPECT_EQ(label->text(), "");

    Frames(70);
    EXPECT_TRUE(drawSystem->Resources().empty());
    // The label ends at the value the counter has had since the command: 3 + 3 + 1.
    EXPECT_EQ(label->text(), "7");
    EXPECT_FALSE(drawRule->HasComponent<VisualQueueLockComponent>());
    // The rule giving up its component is not enough; the global queue has to let go of its entry
    // too.
    EXPECT_EQ(queueSystem->VisualQueueGlobalHolderComponent->CurrentLockQueue.Count(), 0);
    EXPECT_FALSE(Logged("VisualQueueLockComponent not found"));
}

TEST_F(ResourceRewardTest, AResetDestroysTheParticlesAndKeepsTheShownValue) {
    // A short flight and seven single-coin particles spread the landings out, so that one moment
    // can be found with some landed and some still flying. The components are changed in place
    // after Init, and the next draw uses the new values.
    drawRule->GetComponent<Components::DrawMoveConfigComponent>()->duration = 0.5f;
    drawRule->GetComponent<ParticleResourceCapacityComponent>()->Capacity = 1;
    reward->Command(Commands::ExecuteReward{.Owner = reward, .Target = player});
    Frames(34);  // the first particles have landed, the last ones fly
    const std::string shown = label->text();
    // This and the next check prove the reset comes in the middle: at least one landing has
    // reached the label and at least one particle is still on its way.
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(drawSystem->Resources().empty());
    // Kept from before the reset, since the system's own list is cleared by it; a handle turns
    // false when its transform is destroyed.
    std::vector<engine::Handle<engine::Transform>> particles;
    for (const auto& r : drawSystem->Resources()) particles.push_back(r.Resource);

    world->Command(Commands::ResetStateCommand{});
    EXPECT_TRUE(drawSystem->Resources().empty());
    for (const auto& p : particles) EXPECT_FALSE(p) << "a particle outlived the reset";
    EXPECT_FALSE(drawRule->HasComponent<VisualQueueLockComponent>());
    // Longer than the half-second flight, so any particle that survived would have landed and
    // changed the label.
    Frames(60);
    // The label does not catch up with the player: if three coins had landed it stays at 3, while
    // the player owns all 7.
    EXPECT_EQ(label->text(), shown);
    EXPECT_EQ(PlayerCoins(), 7);
}

// One way for a draw to end up with no particle: the amount, what is wrong with the source, and
// the log line to look for.
struct NoParticleCase {
    const char* name;
    int amount;
    bool deadSource;
    bool missingDropPoint;
    const char* logLine;
};

// Joins the parameter to an existing fixture. WithParamInterface is used because
// ResourceRewardTest already brings the test base class, and TestWithParam would bring a second
// one.
class NoParticleDrawTest : public ResourceRewardTest, public ::testing::WithParamInterface<NoParticleCase> {};

TEST_P(NoParticleDrawTest, TheLockIsGivenBackAtOnce) {
    const NoParticleCase& c = GetParam();
    Core::Entity* source = world->GetEntityFromPool("Chest");
    // The provider is added but given no drop point, and it must be there before Init.
    if (c.missingDropPoint) source->AddComponent<Components::ResourceDropPointProviderComponent>();
    source->Init();
    // Made while the source is alive, so the dead-source case sends a reference that was once
    // valid.
    const Core::AliveEntity from(source);
    if (c.deadSource) source->Dispose();
    // Sent to the world directly, without the reward entity, because the source has to be chosen
    // by the case. Counter and rule ids together still select the draw rule from SetUp.
    world->Command(Commands::GlobalResourceRewardCommand{.From = from,
                                                         .To = Core::AliveEntity(player),
                                                         .CounterID = coins->Id(),
                                                         .DrawRule = toUI->Id(),
                                                         .Amount = c.amount});
    Frames(3);
    // Paying and drawing are separate: a dead source or a missing drop point stops the flight but
    // not the 5 coins.
    EXPECT_EQ(PlayerCoins(), c.amount);  // the counter is paid all the same
    EXPECT_TRUE(drawSystem->Resources().empty());
    EXPECT_FALSE(drawRule->HasComponent<VisualQueueLockComponent>());
    EXPECT_EQ(queueSystem->VisualQueueGlobalHolderComponent->CurrentLockQueue.Count(), 0);
    // An empty line in the table means the case makes no claim about the log, so the lookup is
    // skipped.
    if (*c.logLine) {
        EXPECT_TRUE(Logged(c.logLine));
    }
}

// The cases cover a source that is gone, an amount that splits into no loads, and a live source
// that cannot say where to start from.
INSTANTIATE_TEST_SUITE_P(Draws, NoParticleDrawTest,
                         ::testing::Values(NoParticleCase{"DeadSource", 5, true, false, ""},
                                           NoParticleCase{"ZeroAmount", 0, false, false, ""},
                                           NoParticleCase{"MissingDropPoint", 5, false, true, "DropPoint is null"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
