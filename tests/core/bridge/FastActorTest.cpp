// A scene object tied to a fast entity through its FastActor.
#include <gtest/gtest.h>

#include <memory>

#include "core/bridge/FastActor.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Scene.h"
#include "support/Ecs2TestSupport.h"

using namespace ZEMTFramework::Core;

namespace {

struct FastSpeed : IFastComponent {
    int value = 0;
};
class FastSpeedProvider : public FastComponentMonoProvider<FastSpeed> {};

// Counts the OnEntityAdded calls, so the test can tell that linking an entity raises the hook
// exactly once.
class RecordingFastActor : public FastActor {
public:
    int added = 0;

protected:
    void OnEntityAdded() override { ++added; }
};

class FastActorTest : public Ecs2Test::TwoWorlds {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        TwoWorlds::SetUp();
    }
    void TearDown() override {
        // The scene is cleared while the worlds still exist, because a dying actor clears its link
        // in the world's slot. The engine goes last.
        engine->scene().Clear();
        TwoWorlds::TearDown();
        engine.reset();
    }
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(FastActorTest, AddEntityGivesTheSlotTheActorAndEveryProvidersComponent) {
    engine::GameObject* go = engine::GameObject::Create("Runner");
    // The object stays inactive until everything is on it, so activation finds both providers.
    go->SetActive(false);
    go->AddComponent<FastSpeedProvider>()->Component.value = 4;
    go->AddComponent<FastActorProviderFastProvider>();
    auto* actor = go->AddComponent<RecordingFastActor>();
    go->SetActive(true);
    ASSERT_EQ(actor->Providers().size(), 2u);
    EXPECT_EQ(actor->TransformCache, go->transform());

    FastEntity e = FastEntity::Get(w0);
    actor->AddEntity(e);
    EXPECT_EQ(actor->added, 1);
    // Comparing addresses shows that the actor refers to the world's own slot, not to a copy of
    // the handle.
    EXPECT_EQ(&actor->GetFastEntity(), &FastWorld::Of(w0).FastEntities[e.Index]);
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastSpeed>(e).value, 4);
    // The object's own FastActorProvider provider does not break the link.
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastActorProvider>(e).FastActor, actor);

    engine::GameObject* plain = engine::GameObject::Create("Plain");
    // This actor has no providers at all, yet AddEntity must still put the link to it into the
    // slot.
    auto* plainActor = plain->AddComponent<FastActor>();
    FastEntity p = FastEntity::Get(w0);
    plainActor->AddEntity(p);
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastActorProvider>(p).FastActor, plainActor);

    // Once the scene object is gone, the slot no longer names its actor.
    engine::Object::Destroy(plain);
    // A frame runs before the check so that a deferred destruction can finish. The entity itself
    // is not removed, only its reference to the actor is cleared.
    engine->RunFrame(0.02f);
    EXPECT_EQ(FastEntityExtentions::GetComponent<FastActorProvider>(p).FastActor, nullptr);
}

}  // namespace
