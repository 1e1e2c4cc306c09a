// The start-up set-up takes start-up objects the scene authored by name,
// beside the managers it makes itself.
#include <gtest/gtest.h>

#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/driver/Engine.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Is ready as soon as `Init` has run, so the walk need not wait for it. It counts calls to show
// that it is started exactly once.
class SceneStartUpObject : public engine::Behaviour, public IInitializable {
public:
    int inits = 0;
    void Init() override { ++inits; }
    bool IsInitialized() const override { return inits > 0; }
};

class ScriptableBootTest : public TestSupport::ScriptableFixture {};

// The three entries cover a name the scene lacks, an object it has and a plain one to be made. The
// missing entry must not stop the walk.
TEST_F(ScriptableBootTest, ASceneObjectEntryIsTheScenesOwnObjectAndAMissingOneIsPassedOver) {
    UseSaver<EditorSaver>();
    engine::Engine engine;
    auto* authored = engine::GameObject::Create("Authored")->AddComponent<SceneStartUpObject>();
    auto* setup = ScriptableAssets::Current().Add<ScriptableBootSetup>(ScriptableBootSetup::AssetName);
    setup->initializableObjectList = {{.name = "Missing", .type = "SceneObject"},
                                      {.name = "Authored", .type = "SceneObject"},
                                      {.name = "Plain", .type = "None"}};
    // Taken after `Authored` exists. A total of two new objects therefore shows that it was reused
    // and that no substitute was made for `Missing`.
    const std::size_t objectsBefore = engine.scene().objectCount();
    GameInitializer* init = ScriptableBootSetup::Start(ScriptableAssets::Current());
    ASSERT_NE(init, nullptr);
    // Only the plain entry and the initializer are new objects.
    EXPECT_EQ(engine.scene().objectCount(), objectsBefore + 2);
    // No frame has run yet, so scene names are resolved during `Start` itself.
    EXPECT_TRUE(Logged("GameInitializer: no scene object \"Missing\""));

    // The frame limit turns a walk that never ends into a failure instead of a hang.
    for (int i = 0; i < 5 && !init->IsDone(); ++i) engine.RunFrame(1.f / 60.f);
    ASSERT_TRUE(init->IsDone());
    EXPECT_EQ(authored->inits, 1);
    EXPECT_TRUE(Logged("GameInitializer: Initialized: Authored"));
}

}  // namespace
