// Camera holders, window groups, the close button and the additional canvas
// actor on a running engine with a fresh entity manager.
#include <gtest/gtest.h>

#include <memory>

#include "commands/bus/LocalCommandListener.h"
#include "commands/records/UICommands.h"
#include "components/presentation/AdditionalCanvasActor.h"
#include "components/presentation/CameraComponents.h"
#include "components/presentation/CloseButtonMonoComponent.h"
#include "components/presentation/UIWindowComponents.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "core/types/StaticRegistries.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"

namespace PresentationTest {
namespace {

using namespace ZEMTFramework;
using Components::AdditionalCanvasActor;
using Components::AdditionalCanvasTagComponent;
using Components::CameraTagComponent;
using Components::CloseButtonMonoComponent;
using Components::MainCameraComponent;
using Components::UIGroupTagComponent;

// Counts hide commands and keeps the last view type. That starts at -1, so a received 0 can be
// told from nothing received.
struct HideCounter : Core::BaseSystem, Core::IReactCommand<Commands::HideUICommand> {
    int heard = 0;
    int lastViewType = -1;
    void InitSystem() override {}
    void CommandReact(const Commands::HideUICommand& c) override {
        ++heard;
        lastViewType = c.UIViewType;
    }
};

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registries are static and outlive a test, so they are reset before and after each
        // one. The default world is fetched only after the manager was made anew.
        Core::StaticRegistries::ResetAll();
        Core::EntityManager::RecreateInstance();
        world = Core::EntityManager::Default();
    }
    void TearDown() override {
        // The scene goes first, because its actors are bound to entities of the world that the
        // next call destroys.
        engine.scene().Clear();
        Core::EntityManager::DestroyOwnedInstance();
        Core::StaticRegistries::ResetAll();
    }
    // An actor bound to an entity of the default world, not initialised.
    Core::Actor* BoundActor(engine::GameObject* go) {
        // The entity exists after this but is not initialised, so a test can add components and
        // systems before it calls Entity->Init itself.
        auto* actor = go->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(world);
        return actor;
    }

    engine::Engine engine;
    Core::World* world = nullptr;
};

TEST_F(PresentationTest, CameraHoldersTakeTheFirstCameraBelowTheirActor) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    engine::GameObject* lens = engine::GameObject::Create("Lens", rig->transform());
    auto* camera = lens->AddComponent<engine::Camera>();
    lens->SetActive(false);  // inactive cameras count
    Core::Actor* actor = BoundActor(rig);
    // Both holders are added before Init, which is when they look for the camera.
    auto* tag = actor->Entity->AddComponent<CameraTagComponent>();
    auto* main = actor->Entity->AddComponent<MainCameraComponent>();
    actor->Entity->Init();
    EXPECT_EQ(tag->GetActor(), actor);
    EXPECT_EQ(tag->Camera(), camera);
    EXPECT_EQ(main->Camera(), camera);

    // Without a camera anywhere below, the holder keeps none.
    Core::Actor* bare = BoundActor(engine::GameObject::Create("Bare"));
    auto* none = bare->Entity->AddComponent<CameraTagComponent>();
    bare->Entity->Init();
    EXPECT_EQ(none->Camera(), nullptr);
    // A destroyed camera reads as missing.
    engine::Object::Destroy(lens);
    // No frame runs between the destruction and this read, so the holder must notice a destroyed
    // camera at once instead of returning its old pointer.
    EXPECT_EQ(tag->Camera(), nullptr);
}

TEST(UIGroupTagComponentTest, AnswersForTheIdsOfItsGroups) {
    UIGroupTagComponent empty;
    // Without groups no id matches, not even 0.
    EXPECT_FALSE(empty.IsHaveGroupIndex(0));
    EXPECT_FALSE(empty.IsHaveGroupIndex(Engine::UIGroupIdentifier("Hud").Id()));
    UIGroupTagComponent tag;
    // The null in the middle must be passed over without ending the search: Shop comes after it
    // and is still found.
    tag.SetGroups({std::make_shared<Engine::UIGroupIdentifier>("Hud"), nullptr,
                   std::make_shared<Engine::UIGroupIdentifier>("Shop")});
    EXPECT_TRUE(tag.IsHaveGroupIndex(Engine::UIGroupIdentifier("Shop").Id()));
    EXPECT_FALSE(tag.IsHaveGroupIndex(Engine::UIGroupIdentifier("Menu").Id()));
}

TEST_F(PresentationTest, EachClickOnTheCloseButtonAsksTheWindowToHide) {
    // A fixed resolution keeps the layout, and with it the place of each click, the same on each
    // run.
    engine::Screen::SetResolution(800, 600);
    engine::RectTransform* canvas = engine::RectTransform::Create("Root");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* window = engine::RectTransform::Create("Window", canvas);
    window->SetSizeDelta({400.f, 300.f});
    Core::Actor* actor = BoundActor(window->gameObject());
    auto counter = std::make_shared<HideCounter>();
    actor->Entity->AddZemtSystem(counter);
    // Adding the system to the entity is not enough: the command reaches it through this listener,
    // registered under the index of the world. The listener gets a raw pointer, so the shared
    // pointer above has to stay alive.
    Core::LocalCommandListener<Commands::HideUICommand>::AddListener(world->GetIndex(), counter.get());
    actor->Entity->Init();

    engine::RectTransform* close = engine::RectTransform::Create("Close", window);
    close->SetSizeDelta({60.f, 60.f});
    close->gameObject()->AddComponent<engine::Image>();
    close->gameObject()->AddComponent<engine::Button>();
    // Comes after the Button on the same object, which it finds as soon as it is added.
    auto* closer = close->gameObject()->AddComponent<CloseButtonMonoComponent>();
    EXPECT_NE(closer->GetButton(), nullptr);

    // Without its actor the click tells no one.
    EXPECT_TRUE(engine::UITest::Click("Root/Window/Close"));
    // The click did land, as the true above shows, but without an actor there is no entity to send
    // the command to.
    EXPECT_EQ(counter->heard, 0);
    closer->SetActor(actor);
    EXPECT_TRUE(engine::UITest::Click("Root/Window/Close"));
    EXPECT_TRUE(engine::UITest::Click("Root/Window/Close"));
    EXPECT_EQ(counter->heard, 2);
    EXPECT_EQ(counter->lastViewType, 0);

    // Gone with its behaviour: the button's listener is removed.
    engine::Object::Destroy(closer);
    // Only the behaviour is destroyed, and the button stays. The frame lets the destruction finish
    // before the listeners are counted.
    engine.RunFrame(0.02f);
    EXPECT_EQ(close->GetComponent<engine::Button>()->onClick.GetListenerCount(), 0u);
}

TEST_F(PresentationTest, AdditionalCanvasActorTagsItsEntityOnItsFirstFrame) {
    engine::GameObject* go = engine::GameObject::Create("PopupCanvas");
    auto* actor = go->AddComponent<AdditionalCanvasActor>();
    // Set before the first frame, since the tag gets its identifier from the actor when that frame
    // runs.
    actor->AdditionalCanvasIdentifier = std::make_shared<Engine::AdditionalCanvasIdentifier>("Popups");
    // Adding the component does not make an entity yet; that waits for the first frame.
    EXPECT_EQ(actor->Entity, nullptr);
    engine.RunFrame(0.02f);

    ASSERT_TRUE(actor->IsInited());
    Core::Entity* entity = actor->Entity;
    EXPECT_EQ(entity->GetWorld(), world);
    AdditionalCanvasTagComponent* tag = nullptr;
    ASSERT_TRUE(entity->TryGetComponent(tag));
    // Compared by id, since the identifier built here is another object with the same name.
    EXPECT_EQ(tag->AdditionalCanvasIdentifier->Id(), Engine::AdditionalCanvasIdentifier("Popups").Id());
    Core::EngineTransformComponent* transform = nullptr;
    ASSERT_TRUE(entity->TryGetComponent(transform));
    EXPECT_EQ(transform->GetTransform(), go->transform());
    Core::ActorProviderComponent* provider = nullptr;
    ASSERT_TRUE(entity->TryGetComponent(provider));
    // The link runs both ways: the actor knows its entity, and the entity leads back to the actor.
    EXPECT_EQ(provider->Actor, actor);
}

}  // namespace
}  // namespace PresentationTest
