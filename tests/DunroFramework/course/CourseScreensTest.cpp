// The course's screens and widgets: the victory screen's rewards and save,
// the failed screen's rewarded skip, both without an ads service, and its
// Retry that puts a fallen player back on the course, the
// one-time element hints, the skin stand's buy frame, the effect indicators
// and the timer label.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/course/CourseScreens.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/animation/Animator.h"
#include "engine/driver/Engine.h"
#include "engine/physics/CharacterActor.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UI.h"
#include "game/localization/LocalizedText.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/effects/AssetGameEffects.h"
#include "gameplay/effects/GameEffectService.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "support/BundledContentKit.h"
#include "support/CourseTestKit.h"
#include "support/GameplayTestKit.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace Parkour;
using namespace DunroFramework;
using DunroFramework::AdType;
using MorvaneFramework::ScriptableAssets;

// Opens the course's screens and widgets, presses their buttons and checks balances, popups,
// labels and the save file. The first fixture builds them by hand from bare components and wires
// them to variables and channels made in the test; the later ones build them from the bundled
// content, to prove that its wiring holds. Ads are played by a fake service that only counts what
// is shown, so a test raises the completed or closed event itself to decide how an ad ended. The
// last test runs a real course with a player who falls and retries.
class FakeAds : public DunroFramework::IAdsService {
public:
    // Lowering this gives the case of a registered service that has no ad to show.
    bool ready = true;
    int shown = 0;
    // Other kinds of ad are never ready, so a screen that asked for the wrong kind would get its
    // warning and not an ad.
    bool IsAdReady(AdType type) const override { return ready && type == AdType::Rewarded; }
    void ShowAd(AdType) override { ++shown; }
    void LoadAd(AdType) override {}
};

// Keeps the score in memory. Setting and adding both end up in `score`, so a test can check the
// total whichever of the two a screen uses, while `updates` counts refreshes apart from scores.
class ScoreBoard : public MorvaneFramework::Leaderboard {
public:
    int score = 0, updates = 0;
    void Update() override { ++updates; }
    void SetScore(int value) override { score = value; }
    void AddScore(int value) override { score += value; }
    int GetScore() override { return score; }
};

class CourseScreensTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        saver = UseSaver<MorvaneFramework::EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        gems = Amount("GemsAmount");
        coins = Amount("CoinsAmount");
        trophies = Amount("TrophiesAmount");
        popup = assets.Add<DunroFramework::ShowInfoPopupEventChannel>("ShowInfoPopupEventChannel");
        // The popups are collected by copy, so a test can count the warnings and inspect them
        // after the button press has returned.
        popup->AddListener([this](const DunroFramework::InfoPopupCommand& c) { popups.push_back(c); });
    }
    void TearDown() override {
        // The locator is shared by the whole process; without the reset an ads service from one
        // test would still be found by the next, and the test without a service would break.
        Game::ServiceLocator::Reset();
        game.reset();
        ScriptableFixture::TearDown();
    }
    MorvaneFramework::IntVariable* Amount(const std::string& name) {
        auto* v = ScriptableAssets::Current().Add<MorvaneFramework::IntVariable>(name);
        // Marked for saving because the victory test looks for these names in the written file.
        v->saving = true;
        return v;
    }
    std::shared_ptr<FakeAds> UseAds() {
        auto ads = std::make_shared<FakeAds>();
        Game::ServiceLocator::SetService<DunroFramework::IAdsService>(ads);
        return ads;
    }
    template <class S>
    S* Screen(const char* name) {
        auto* rt = engine::RectTransform::Create(name);
        // The object is switched off before the screen is added, so a test can fill in the fields
        // before the screen is first active.
        rt->gameObject()->SetActive(false);
        return rt->gameObject()->AddComponent<S>();
    }
    // Sets the trophy reward but not the others: the 1 gem, 10 coins and bonus of 5 that the tests
    // expect are not configured here.
    UIVictoryScreen* Victory() {
        auto* screen = Screen<UIVictoryScreen>("Victory");
        screen->trophyForCompleted = 3;
        screen->gemsAmount = gems;
        screen->coinAmount = coins;
        screen->trophyAmount = trophies;
        screen->showInfoPopupEventChannel = popup;
        auto label = [&](const char* n) {
            return engine::RectTransform::Create(n, screen->gameObject()->GetComponent<engine::RectTransform>())
                ->gameObject()
                ->AddComponent<engine::TextLabel>();
        };
        screen->gemAmountMesh = label("Gems");
        screen->gemBonusMesh = label("Bonus");
        screen->coinAmountMesh = label("Coins");
        screen->trophyAmountMesh = label("Trophies");
        return screen;
    }

    std::optional<engine::Engine> game;
    MorvaneFramework::EditorSaver* saver = nullptr;
    MorvaneFramework::IntVariable *gems = nullptr, *coins = nullptr, *trophies = nullptr;
    DunroFramework::ShowInfoPopupEventChannel* popup = nullptr;
    std::vector<DunroFramework::InfoPopupCommand> popups;
};

TEST_F(CourseScreensTest, AVictoryGivesGemsCoinsTrophiesScoresAndClosingWritesTheFile) {
    auto& assets = ScriptableAssets::Current();
    auto* board = assets.Add<ScoreBoard>("TrophyBoard");
    auto* map = assets.Add<MorvaneFramework::Leaderboards>("Leaderboards");
    // A leaderboard is found by its id through the map in the game configuration. The active list
    // holds one id the map knows and one it does not, so the payout has to get past the second
    // without failing.
    map->Map["Trophies"] = board;
    assets.Get<MorvaneFramework::GameConfiguration>(MorvaneFramework::GlobalData::CONFIG_PATH)->leaderboards = map;
    auto* active = assets.Add<MorvaneFramework::StringListVariable>("ActiveLeaderboards");
    active->SetValue({"Trophies", "NotConfigured"});
    UIVictoryScreen* screen = Victory();
    screen->activeLeaderboards = active;

    screen->Open();
    EXPECT_EQ(gems->Value(), 1);
    EXPECT_EQ(coins->Value(), 10);
    EXPECT_EQ(trophies->Value(), 3);
    EXPECT_EQ(board->score, 3) << "unknown ids are skipped";
    EXPECT_EQ(screen->gemAmountMesh->text(), "1");
    EXPECT_EQ(screen->trophyAmountMesh->text(), "3");
    EXPECT_EQ(screen->gemBonusMesh->text(), "+5");
    EXPECT_EQ(screen->coinAmountMesh->text(), "+10");
    // Opening pays the rewards in memory only; the file must not appear until the screen is
    // closed.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    screen->Close();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(board->updates, 1);
    const std::string file = ReadFile(SavePath());
    // Only the presence of the names is checked, not the saved amounts.
    for (const char* key : {"GemsAmount", "CoinsAmount", "TrophiesAmount"})
        EXPECT_NE(file.find(key), std::string::npos) << key;
}

TEST_F(CourseScreensTest, ACompletedRewardedAdAddsTheGemBonusAndCloses) {
    auto ads = UseAds();
    UIVictoryScreen* screen = Victory();
    screen->Open();
    ASSERT_EQ(screen->adsService(), ads.get());
    screen->OnRewardedButtonPressed();
    EXPECT_EQ(ads->shown, 1);
    // Showing the ad pays nothing yet: the balance stays at the 1 gem from opening, and completion
    // adds 5 to make 6. A closed screen that was still subscribed would turn the second completion
    // into 11.
    EXPECT_EQ(gems->Value(), 1);
    ads->OnRewardedAdCompleted.Invoke();
    EXPECT_EQ(gems->Value(), 6);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    ads->OnRewardedAdCompleted.Invoke();  // no longer heard once closed
    EXPECT_EQ(gems->Value(), 6);
    EXPECT_EQ(ads->OnRewardedAdCompleted.SubscriberCount(), 0u);
}

TEST_F(CourseScreensTest, TheSkipHappensOnlyOnACompletedAd) {
    auto ads = UseAds();
    auto* skip = ScriptableAssets::Current().Add<MorvaneFramework::VoidEventChannel>("SkipCheckpoint");
    int skips = 0;
    skip->AddListener([&] { ++skips; });
    auto* screen = Screen<UIFailedScreen>("Failed");
    screen->skipElementEvent = skip;
    screen->showInfoPopupEventChannel = popup;
    screen->Open();
    screen->OnSkipButtonPressed();
    EXPECT_EQ(ads->shown, 1);
    // An ad closed early neither skips nor ends the wait: the completion raised below, with no
    // second press, still reaches the screen and causes the one skip.
    ads->OnRewardedAdClosed.Invoke();  // dismissed early
    EXPECT_EQ(skips, 0);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    ads->OnRewardedAdCompleted.Invoke();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(CourseScreensTest, WithoutAnAdsServiceOrAReadyAdBothScreensWarnAdsNotReady) {
    UIVictoryScreen* victory = Victory();
    auto* failed = Screen<UIFailedScreen>("Failed");
    failed->showInfoPopupEventChannel = popup;
    victory->Open();
    failed->Open();
    EXPECT_EQ(victory->adsService(), nullptr);
    // The screen has no service to ask at this point, so the press must end in a popup and not in
    // a call through a null pointer.
    EXPECT_NO_THROW(victory->OnRewardedButtonPressed());
    EXPECT_NO_THROW(failed->OnSkipButtonPressed());
    // One warning from each screen, in the same words and with nothing to confirm.
    ASSERT_EQ(popups.size(), 2u);
    for (const auto& p : popups) {
        EXPECT_EQ(p.Message, "Ads not ready");
        EXPECT_EQ(p.Type, 788822558);
        EXPECT_FALSE(p.OnConfirm);
    }
    victory->Close();
    failed->Close();

    // The service is registered after the failed screen was first opened, so the screen is opened
    // again before the press.
    auto ads = UseAds();
    ads->ready = false;
    failed->Open();
    failed->OnSkipButtonPressed();
    // A service without a ready ad ends like no service at all: nothing is shown, and the warnings
    // collected so far go from 2 to 3.
    EXPECT_EQ(ads->shown, 0);
    EXPECT_EQ(popups.size(), 3u);
}

TEST_F(CourseScreensTest, AKindIsHintedOnceAndOnlyWhenItHasAHint) {
    auto* channel = ScriptableAssets::Current().Add<Vantor::LevelElementTypeEvent>("OnElementActivated");
    engine::GameObject* go = engine::GameObject::Create("Hint");
    go->SetActive(false);
    auto* label = go->AddComponent<engine::TextLabel>();
    auto* text = go->AddComponent<Game::LocalizedText>();
    auto* hint = go->AddComponent<UILevelElementHint>();
    hint->hintMesh = text;
    hint->OnLevelElementActivated = channel;
    hint->availableHits = {LevelElementType::SPINING_PLATFORM, LevelElementType::ROPE};
    // Switched on only now, when the channel and the list of kinds are in place.
    go->SetActive(true);
    (void)label;
    // A kind outside the list must not be recorded as shown either.
    channel->Invoke(LevelElementType::SIMPLE_CUBES);
    EXPECT_TRUE(hint->showedHints.empty());
    channel->Invoke(LevelElementType::SPINING_PLATFORM);
    EXPECT_EQ(text->term, "SPINING_PLATFORM");
    // The term is overwritten by hand so that a repeated hint would betray itself by putting the
    // kind's name back.
    text->term = "seen";
    channel->Invoke(LevelElementType::SPINING_PLATFORM);
    EXPECT_EQ(text->term, "seen") << "a second element of a hinted kind shows no hint";
    channel->Invoke(LevelElementType::ROPE);
    EXPECT_EQ(text->term, "ROPE");
    EXPECT_EQ(hint->showedHints.size(), 2u);
}

TEST_F(CourseScreensTest, TheBuyFrameSellsTheStandsSkinOnlyForEnoughCurrency) {
    auto& assets = ScriptableAssets::Current();
    auto* coinsCurrency = assets.Add<MorvaneFramework::CurrencyDefinition>("Coins");
    // The currency spends from the same coins variable the fixture made, so the test can set and
    // read the balance directly.
    coinsCurrency->playerAmount = coins;
    auto* standVariable = assets.Add<DunroFramework::Modules::DunroSkin::ShopStandVariable>("ActiveStand");
    auto* unlocked = assets.Add<MorvaneFramework::VoidEventChannel>("SkinUnlockedByStand");
    auto* receive = assets.Add<MorvaneFramework::VoidEventChannel>("ShowReceiveSkinScreen");
    int unlockedRaised = 0, receiveRaised = 0;
    unlocked->AddListener([&] { ++unlockedRaised; });
    receive->AddListener([&] { ++receiveRaised; });

    auto* root = engine::RectTransform::Create("Stand Frame");
    root->gameObject()->SetActive(false);
    auto* content = engine::RectTransform::Create("Content", root);
    auto* buttonRt = engine::RectTransform::Create("Buy", content);
    auto* button = buttonRt->gameObject()->AddComponent<engine::Button>();
    auto* price = buttonRt->gameObject()->AddComponent<MorvaneFramework::UICurrencyBuyButton>();
    auto* frame = root->gameObject()->AddComponent<UIBuySkinFrame>();
    // Only this child is shown and hidden. The frame itself sits on the root, which stays active
    // and can go on hearing about stands while nothing is visible.
    frame->content = content->gameObject();
    frame->activeStand = standVariable;
    frame->buyButton = price;
    frame->skinUnlockedByStand = unlocked;
    frame->showReceiveSkinScreen = receive;
    frame->skinFrameBackground =
        engine::RectTransform::Create("Bg", content)->gameObject()->AddComponent<engine::Image>();
    root->gameObject()->SetActive(true);
    EXPECT_FALSE(content->gameObject()->activeSelf()) << "no stand, no frame";

    auto* cap = assets.Add<DunroFramework::Modules::DunroSkin::HeadSkin>("Cap");
    cap->ID = "CAP";
    cap->rarity = ZEMTFramework::Engine::Rarity::EPIC;
    cap->icon = engine::Sprite::Register("CapIcon", {64.f, 64.f});
    engine::GameObject* standObject = engine::GameObject::Create("Cap Stand");
    auto* stand = standObject->AddComponent<DunroFramework::Modules::DunroSkin::ShopStand>();
    stand->skin = cap;
    stand->price = 10;
    stand->currency = coinsCurrency;
    coins->SetValue(9);
    // The stand is complete before it goes into the variable, because the checks below read the
    // frame straight after this call, with no frame run in between.
    standVariable->SetValue(stand);
    EXPECT_TRUE(content->gameObject()->activeSelf());
    EXPECT_EQ(frame->skinFrameBackground->color,
              ZEMTFramework::Engine::RarityColor::Background().at(ZEMTFramework::Engine::Rarity::EPIC));
    EXPECT_EQ(frame->skin, cap);
    button->onClick.Invoke();
    EXPECT_EQ(coins->Value(), 9) << "a price of 10 with a balance of 9 fails and changes nothing";
    EXPECT_FALSE(cap->Unlocked());
    EXPECT_TRUE(content->gameObject()->activeSelf());

    // Exactly the price is enough: 10 minus 10 leaves 0.
    coins->SetValue(10);
    button->onClick.Invoke();
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_TRUE(cap->Unlocked());
    // Each channel was raised once over two presses, so the failed attempt at a balance of 9
    // raised neither.
    EXPECT_EQ(unlockedRaised, 1);
    EXPECT_EQ(receiveRaised, 1);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    EXPECT_EQ(frame->PurchaseEventName(), "SKIN_PURCHASED_ON_CHECKPOINT_STAND_FRAME");
    // Empties the variable so that it does not go on pointing at this test's stand during
    // tear-down.
    standVariable->SetValue(nullptr);
}

TEST_F(CourseScreensTest, AnActiveGameEffectGetsOneIndicatorWhoseBarFollowsItsRemainingTime) {
    auto widgetTemplate = engine::GameObject::CreateTemplate("Indicator");
    auto* prefab = widgetTemplate->AddComponent<IndicatorWidget>();
    prefab->progressBar = widgetTemplate->AddComponent<engine::Image>();
    engine::GameObject* panel = engine::GameObject::Create("Indicators");
    auto* controller = panel->AddComponent<UIIndicatorController>();
    controller->container = panel->transform();
    controller->indicatorPrefab = prefab;
    // The fog's own countdown is the service's; here its state and time are set.
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* fog = assets.Add<Gameplay::FogEffect>("FogEffect");
    fog->id = 7;
    fog->duration = 10.f;
    auto* effects = assets.Add<Gameplay::GameEffectCollection>("Effects");
    // The empty entry checks that the controller steps over a gap in the collection.
    effects->_effects = {fog, nullptr};
    controller->Init(effects);

    game->RunFrame(0.02f);
    EXPECT_TRUE(controller->activeIndicators.empty());
    fog->state = Gameplay::EffectState::Active;
    fog->remainingTime = 2.5f;
    // Two frames see the effect active, yet there must be one indicator, kept under the effect's
    // id of 7.
    game->RunFrame(0.02f);
    game->RunFrame(0.02f);
    ASSERT_EQ(controller->activeIndicators.size(), 1u);
    IndicatorWidget* widget = controller->activeIndicators.at(7).Get();
    ASSERT_NE(widget, nullptr);
    // The bar is looked up on the copied widget, not on the template. Its fill is the remaining
    // time over the duration: 2.5 of 10 gives 0.25.
    EXPECT_FLOAT_EQ(widget->GetComponent<engine::Image>()->fillAmount(), 0.25f);
    // More time left than the duration would give a fill of 2, which must be held at 1.
    fog->remainingTime = 20.f;
    game->RunFrame(0.02f);
    EXPECT_FLOAT_EQ(widget->GetComponent<engine::Image>()->fillAmount(), 1.f);
    fog->state = Gameplay::EffectState::Inactive;
    game->RunFrame(0.02f);
    EXPECT_TRUE(controller->activeIndicators.empty());
}

TEST_F(CourseScreensTest, EnabledWithoutACollectionTheControllerLogsTheError) {
    engine::GameObject* panel = engine::GameObject::Create("Indicators");
    panel->SetActive(false);
    auto* controller = panel->AddComponent<UIIndicatorController>();
    // The missing collection is handed over while the panel is off, so the error is checked once
    // the panel is switched on. The logged text ends with the panel's name.
    controller->Init(nullptr);
    panel->SetActive(true);
    EXPECT_TRUE(Logged(std::string(UIIndicatorController::NoCollectionError) + "Indicators"));
    EXPECT_NO_THROW(game->RunFrame(0.02f));
}

TEST_F(CourseScreensTest, TheTimerLabelShowsMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions of a second are cut off, not rounded, so 65.9 gives 01:05. Minutes run on past an
    // hour: 3725 seconds is 62 times 60 plus 5, shown as 62:05.
    for (const Case& c :
         {Case{0.f, "00:00"}, Case{65.9f, "01:05"}, Case{600.f, "10:00"}, Case{3725.f, "62:05"}, Case{9.f, "00:09"}})
        EXPECT_EQ(DunroFramework::UI_FloatTimerCounter::Format(c.seconds), c.text) << c.seconds;

    auto* timeLeft = ScriptableAssets::Current().Add<MorvaneFramework::FloatVariable>("TimeLeft");
    engine::GameObject* go = engine::GameObject::Create("Timer");
    go->SetActive(false);
    auto* label = go->AddComponent<engine::TextLabel>();
    auto* counter = go->AddComponent<DunroFramework::UI_FloatTimerCounter>();
    counter->variable = timeLeft;
    counter->textMesh = label;
    timeLeft->SetValue(65.9f);
    // Switching the label on has to show the value already held, since the variable was set before
    // and does not change here. The later change to 600 must show at once, without a frame.
    go->SetActive(true);
    EXPECT_EQ(label->text(), "01:05");
    timeLeft->SetValue(600.f);
    EXPECT_EQ(label->text(), "10:00");
}

class BundledScreensTest : public TestSupport::BundledContentFixture {
protected:
    BundledScreensTest() : BundledContentFixture(false) {}

    // The path leads down from the root with a slash between names; one that leads nowhere gives
    // null.
    static engine::Button* ButtonAt(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(BundledScreensTest, TheBundledVictoryScreenPaysAndItsContinueButtonSaves) {
    engine::GameObject* root = Make("VictoryScreen");
    auto* screen = root->GetComponent<UIVictoryScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->trophyForCompleted, 3);
    ASSERT_NE(screen->coinAmount, nullptr);
    // The bundled variable may already hold coins, so the test compares against the balance before
    // opening.
    const int coinsBefore = screen->coinAmount->Value();
    screen->Open();
    EXPECT_EQ(screen->coinAmount->Value(), coinsBefore + 10);
    EXPECT_EQ(screen->gemBonusMesh->text(), "+5");
    engine::Button* next = ButtonAt(root, "Continue");
    ASSERT_NE(next, nullptr);
    next->onClick.Invoke();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_NE(ReadFile(folder.string() + "/vrkqnd.json").find("CoinsAmount"), std::string::npos);
}

TEST_F(BundledScreensTest, TheBundledFailedAndShopScreensAreWired) {
    engine::GameObject* failed = Make("FailedScreen");
    auto* failedScreen = failed->GetComponent<UIFailedScreen>();
    ASSERT_NE(failedScreen, nullptr);
    EXPECT_NE(failedScreen->skipElementEvent, nullptr);
    failedScreen->Open();
    ButtonAt(failed, "Skip")->onClick.Invoke();  // no ads service registered: the warning
    // With no ad to complete, the skip does not happen and the screen stays open.
    EXPECT_TRUE(failed->activeSelf());

    engine::GameObject* shop = Make("ShopScreen");
    auto* shopScreen = shop->GetComponent<MorvaneFramework::UIShopScreen>();
    ASSERT_NE(shopScreen, nullptr);
    ASSERT_TRUE(shopScreen->snap);
    EXPECT_EQ(shopScreen->snap->PageCount(), 4);
    ScriptableAssets::Current().Get<MorvaneFramework::VoidEventChannel>("OpenCurrencyScreen")->Invoke();
    // Pages count from 0, so 3 is the last of the four. Closing the shop also takes it back to
    // page 0.
    EXPECT_EQ(shopScreen->snap->CurrentPage(), 3);
    ButtonAt(shop, "Close")->onClick.Invoke();
    EXPECT_EQ(shopScreen->snap->CurrentPage(), 0);
}

// The course HUD's buy frame: hidden until the player stands at a stand, then
// the stand's skin at its price, bought by its button; leaving hides it.
TEST_F(BundledScreensTest, TheBundledHUDsBuyFrameOffersTheStandsSkinWhileThePlayerIsThere) {
    engine::GameObject* hud = Make("CourseHUD");
    engine::Transform* at = hud->transform()->Find("BuySkinFrame");
    ASSERT_NE(at, nullptr);
    auto* frame = at->gameObject()->GetComponent<UIBuySkinFrame>();
    ASSERT_NE(frame, nullptr);
    auto& assets = ScriptableAssets::Current();
    // The frame learns of a stand through this shared variable, so the content has to name the
    // same asset that the lookup returns.
    ASSERT_EQ(frame->activeStand, assets.Get<DunroFramework::Modules::DunroSkin::ShopStandVariable>("CurrentStand"));
    ASSERT_NE(frame->skinUnlockedByStand, nullptr);
    ASSERT_TRUE(frame->content && frame->skinIcon && frame->skinFrameBackground && frame->skinFrameBorder &&
                frame->buyButton);
    EXPECT_FALSE(frame->content->activeSelf()) << "no stand, no frame";
    int unlocked = 0;
    frame->skinUnlockedByStand->AddListener([&] { ++unlocked; });

    auto* cap = assets.Get<DunroFramework::Modules::DunroSkin::HeadSkin>("Cap");
    auto* coinsCurrency = assets.Get<MorvaneFramework::CurrencyDefinition>("Coins");
    ASSERT_TRUE(cap && coinsCurrency && coinsCurrency->playerAmount);
    ASSERT_FALSE(cap->Unlocked());
    auto* stand = engine::GameObject::Create("Stand")->AddComponent<DunroFramework::Modules::DunroSkin::ShopStand>();
    stand->skin = cap;
    stand->price = 100;
    stand->currency = coinsCurrency;
    coinsCurrency->playerAmount->SetValue(150);
    // The variable goes back to null between visits, so the second visit is again a change, and
    // the frame must fill in icon and price as it did the first time.
    for (int visit = 0; visit < 2; ++visit) {  // the player comes back to the same stand
        frame->activeStand->SetValue(stand);
        EXPECT_TRUE(frame->content->activeSelf()) << visit;
        EXPECT_EQ(frame->skin, cap);
        EXPECT_EQ(frame->skinIcon->sprite(), cap->icon) << visit;
        ASSERT_TRUE(frame->buyButton->textMesh) << visit;
        EXPECT_EQ(frame->buyButton->textMesh->text(), "100") << visit;
        frame->activeStand->SetValue(nullptr);
        EXPECT_FALSE(frame->content->activeSelf()) << visit;
    }
    // The purchase comes after two visits that only looked: 150 minus 100 leaves 50, and the
    // unlock channel is raised once.
    frame->activeStand->SetValue(stand);
    ButtonAt(hud, "BuySkinFrame/Content/Buy")->onClick.Invoke();
    EXPECT_TRUE(cap->Unlocked());
    EXPECT_EQ(coinsCurrency->playerAmount->Value(), 50);
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(frame->content->activeSelf());
    frame->activeStand->SetValue(nullptr);
}

// The bundled failed screen over the bundled course: a fall opens it (here in
// place of the UI controller), and its Retry closes it and puts the player
// back at the current checkpoint, shown again.
class FailedScreenRetryTest : public TestSupport::PlayerFixture {};

TEST_F(FailedScreenRetryTest, RetryPutsTheFallenPlayerBackAtTheCurrentCheckpoint) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    engine::Application::SetPersistentDataPath(folder.string());
    // The order matters: types are registered before the content that names them is built, and the
    // assets are loaded before the templates, because the screen's retry event has to resolve to
    // one of them.
    DunroFramework::RegisterGameContentTypes();
    ZEMTFramework::Engine::ContentStore content;
    content.Load();
    DunroFramework::RegisterDunroTypes();
    auto& assets = ScriptableAssets::Current();
    assets.Load();
    content.RegisterAssets(Engine().assets());

    auto failedTemplate = content.BuildTemplate("FailedScreen");
    engine::GameObject* failed = engine::Instantiate(*failedTemplate);
    auto* screen = failed->GetComponent<UIFailedScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->retryEvent, assets.Get<MorvaneFramework::VoidEventChannel>("TeleportPlayerToCheckpoint"));
    // Closed at the start, so that finding it active later proves the fall opened it.
    screen->Close();
    assets.Get<MorvaneFramework::VoidEventChannel>("ShowFailedPopup")->AddListener([screen] { screen->Open(); });

    auto heroTemplate = content.BuildTemplate("PlayerCharacter");
    engine::GameObject* hero = engine::Instantiate(*heroTemplate, glm::vec3(0, 50, 0), glm::quat(1, 0, 0, 0));
    auto* player = hero->GetComponent<Scripts::ParkourPlayer>();
    LevelManager* manager = TestSupport::StartCourse(content, Engine(), 3, kStep);
    ASSERT_TRUE(manager && manager->Started());
    // Gives the hero, created at height 50, time on the running course before the fall is staged.
    Frames(60);

    // Places the hero one unit below the height at which a fall counts. With a reference height of
    // 10 and an offset of 5, say, the limit is 5 and the hero goes to 4.
    hero->GetComponent<engine::CharacterActor>()->Teleport(
        {0, manager->FallReferenceHeight() - player->failHeightOffset - 1.f, 0});
    // A single frame has to be enough to notice the fall, open the screen and hide the player's
    // model.
    Frames(1);
    ASSERT_TRUE(player->Failed());
    ASSERT_TRUE(failed->activeSelf());
    ASSERT_TRUE(player->visual);
    EXPECT_FALSE(player->visual->activeSelf());

    engine::Transform* transform = failed->transform()->Find("Retry");
    ASSERT_NE(transform, nullptr);
    // The checks that follow run no frame first, so closing the screen, clearing the failure,
    // showing the model and moving the hero must all happen within this click.
    transform->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(failed->activeSelf());
    EXPECT_FALSE(player->Failed());
    EXPECT_TRUE(player->visual->activeSelf());
    const engine::Transform* point = manager->currentCheckpoint->TeleportPoint();
    EXPECT_LT(glm::distance(hero->transform()->position(), point->position()), 0.5f);
    // Further frames show that the retry lasts: a hero put back below the limit would fail again
    // here.
    Frames(30);
    EXPECT_FALSE(player->Failed());
}

}  // namespace
