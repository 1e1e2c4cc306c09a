// The lighting per mode, the distance culling, the game mode and the
// big-checkpoint templates.
#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/driver/Engine.h"
#include "engine/render-state/RenderSettings.h"
#include "game/data/LevelsConfig.h"
#include "game/data/LightningSettingsService.h"
#include "game/services/ObjectsCullingService.h"
#include "game/services/ServiceLocator.h"

namespace {

using namespace Game;

// Runs the lighting service on the setups from the bundled content. Render settings are static, so
// the fixture gives them a known ambient light before each test.
class LightningSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        // Set before Init, because the service takes the lighting it finds there as its default.
        engine::RenderSettings::ambientLight = boot;
        service.Init();
    }
    engine::Engine engine;
    engine::Color boot{0.1f, 0.2f, 0.3f, 1.f};
    LightningSettingsService service;
};

TEST_F(LightningSettingsTest, ASetupAppliedTwiceChangesTheSettingsOnce) {
    // The update counter is static and keeps running, so the test compares against its value at
    // the start.
    const int before = engine::RenderSettings::environmentUpdates();
    service.SetLightningSettings(ModeId::MainMode);
    EXPECT_EQ(engine::RenderSettings::environmentUpdates(), before + 1);
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Flat);
    ASSERT_NE(engine::RenderSettings::skybox.Get(), nullptr);
    EXPECT_EQ(engine::RenderSettings::skybox.Get()->shaderName, "Skybox/Procedural");
    engine::RenderSettings::ambientLight = boot;  // a change made behind the service's back stays
    // The setup is already the current one, so the call returns without touching the settings. The
    // boot colour surviving shows that nothing was written, not merely that the counter stood
    // still.
    service.SetLightningSettings(ModeId::MainMode);
    EXPECT_EQ(engine::RenderSettings::environmentUpdates(), before + 1);
    EXPECT_EQ(engine::RenderSettings::ambientLight, boot);
    // A mode without a setup changes nothing.
    service.SetLightningSettings(ModeId::BigLocation);
    EXPECT_EQ(engine::RenderSettings::environmentUpdates(), before + 1);
}

TEST_F(LightningSettingsTest, SetupsAreToldApartByNameAndTheDefaultIsTheBootLighting) {
    service.SetLightningSettings(ModeId::MainMode);
    // A copy keeps the name of the current setup and differs in colour alone. Since the name
    // decides, the service takes it for the setup already applied and the red never arrives. A
    // changed setup needs a new name to take effect.
    auto twin = std::make_shared<LightningSetup>(*service.CurrentSetup());
    twin->AmbientColor = {1.f, 0.f, 0.f, 1.f};
    service.SetSettings(twin);
    EXPECT_NE(engine::RenderSettings::ambientLight, twin->AmbientColor);
    // The default brings back the ambient light captured at Init, and the ambient mode returns
    // from Flat to Skybox.
    service.SetDefaultSettings();
    EXPECT_EQ(engine::RenderSettings::ambientLight, boot);
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Skybox);
}

// Places objects along the z axis in front of a camera left at its starting position, so an
// object's z is its distance. ObjectCulling components register with the service, which switches
// their listed objects on and off when it is updated.
class ObjectsCullingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Camera");
        // The tag makes this the main camera, from which distances are measured.
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        service = std::make_shared<ObjectsCullingService>();
        ServiceLocator::SetService<ObjectsCullingService>(service);
    }
    void TearDown() override {
        // The scene is cleared while the service can still be found, since a destroyed
        // ObjectCulling is taken off the service's count.
        engine.scene().Clear();
        ServiceLocator::Reset();
    }
    ObjectCulling* Culled(const char* name, float z) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({0.f, 0.f, z});
        auto* culling = object->AddComponent<ObjectCulling>();
        culling->CullDistance = 10.f;
        // The culled object is a child, so switching it off leaves the object with the culling
        // component active and able to come back.
        culling->objects.emplace_back(object->CreateChild("Mesh"));
        return culling;
    }
    engine::Engine engine;
    std::shared_ptr<ObjectsCullingService> service;
};

TEST_F(ObjectsCullingTest, AnObjectExactlyAtCullDistanceIsCulled) {
    ObjectCulling* at = Culled("At", 10.f);
    ObjectCulling* near = Culled("Near", 9.99f);
    engine.RunFrame(0.1f);  // their first frame registers them
    EXPECT_EQ(service->Count(), 2u);
    service->UpdateLocal();
    // The limit itself counts as out of range: 10 is culled at a distance of 10, while 9.99 stays
    // visible.
    EXPECT_TRUE(at->IsCulled());
    EXPECT_FALSE(at->objects[0]->activeSelf());
    EXPECT_FALSE(near->IsCulled());
    EXPECT_TRUE(near->objects[0]->activeSelf());
    // Back within range: switched on again, still registered.
    at->transform()->SetPosition({0.f, 0.f, 5.f});
    service->UpdateLocal();
    EXPECT_TRUE(at->objects[0]->activeSelf());
    // Culling and returning did not remove the registration, so registering again is a duplicate
    // and throws.
    EXPECT_THROW(service->Register(at), ZEMTFramework::Core::InvalidOperationException);
    engine::Object::Destroy(near->gameObject());
    // The count is read after another frame, by which time the destruction has been carried out.
    engine.RunFrame(0.1f);
    EXPECT_EQ(service->Count(), 1u);
}

TEST(LevelsConfigTest, AnIndexPastTheEndWrapsAndANegativeOneYieldsNone) {
    engine::Engine engine;
    std::string logged;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { logged = text; });
    LevelsConfig config;
    // With no prefabs there is nothing to wrap around, so even index 0 throws.
    EXPECT_THROW(config.GetBigCheckpointPrefab(0), ZEMTFramework::Core::ArgumentOutOfRangeException);
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    for (const char* name : {"A", "B", "C"}) {
        templates.push_back(engine::GameObject::CreateTemplate(name));
        // The local templates vector owns the objects; the config is handed a plain pointer.
        config.bigCheckpointsPrefabs.emplace_back(templates.back().get());
    }
    // 4 wraps to 4 % 3 = 1, which is "B". The message reports the wrapped index, not the one asked
    // for.
    EXPECT_EQ(config.GetBigCheckpointPrefab(4), templates[1].get());
    EXPECT_EQ(logged, "[LevelsConfig]: Ask index: 1 get prefab: B");
    // Cleared so that the earlier message cannot hide a new one: a negative index returns null and
    // logs nothing.
    logged.clear();
    EXPECT_EQ(config.GetBigCheckpointPrefab(-1), nullptr);
    EXPECT_EQ(logged, "");
    // The sink refers to the local string and has to be removed before that string goes away.
    engine::Log::SetSink({});
}

}  // namespace
