// Typed references to entity containers in the addressable store, and the
// data blueprint base.
#include "support/BridgeTestKit.h"

#include "core/blueprints/AbstractBluePrint.h"
#include "core/bridge/EntityContainerEditorHelper.h"
#include "core/bridge/EntityContainerReference.h"

namespace BridgeTest {
namespace {

using Engine::Helpers::EntityContainerReference;

// Loads an entity container through a typed GUID reference, and checks the base class for
// blueprints that hold plain data. The fixture registers one container under "guid-hero"; a test
// starts a load, steps frames with RunUntil and then reads the task. A failed load shows up in the
// task too. The blueprint test needs neither engine nor fixture.
class EntityContainerReferenceTest : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        engine->assets().AddAsset<Engine::EntityContainer>(
            "Hero",
            [] {
                auto c = std::make_unique<Engine::EntityContainer>();
                c->SetName("Hero");
                return c;
            },
            {}, "guid-hero");
    }
    template <class T>
    void RunUntil(const engine::Task<T>& task) {
        // Loads complete while frames run. Ten frames is the limit, after which an unfinished task
        // fails the test.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
        ASSERT_TRUE(task.IsCompleted());
    }
};

TEST_F(EntityContainerReferenceTest, LoadsTheContainerItsGuidNames) {
    const EntityContainerReference reference("guid-hero");
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    engine::AssetHandle<Engine::EntityContainer> handle;
    auto task = reference.LoadAssetAsync(handle);
    RunUntil(task);
    Engine::EntityContainer* loaded = task.Result();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "Hero");
    EXPECT_TRUE(reference.ValidateAsset(loaded));
    auto notAContainer = engine::GameObject::CreateTemplate("Crate");
    // Validation goes by type: a game object and a null are both refused.
    EXPECT_FALSE(reference.ValidateAsset(notAContainer.get()));
    EXPECT_FALSE(reference.ValidateAsset(nullptr));
    engine->assets().Release(handle);

    // Editor-only helpers do nothing here.
    Engine::Helpers::EntityContainerEditorHelper::MarkDirtyContainersWithComponent<ProbeComponent>();
    Engine::Helpers::EntityContainerEditorHelper::MarkDirtyAllInContainer(loaded);
}

TEST_F(EntityContainerReferenceTest, AnUnknownGuidFailsTheLoad) {
    engine::AssetHandle<Engine::EntityContainer> handle;
    auto task = EntityContainerReference("guid-nobody").LoadAssetAsync(handle);
    RunUntil(task);
    // A well-formed reference to an unregistered GUID still completes its task, as faulted. A
    // reference built without a GUID can be told apart earlier by its invalid key.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(EntityContainerReference().RuntimeKeyIsValid());
}

struct Settings {
    int Lives = 3;
};
class SettingsBluePrint : public Engine::AbstractBluePrint<Settings> {
public:
    std::shared_ptr<Settings> GetData() override {
        // Made on the first call and kept, so later calls share one object and changes to it are
        // seen by all holders.
        if (!data) data = std::make_shared<Settings>();
        return data;
    }
};

TEST(AbstractBluePrintTest, TheSubclassMakesTheDataAndHandsOutTheSameObject) {
    SettingsBluePrint blueprint;
    Engine::AbstractBluePrint<Settings>& base = blueprint;
    EXPECT_EQ(base.GetData(), base.GetData());
    EXPECT_EQ(base.GetData()->Lives, 3);
}

}  // namespace
}  // namespace BridgeTest
