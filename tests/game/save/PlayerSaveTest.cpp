// The player's load and save and the loading bar: the first run, a save read
// back, broken containers, a damaged file kept aside, and the bar's
// arithmetic.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "components/base/PlayerPointsComponent.h"
#include "components/base/SoundVolumeComponent.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsStateComponent.h"
#include "core/bridge/Actor.h"
#include "game/states/LoadingScreenUISystem.h"
#include "serialization/entities/ResolversMap.h"
#include "support/GameFlowKit.h"

namespace {

using namespace GameFlowTest;
using Bytes = std::vector<std::uint8_t>;
using Core::EntityManager;
using Engine::SaveManager;

// Runs the boot's player load against real files in a test folder, and the loading bar against a
// view that remembers its last fraction. A player built in world 1 writes the save, and the logic
// entity, in another world, reads it back during Start. Damage is tried at two levels: single
// containers inside a readable save, and a file that cannot be read at all. The bar tests send a
// maximum and weights as commands to world 0, where the bar's entity lives, so MakeLoadingScreen
// has to run before them.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
// The temporary stream closes at the end of the statement, so the bytes are in the file on return.
// Existing content is replaced.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The loading screen's view: remembers the last fraction it showed.
struct ProgressView : Game::ILoadingScreenView {
    // Starts outside the 0 to 1 range, so a bar that never reported cannot pass for one showing
    // zero.
    float shown = -1.f;
    void SetProgress(float fraction) override { shown = fraction; }
};

class PlayerSaveTest : public GameFlowFixture {
protected:
    PlayerSaveTest() : GameFlowFixture(2) {}

    // The loading screen's entity, initialised before the logic entity as
    // the boot needs.
    void MakeLoadingScreen() {
        engine::GameObject* go = engine::GameObject::Create("LoadingScreen");
        view = go->AddComponent<ProgressView>();
        auto* actor = go->AddComponent<Core::Actor>();
        // The view is already on the object, so the system can find it once the entity is
        // initialised.
        actor->InitActorWithoutEntity(WorldAt(0));
        bar = std::make_shared<Systems::LoadingScreenUISystem>();
        actor->Entity->AddZemtSystem(bar);
        actor->Entity->Init();
    }
    void SetMax(float max) { EntityManager::Command(Commands::SetLoadingProgressMaxCommand{.ProgressMax = max}, 0); }
    void Add(float weight) { EntityManager::Command(Commands::AddLoadingProgressCommand{.ProgressWeight = weight}, 0); }

    // A player in world 1 with the four saveable components set.
    Core::Entity* MakeSavedPlayer() {
        Core::Entity* player = WorldAt(1)->GetEntityFromPool("Player");
        player->AddComponent<Components::PlayerPointsComponent>()->SetValue(1500);
        auto* quests = player->AddComponent<Components::QuestsStateComponent>();
        quests->ActiveStages = {{1, 2}};
        // The saved quest list is read from the active quest entities.
        Core::Entity* quest = WorldAt(1)->GetEntityFromPool("Quest");
        quest->AddComponent<Components::QuestInfoComponent>()->QuestDataInfo = {6, 7, 8, 9};
        quest->Init();
        // The quest carries its data before it is added, because the saved list is built from the
        // entity and not from a copy kept here.
        quests->AddActiveQuest(quest);
        player->AddComponent<Components::QuestsHistoryComponent>()->CompletedQuests = {{4, 5, 6, 7}};
        player->AddComponent<Components::SoundVolumeComponent>()->IsSoundOn = false;
        player->AddZemtSystem(std::make_shared<Systems::PlayerLoadSaveSystem>());
        // Init comes last, when the components and the load and save system are all in place.
        player->Init();
        return player;
    }

    ProgressView* view = nullptr;
    std::shared_ptr<Systems::LoadingScreenUISystem> bar;
};

TEST_F(PlayerSaveTest, FirstRunFindsNoSaveAndReachesInitAdsAtTheNextUpdate) {
    MakeLogic();
    Start();
    EXPECT_TRUE(Logged("No save file found"));
    EXPECT_EQ(recorder->heard[1], "Loaded");
    // Loading has finished and been announced, but the state changes only in the next frame, not
    // inside Start.
    EXPECT_EQ(State().CurrentState, States::LoadPlayerState);
    Frame();
    EXPECT_EQ(State().CurrentState, States::InitAdsSDKState);
    // Nothing was there to keep aside, and nothing was written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0);
}

TEST_F(PlayerSaveTest, SaveThenLoadRestoresTheFourSavedComponents) {
    Core::Entity* player = MakeSavedPlayer();
    EntityManager::Command(Commands::SaveCommand{}, 1);
    EXPECT_TRUE(EngineLogged("Save complete"));

    Core::EntityResolver file;
    ASSERT_TRUE(SaveManager::TryLoadFromFile(SavePath(), file));
    // Only component containers are stored: no systems, and an empty Guid for the entity as a
    // whole. Each container has an owner Guid of its own, here the old player's, and that does not
    // stop the load from applying it to a different entity below.
    EXPECT_FALSE(file.Systems.has_value());
    EXPECT_EQ(file.Guid, Core::Guid{});
    ASSERT_EQ(file.Components->size(), 4u);
    EXPECT_EQ((*file.Components)[0].EntityGuid, player->GetGUID());

    // A fresh entity of another world: the load adds what is missing.
    MakeLogic();
    Start();
    EXPECT_FALSE(Logged("No save file found"));
    EXPECT_EQ(logic->GetComponent<Components::PlayerPointsComponent>()->GetValue(), 1500);
    auto* quests = logic->GetComponent<Components::QuestsStateComponent>();
    ASSERT_NE(quests, nullptr);
    // The stage, the active quest and the completed quest have different numbers, so a value
    // restored into the wrong list would show.
    EXPECT_EQ(quests->ActiveStages, (std::unordered_set<Components::QuestStageInfo>{{1, 2}}));
    EXPECT_EQ(quests->GetQuestIndeces(), (std::vector<Components::QuestDataInfo>{{6, 7, 8, 9}}));
    EXPECT_EQ(logic->GetComponent<Components::QuestsHistoryComponent>()->CompletedQuests,
              (std::unordered_set<Components::QuestDataInfo>{{4, 5, 6, 7}}));
    EXPECT_FALSE(logic->GetComponent<Components::SoundVolumeComponent>()->IsSoundOn);
}

TEST_F(PlayerSaveTest, BrokenContainersAreLoggedAndSkipped) {
    // These components belong to no entity. They exist only to be turned into containers by the
    // resolvers map.
    Components::PlayerPointsComponent points;
    points.SetValue(42);
    Components::SoundVolumeComponent sound;
    auto* map = EntityManager::GetResolversMap();
    Core::ResolverDataContainer unknown{.Type = 0, .TypeHashCode = 12345, .Data = Bytes{0x91, 0x01}};
    // Keeps the real type hash and replaces only the data, so the type is recognised and the
    // failure comes from its content. The container above fails earlier, on a hash that matches no
    // type.
    Core::ResolverDataContainer garbled = map->GetComponentContainer(sound);
    garbled.Data = Bytes{0x91, 0xA1, 0x78};
    Core::EntityResolver save;
    // The two broken containers come first, so the restored 42 proves that loading goes on after a
    // failure.
    save.Components = {unknown, garbled, map->GetComponentContainer(points)};
    SaveManager::SaveToFile(SavePath(), save);

    MakeLogic();
    Start();
    EXPECT_TRUE(Logged("we have problem with deserialization of 12345"));
    EXPECT_TRUE(Logged("we have problem with deserialization of " + std::to_string(garbled.TypeHashCode)));
    EXPECT_EQ(logic->GetComponent<Components::PlayerPointsComponent>()->GetValue(), 42);
    // A failed container must not leave a default component behind on the entity.
    EXPECT_FALSE(logic->HasComponent<Components::SoundVolumeComponent>());
    EXPECT_EQ(State().CurrentState, States::LoadPlayerState);
    Frame();
    EXPECT_EQ(State().CurrentState, States::InitAdsSDKState);
}

TEST_F(PlayerSaveTest, ADamagedSaveIsMovedAsideBeforeTheNextSaveReplacesIt) {
    const Bytes damaged = {0x93, 0xC0, 0xFF, 0x01};
    WriteFile(SavePath(), damaged);
    Core::Entity* player = MakeSavedPlayer();
    auto* system = player->GetSystem<Systems::PlayerLoadSaveSystem>();
    // Called directly, without the boot. An unreadable file counts as no save, once it has been
    // moved out of the way.
    system->LoadPlayer();
    EXPECT_TRUE(Logged("No save file found"));

    // The log names where the file went, and the bytes are there.
    std::string aside;
    // The new name is not known in advance, so it is read from the log: whatever follows this
    // prefix is the path.
    const std::string prefix = "the damaged save " + SavePath() + " was moved to ";
    for (const auto& line : debug->lines)
        if (line.rfind(prefix, 0) == 0) aside = line.substr(prefix.size());
    ASSERT_FALSE(aside.empty());
    // Searching with rfind from position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(aside.rfind(SavePath() + ".corrupt-", 0), 0u) << aside;
    EXPECT_EQ(ReadFile(aside), damaged);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    // Kept once, under one name: not a copy by the reader and a move by the loader.
    int kept = 0;
    // Looks for the shorter ".corrupt" without the dash, so a second copy under a slightly
    // different name is counted too.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(SavePath()).parent_path()))
        kept += e.path().string().rfind(SavePath() + ".corrupt", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kept, 1);

    EntityManager::Command(Commands::SaveCommand{}, 1);
    Core::EntityResolver file;
    EXPECT_TRUE(SaveManager::TryLoadFromFile(SavePath(), file));
    // The new save must take the normal path and leave the kept bytes untouched.
    EXPECT_EQ(ReadFile(aside), damaged);
}

TEST_F(PlayerSaveTest, TheBarShowsTwoOfSixAfterTwoWeightedBootStates) {
    // Created before the logic entity, so the bar is already listening when the boot sends its
    // maximum and weights.
    MakeLoadingScreen();
    MakeLogic();
    Start();
    EXPECT_FLOAT_EQ(view->shown, 1.f / 6.f);
    Frame();
    EXPECT_FLOAT_EQ(view->shown, 2.f / 6.f);
    EXPECT_TRUE(Logged("AddLoadingProgressCommand: 1, 1, 6"));
}

// One run of the bar: the maximum, the weights added in order, and the fraction expected at the
// end. The name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct BarCase {
    const char* name;
    float max;
    std::vector<float> weights;
    float shown;
};

class LoadingBarTest : public PlayerSaveTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(LoadingBarTest, ShowsTheClampedShareOfAPositiveMaximum) {
    MakeLoadingScreen();
    // Leaves an old count behind on purpose: if 3 survived the new maximum, TwoOfSix would show
    // 5/6 instead of 2/6.
    SetMax(7.f);
    Add(3.f);
    // A new maximum starts the count again.
    SetMax(GetParam().max);
    for (float w : GetParam().weights) Add(w);
    EXPECT_FLOAT_EQ(view->shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingBarTest,
                         ::testing::Values(BarCase{"TwoOfSix", 6.f, {1.f, 1.f}, 2.f / 6.f},
                                           BarCase{"MaximumZero", 0.f, {1.f}, 0.f},
                                           BarCase{"MaximumNegative", -3.f, {1.f}, 0.f},
                                           BarCase{"PastTheMaximum", 2.f, {1.f, 1.f, 1.f}, 1.f},
                                           BarCase{"BelowZero", 6.f, {-10.f}, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSaveTest, ShowingResetsTheDisplayAndHidingDeactivatesTheView) {
    MakeLoadingScreen();
    SetMax(6.f);
    Add(3.f);
    // Passed straight to the system instead of through the world, so only this bar reacts.
    bar->CommandReact(Commands::HideUICommand{});
    EXPECT_FALSE(view->gameObject()->activeSelf());
    bar->CommandReact(Commands::ShowUICommand{});
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // Showing puts 0 on the view without touching the count of 3.
    EXPECT_FLOAT_EQ(view->shown, 0.f);
    // The count itself was kept.
    Add(0.f);
    // A weight of zero changes nothing but makes the bar report again: 3 / 6 = 0.5.
    EXPECT_FLOAT_EQ(view->shown, 0.5f);
}

}  // namespace
