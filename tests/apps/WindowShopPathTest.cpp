// The menu's wheel and skins shop in the game's window, worked by real SDL
// mouse events under the offscreen driver, as a new player meets them: the
// first spin is there on a new save and pays, and a purchase shows in the
// skins' count at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "DunroFramework/skin-model/Skin.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/ecs/World-inl.h"
#include "engine/app/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "support/WindowedGameKit.h"

namespace {

const std::string kShopMenuButtons = "UIRoot (Clone)/MainMenuPanel (Clone)/MenuScreens/";

class WindowShopPathTest : public TestSupport::WindowedGame {
protected:
    WindowShopPathTest() : WindowedGame("window-shop") {}

    void SetUp() override {
        WindowedGame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Frames(30);  // the interstitial the menu may show on its way in
    }

    static int Coins() {
        auto* coins = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("CoinsAmount");
        return coins ? coins->Value() : -1;
    }
    void Click(const std::string& path) { MouseClick(path); }
    void ClickObject(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rect = go->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << go->name();
        engine::Canvas::ForceUpdateCanvases();
        MouseClickAt(rect->screenRect().center());
    }
};

TEST_F(WindowShopPathTest, ANewPlayerSpinsTheWheelThenBuysASkinAndTheCountShowsIt) {
    // The wheel: a new save's first spin is offered, and it pays.
    Click(kShopMenuButtons + "Wheel");
    Frames(2);
    auto* wheel = Shown<MorvaneFramework::UIRouletteScreen>();
    ASSERT_NE(wheel, nullptr) << "the menu's Wheel opened no wheel";
    ASSERT_NE(wheel->spinButton, nullptr);
    ASSERT_TRUE(wheel->spinButton->activeInHierarchy()) << "a new save's wheel is cooling down";
    const int before = Coins();
    ClickObject(wheel->spinButton);
    Frames(2);
    EXPECT_TRUE(wheel->isSpining);
    for (int i = 0; i < 900 && wheel->isSpining; ++i) Frames(1);
    ASSERT_TRUE(wheel->wasSpined) << "the wheel did not stop";
    EXPECT_GT(Coins(), before) << "the first spin paid nothing";
    EXPECT_FALSE(wheel->spinButton->activeInHierarchy()) << "a second spin is offered at once";
    ClickObject(wheel->closeButton);
    Frames(2);

    // The skins: the head skins' count reads the purchase at once.
    Click(kShopMenuButtons + "Skins");
    Frames(2);
    auto* skins = Shown<DunroFramework::Modules::DunroSkin::UISkinsScreen>();
    ASSERT_NE(skins, nullptr) << "the menu's Skins opened no skins screen";
    ClickObject(skins->transform()->Find("Types/Head")->gameObject());
    Frames(2);
    auto* selector = skins->skinSelector.Get();
    ASSERT_NE(selector, nullptr);
    auto* counter = selector->unlockedCounter.Get();
    ASSERT_NE(counter, nullptr);
    const std::string counted = counter->textMesh->text();
    DunroFramework::Modules::DunroSkin::UISkinPickButton* cheapest = nullptr;
    for (auto* button : selector->instancedButtons)
        if (button && button->GetSkin() && !button->GetSkin()->Unlocked() &&
            (!cheapest || button->GetSkin()->UnlockPrice < cheapest->GetSkin()->UnlockPrice))
            cheapest = button;
    ASSERT_NE(cheapest, nullptr) << "every head skin is owned on a new save";
    ASSERT_LE(cheapest->GetSkin()->UnlockPrice, Coins());
    ClickObject(cheapest->gameObject());
    Frames(2);
    const int wallet = Coins();
    ClickObject(selector->transform()->Find("Buy")->gameObject());
    Frames(2);
    EXPECT_TRUE(cheapest->GetSkin()->Unlocked()) << "the Buy click bought nothing";
    EXPECT_EQ(Coins(), wallet - cheapest->GetSkin()->UnlockPrice);
    EXPECT_NE(counter->textMesh->text(), counted) << "the count still reads " << counted;
    EXPECT_EQ(counter->textMesh->text()[0], counted[0] + 1) << counter->textMesh->text();
}

}  // namespace
