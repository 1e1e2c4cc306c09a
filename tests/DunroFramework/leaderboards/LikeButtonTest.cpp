// The like button reports its mode once and hides; once liked it is hidden
// on its first frame and reports nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/leaderboards/LikeButton.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/StaticRegistries.h"
#include "engine/driver/Engine.h"
#include "support/AnalyticsProbeFixture.h"

namespace {

// A button is made in code around a saved ShowLike variable, and a press must reach the analytics
// probe once and switch that variable off. The variable is what links the buttons: a later one
// reads it on its first frame and hides itself. A frame must therefore run before a button's
// visibility means anything.
class LikeButtonTest : public TestSupport::AnalyticsProbeFixture {
protected:
    void SetUp() override {
        AnalyticsProbeFixture::SetUp();
        UseSaver<MorvaneFramework::EditorSaver>();
        show = MorvaneFramework::ScriptableAssets::Current().Add<MorvaneFramework::BoolVariable>("ShowLike");
        // True by default, so the first button starts out visible.
        show->_defaultValue = true;
    }
    void TearDown() override {
        engine.scene().Clear();
        AnalyticsProbeFixture::TearDown();
    }
    Game::LikeButton* MakeButton() {
        auto* object = engine::GameObject::Create("Like");
        object->AddComponent<engine::Button>();
        auto* like = object->AddComponent<Game::LikeButton>();
        like->modeName = "Parkour";
        like->isShowLikeBtn = show;
        return like;
    }

    engine::Engine engine;
    MorvaneFramework::BoolVariable* show = nullptr;
};

TEST_F(LikeButtonTest, APressReportsTheModeOnceAndHidesTheButtonForGood) {
    Game::LikeButton* like = MakeButton();
    engine.RunFrame(0.1f);
    ASSERT_TRUE(like->gameObject()->activeSelf());
    // The press must report, hide the object and clear the variable before Invoke returns, as no
    // frame follows.
    like->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(probe->names, (std::vector<std::string>{"Liked_mode:Parkour"}));
    EXPECT_FALSE(like->gameObject()->activeSelf());
    EXPECT_FALSE(show->Value());

    // A second button sharing the variable stands for a later visit; the name count staying at 1
    // shows it reported nothing.
    Game::LikeButton* later = MakeButton();
    engine.RunFrame(0.1f);
    EXPECT_FALSE(later->gameObject()->activeSelf());
    EXPECT_EQ(probe->names.size(), 1u);
}

}  // namespace
