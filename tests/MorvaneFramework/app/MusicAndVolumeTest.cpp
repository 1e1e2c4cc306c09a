// The music player and the volume binder follow their volume variable, and
// the variable seen as a game setting reads and writes it.
#include <gtest/gtest.h>

#include "MorvaneFramework/app/MusicManager.h"
#include "MorvaneFramework/ui/UICursorHider.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/VariableSetting.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Each test starts with a volume variable at 0.5, a value that differs from those set later, so a
// followed change is visible.
class MusicAndVolumeTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<EditorSaver>();
        volume = ScriptableAssets::Current().Add<FloatVariable>("MusicVolume");
        volume->_defaultValue = 0.5f;
    }
    // The engine member lives until after `TearDown`, so its objects are cleared by hand first.
    // Components that still listen to the volume variable are then gone before the base fixture
    // tears down.
    void TearDown() override {
        engine.scene().Clear();
        ScriptableFixture::TearDown();
    }
    engine::Engine engine;
    FloatVariable* volume = nullptr;
};

TEST_F(MusicAndVolumeTest, TheMusicFollowsItsVariableAtOnce) {
    engine::GameObject* go = engine::GameObject::Create("Music");
    auto* source = go->AddComponent<engine::AudioSource>();
    auto clip = engine::AudioClip::Create("Theme", 60.f);
    source->clip = clip.get();
    auto* manager = go->AddComponent<MusicManager>();
    manager->volume = volume;
    // Adding the component does not register the instance; `Init` does, and it also applies the
    // current volume without waiting for a change.
    EXPECT_EQ(MusicManager::Instance(), nullptr);
    manager->Init();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(MusicManager::Instance(), manager);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    volume->SetValue(0.2f);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    manager->Play();
    EXPECT_TRUE(source->isPlaying());
    manager->Stop();
    EXPECT_FALSE(source->isPlaying());
    engine::Object::Destroy(go);
    // The destroy is carried out by the frame, after which the instance pointer must be null
    // again.
    engine.RunFrame(0.02f);
    EXPECT_EQ(MusicManager::Instance(), nullptr);
    // A listener left behind would be called here on a destroyed component.
    volume->SetValue(0.9f);  // nothing left listening
}

TEST_F(MusicAndVolumeTest, ADisabledChangerStopsFollowingAndCatchesUpWhenEnabled) {
    engine::GameObject* go = engine::GameObject::Create("Fx");
    auto* source = go->AddComponent<engine::AudioSource>();
    // The object stays inactive while its fields are filled, so the changer already has its source
    // and volume when it is enabled.
    go->SetActive(false);
    auto* changer = go->AddComponent<VolumeChanger>();
    changer->source = source;
    changer->volume = volume;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    changer->SetEnabled(false);
    volume->SetValue(0.1f);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    // The change to 0.1 was missed while disabled, so enabling has to read the current value and
    // not just subscribe again.
    changer->SetEnabled(true);
    EXPECT_FLOAT_EQ(source->volume, 0.1f);

    auto setting = MakeSetting<float>(volume);
    int changes = 0;
    setting->SubscribeValueChanged([&] { ++changes; });
    // The variable already holds 0.1, so this raises no change. Only the step to 0.7 counts, which
    // gives one.
    setting->SetValue(0.1f);
    setting->SetValue(0.7f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(volume->Value(), 0.7f);
    EXPECT_EQ(MakeSetting<float>(nullptr), nullptr);
}

TEST_F(MusicAndVolumeTest, TheCursorKeyTogglesAndAnyPauseChangeShowsTheCursor) {
    // Cursor state is static and outlives the test, so it is reset here and again at the end.
    engine::Cursor::Reset();
    auto* hidden = ScriptableAssets::Current().Add<BoolVariable>("IsCursorHided");
    auto* paused = ScriptableAssets::Current().Add<BoolVariable>("IsGamePaused");
    auto* hide = ScriptableAssets::Current().Add<VoidEventChannel>("HideCursor");
    engine::GameObject* go = engine::GameObject::Create("Cursor");
    go->SetActive(false);
    auto* hider = go->AddComponent<UICursorHider>();
    hider->isCursorHided = hidden;
    hider->isGamePaused = paused;
    hider->hideCursorEvent = hide;
    go->SetActive(true);

    engine::ScriptedInput script(&engine.input());
    // The taps fall on frames 2 and 4, so the checks after each pair of frames see one toggle
    // each: hidden, then visible.
    script.Tap(2, "<Keyboard>/escape").Tap(4, "<Keyboard>/escape");
    engine.RunFrame(0.02f);
    engine.RunFrame(0.02f);
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_TRUE(hidden->Value());
    engine.RunFrame(0.02f);
    engine.RunFrame(0.02f);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_FALSE(hidden->Value());

    hide->Invoke();
    EXPECT_FALSE(engine::Cursor::visible());
    // The cursor was just hidden by the event, so its return here comes from the pause change
    // alone.
    paused->SetValue(true);
    EXPECT_TRUE(engine::Cursor::visible());
    // Hides the cursor once more so that the destroy has something to undo. The hider must show it
    // again on its way out and take its listener off the channel.
    hide->Invoke();
    engine::Object::Destroy(go);
    engine.RunFrame(0.02f);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(hide->ListenerCount(), 0u);
    engine::Cursor::Reset();
}

}  // namespace
