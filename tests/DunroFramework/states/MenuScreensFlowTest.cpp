// The menu's screens in the bundled game booted in process: each opens from
// its button and closes by its own, the lucky spin drives its wheel, the
// funny skins keep only unlocked picks, and the case preview opens the shop.
#include "support/BootedLevelKit.h"

namespace {

// The main menu's own screens, walked as a player walks them: each opens from
// its button in the menu's column and closes by its own close button, and
// the menu stays usable after each.
class MenuScreensTest : public BootedGameTest {
protected:
    const std::string Menu = "UIRoot (Clone)/MainMenuPanel (Clone)/";
    template <class T>
    T* OpenScreen() const {
        std::vector<T*> found;
        game->scene().FindObjectsOfType(found);
        for (T* one : found)
            if (one->gameObject()->activeInHierarchy()) return one;
        return nullptr;
    }
    std::string PathOf(engine::GameObject& go) const {
        std::string path = go.name();
        for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Frames(1);
    }
};

// The menu's Lucky spin opens the roulette popup over the menu's own prize
// wheel: drawn from the wheel's content, ready on a new save (its first
// launch ends the shared cooldown), and a spin that turns the wheel to the
// content's first scripted result and pays it.
TEST_F(MenuScreensTest, TheLuckySpinPopupDrivesItsWheelOnTheWheelsCooldown) {
    using DunroFramework::Modules::Roulette::UIRoulettePopup;
    Frames(2);
    Tap(Menu + "LuckySpin");
    auto* popup = OpenScreen<UIRoulettePopup>();
    ASSERT_NE(popup, nullptr);
    MorvaneFramework::PickerWheel* wheel = popup->roulette.Get();
    ASSERT_NE(wheel, nullptr);
    auto* config =
        MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::PickerWheelConfig>("PickerWheelConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->randomList.empty());
    EXPECT_EQ(wheel->PieceViews().size(), config->slots.size());
    EXPECT_EQ(wheel->randomList, config->randomList);
    EXPECT_TRUE(popup->spinButton->activeSelf());
    EXPECT_FALSE(popup->cooldownVisual->activeSelf());

    Tap(PathOf(*popup->spinButton));
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_FALSE(popup->closeButton->activeSelf());
    for (int i = 0; i < 60 * 4 * wheel->spinDuration && wheel->IsSpinning(); ++i) Frames(1);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_FALSE(popup->isSpining);
    EXPECT_TRUE(Logged("[PickerWheel] spinning to piece " + std::to_string(config->randomList.front())));
    Tap(PathOf(*popup->closeButton));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(MenuScreensTest, EachMenuScreenOpensFromItsButtonAndClosesByItsOwn) {
    Frames(2);  // the menu's screen controller loads its templates
    using PlaytimeScreen = DunroFramework::Modules::UIPlaytimeRewardsScreen;
    using Wheel = MorvaneFramework::UIRouletteScreen;
    using Settings = MorvaneFramework::UISettingsScreen;
    ASSERT_EQ(OpenScreen<PlaytimeScreen>(), nullptr);
    ASSERT_EQ(OpenScreen<Wheel>(), nullptr);
    ASSERT_EQ(OpenScreen<Settings>(), nullptr);

    // The Rewards button carries the countdown to the next playtime reward.
    std::vector<MorvaneFramework::UINextPlaytimeRewardTimer*> timers;
    game->scene().FindObjectsOfType(timers);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_TRUE(timers[0]->transform()->IsChildOf(engine::UITest::Find(Menu + "MenuScreens/Rewards")->transform()));
    Tap(Menu + "MenuScreens/Rewards");
    PlaytimeScreen* rewards = OpenScreen<PlaytimeScreen>();
    ASSERT_NE(rewards, nullptr);
    std::vector<::UIPlaytimeRewardFrame*> frames;
    rewards->gameObject()->GetComponentsInChildren(frames, false);
    EXPECT_EQ(frames.size(), rewards->rewardsData->Rewards.size());
    Tap(PathOf(*rewards->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<PlaytimeScreen>(), nullptr);

    Tap(Menu + "MenuScreens/Wheel");
    Wheel* wheel = OpenScreen<Wheel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->roulette, nullptr);
    // One piece view per configured slot; on a first launch the spin is there, not the cooldown.
    EXPECT_EQ(wheel->roulette->PieceViews().size(), wheel->slots.size());
    EXPECT_TRUE(wheel->spinButton->activeSelf());
    EXPECT_FALSE(wheel->cooldownVisual->activeSelf());
    Tap(PathOf(*wheel->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<Wheel>(), nullptr);

    // The wheel spins once its cooldown has ended, and pays the piece it stops on.
    wheel->timer->EndTimer();
    Tap(Menu + "MenuScreens/Wheel");
    ASSERT_TRUE(wheel->spinButton->activeSelf());
    auto* coins = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("CoinsAmount");
    auto* gems = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("GemsAmount");
    const int wealth = coins->Value() + gems->Value();
    Tap(PathOf(*wheel->spinButton));
    EXPECT_TRUE(wheel->isSpining);
    EXPECT_FALSE(wheel->closeButton->activeSelf());
    for (int i = 0; i < 900 && wheel->isSpining; ++i) Frames(1);
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_TRUE(wheel->closeButton->activeSelf());
    EXPECT_GT(coins->Value() + gems->Value(), wealth);
    Tap(PathOf(*wheel->gameObject()) + "/Close");

    Tap(Menu + "MenuScreens/Settings");
    Settings* settings = OpenScreen<Settings>();
    ASSERT_NE(settings, nullptr);
    Tap(PathOf(*settings->gameObject()) + "/Language");
    auto* popup = OpenScreen<DunroFramework::UILanguagePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Buttons().size(), popup->localizationData->LanguagesList.size());
    // The popup's buttons share one name; each is pressed as itself.
    popup->Buttons()[1]->button->onClick.Invoke();
    EXPECT_EQ(popup->localizationData->CurrentLanguage()->name(), "Russian");
    popup->Buttons()[0]->button->onClick.Invoke();
    EXPECT_EQ(popup->localizationData->CurrentLanguage()->name(), "English");
    Tap(PathOf(*popup->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<DunroFramework::UILanguagePopup>(), nullptr);
    Tap(PathOf(*settings->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<Settings>(), nullptr);

    // The two window openers of the column: each tap a new window, closed by its own button.
    for (const auto& [button, id] : {std::pair{"Trails", WindowIds::TrailShop}, {"More", WindowIds::InDevelopment}}) {
        Tap(Menu + "MenuScreens/" + button);
        EXPECT_EQ(OpenCount(id), 1) << button;
        std::vector<DunroFramework::Window*> windows;
        UIFactory().UIRoot()->GetComponentsInChildren(windows, false);
        for (auto* w : windows)
            if (w->gameObject()->name() != "MainMenuPanel (Clone)" && w->closeButton)
                Tap(PathOf(*w->closeButton->gameObject()));
        Frames(1);
        EXPECT_EQ(OpenCount(id), 0) << button;
    }

    // The skins: a head skin bought with coins is worn after the screen closes and is in the save.
    using namespace DunroFramework::Modules::DunroSkin;
    Tap(Menu + "MenuScreens/Skins");
    auto* skins = OpenScreen<UISkinsScreen>();
    ASSERT_NE(skins, nullptr);
    Tap(PathOf(*skins->gameObject()) + "/Types/Head");
    UISkinSelector* selector = skins->skinSelector.Get();
    ASSERT_NE(selector, nullptr);
    UISkinPickButton* cap = nullptr;
    for (auto* button : selector->instancedButtons)
        if (button->GetSkin() && button->GetSkin()->name() == "Cap") cap = button;
    ASSERT_NE(cap, nullptr);
    ASSERT_FALSE(cap->GetSkin()->Unlocked());
    coins->SetValue(cap->GetSkin()->UnlockPrice);
    cap->button->onClick.Invoke();  // the grid's buttons share one name
    Frames(1);
    EXPECT_EQ(selector->applicator->GetSkin(SkinType::HEAD), cap->GetSkin());  // previewed
    Tap(PathOf(*selector->gameObject()) + "/Buy");
    EXPECT_TRUE(cap->GetSkin()->Unlocked());
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_FALSE(skins->mainBackButton->activeSelf());  // the type's grid goes back to the list first
    Tap(PathOf(*skins->backToTypeButton));
    Tap(PathOf(*skins->mainBackButton));
    EXPECT_EQ(OpenScreen<UISkinsScreen>(), nullptr);
    EXPECT_EQ(selector->applicator->GetSkin(SkinType::HEAD)->name(), "Cap");
    std::string saved;
    ASSERT_NE(MorvaneFramework::CurrentSaver(), nullptr);
    EXPECT_TRUE(MorvaneFramework::CurrentSaver()->TryGetString("PLAYERSKINS_HEAD", saved));
    EXPECT_EQ(saved, "head_cap");

    // The case the player holds: previewed with every item it can give, then
    // opened by a tap; the first, scripted draw is epic and gives the case's epic hat.
    Tap(Menu + "MenuScreens/Cases");
    auto* preview = OpenScreen<DunroFramework::UICasePreviewScreen>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->_currentCase, nullptr);
    EXPECT_EQ(preview->_frames.size(), preview->_currentCase->Items.size());
    ASSERT_EQ(preview->_currentCase->AvailableCount->Value(), 1);
    Tap(PathOf(*preview->gameObject()) + "/Open");
    auto* opening = OpenScreen<DunroFramework::UICaseOpenScreen>();
    ASSERT_NE(opening, nullptr);
    Tap(PathOf(*opening->gameObject()));
    EXPECT_EQ(preview->_currentCase->AvailableCount->Value(), 0);  // consumed at the tap
    for (int i = 0; i < 300 && !opening->claimButton->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(opening->claimButton->activeSelf());
    EXPECT_FALSE(opening->openMoreButton->activeSelf());  // none left
    EXPECT_EQ(opening->rarityMesh->text(), "EPIC");
    auto* hat = MorvaneFramework::ScriptableAssets::Current().Get<HeadSkin>("Cool Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->Unlocked());
    Tap(PathOf(*opening->claimButton));
    EXPECT_EQ(OpenScreen<DunroFramework::UICaseOpenScreen>(), nullptr);
    Tap(PathOf(*preview->gameObject()) + "/Close");
    EXPECT_EQ(OpenScreen<DunroFramework::UICasePreviewScreen>(), nullptr);

    // The leaderboard: its fixed rows, numbered, and the one-time like button.
    Tap(Menu + "MenuScreens/Leaders");
    auto* table = OpenScreen<Game::LeaderboardView>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->items.size(), 10u);
    EXPECT_EQ(table->items[2]->placeMesh->text(), "3");
    const std::string board = PathOf(*table->transform()->parent()->gameObject());
    auto* like = OpenScreen<Game::LikeButton>();
    ASSERT_NE(like, nullptr);
    Tap(board + "/Like");
    EXPECT_FALSE(like->isShowLikeBtn->Value());
    EXPECT_EQ(OpenScreen<Game::LikeButton>(), nullptr);  // hidden for good
    Tap(board + "/Close");
    EXPECT_EQ(OpenScreen<Game::LeaderboardView>(), nullptr);

    // The menu still leads into a level.
    PlayTheMainMode();
    EXPECT_EQ(State(), States::LevelInProgressState);
}

// The funny skins, from the column's Funny button: a slot lists its skins
// unlocked first, each group in rarity order; a locked pick is only
// previewed and undone on leaving the slot; an unlocked hat empties the
// saved hair and the other way round; closing writes the save.
TEST_F(MenuScreensTest, TheFunnySkinsScreenKeepsOnlyUnlockedPicksInTheOutfit) {
    Frames(2);
    using namespace MorvaneFramework;
    auto& assets = ScriptableAssets::Current();
    auto* outfit = assets.Get<FunnySkinApplicator>("PlayerFunnySkins");
    ASSERT_NE(outfit, nullptr);
    ASSERT_NE(CurrentSaver(), nullptr);
    outfit->Load();  // as the dressed figure does: the defaults are worn, and so unlocked
    CurrentSaver()->SetBool("BaseballCap", true);
    ASSERT_EQ(OpenScreen<UIFunnySkinsScreen>(), nullptr);

    Tap(Menu + "MenuScreens/Funny");
    auto* screen = OpenScreen<UIFunnySkinsScreen>();
    ASSERT_NE(screen, nullptr);
    const std::string at = PathOf(*screen->gameObject());
    UIFunnySkinSelector* selector = screen->skinSelector;
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    const auto gridIds = [&] {
        std::vector<std::string> ids;
        for (auto* b : selector->instancedButtons) ids.push_back(b->Skin() ? b->Skin()->ID : "-");
        return ids;
    };
    const auto pick = [&](const std::string& id) {
        for (auto* b : selector->instancedButtons)
            if (b->Skin() && b->Skin()->ID == id) {
                b->button->onClick.Invoke();  // the grid's buttons share one name
                Frames(1);
                return true;
            }
        return false;
    };
    const auto savedSlot = [](const char* key) {
        std::string value = "(none)";
        CurrentSaver()->TryGetString(key, value);
        return value;
    };

    struct SlotCase {
        const char* button;
        FunnySkinType slot;
        std::vector<std::string> grid;  // "-" is the empty button
        const char* counter;
        std::string selected;  // the worn skin's button starts picked
    };
    const SlotCase slots[] = {
        {"Hat", FunnySkinType::HAT, {"-", "BaseballCap", "CowboyHat", "Crown"}, "1/3", "-"},
        {"Shoes", FunnySkinType::SHOE, {"Sneakers", "GoldenBoots"}, "1/2", "Sneakers"},
        // The cap, worn above, took the default short hair off.
        {"Hair", FunnySkinType::HAIR, {"-", "ShortHair", "CurlyHair", "Mohawk"}, "1/3", "-"},
    };
    for (const SlotCase& c : slots) {
        Tap(at + "/Types/" + c.button);
        EXPECT_TRUE(selector->gameObject()->activeSelf()) << c.button;
        EXPECT_FALSE(screen->mainBackButton->activeSelf()) << c.button;
        EXPECT_EQ(selector->currentCategory, c.slot) << c.button;
        EXPECT_EQ(gridIds(), c.grid) << c.button;
        ASSERT_NE(selector->unlockedCounter, nullptr);
        EXPECT_EQ(selector->unlockedCounter->textMesh->text(), c.counter) << c.button;
        ASSERT_NE(selector->selectedButton, nullptr) << c.button;
        EXPECT_EQ(selector->selectedSkin ? selector->selectedSkin->ID : "-", c.selected) << c.button;
        if (c.slot == FunnySkinType::HAT) {
            // A skin that is not sold tells how to get it; the unlocked cap is worn and saved.
            ASSERT_TRUE(pick("Crown"));
            EXPECT_TRUE(selector->unlockDescription->gameObject()->activeSelf());
            EXPECT_FALSE(selector->shopButton->activeSelf());
            EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAT"), "");
            ASSERT_TRUE(pick("BaseballCap"));
            EXPECT_FALSE(selector->unlockDescription->gameObject()->activeSelf());
            EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAT"), "BaseballCap");
            EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR), nullptr);
            EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "");
        }
        Tap(PathOf(*screen->backToTypeButton));
        EXPECT_FALSE(selector->gameObject()->activeSelf()) << c.button;
        EXPECT_TRUE(screen->typeSelector->activeSelf()) << c.button;
    }
    // An unlocked hair takes the cap off in turn.
    Tap(at + "/Types/Hair");
    ASSERT_TRUE(pick("ShortHair"));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAT), nullptr);
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAT"), "");
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "ShortHair");

    // A locked, colourable hair: previewed with its colour row and the shop, not saved.
    ASSERT_TRUE(pick("CurlyHair"));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR)->ID, "CurlyHair");
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "ShortHair");
    EXPECT_TRUE(selector->shopButton->activeSelf());
    ASSERT_NE(selector->colorPick, nullptr);
    EXPECT_TRUE(selector->colorPick->gameObject()->activeSelf());
    ASSERT_EQ(selector->colorPick->buttons.size(), 3u);
    Tap(PathOf(*selector->colorPick->buttons[2]->gameObject()));
    EXPECT_EQ(assets.Get<FunnySkin>("CurlyHair")->ColorIndex(), 2);
    EXPECT_TRUE(selector->colorPick->buttons[2]->focus->activeSelf());
    // Bought while picked: worn and saved.
    selector->OnBuyButtonSuccess();
    EXPECT_TRUE(assets.Get<FunnySkin>("CurlyHair")->Unlocked());
    EXPECT_EQ(savedSlot("PLAYERFUNNYSKINS_HAIR"), "CurlyHair");
    EXPECT_FALSE(selector->shopButton->activeSelf());

    // Leaving the slot puts the saved outfit back; a locked pick would have been undone.
    ASSERT_TRUE(pick("Mohawk"));
    Tap(PathOf(*screen->backToTypeButton));
    EXPECT_EQ(outfit->GetSkin(FunnySkinType::HAIR)->ID, "CurlyHair");
    EXPECT_TRUE(selector->saveRequired);
    EXPECT_EQ(selector->instancedButtons.size(), 0u);

    Tap(PathOf(*screen->mainBackButton));
    EXPECT_EQ(OpenScreen<UIFunnySkinsScreen>(), nullptr);
    EXPECT_FALSE(selector->saveRequired);  // written
    // The menu still answers.
    Tap(Menu + "MenuScreens/Funny");
    EXPECT_EQ(OpenScreen<UIFunnySkinsScreen>(), screen);
    Tap(PathOf(*screen->mainBackButton));
}

// A player short of gems goes from the case preview to the shop's currency
// page, and the shop's close brings back the menu, whose case button still works.
TEST_F(MenuScreensTest, TheCasePreviewsShopButtonOpensTheShopOnItsCurrencyPage) {
    Frames(2);
    auto* page = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("ShopSelectedPage");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(OpenScreen<MorvaneFramework::UIShopScreen>(), nullptr);
    for (int round = 0; round < 2; ++round) {  // the second time, the page is already the currency's
        Tap(Menu + "MenuScreens/Cases");
        auto* preview = OpenScreen<DunroFramework::UICasePreviewScreen>();
        ASSERT_NE(preview, nullptr) << round;
        Tap(PathOf(*preview->gameObject()) + "/Shop");
        EXPECT_EQ(OpenScreen<DunroFramework::UICasePreviewScreen>(), nullptr) << round;
        auto* shop = OpenScreen<MorvaneFramework::UIShopScreen>();
        ASSERT_NE(shop, nullptr) << round;
        ASSERT_TRUE(shop->snap) << round;
        EXPECT_EQ(shop->snap->CurrentPage(), MorvaneFramework::UIShopScreen::CurrencyPage) << round;
        EXPECT_EQ(page->Value(), MorvaneFramework::UIShopScreen::CurrencyPage) << round;
        Tap(PathOf(*shop->gameObject()) + "/Close");
        EXPECT_EQ(OpenScreen<MorvaneFramework::UIShopScreen>(), nullptr) << round;
        EXPECT_EQ(page->Value(), 0) << round;  // the next opening starts on the first page
        if (round == 0) page->SetValue(MorvaneFramework::UIShopScreen::CurrencyPage);
    }
}

}  // namespace
