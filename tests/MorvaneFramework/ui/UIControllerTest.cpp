// The scriptable UI controller: screens built hidden and opened by their
// channels, layers closing each other, the counted effects (HUD, pause,
// music) and the first-open flags in the save.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MorvaneFramework/timers/PauseManager.h"
#include "MorvaneFramework/ui/UIController.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Drives a UIController through event channels and checks which screens are active, what the
// shared pause and "screen showed" variables hold, and what reaches the save. SetUp makes the
// assets, a PauseManager and a canvas; each test then registers screen templates through Screen(),
// calls Build() once they are all in their layers, and raises the returned channels. Layers and
// context keep raw pointers to templates, so the fixture owns them until the engine is gone.
class UIControllerTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        saver = UseSaver<EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        paused = assets.Add<BoolVariable>("IsGamePaused");
        showed = assets.Add<BoolVariable>("IsScreenShowed");
        closeAll = assets.Add<UIVoidEventChannel>("CloseAll");
        context = assets.Add<UISceneContext>("Context");
        layerA = assets.Add<UILayer>("LayerA");
        layerB = assets.Add<UILayer>("LayerB");
        context->Layers = {layerA, layerB};
        // The manager shares the `paused` variable with the tests, which read it to see whether a
        // pause took effect. The variable has to be assigned before Init().
        pause = engine::GameObject::Create("Pause")->AddComponent<PauseManager>();
        pause->IsGamePaused = paused;
        pause->Init();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        hudTemplate = engine::GameObject::CreateTemplate("HUD");
        hudTemplate->AddComponent<UIScreen>();
        context->HUD = hudTemplate.get();
    }
    // The order matters: the engine and its live objects go first, while the templates and assets
    // they point to still exist. The base fixture goes last because it drops the assets.
    void TearDown() override {
        game.reset();
        templates.clear();
        hudTemplate.reset();
        ScriptableFixture::TearDown();
    }
    // A screen template in `layer` opened by a new channel.
    UIVoidEventChannel* Screen(UILayer* layer, const std::string& name, bool pauseGame = false) {
        // The channel's asset name comes from the screen's, so "First" is opened by "OpenFirst".
        // Give each screen of one test its own name.
        auto t = engine::GameObject::CreateTemplate(name);
        auto* screen = t->AddComponent<UIScreen>();
        screen->PauseGame = pauseGame;
        // Only PauseGame and the untouched HideHUD, which is on by default, are left to act, so
        // the pause and HUD counts are the effects to watch.
        screen->LockMove = screen->LockCamera = screen->ShowCursor = false;
        auto* channel = ScriptableAssets::Current().Add<UIVoidEventChannel>("Open" + name);
        // The layer gets the raw pointer before `t` is moved into `templates`. Moving a unique_ptr
        // leaves the object where it is, so the pointer stays good.
        layer->ScreenMap.emplace_back(channel, t.get());
        templates.push_back(std::move(t));
        return channel;
    }
    // The object is inactive while its fields are filled, so the controller wakes with every
    // reference set. Register the screens first: the controller instantiates them from the layers,
    // and ScreenFor() works as soon as this returns.
    UIController* Build() {
        auto* go = engine::GameObject::Create("UIController");
        go->SetActive(false);
        auto* c = go->AddComponent<UIController>();
        c->context = context;
        c->levelCanvas = canvas->transform();
        c->isScreenShowed = showed;
        c->closeAllScreensEvent = closeAll;
        go->SetActive(true);
        return c;
    }
    static bool Active(UIController* c, UIVoidEventChannel* channel) {
        // activeSelf() is the object's own flag, so the answer does not depend on whether its
        // parents are active.
        return c->ScreenFor(channel)->gameObject()->activeSelf();
    }

    std::optional<engine::Engine> game;
    EditorSaver* saver = nullptr;
    BoolVariable* paused = nullptr;
    BoolVariable* showed = nullptr;
    UIVoidEventChannel* closeAll = nullptr;
    UISceneContext* context = nullptr;
    UILayer* layerA = nullptr;
    UILayer* layerB = nullptr;
    PauseManager* pause = nullptr;
    engine::RectTransform* canvas = nullptr;
    // context->HUD points at this object without owning it.
    std::unique_ptr<engine::GameObject> hudTemplate;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(UIControllerTest, OpeningAScreenOfAnotherLayerClosesTheFirstAndTheHudFollowsTheOpenScreens) {
    UIVoidEventChannel* settings = Screen(layerA, "Settings Screen");
    UIVoidEventChannel* shop = Screen(layerB, "Shop Screen");
    UIController* c = Build();
    // The screen object exists before its channel is ever raised, only inactive; otherwise
    // ScreenFor() would have nothing to return here.
    EXPECT_FALSE(Active(c, settings));
    ASSERT_NE(c->HUD(), nullptr);
    EXPECT_TRUE(c->HUD()->gameObject()->activeSelf());

    settings->Invoke();
    EXPECT_TRUE(Active(c, settings));
    EXPECT_FALSE(c->HUD()->gameObject()->activeSelf());
    EXPECT_TRUE(showed->Value());
    shop->Invoke();
    EXPECT_FALSE(Active(c, settings));
    EXPECT_TRUE(Active(c, shop));
    EXPECT_EQ(c->OpenedScreens().size(), 1u);
    // Two opens and one forced close leave 1, not 2. If closing the settings screen did not give
    // its count back, the HUD would stay hidden after the shop closes.
    EXPECT_EQ(c->hudHidedCount, 1);
    EXPECT_FALSE(c->HUD()->gameObject()->activeSelf());

    // The screen is closed directly, not through a channel, and the controller must still notice
    // it to clear `showed` and bring the HUD back.
    c->ScreenFor(shop)->Close();
    EXPECT_FALSE(showed->Value());
    EXPECT_TRUE(c->HUD()->gameObject()->activeSelf());

    // The first open of each screen is remembered under its name.
    bool stored = false;
    // TryGetBool only tells that the key was found, so the stored value is checked as well.
    EXPECT_TRUE(saver->TryGetBool("UI_SHOP_SCREEN_OPENED", stored) && stored);
    EXPECT_TRUE(saver->TryGetBool("UI_SETTINGS_SCREEN_OPENED", stored) && stored);
}

// Both screens sit in one layer, so opening the second does not close the first. The pause count
// goes 1, 2, then 1 and 0 as they close, and the game resumes only at 0.
TEST_F(UIControllerTest, TwoPausingScreensKeepTheGamePausedUntilBothClose) {
    UIVoidEventChannel* first = Screen(layerA, "First", true);
    UIVoidEventChannel* second = Screen(layerA, "Second", true);
    UIController* c = Build();
    first->Invoke();
    second->Invoke();
    // Were this repeat counted, the count would be 3 and two closes would leave the game paused.
    first->Invoke();  // already open: ignored
    EXPECT_EQ(c->gamePausedCount, 2);
    EXPECT_TRUE(paused->Value());
    c->ScreenFor(first)->Close();
    EXPECT_TRUE(paused->Value());
    c->ScreenFor(second)->Close();
    EXPECT_FALSE(paused->Value());
    EXPECT_EQ(c->gamePausedCount, 0);
}

TEST_F(UIControllerTest, AScreenOpenedOrClosedBehindTheControllerNeverDrivesTheCountsBelowZero) {
    UIVoidEventChannel* first = Screen(layerA, "First", true);
    UIController* c = Build();
    UIScreen* screen = c->ScreenFor(first);
    // Reopened directly, then closed twice: nothing was counted, nothing is uncounted.
    screen->Open();
    // With a count of -1 here, the next real open would only reach 0, and neither the pause nor
    // the hidden HUD would follow.
    screen->Close();
    screen->Close();
    EXPECT_EQ(c->gamePausedCount, 0);
    EXPECT_EQ(c->hudHidedCount, 0);
    // So the next real open still pauses and hides the HUD.
    first->Invoke();
    EXPECT_TRUE(paused->Value());
    EXPECT_FALSE(c->HUD()->gameObject()->activeSelf());
}

TEST_F(UIControllerTest, CloseAllClosesEveryOpenScreenAndLiftsEveryEffect) {
    // Only A pauses, while all three hide the HUD, so the two effects have different counts to
    // undo. With three open screens, a loop that skipped an entry as the list shrank would leave
    // one open.
    UIVoidEventChannel* a = Screen(layerA, "A", true);
    UIVoidEventChannel* b = Screen(layerA, "B");
    UIVoidEventChannel* d = Screen(layerA, "D");
    UIController* c = Build();
    a->Invoke();
    b->Invoke();
    d->Invoke();
    ASSERT_EQ(c->OpenedScreens().size(), 3u);
    closeAll->Invoke();
    EXPECT_TRUE(c->OpenedScreens().empty());
    EXPECT_FALSE(paused->Value());
    EXPECT_TRUE(c->HUD()->gameObject()->activeSelf());
    EXPECT_FALSE(showed->Value());
    EXPECT_EQ(c->hudHidedCount, 0);
}

// A screen's copy (what the controller instantiates) takes every setting of
// its template, with no field listed by hand, and none of its listeners.
TEST_F(UIControllerTest, AScreenCloneTakesEverySettingButNoneOfTheTemplatesListeners) {
    auto t = engine::GameObject::CreateTemplate("Shop Screen");
    auto* screen = t->AddComponent<UIScreen>();
    // Settings are changed in both directions, some to false and some to true. LockCamera and
    // ShowCursor are left alone and expected true below, so the clone has to match the defaults
    // too.
    screen->LockMove = screen->HideHUD = false;
    screen->PauseGame = screen->PauseAllSounds = screen->PauseMusic = true;
    int opened = 0;
    screen->OnOpened.Subscribe([&opened] { ++opened; });

    auto* clone = engine::Instantiate(*t)->GetComponent<UIScreen>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(std::vector<bool>({clone->LockMove, clone->LockCamera, clone->HideHUD, clone->PauseGame,
                                 clone->PauseAllSounds, clone->PauseMusic, clone->ShowCursor}),
              std::vector<bool>({false, true, false, true, true, true, true}));
    // The two events are raised separately: the clone's must not reach the template's listener,
    // and the template's must still do so after the copy.
    clone->OnOpened.Invoke();
    EXPECT_EQ(opened, 0);
    screen->OnOpened.Invoke();
    EXPECT_EQ(opened, 1);
}

// Saves hold these keys, so a screen's name must keep giving the same one.
TEST_F(UIControllerTest, AScreensFirstOpenIsStoredUnderTheKeyItsNameGives) {
    // Letters are upper-cased, spaces turn into underscores, and "(Clone)" is dropped in either
    // case and at any place. "Daily (clone) Gift" keeps the spaces on both sides of the dropped
    // part, hence two underscores. The trailing space of "win pop up " leaves no underscore, and
    // the Cyrillic name keeps its lower-case letters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Shop Screen", "UI_SHOP_SCREEN_OPENED"},
        {"Shop Screen(Clone)", "UI_SHOP_SCREEN_OPENED"},
        {"win pop up ", "UI_WIN_POP_UP_OPENED"},
        {"Daily (clone) Gift", "UI_DAILY__GIFT_OPENED"},
        {"Меню", "UI_Меню_OPENED"},
    };
    std::vector<UIVoidEventChannel*> channels;
    for (const auto& [name, key] : cases) channels.push_back(Screen(layerA, name));
    // Comes after the loop because every screen must be in the layer before the controller is
    // built. The result is not needed, as the checks go through the channels and the saver.
    Build();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        channels[i]->Invoke();
        bool stored = false;
        EXPECT_TRUE(saver->TryGetBool(cases[i].second, stored) && stored) << cases[i].first;
    }
}

}  // namespace
