// The click sound, the event-raising action, the scrolling background and the
// version label.
#include <gtest/gtest.h>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/InvokeEventAction.h"
#include "MorvaneFramework/ui/UIWidgets.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Checks small widgets against a real engine: a channel or variable changes, or a frame runs, and
// the audio source, image rectangle or label must follow. The engine is a plain member and
// outlives TearDown(), so the scene is cleared there by hand before the base fixture drops the
// assets its components listen to.
class UIWidgetsTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<EditorSaver>();
    }
    void TearDown() override {
        engine.scene().Clear();
        ScriptableFixture::TearDown();
    }
    engine::Engine engine;
};

TEST_F(UIWidgetsTest, TheClickSoundPlaysOnTheChannelAndFollowsLaterVolumeChanges) {
    auto* clicked = ScriptableAssets::Current().Add<UIVoidEventChannel>("UIClicked");
    auto* volume = ScriptableAssets::Current().Add<FloatVariable>("SoundVolume");
    volume->_defaultValue = 0.5f;
    engine::GameObject* go = engine::GameObject::Create("UISound");
    auto* source = go->AddComponent<engine::AudioSource>();
    auto clip = engine::AudioClip::Create("Click", 1.f);
    source->clip = clip.get();
    auto* sound = go->AddComponent<UISound>();
    sound->onClickedEvent = clicked;
    sound->volume = volume;
    sound->audioSource = source;
    // Init() comes after the channel, volume and source are assigned, since it connects them. The
    // source still has its own volume of 1 afterwards, not the variable's default of 0.5.
    sound->Init();
    EXPECT_EQ(UISound::Instance(), sound);
    EXPECT_FLOAT_EQ(source->volume, 1.f);  // applied only on the first change
    volume->SetValue(0.25f);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);

    // Raised through the scriptable action, as a button's event would.
    auto* action = ScriptableAssets::Current().Add<InvokeEventAction>("RaiseClick");
    action->channel = clicked;
    action->Invoke();
    EXPECT_TRUE(source->isPlaying());

    // An action without a channel must log a message and return, not throw.
    action->channel = nullptr;
    EXPECT_NO_THROW(action->Invoke());
    EXPECT_TRUE(Logged("has no channel"));

    engine::Object::Destroy(go);
    // The checks come after a frame, by which time the destroyed object must have cleared the
    // static instance and left the channel. A listener left behind would be called on a dead
    // component.
    engine.RunFrame(1.f / 60.f);
    EXPECT_EQ(UISound::Instance(), nullptr);
    EXPECT_EQ(clicked->ListenerCount(), 0u);
}

TEST_F(UIWidgetsTest, TheBackgroundScrollsAndTheVersionLabelIsWrittenOnce) {
    engine::GameObject* go = engine::GameObject::Create("Background");
    auto* image = go->AddComponent<engine::RawImage>();
    auto* scroller = go->AddComponent<ImageScroller>();
    scroller->_scrollSpeed = 0.5f;
    engine.RunFrame(0.1f);
    // One frame of 0.1 s at speed 0.5 moves the image by 0.05: down on x and up on y. The width
    // stays 1, so the picture is shifted and not scaled.
    EXPECT_NEAR(image->uvRect.x, -0.05f, 1e-5f);
    EXPECT_NEAR(image->uvRect.y, 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(image->uvRect.width, 1.f);

    // The version has to be set before the component is added, because the label is written at
    // that moment.
    engine::Application::SetVersion("1.2.3");
    engine::GameObject* label = engine::GameObject::Create("Version");
    auto* text = label->AddComponent<engine::TextLabel>();
    label->AddComponent<UIApplicationVersionCounter>();
    EXPECT_EQ(text->text(), "1.2.3");
    // The version is application-wide, so "1.2.3" is not left behind for later tests.
    engine::Application::SetVersion("1.0");
}

}  // namespace
