// Reward flights to a world entity: from entity to entity, particles chase
// the target and fall back to where it was when it goes; the three-stage
// flight goes out to the view's centre, holds there (reporting its progress
// to the particle) and goes on to the target, under a visual-queue lock that
// a reset or the last landing drops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/records/GameFlowCommands.h"
#include "components/counters/CountersHolderComponent.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"
#include "engine/ui/Text.h"
#include "support/GameTestKit.h"
#include "ui/flights/DrawResourceToEntitySystems.h"
#include "ui/flights/ResourceRewardComponents.h"
#include "ui/flights/ResourceRewardSystems.h"
#include "ui/flights/VisualQueue.h"

namespace {

using namespace ZEMTFramework;
using Components::VisualQueueLockComponent;

// The part of a particle that follows the middle stage.
class ProgressProbe : public engine::Behaviour, public Systems::IProgressable {
public:
    void SetProgress(float progress) override { seen->push_back(progress); }
    // Held by shared pointer so that the fixture can put its own list here and still read the
    // values after the particles are gone.
    std::shared_ptr<std::vector<float>> seen = std::make_shared<std::vector<float>>();
};

// Builds a world with one source, one target and a label that shows the gems counter. Draw rules
// are left to the tests: MakeDrawRule creates one, the test adds its settings and calls Init, and
// Draw then starts a flight on it.
class ResourceFlightsToEntityTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        world = WorldAt(0);
        // The capture copies the shared pointer to the list, not the fixture, so the factory keeps
        // the list alive by itself. The guid has to match the one MakeDrawRule puts in the view
        // reference.
        engine.assets().AddAsset<engine::GameObject>(
            "Gem",
            [probes = probes] {
                auto gem = engine::GameObject::CreateTemplate("Gem");
                gem->AddComponent<ProgressProbe>()->seen = probes;
                return gem;
            },
            {}, "gem-guid");

        Core::Entity* queue = world->GetEntityFromPool("Queue");
        queueSystem = std::make_shared<Components::VisualQueueGlobalSystem>();
        queue->AddZemtSystem(queueSystem);
        // Sits beside the queue system on the same entity; the label checks in the tests depend on
        // this system as well as on the flights.
        queue->AddZemtSystem(std::make_shared<Systems::GlobalUICountersSystem>());
        queue->Init();

        label = engine::GameObject::Create("Text")->AddComponent<engine::TextLabel>();
        auto* access = engine::GameObject::Create("GemsCounter")->AddComponent<Components::UIAccessMonoComponent>();
        access->TextLabels.push_back({std::make_shared<Components::UIAccessIdentifier>("Text"), label, ""});
        Core::Entity* counterUI = world->GetEntityFromPool("GemsCounter");
        // The same identifier gives Draw its CounterID, which is what ties a landing to this
        // label.
        counterUI->AddComponent<Components::CounterUITagComponent>()->CounterIdentifierContainer = gems;
        counterUI->AddComponent<Components::UIAccessProviderComponent>();
        counterUI->Init();
        // The access object is handed over once the entity has been initialised, as the last step
        // of wiring the counter.
        counterUI->GetComponent<Components::UIAccessProviderComponent>()->Set(access);

        // The expected positions in the tests are worked out from these two points, so moving
        // either one means changing those numbers too.
        source = MakeActor("Chest", {4.f, 2.f, 6.f});
        target = MakeActor("Player", {10.f, 0.f, 0.f});
        world->ProcessDirtyEntities();
    }

    // Creates a scene object with an actor and returns the actor's entity. The position is set
    // before the actor is initialised, and the entity is used only after InitWithContainer. The
    // transform component is what lets a test reach the object again through the entity.
    Core::Entity* MakeActor(const std::string& name, glm::vec3 position) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* actor = object->AddComponent<Core::Actor>();
        actor->InitWithContainer(world);
        actor->Entity->GetOrAddComponent<Core::EngineTransformComponent>()->SetActor(actor);
        return actor->Entity;
    }

    // Returns the rule without initialising it, so the caller can still add configuration
    // components. The caller must then call Init and process the dirty entities before drawing.
    Core::Entity* MakeDrawRule(std::shared_ptr<Core::BaseSystem> system) {
        Core::Entity* rule = world->GetEntityFromPool("GemsRule");
        rule->AddComponent<Components::ViewReferenceGameObjectComponent>()->ViewReference.assetGUID = "gem-guid";
        rule->AddZemtSystem(std::move(system));
        return rule;
    }

    // Sends the draw straight to the rule's entity instead of through the world, so no rule has to
    // be looked up and the player's counter plays no part. Without a `from`, the flight starts at
    // the chest.
    void Draw(Core::Entity* rule, int amount, Core::Entity* from = nullptr) {
        rule->Command(Commands::DrawGlobalResourceRewardCommand{
            .GlobalResourceRewardCommand = {.From = Core::AliveEntity(from ? from : source),
                                            .To = Core::AliveEntity(target),
                                            .CounterID = gems->Id(),
                                            .DrawRule = 0,
                                            .Amount = amount}});
    }

    // With the default step ten frames make one second, which is how the frame counts in these
    // tests relate to the durations.
    void Frames(int n, float step = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(step);
    }

    std::shared_ptr<Engine::CounterIdentifierContainer> gems =
        std::make_shared<Engine::CounterIdentifierContainer>("Gems");
    std::shared_ptr<std::vector<float>> probes = std::make_shared<std::vector<float>>();
    Core::World* world = nullptr;
    Core::Entity* source = nullptr;
    Core::Entity* target = nullptr;
    engine::TextLabel* label = nullptr;
    std::shared_ptr<Components::VisualQueueGlobalSystem> queueSystem;
};

TEST_F(ResourceFlightsToEntityTest, EntityToEntityParticlesChaseTheTargetThenItsLastKnownPlace) {
    auto system = std::make_shared<Systems::DrawResourceByPrefabFromEntityToEntitySystem>();
    Core::Entity* rule = MakeDrawRule(system);
    // Two seconds leave the particles in the air through the 0.8 s below and the few frames after
    // it, while the target is moved and then destroyed.
    rule->AddComponent<Components::DrawMoveConfigComponent>()->duration = 2.f;
    rule->Init();
    world->ProcessDirtyEntities();

    Draw(rule, 3);
    Frames(8);
    ASSERT_EQ(system->Resources().size(), 3u);
    for (const auto& r : system->Resources()) {
        // The rule has no capacity component, so the amount of 3 is split into three particles of
        // 1.
        EXPECT_EQ(r.Amount, 1);
        EXPECT_EQ(r.StartPosition, glm::vec3(4.f, 2.f, 6.f));
        EXPECT_FALSE(rule->HasComponent<VisualQueueLockComponent>()) << "this kind takes no lock";
    }

    // The target moves: every particle now heads for its new place.
    engine::Transform* to = target->GetComponent<Core::EngineTransformComponent>()->GetTransform();
    to->SetPosition({0.f, 20.f, 0.f});
    Frame(0.1f);
    for (const auto& r : system->Resources()) {
        const float progress = r.CurrentTime / r.Duration;
        // The path is always measured from the start point, not from where the particle was when
        // the target moved. At a quarter of the way y is 2 + (20 - 2) * 0.25 = 6.5.
        const glm::vec3 expected = r.StartPosition + (glm::vec3(0.f, 20.f, 0.f) - r.StartPosition) * progress;
        EXPECT_NEAR(r.Resource->position().y, expected.y, 1e-3f);
    }

    // Gone mid-flight: they go on to where it was when the draw began.
    engine::Object::Destroy(to->gameObject());
    Frame(0.1f);
    Frame(0.1f);
    for (const auto& r : system->Resources()) {
        // The fallback stays at the target's first position; the move to (0, 20, 0) does not
        // update it.
        EXPECT_EQ(r.AlternativeTargetPosition, glm::vec3(10.f, 0.f, 0.f));
        const float progress = r.CurrentTime / r.Duration;
        // Heading from x = 4 to x = 10 covers 6 units, so a particle halfway through its time is
        // at x = 7.
        EXPECT_NEAR(r.Resource->position().x, 4.f + 6.f * progress, 1e-3f);
    }
    // Three more seconds exceed the whole two-second flight, so every particle has time to land on
    // the fallback point.
    Frames(30);
    EXPECT_TRUE(system->Resources().empty());
    // Each landing adds its own load to the label, and three loads of 1 make 3.
    EXPECT_EQ(label->text(), "3");
}

// The opposite of the three-stage flight, whose particles a reset removes: here they stay in the
// list and still deliver their amounts.
TEST_F(ResourceFlightsToEntityTest, EntityToEntityKeepsFlyingThroughAReset) {
    auto system = std::make_shared<Systems::DrawResourceByPrefabFromEntityToEntitySystem>();
    Core::Entity* rule = MakeDrawRule(system);
    rule->Init();
    world->ProcessDirtyEntities();
    Draw(rule, 2);
    Frames(3);
    ASSERT_FALSE(system->Resources().empty());
    world->Command(Commands::ResetStateCommand{});
    EXPECT_FALSE(system->Resources().empty());
    Frames(20);
    EXPECT_EQ(label->text(), "2");
}

// Adds a rule whose flight has three stages of one second each, so a particle's age tells which
// stage it is in: out below 1 s, holding from 1 s to 2 s, and on to the target after that.
class ThreeStageFlightTest : public ResourceFlightsToEntityTest {
protected:
    void SetUp() override {
        ResourceFlightsToEntityTest::SetUp();
        system = std::make_shared<Systems::DrawResourceByPrefabFromPointToCenterToEntitySystem>();
        rule = MakeDrawRule(system);
        // Seven gems in loads of at most 3 become particles of 3, 3 and 1.
        rule->AddComponent<Components::ParticleResourceCapacityComponent>()->Capacity = 3;
        auto* config = rule->AddComponent<Components::CompositeDrawConfigComponent>();
        config->delay = 0.f;
        // Each stage starts at the scale the one before it ended with (1 to 2, 2 to 2, 2 to 0.5),
        // so the size does not jump between stages.
        config->startStages = {.StartScale = glm::vec3(1.f), .EndScale = glm::vec3(2.f), .Duration = 1.f};
        config->middleStages = {.StartScale = glm::vec3(2.f), .EndScale = glm::vec3(2.f), .Duration = 1.f};
        config->endStages = {.StartScale = glm::vec3(2.f), .EndScale = glm::vec3(0.5f), .Duration = 1.f};
        // Called only after all the configuration components are in place.
        rule->Init();
        world->ProcessDirtyEntities();
    }

    std::shared_ptr<Systems::DrawResourceByPrefabFromPointToCenterToEntitySystem> system;
    Core::Entity* rule = nullptr;
};

TEST_F(ThreeStageFlightTest, SevenByThreeGoesOutHoldsAtTheCentreAndLandsOnTheTarget) {
    EXPECT_EQ(rule->GetComponent<Components::CompositeDrawConfigComponent>()->totalDuration(), "Total Duration 3s");
    Draw(rule, 7);
    // 0.8 s is enough for every particle to be made, yet too short for one to finish its first
    // stage.
    Frames(8);
    ASSERT_EQ(system->Resources().size(), 3u);
    std::vector<int> loads;
    for (const auto& r : system->Resources()) {
        loads.push_back(r.Amount);
        EXPECT_FLOAT_EQ(r.TotalDuration, 3.f);
        // No main camera: the view's centre is the origin.
        EXPECT_EQ(r.AnimationStages[0].StartPosition, glm::vec3(4.f, 2.f, 6.f));
        // The first stage takes x and y from the view's centre but keeps the source's z of 6; the
        // middle stage then works at z = 0.
        EXPECT_EQ(r.AnimationStages[0].TargetPosition, glm::vec3(0.f, 0.f, 6.f));
        EXPECT_EQ(r.AnimationStages[1].StartPosition, glm::vec3(0.f));
        EXPECT_EQ(r.AnimationStages[1].TargetPosition, glm::vec3(0.f));
        EXPECT_EQ(r.AnimationStages[2].TargetPosition, glm::vec3(10.f, 0.f, 0.f));
        // Start times add up: the first two stages take 1 s each, so the last begins at 2 s.
        EXPECT_FLOAT_EQ(r.AnimationStages[2].StartTime, 2.f);
    }
    EXPECT_EQ(loads, (std::vector<int>{3, 3, 1}));
    // The lock counts particles, not gems: three are flying, so three landings are needed to
    // release it.
    EXPECT_EQ(rule->GetComponent<VisualQueueLockComponent>()->LockCount, 3);

    bool sawHold = false;
    // Ends as soon as the last particle lands; the limit of 40 frames, or 4 s, keeps a stuck
    // particle from looping for ever.
    for (int i = 0; i < 40 && !system->Resources().empty(); ++i) {
        Frame(0.1f);
        for (const auto& r : system->Resources()) {
            // The hold lasts from 1 s to 2 s. The margin of 0.05 s leaves out frames that rounding
            // could place on either side of a stage border.
            if (r.CurrentTime <= 1.05f || r.CurrentTime >= 1.95f) continue;
            sawHold = true;
            EXPECT_NEAR(glm::length(r.Resource->position()), 0.f, 1e-4f) << "held at the centre";
            EXPECT_NEAR(r.Resource->localScale().x, 2.f, 1e-4f);
        }
    }
    // Without this the checks inside the loop could pass by never having run.
    EXPECT_TRUE(sawHold);
    EXPECT_TRUE(system->Resources().empty());
    EXPECT_EQ(label->text(), "7");
    // The component itself goes with the last landing, and the queue must be empty as well, or
    // later visuals would still find an entry there.
    EXPECT_FALSE(rule->HasComponent<VisualQueueLockComponent>());
    EXPECT_EQ(queueSystem->VisualQueueGlobalHolderComponent->CurrentLockQueue.Count(), 0);
    ASSERT_FALSE(probes->empty());
    for (float p : *probes) {
        EXPECT_GE(p, 0.f);
        // The upper bound is strict: the middle stage reports values from 0 up to, but not
        // including, 1.
        EXPECT_LT(p, 1.f);
    }
    EXPECT_FALSE(Logged("no visual queue lock component"));
}

TEST_F(ThreeStageFlightTest, AResetDropsTheParticlesAndTheLock) {
    Draw(rule, 7);
    Frames(6);
    ASSERT_FALSE(system->Resources().empty());
    // The handles are copied before the reset because the list they come from is emptied by it. A
    // handle tests false once its object is destroyed, so this checks the objects and not just the
    // list.
    std::vector<engine::Handle<engine::Transform>> particles;
    for (const auto& r : system->Resources()) particles.push_back(r.Resource);
    world->Command(Commands::ResetStateCommand{});
    EXPECT_TRUE(system->Resources().empty());
    for (const auto& p : particles) EXPECT_FALSE(p) << "a particle outlived the reset";
    EXPECT_FALSE(rule->HasComponent<VisualQueueLockComponent>());
    // Four seconds outlast the three-second flight, so a particle the reset had missed would have
    // had time to land.
    Frames(40);
    EXPECT_EQ(label->text(), "");
}

TEST_F(ThreeStageFlightTest, ADeadSourceLeavesNoLock) {
    Core::Entity* gone = MakeActor("Gone", {0.f, 0.f, 0.f});
    // Taken while the entity is still alive, so that after Dispose the command carries a reference
    // to something that has gone. Draw cannot do this, because it builds the reference at the
    // moment of sending.
    const Core::AliveEntity from(gone);
    gone->Dispose();
    rule->Command(Commands::DrawGlobalResourceRewardCommand{
        .GlobalResourceRewardCommand = {
            .From = from, .To = Core::AliveEntity(target), .CounterID = gems->Id(), .DrawRule = 0, .Amount = 5}});
    Frames(3);
    EXPECT_TRUE(system->Resources().empty());
    // Checked on the rule and in the global queue, since a lock left in either place would show
    // the draw had not cleaned up.
    EXPECT_FALSE(rule->HasComponent<VisualQueueLockComponent>());
    EXPECT_EQ(queueSystem->VisualQueueGlobalHolderComponent->CurrentLockQueue.Count(), 0);
}

}  // namespace
