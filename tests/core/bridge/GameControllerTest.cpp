// The controller's start-up order, its late start, quit, and a boot of the
// bundled content.
#include "support/BridgeTestKit.h"

#include "DunroFramework/boot/GameContentTypes.h"

#include "commands/records/ComponentReactCommands.h"
#include "components/base/RadiusComponent.h"
#include "engine/app/Application.h"
#include "engine/app/SceneLoading.h"

namespace BridgeTest {
namespace {

using Core::Entity;
using Core::EntityManager;
using Core::GameController;

constexpr float kStep = 1.f / 60.f;

class GameControllerTest : public BridgeFixture {
protected:
    GameController* Boot() {
        // The execution order is configured before the controller's components exist, as in the
        // boot of the bundled content below.
        Core::BaseGameController::ConfigureExecutionOrder();
        engine::GameObject* go = engine::GameObject::Create("Controller");
        // Adding the controller to an active object would start it before its containers are
        // assigned. The object is switched on only when all the fields are filled.
        go->SetActive(false);
        auto* controller = go->AddComponent<GameController>();
        go->AddComponent<Core::LateStartProvider>();
        // Each container gets a distinct probe value, to tell which one filled an entity, and one
        // trace system, whose initialisation leaves an entry in InitTrace.
        auto traced = [this](const char* name, int value) {
            return Container(name, {Asset<ProbeBluePrint>(value)}, {Asset<TraceSystemBluePrint>()});
        };
        controller->playerContainer = traced("PlayerC", 1);
        controller->gameLogicContainer = traced("GameLogicC", 2);
        controller->uiManagerContainer = traced("UiManagerC", 3);
        controller->sceneManagerContainer = nullptr;  // a missing container is skipped
        controller->inputManagerContainer = traced("InputManagerC", 5);
        controller->additionalGlobalEntities = {traced("Extra", 6)};
        go->SetActive(true);
        return controller;
    }
};

TEST_F(GameControllerTest, StartUpFollowsTheControllerOrder) {
    GameController* controller = Boot();
    ASSERT_TRUE(EntityManager::IsAlive());
    // Activation has created the global entities but not yet filled them, so the pointer is valid
    // while the entity is still uninitialised.
    EXPECT_FALSE(controller->Player()->IsInited());  // named at creation, filled on the first frame
    engine->RunFrame(kStep);

    // Systems are initialised with their entity: Player first, InputManager
    // last; the Player's GUID changes after its initialisation.
    ASSERT_EQ(InitTrace().size(), 5u);
    // SceneManager is absent because it has no container and so no trace system. GameLogic comes
    // after UiManager here, although it is filled earlier, so filling and initialising follow
    // different orders.
    const std::string order[] = {"Player", "UiManager", "GameLogic", "InputManager", "Extra"};
    // Only the start of each entry is compared, since more text follows the entity's name.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(InitTrace()[i].substr(0, order[i].size()), order[i]) << i;
    // The entry was written during initialisation. Not finding the present GUID in it shows that
    // the Player was given another one afterwards.
    EXPECT_EQ(InitTrace()[0].find(controller->Player()->GetGUID().ToString()), std::string::npos);

    EXPECT_EQ(controller->Player()->GetComponent<ProbeComponent>()->Value, 1);
    EXPECT_TRUE(controller->SceneManager()->IsInited());
    // A missing container does not stop the entity from being initialised; it just stays empty,
    // without even an ActorContainerID.
    EXPECT_EQ(controller->SceneManager()->GetComponents().Count(), 0);
    ASSERT_EQ(controller->AdditionalEntities().size(), 1u);
    EXPECT_EQ(controller->AdditionalEntities()[0]->GetID(), "Extra");

    const char* lines[] = {"global entities named: GameLogic, Player, UiManager, SceneManager, InputManager",
                           "Player filled from container PlayerC",
                           "GameLogic filled from container GameLogicC",
                           "SceneManager has no container",
                           "Player initialised",
                           "UiManager initialised",
                           "SceneManager initialised",
                           "GameLogic initialised",
                           "Player got its GUID",
                           "InputManager initialised",
                           "world 0 global start",
                           "world 0 late start"};
    int at = 0;
    for (const char* line : lines) {
        // Each search begins at the previous hit, which turns a list of lines into a check of
        // their order. Other log lines may stand in between. After a miss the position stays put,
        // so one absent line does not spoil the checks that follow.
        const int found = LogIndex(line, at);
        EXPECT_GE(found, at) << line;
        if (found >= 0) at = found;
    }

    for (int i = 0; i < 5; ++i) engine->RunFrame(kStep);
    // The position is that of the late start line by now, so any further global start during the
    // extra frames would be found.
    EXPECT_EQ(LogIndex("global start", at + 1), -1);  // started once
}

// Hears the quit announcement and notes whether the entity was initialised yet.
struct QuitListener
    : Core::IReactGlobalCommand<::Commands::AddComponentReactGlobalCommand<Core::OnApplicationQuitTagComponent>> {
    int heard = 0;
    // Starts as true, so the false expected later can only have been written by a command that was
    // really received.
    bool ownerInitedWhenHeard = true;
    Core::Entity* owner = nullptr;
    Core::Entity* GetOwner() const override { return owner; }
    void SetOwner(Core::Entity* e) override { owner = e; }
    void CommandGlobalReact(
        const ::Commands::AddComponentReactGlobalCommand<Core::OnApplicationQuitTagComponent>& command) override {
        ++heard;
        ownerInitedWhenHeard = command.Value->GetOwner()->IsInited();
    }
};

TEST_F(GameControllerTest, QuitMakesOneOnQuitEntityAndDisablingDisposesTheManager) {
    GameController* controller = Boot();
    engine->RunFrame(kStep);
    QuitListener listener;
    // The listener needs an owner entity, which is set before it is registered with the manager.
    listener.owner = EntityManager::Default()->GetEntityFromPool("Listener");
    EntityManager::Default()->AddGlobalReactCommand(&listener);
    engine::Application::Quit();
    // The quit is only requested above; the announcement is looked for after the next frame.
    engine->RunFrame(kStep);
    EXPECT_EQ(EntityManager::Default()->GetEntitiesByComponent<Core::OnApplicationQuitTagComponent>().size(), 1u);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(listener.ownerInitedWhenHeard);  // announced before the entity's init
    // The listener is a local object, so it is taken off the manager before it goes out of scope,
    // and before the manager is disposed below.
    EntityManager::Default()->RemoveGlobalReactCommand(&listener);
    controller->SetEnabled(false);
    EXPECT_FALSE(EntityManager::IsAlive());
}

TEST_F(GameControllerTest, BundledContentBoots) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    // The game's types are registered before the content is loaded, and the loaded assets are
    // registered with the engine before the scene is built.
    DunroFramework::RegisterGameContentTypes();
    Engine::ContentStore content;
    ASSERT_NO_THROW(content.Load());
    content.RegisterAssets(engine->assets());
    EXPECT_EQ(engine->assets().Locations<engine::SceneAsset>("Main").size(), 1u);  // loadable by key too
    Core::BaseGameController::ConfigureExecutionOrder();
    const auto roots = content.BuildScene("Main", engine->scene());
    for (int i = 0; i < 30; ++i) engine->RunFrame(kStep);

    ASSERT_TRUE(EntityManager::IsAlive());
    engine::GameObject* hero = engine->scene().Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* actor = hero->GetComponent<Core::Actor>();
    // This has to stop the test on failure, because the lines below go through the actor's entity.
    ASSERT_TRUE(actor->IsInited());
    // The hero's own radius wins over the one of the container it references.
    EXPECT_FLOAT_EQ(actor->Entity->GetComponent<Components::RadiusComponent>()->Radius, 0.75f);
    // A GUID generated at start would differ from run to run, so this fixed one shows that the
    // hero keeps a configured identity.
    EXPECT_EQ(actor->Entity->GetGUID().ToString(), "3f2b8c1e-5d4a-4e6b-9a7c-1b2d3e4f5a6b");
    EXPECT_TRUE(engine->scene().Find("Bot")->GetComponent<Core::Actor>()->IsInited());
    EXPECT_GE(LogIndex("game started"), 0);
    EXPECT_GE(LogIndex("world 0 late start"), 0);
    // Leaving off the first letter catches both "Error" and "error".
    for (const auto& line : log) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
}  // namespace BridgeTest
