// The behaviour that initialises the actors below it as its object wakes.
#include "support/BridgeTestKit.h"

#include "core/bridge/InitChildActors.h"

namespace BridgeTest {
namespace {

class InitChildActorsTest : public BridgeFixture {};

TEST_F(InitChildActorsTest, WakingInitialisesTheActiveChildActorsOnceAndNeverItsOwn) {
    MakeManager();
    engine::GameObject* root = engine::GameObject::Create("Vehicle");
    // The root is switched off first, so adding the behaviour further down cannot wake it;
    // SetActive(true) is then the single trigger under test.
    root->SetActive(false);
    Core::Actor* own = root->AddComponent<Core::Actor>();
    Core::Actor* seat = engine::GameObject::Create("Seat", root->transform())->AddComponent<Core::Actor>();
    engine::GameObject* wheel = engine::GameObject::Create("Wheel", root->transform());
    // Bolt hangs two levels below the root, under a Wheel that has no actor, so its check shows
    // that the search goes past direct children and through plain objects.
    Core::Actor* bolt = engine::GameObject::Create("Bolt", wheel->transform())->AddComponent<Core::Actor>();
    engine::GameObject* spare = engine::GameObject::Create("Spare", root->transform());
    Core::Actor* spareActor = spare->AddComponent<Core::Actor>();
    // Spare is switched off itself, so it stays inactive in the hierarchy even after the root is
    // switched on.
    spare->SetActive(false);
    Core::Actor* ready = engine::GameObject::Create("Ready", root->transform())->AddComponent<Core::Actor>();
    // Initialised by hand beforehand, so that comparing the entity pointer after waking reveals a
    // repeated initialisation.
    ready->InitWithContainer(nullptr);
    Core::Entity* readyEntity = ready->Entity;

    root->AddComponent<Core::InitChildActors>();
    EXPECT_FALSE(seat->IsInited());  // nothing before the object wakes
    root->SetActive(true);
    EXPECT_TRUE(seat->IsInited());
    EXPECT_TRUE(bolt->IsInited());
    EXPECT_EQ(seat->Entity->GetWorld(), Core::EntityManager::Default());
    EXPECT_FALSE(own->IsInited());
    EXPECT_FALSE(spareActor->IsInited());
    EXPECT_EQ(ready->Entity, readyEntity);  // not taken a second time
}

}  // namespace
}  // namespace BridgeTest
