// Quests: checks start what is ready, completions fold the history, forced
// starts and completions, rewards, and the save and restore of active quests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZEMTGenerated/Resolvers/QuestsStateComponentResolver.h"
#include "commands/CommandBus.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/QuestCommands.h"
#include "commands/records/RewardCommands.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsProgressSystem.h"
#include "components/quests/QuestsStateComponent.h"
#include "components/quests/QuestsSystem.h"
#include "core/blueprints/BluePrint.h"
#include "core/bridge/EntityContainer.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "strategies/predicates/QuestForceCompleteAndRewardSystem.h"

namespace QuestsTest {
namespace {

using namespace ZEMTFramework;
using namespace Components;
using Core::Entity;

// Pays by counting: one per ExecuteReward heard.
struct RewardProbe : Core::BaseSystem, Core::IReactCommand<Commands::ExecuteReward> {
    // The counter belongs to the fixture; the probe just points at it, so several reward entities
    // add to one total.
    explicit RewardProbe(int* paid) : paid(paid) {}
    void InitSystem() override {}
    void CommandReact(const Commands::ExecuteReward&) override { ++*paid; }
    int* paid;
};

// Init gives the reward entity a probe and registers it as a local listener for ExecuteReward, so
// a payment sent to that entity raises the counter.
struct RewardContainer : Engine::EntityContainer {
    // Must be set before an entity is built from this container, as the probe increments through
    // it without a null check. SetUp does so.
    int* paid = nullptr;
    void Init(Entity* entity, bool pure) override {
        Engine::EntityContainer::Init(entity, pure);
        auto probe = std::make_shared<RewardProbe>(paid);
        entity->AddZemtSystem(probe);
        // Listeners are registered per world, hence the index. The list receives a raw pointer,
        // while the entity is given the shared one.
        Core::LocalCommandListener<Commands::ExecuteReward>::AddListener(entity->GetWorld()->GetIndex(), probe.get());
    }
};

// The entity of one quest: its info, tags, rewards and completion system.
struct QuestContainer : Engine::EntityContainer {
    // Copied into the entity's QuestInfoComponent. It has to equal the place in the holder, since
    // that is how the tests find an active quest again.
    QuestDataInfo info;
    // Adds the tag of quests that are left out of a save.
    bool runTime = false;
    // May stay null, in which case the quest has an empty list of rewards.
    RewardContainer* reward = nullptr;
    void Init(Entity* entity, bool pure) override {
        Engine::EntityContainer::Init(entity, pure);
        entity->AddComponent<QuestInfoComponent>()->QuestDataInfo = info;
        entity->AddComponent<QuestTagComponent>();
        if (runTime) entity->AddComponent<RunTimeQuestTagComponent>();
        auto* rewards = entity->AddComponent<RewardsLocalHolderComponent>();
        if (reward) rewards->Rewards.push_back(reward);
        // This system answers the force-complete command on the quest's own entity.
        entity->AddZemtSystem(std::make_shared<QuestForceCompleteAndRewardSystem>());
    }
};

// The holder has one stage with one group, both at index 0. A test adds quests to that group,
// creates a manager, sends commands through the world and runs frames before looking at the state
// and the history, because containers load and quests finish over several frames.
class QuestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine comes before the entity manager, and TearDown removes them the other way
        // round, so the world never outlives the engine.
        engine = std::make_unique<engine::Engine>();
        Core::EntityManager::RecreateInstance();
        world = Core::EntityManager::Default();
        reward.SetName("Coins");
        // Every quest container made by AddQuest shares this reward, so paid counts the payments
        // of the whole test.
        reward.paid = &paid;
        holder = std::make_shared<QuestsHolderBluePrint>();
        auto stage = std::make_shared<QuestStage>();
        stage->QuestStageInfo = {0, 0};
        auto group = std::make_shared<QuestGroup>();
        group->GroupQuestInfo = {0, 0, 0};
        stage->QuestsGroups.push_back(group);
        holder->QuestStages.push_back(stage);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        Core::EntityManager::DestroyOwnedInstance();
        engine.reset();
    }
    // Returns the group inside the shared holder, so a quest added through it is seen by the
    // managers that use this holder.
    QuestGroup& Group() { return *holder->QuestStages[0]->QuestsGroups[0]; }
    // A quest of the one group, built from the container named `name`.
    std::shared_ptr<QuestData> AddQuest(const std::string& name, bool manual = false, bool runTime = false) {
        auto data = std::make_shared<QuestData>();
        // All quests share holder 0, stage 0 and group 0; the container index taken from the name
        // is what tells them apart, so names must differ within a test.
        data->QuestDataInfo = {0, 0, 0, Core::IndexGenerator::GetIndexForType(name)};
        data->QuestContainer = Engine::Helpers::EntityContainerReference(name);
        data->IsManualyStarted = manual;
        Group().QuestDatas.push_back(data);
        // The factory below can run after this call has returned, so it captures copies of the
        // name and the place. It also captures this, for the address of the reward.
        const QuestDataInfo info = data->QuestDataInfo;
        engine->assets().AddAsset<Engine::EntityContainer>(name, [this, name, info, runTime] {
            auto container = std::make_unique<QuestContainer>();
            container->SetName(name);
            container->OnEnable();
            // Init reads these fields when the entity is built, so they are filled before the
            // container is handed over.
            container->info = info;
            container->runTime = runTime;
            container->reward = &reward;
            return std::unique_ptr<Engine::EntityContainer>(std::move(container));
        });
        return data;
    }
    // The holder and the system are in place before Init. The tests then read the quest state and
    // history from this entity without adding them themselves.
    Entity* Manager() {
        Entity* manager = world->GetEntityFromPool("QuestManager");
        manager->AddComponent<QuestsHolderComponent>()->QuestsHolderBluePrint = holder;
        manager->AddZemtSystem(std::make_shared<QuestsSystem>());
        return manager->Init();
    }
    // Five frames of 0.02 seconds by default, a tenth of a second of game time, to let loads and
    // queued work settle.
    void Frames(int n = 5) { engine->RunFrames(n, 0.02f); }
    // Dereferences without a check, so the entity must already have the component; the same goes
    // for History.
    QuestsStateComponent& State(Entity* e) { return *e->GetComponent<QuestsStateComponent>(); }
    QuestsHistoryComponent& History(Entity* e) { return *e->GetComponent<QuestsHistoryComponent>(); }
    // Runs frames after the command, so on return the completion has reached the history.
    void Complete(const QuestDataInfo& info) {
        world->Command(Commands::ForceCompleteQuestCommand{.QuestDataInfo = info});
        Frames();
    }

    std::unique_ptr<engine::Engine> engine;
    Core::World* world = nullptr;
    std::shared_ptr<QuestsHolderBluePrint> holder;
    // Quest containers keep the address of this member, so it has to live as long as they can be
    // used.
    RewardContainer reward;
    int paid = 0;
    std::vector<std::string> log;
};

TEST_F(QuestsTest, TwoQuestsFoldIntoTheirGroupAndTheGroupIntoItsStage) {
    auto a = AddQuest("QuestA");
    auto b = AddQuest("QuestB");
    Entity* manager = Manager();
    world->Command(Commands::CheckQuestsGlobalCommand{});
    // A second check while the containers load must not start them again.
    world->Command(Commands::CheckQuestsGlobalCommand{});
    Frames();
    // Two and not four: the second check found the quests already on their way.
    ASSERT_EQ(State(manager).ActiveQuests.size(), 2u);
    EXPECT_TRUE(State(manager).ActiveStages.count({0, 0}));
    EXPECT_TRUE(State(manager).ActiveGroups.count({0, 0, 0}));

    Complete(a->QuestDataInfo);
    // With QuestB still open the group is not finished, so the history holds QuestA as a single
    // quest.
    EXPECT_EQ(History(manager).CompletedQuests.size(), 1u);
    EXPECT_TRUE(History(manager).IsCompletedQuest(a->QuestDataInfo));
    EXPECT_FALSE(History(manager).IsCompletedQuest(b->QuestDataInfo));
    EXPECT_EQ(State(manager).ActiveQuests.size(), 1u);

    Complete(b->QuestDataInfo);
    // QuestB ends the group, and the group is the only one of its stage. The quest and group
    // records are therefore replaced by one stage record, {0, 0}.
    EXPECT_TRUE(History(manager).CompletedQuests.empty());
    EXPECT_TRUE(History(manager).CompletedGroups.empty());
    // The whole set is compared, so an extra stage record would fail as well.
    EXPECT_EQ(History(manager).CompletedStages, (std::unordered_set<QuestStageInfo>{{0, 0}}));
    EXPECT_TRUE(State(manager).ActiveStages.empty());
    EXPECT_TRUE(State(manager).ActiveGroups.empty());
    EXPECT_TRUE(History(manager).IsCompletedQuest(a->QuestDataInfo));  // through the stage record
    // One payment for each of the two quests; the folding of group and stage pays nothing more.
    EXPECT_EQ(paid, 2);
}

TEST_F(QuestsTest, AManualQuestStartsOnlyWhenForcedAndMarksItsStageAndGroup) {
    auto manual = AddQuest("Manual", true);
    Entity* manager = Manager();
    world->Command(Commands::CheckQuestsGlobalCommand{});
    Frames();
    // The check passes over the manual quest even though nothing else holds it back.
    EXPECT_TRUE(State(manager).ActiveQuests.empty());
    // Wipes any marks the check may have left, so that the ones found at the end must come from
    // the forced start.
    State(manager).ActiveStages.clear();
    State(manager).ActiveGroups.clear();

    world->Command(Commands::ForceStartQuestCommand{.QuestDataInfo = manual->QuestDataInfo});
    // Sent twice before any frame runs; the second must not start a second entity while the first
    // is loading.
    world->Command(Commands::ForceStartQuestCommand{.QuestDataInfo = manual->QuestDataInfo});
    Frames();
    EXPECT_EQ(State(manager).ActiveQuests.size(), 1u);
    EXPECT_TRUE(State(manager).IsActiveQuest(manual->QuestDataInfo));
    EXPECT_TRUE(State(manager).ActiveStages.count({0, 0}));
    EXPECT_TRUE(State(manager).ActiveGroups.count({0, 0, 0}));
}

TEST_F(QuestsTest, ACompletedQuestPaysItsRewardOnce) {
    auto a = AddQuest("QuestA");
    Entity* manager = Manager();
    world->Command(Commands::CheckQuestsGlobalCommand{});
    Frames();
    Entity* quest = nullptr;
    // This overload also hands out the quest's entity, which is needed to send it commands
    // directly.
    ASSERT_TRUE(State(manager).IsActiveQuest(a->QuestDataInfo, quest));
    // Asked twice in one frame, straight at the quest and through the manager.
    quest->Command(Commands::ForceCompleteQuestCommand{.QuestDataInfo = a->QuestDataInfo});
    quest->Command(Commands::ForceCompleteQuestCommand{.QuestDataInfo = a->QuestDataInfo});
    world->Command(Commands::ForceCompleteQuestCommand{.QuestDataInfo = a->QuestDataInfo});
    Frames();
    // Three requests reached the quest before a frame ran, and one payment came of them.
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(History(manager).IsCompletedQuest(a->QuestDataInfo));
    // A completed quest is not started again by a check.
    world->Command(Commands::CheckQuestsGlobalCommand{});
    Frames();
    EXPECT_TRUE(State(manager).ActiveQuests.empty());
}

TEST_F(QuestsTest, SavingAndLoadingRestoresActiveQuestsWithoutDuplicatesAndDropsRunTimeOnes) {
    auto kept = AddQuest("Kept");
    // The third argument tags the quest as a run-time one, which is active like the other but must
    // not be saved.
    auto runTime = AddQuest("RunTime", false, true);
    Entity* manager = Manager();
    world->Command(Commands::CheckQuestsGlobalCommand{});
    Frames();
    ASSERT_EQ(State(manager).ActiveQuests.size(), 2u);

    // In reads the state into the resolver and Out writes it back. Of the two active quests one is
    // tagged, so a single index is left.
    Core::QuestsStateComponentResolver saved = Core::QuestsStateComponentResolver{}.In(State(manager));
    ASSERT_EQ(saved.QuestIndeces.size(), 1u);
    EXPECT_EQ(saved.QuestIndeces[0], kept->QuestDataInfo);

    // Loaded over the running state, and a check racing the restore.
    saved.Out(State(manager));
    world->Command(Commands::CheckQuestsGlobalCommand{});
    Frames(10);
    int keptCount = 0;
    // Counts by place and not by the size of the list, since the run-time quest may be active too.
    // IsAlive comes first because a reference to a dead entity must not be followed.
    for (const auto& quest : State(manager).ActiveQuests)
        if (quest.IsAlive() && quest.Entity->GetComponent<QuestInfoComponent>()->QuestDataInfo == kept->QuestDataInfo)
            ++keptCount;
    EXPECT_EQ(keptCount, 1);

    // On a new player without the check: only the saved quest comes back.
    Entity* fresh = world->GetEntityFromPool("Fresh");
    fresh->AddComponent<QuestsHolderComponent>()->QuestsHolderBluePrint = holder;
    fresh->AddComponent<QuestsStateComponent>();
    fresh->Init();
    saved.Out(State(fresh));
    Frames(10);
    EXPECT_EQ(State(fresh).ActiveQuests.size(), 1u);
    EXPECT_TRUE(State(fresh).IsActiveQuest(kept->QuestDataInfo));
    EXPECT_FALSE(State(fresh).IsActiveQuest(runTime->QuestDataInfo));
}

TEST_F(QuestsTest, ASaveWhileTheLoadedQuestsAreStillRestoringKeepsThem) {
    auto kept = AddQuest("Kept");
    Entity* fresh = world->GetEntityFromPool("Fresh");
    fresh->AddComponent<QuestsHolderComponent>()->QuestsHolderBluePrint = holder;
    fresh->AddComponent<QuestsStateComponent>();
    fresh->Init();
    Core::QuestsStateComponentResolver saved;
    // Written by hand, as if read from a save, so no quest entity exists on this player yet.
    saved.QuestIndeces = {kept->QuestDataInfo};
    saved.Out(State(fresh));
    // Saved again before the restore ran: the quest has no entity yet.
    const auto early = Core::QuestsStateComponentResolver{}.In(State(fresh));
    EXPECT_EQ(early.QuestIndeces, saved.QuestIndeces);
    Frames(10);
    EXPECT_TRUE(State(fresh).IsActiveQuest(kept->QuestDataInfo));
    // After the restore the list is the same again, so the quest is not counted both as waiting
    // and as active.
    EXPECT_EQ(Core::QuestsStateComponentResolver{}.In(State(fresh)).QuestIndeces, saved.QuestIndeces);
}

TEST_F(QuestsTest, ASavedQuestOutsideTheHolderIsLoggedAndTheOthersRestored) {
    auto kept = AddQuest("Kept");
    Entity* manager = Manager();
    Core::QuestsStateComponentResolver saved;
    // Each of the first three misses at another level: there is no stage 3, no group 7, and no
    // container 13 in the group that does exist. The good one stands last, so a restore that gave
    // up at the first miss would not reach it.
    saved.QuestIndeces = {{0, 3, 0, 11}, {0, 0, 7, 12}, {0, 0, 0, 13}, kept->QuestDataInfo};
    saved.Out(State(manager));
    Frames(10);
    EXPECT_EQ(State(manager).ActiveQuests.size(), 1u);
    int missing = 0;
    // Searching from position 0 and asking for 0 tests whether the line starts with the text; the
    // index that follows differs from line to line.
    for (const auto& line : log)
        if (line.rfind("we dont have quest container for index ", 0) == 0) ++missing;
    EXPECT_EQ(missing, 3);
}

TEST_F(QuestsTest, RequiredQuestsAndIdentityRecords) {
    Entity* manager = Manager();
    std::vector<RequiredQuest> none;
    // A null list means not ready, while an empty list means nothing is required and so ready.
    EXPECT_FALSE(RequiredQuestHelper::IsQuestsReady(nullptr, manager));
    EXPECT_TRUE(RequiredQuestHelper::IsQuestsReady(&none, manager));
    // Holder 1, stage 2, group 3, container 4, which lies outside the fixture's holder; the answer
    // comes from the history alone.
    std::vector<RequiredQuest> one{{QuestDataInfo{1, 2, 3, 4}, 4}};
    EXPECT_FALSE(RequiredQuestHelper::IsQuestsReady(&one, manager));
    // A group record runs group, stage, holder, so {3, 2, 1} covers the required place {1, 2, 3,
    // 4}.
    History(manager).CompletedGroups.insert({3, 2, 1});  // folded into its group
    EXPECT_TRUE(RequiredQuestHelper::IsQuestsReady(&one, manager));

    // Compared to the letter, punctuation and spacing included, because the log messages are built
    // from the same text.
    EXPECT_EQ(ToString(QuestDataInfo{1, 2, 3, 4}),
              "QuestsHolderIndex: 1, QuestStageIndex: 2, QuestGroupIndex 3, QuestContainerIndex4");
    // The container index plays no part in this comparison, so 99 still matches.
    EXPECT_TRUE(SameGroup(QuestGroupInfo{3, 2, 1}, QuestDataInfo{1, 2, 3, 99}));
    // Likewise the group index 5 is ignored when stages are compared.
    EXPECT_TRUE(SameStage(QuestStageInfo{2, 1}, QuestGroupInfo{5, 2, 1}));
    // A container that is not in the group gives null and not an exception.
    EXPECT_EQ(Group().GetDataByContainerIndex(12345), nullptr);
    QuestData* data = nullptr;
    // The holder has just stage 0. A failed lookup returns false and logs the place asked for.
    EXPECT_FALSE(holder->TryGetQuestData({0, 9, 0, 1}, data));
    EXPECT_EQ(log.back(),
              "we dont have questData for QuestsHolderIndex: 0, QuestStageIndex: 9, QuestGroupIndex 0, "
              "QuestContainerIndex1");
}

// Counts the saves asked for.
struct SaveProbe : Core::BaseSystem, Core::IReactGlobalCommand<Commands::SaveCommand> {
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::SaveCommand&) override { ++saves; }
    // The test reads this directly, so it keeps its own pointer to the probe after giving it to
    // the entity.
    int saves = 0;
};

TEST_F(QuestsTest, AChangeOfGameStateCompletesTheReadyQuestsAndAChangedHistoryIsSavedOnceThePlayerIsLoaded) {
    // Takes a copy of the place, so the returned pointer need not be kept; the group still holds
    // the quest.
    const QuestDataInfo first = AddQuest("FirstQuest")->QuestDataInfo;
    AddQuest("SecondQuest");
    auto probe = std::make_shared<SaveProbe>();
    Entity* listener = world->GetEntityFromPool("SaveProbe");
    listener->AddZemtSystem(probe);
    // The world is given a raw pointer, which is why the probe is removed again at the end of the
    // test.
    world->AddGlobalReactCommand<Commands::SaveCommand>(probe.get());
    listener->Init();
    // Built by hand instead of through Manager(), because the progress system has to be added
    // before Init.
    Entity* manager = world->GetEntityFromPool("QuestManager");
    manager->AddComponent<QuestsHolderComponent>()->QuestsHolderBluePrint = holder;
    manager->AddZemtSystem(std::make_shared<QuestsSystem>());
    manager->AddZemtSystem(std::make_shared<QuestsProgressSystem>());
    manager->Init();

    // The first change of state finds nothing active and starts both quests.
    world->Command(Commands::TransitionGameStateCommand{.From = 0, .To = 1});
    Frames();
    // Both quests were started by the change of state; no check was sent.
    ASSERT_EQ(State(manager).ActiveQuests.size(), 2u);
    // Before the player's save is read a save would overwrite it.
    world->Command(Commands::ForceCompleteQuestCommand{.QuestDataInfo = first});
    Frames();
    EXPECT_TRUE(History(manager).CompletedQuests.count(first));
    // The history has changed, but the player has not been reported as loaded, so no save is asked
    // for.
    EXPECT_EQ(probe->saves, 0);

    // From here on a changed history may be saved. It is sent before the next transition so that
    // the completion below counts.
    world->Command(Commands::PlayerWasLoadedCommand{});
    // Every active quest is asked; their predicates (none) are ready.
    world->Command(Commands::TransitionGameStateCommand{.From = 1, .To = 2});
    Frames();
    EXPECT_TRUE(State(manager).ActiveQuests.empty());
    // SecondQuest was the last one open, so completing it finishes the group and the stage.
    EXPECT_TRUE(History(manager).CompletedStages.count({0, 0}));
    // The quest, the group and the stage all changed the history, yet one save covers them.
    EXPECT_EQ(probe->saves, 1);
    // A check that changes nothing saves nothing.
    world->Command(Commands::CheckQuestsGlobalCommand{});
    world->Command(Commands::TransitionGameStateCommand{.From = 2, .To = 3});
    Frames();
    // Nothing was active and nothing could start, so the history stayed as it was and the count
    // does not move.
    EXPECT_EQ(probe->saves, 1);
    // Must happen while the probe is alive: it is a local of this test, whereas the world lasts
    // until TearDown.
    world->RemoveGlobalReactCommand<Commands::SaveCommand>(probe.get());
}

}  // namespace
}  // namespace QuestsTest
