// The menu's wheel and skins shop in the game's window, worked by real SDL
// mouse events under the offscreen driver, as a new player meets them: the
// first spin is there on a new save and pays, and a purchase shows in the
// skins' count at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DunroFramework/boot/GameBoot.h"
#include "DunroFramework/skin-model/Skin.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "GameView.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World-inl.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "game/services/ServiceLocator.h"
#include "game/states/GameStateComponent.h"
#include "support/ScratchFolder.h"

namespace {

// The closing slash lets a button's name be appended directly, as in kShopMenuButtons + "Wheel".
const std::string kShopMenuButtons = "UIRoot (Clone)/MainMenuPanel (Clone)/MenuScreens/";

class WindowShopPathTest : public ::testing::Test {
protected:
    // One frame of a game at 60 frames a second, so Frames(30) plays half a second of game time
    // however fast the machine runs it.
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        // The last argument 1 forces the offscreen driver over whatever the environment holds,
        // while the 0 on the next two keeps a value already set there. All three must be in place
        // before the window opens, since SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        scratch.emplace("window-shop");
        game = std::make_unique<engine::Engine>();
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        // Data is read from the source tree, but saves go to the scratch folder, so the test
        // neither reads nor changes a real player's save.
        boot.emplace(*game, DunroFramework::GameBootOptions{.data = std::string(ZEMT_SOURCE_DIR) + "/data",
                                                            .saveFolder = scratch->path().string()});
        std::string error;
        view = game::GameView::Open(*game, {.window = true, .windowWidth = 640, .windowHeight = 360}, error);
        // Only an error naming OpenGL skips the test; a view that fails for another reason falls
        // through to the assertion. GoogleTest still calls TearDown after a skip, so TearDown must
        // cope with an empty view and a boot that never ran.
        if (!view && error.find("OpenGL") != std::string::npos)
            GTEST_SKIP() << "no OpenGL context can be made here: " << error;
        ASSERT_TRUE(view) << error;
        boot->Run();
        // Waits at most 300 frames, five seconds of game time, and leaves as soon as the menu is
        // reached. The assertion after it turns a timeout into a failure.
        for (int i = 0; i < 300 && State() != Commands::GameStateIdentifierMap::MainMenuState; ++i) Frames(1);
        ASSERT_EQ(State(), Commands::GameStateIdentifierMap::MainMenuState);
        Frames(30);  // the interstitial the menu may show on its way in
    }
    // The boot and the view were both built on the engine, so they go before it. The silent sink
    // stays until the engine is gone, and the scratch folder goes last because it must outlive
    // whatever may still write a save.
    void TearDown() override {
        boot.reset();
        view.reset();
        Game::ServiceLocator::Reset();
        game.reset();
        engine::Log::SetSink({});
        scratch.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n && !game->isQuitting(); ++i) game->RunFrame(kStep);
    }
    // Gives 0 while there is no world or no state component yet, so SetUp can poll it from the
    // first frame of the boot.
    int State() const {
        auto* world = ZEMTFramework::Core::EntityManager::Default();
        auto* state = world ? world->GetSingleComponent<Components::GameStateComponent>() : nullptr;
        return state ? state->CurrentState : 0;
    }
    // A missing variable reads as -1 instead of crashing; as it would read -1 both before and
    // after the spin, the check for a payment would then fail.
    static int Coins() {
        auto* coins = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("CoinsAmount");
        return coins ? coins->Value() : -1;
    }
    // Objects that are found but inactive in the hierarchy are passed over, so null means that no
    // screen of this type is open.
    template <class T>
    T* Shown() const {
        std::vector<T*> found;
        game->scene().FindObjectsOfType(found);
        for (T* one : found)
            if (one->gameObject()->activeInHierarchy()) return one;
        return nullptr;
    }
    // SDL_PushEvent returns 1 only when the event was queued; 0 means that a filter dropped it.
    static void PushShopEvent(SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // A left click at a point of the screen (origin bottom left), as SDL
    // reports it in window points (origin top left).
    void ClickAt(glm::vec2 at) {
        // Flips the vertical axis: in a screen 360 high, a point at y 100 from the bottom is sent
        // as 260 from the top.
        const int x = static_cast<int>(at.x), y = engine::Screen::height() - static_cast<int>(at.y);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        // The motion is queued without running a frame, so it arrives just ahead of the press in
        // the same frame and the pointer is already over the target.
        PushShopEvent(e);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            // SDL_Event is a union, so it is cleared before each use to keep the previous event's
            // bytes out of the button fields.
            e = {};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            PushShopEvent(e);
            // Press and release each get a frame of their own, so the UI sees the button held
            // before it is let go.
            Frames(1);
        }
    }
    void Click(const std::string& path) { ClickAt(engine::UITest::ScreenCenter(path)); }
    void ClickObject(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rect = go->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << go->name();
        // Layout is brought up to date first, because an object that has just been shown or moved
        // could still have its old rectangle.
        engine::Canvas::ForceUpdateCanvases();
        ClickAt(rect->screenRect().center());
    }

    // TearDown empties these in the reverse of their declaration, the order in which C++ would
    // destroy them; keep the two in step when adding a member.
    std::optional<TestSupport::ScratchFolder> scratch;
    std::unique_ptr<engine::Engine> game;
    std::unique_ptr<game::GameView> view;
    std::optional<DunroFramework::GameBoot> boot;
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
    // Gives the wheel up to 900 frames, 15 seconds of game time, to stop by itself.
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
    // Held as a string of its own, so the text from before the purchase is still there to compare
    // once the counter has changed.
    const std::string counted = counter->textMesh->text();
    DunroFramework::Modules::DunroSkin::UISkinPickButton* cheapest = nullptr;
    // Empty slots, buttons without a skin and owned skins are passed over. The strict comparison
    // keeps the first of equal prices: with 300, 100 and 100 the second button is chosen.
    for (auto* button : selector->instancedButtons)
        if (button && button->GetSkin() && !button->GetSkin()->Unlocked() &&
            (!cheapest || button->GetSkin()->UnlockPrice < cheapest->GetSkin()->UnlockPrice))
            cheapest = button;
    ASSERT_NE(cheapest, nullptr) << "every head skin is owned on a new save";
    // The price must be covered by what the wheel has just paid plus any coins the save began
    // with, or the Buy click below could prove nothing.
    ASSERT_LE(cheapest->GetSkin()->UnlockPrice, Coins());
    ClickObject(cheapest->gameObject());
    Frames(2);
    // Read after the skin is picked and just before Buy, so the difference is the purchase alone:
    // 500 coins and a price of 100 must leave 400.
    const int wallet = Coins();
    ClickObject(selector->transform()->Find("Buy")->gameObject());
    Frames(2);
    EXPECT_TRUE(cheapest->GetSkin()->Unlocked()) << "the Buy click bought nothing";
    EXPECT_EQ(Coins(), wallet - cheapest->GetSkin()->UnlockPrice);
    EXPECT_NE(counter->textMesh->text(), counted) << "the count still reads " << counted;
    // Compares only the first character, so the count must stay a single digit: '1' to '2' passes,
    // but going from 9 to 10 would put '1' there.
    EXPECT_EQ(counter->textMesh->text()[0], counted[0] + 1) << counter->textMesh->text();
}

}  // namespace
