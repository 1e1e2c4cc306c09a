/*
 * Walks the main menu one step at a time, tapping buttons and telling a story line for what each
 * tap brought. The state lives in Walk: a current step, a wait in frames, and notes that one step
 * leaves for a later one. As a rule a step reads the screen that the step before it opened, acts
 * on it, closes it, and taps the menu button for the next one. A screen that did not open is told
 * and passed over, so the tour goes on. Playtime rewards come up twice: near the start, and again
 * at the end if nothing was claimed the first time.
 */
#include "MenuTour.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <glm/geometric.hpp>

#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Cases.h"
#include "DunroFramework/cases/PlaytimeRewardViews.h"
#include "DunroFramework/leaderboards/LeaderboardView.h"
#include "DunroFramework/skin-model/Skin.h"
#include "DunroFramework/skin-model/SkinApplicator.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/level/TrailShop.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/ui/UISettingsScreen.h"
#include "MorvaneFramework/variables/Variables.h"
#include "OpenOnes.h"
#include "StepWalk.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"

namespace game {

namespace {

// Frames the player looks at a screen before the next tap.
constexpr int kTourReadFrames = 20;
// The longest a spin of the wheel is waited for.
constexpr int kTourSpinFrames = 900;
// The longest the player waits in the menu for the first playtime reward
// (two minutes of play in all; the first level leaves well under that to go).
constexpr int kTourPlaytimeWaitFrames = 7200;
// Path prefix of the menu's buttons; TapMenu appends the button's object name. It ends in a slash,
// so "Wheel" becomes ".../MenuScreens/Wheel". Renaming any of these objects in the scene makes the
// menu taps miss.
const char* const kMenuButtons = "UIRoot (Clone)/MainMenuPanel (Clone)/MenuScreens/";

// Builds the path from the object up to its root by putting each parent's name in front. An object
// Close under Panel under Root gives "Root/Panel/Close", with no slash at either end, which is why
// the paths handed to TapIn start with one.
std::string TourPathOf(engine::GameObject& go) {
    std::string path = go.name();
    for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// A variable that is not among the loaded assets counts as 0, so a story line with "0 coins" can
// mean an empty purse or a missing asset.
int TourAmount(const char* variable) {
    auto* amount = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>(variable);
    return amount ? amount->Value() : 0;
}

// Reads the amounts at the moment of the call. Steps that tell a change keep one result from
// before the tap and call this again after it.
std::string Wallet() {
    return std::to_string(TourAmount("CoinsAmount")) + " coins, " + std::to_string(TourAmount("GemsAmount")) + " gems";
}

// The Claim of the first frame whose reward is ready, if any.
engine::Button* TourReadyClaim(DunroFramework::Modules::UIPlaytimeRewardsScreen& screen,
                               MorvaneFramework::PlaytimeReward** reward = nullptr) {
    // The first match in the order of the list wins. `reward` is written only when a button is
    // found, so a caller that passes it must set it to null beforehand, as WaitForPlaytimeReward
    // does.
    std::vector<::UIPlaytimeRewardFrame*> frames;
    screen.gameObject()->GetComponentsInChildren(frames, false);
    for (auto* frame : frames)
        if (engine::Button* b = frame->claimButton.Get();
            b && b->gameObject()->activeInHierarchy() && b->IsInteractable()) {
            if (reward) *reward = frame->_reward;
            return b;
        }
    return nullptr;
}

}  // namespace

// The tour is a list of steps, walked in order; each step is a member
// function that looks at the screen, taps, and says where the walk goes next
// (the next step after a look at the screen, as a rule).
struct MenuTour::Walk {
    // The order is the route: Next moves to the value after the current one, so inserting or
    // moving a name changes the tour, and kSteps must change with it. Done marks the end and has
    // no function of its own.
    enum class Step {
        LookBehindMenu,
        ClaimPlaytimeReward,
        OpenWheel,
        SpinWheel,
        WaitForWheel,
        OpenTrails,
        OpenSettings,
        OpenLanguages,
        PickOtherLanguage,
        PickLanguageBack,
        OpenSkins,
        OpenHeadSkins,
        BuyCheapestHeadSkin,
        CloseSkins,
        OpenCasePreview,
        ReadCasePreview,
        OpenCase,
        VisitShop,
        OpenLeaderboard,
        OpenMore,
        CloseNotice,
        WaitForPlaytimeReward,
        CloseRewards,
        Finish,
        Done
    };
    // The steps, in the order of their names.
    static void (Walk::*const kSteps[])();

    // `engine` and `tell` must stay the first two data members, in this order: MenuTour's
    // constructor fills them by position with braces and leaves the rest to their defaults.
    engine::Engine& engine;
    std::function<void(const std::string&)> tell;
    Step step = Step::LookBehindMenu;
    // Frames of looking before the step runs. Next and GoTo set it, and a step that stays where it
    // is for another pass, such as OpenCase or VisitShop, sets it directly.
    int wait = 0;
    int spinFrames = 0;
    int playtimeWaitFrames = 0;
    // Set by the early visit to the rewards; CloseNotice reads it to decide whether the tour goes
    // back there to wait.
    bool playtimeClaimed = false;
    // Tells VisitShop's two passes apart: false before it taps its way to the shop, true when it
    // comes back to read the shop.
    bool shopVisited = false;
    // True between telling the case's result and claiming it, so that OpenCase's next pass claims
    // instead of telling the result again.
    bool caseResultRead = false;
    std::string languageBefore = "English";
    // The case's skins the player owned before opening it.
    std::vector<const DunroFramework::Modules::DunroSkin::Skin*> ownedBefore;

    engine::Scene& Scene() const { return engine.scene(); }
    template <class T>
    T* Open() const {
        return OpenOne<T>(Scene());
    }
    // The next step, after `frames` of looking at the screen.
    void Next(int frames = kTourReadFrames) {
        // From SpinWheel (3) this gives WaitForWheel (4). Finish leaves through GoTo, so the value
        // does not run past Done.
        step = static_cast<Step>(static_cast<int>(step) + 1);
        wait = frames;
    }
    // Jumps over steps that make no sense without the screen just missed. Unlike Next it waits 0
    // frames by default, since such a jump often has no new screen to look at.
    void GoTo(Step to, int frames = 0) {
        step = to;
        wait = frames;
    }
    static MorvaneFramework::LocalizationData* Localization() {
        return MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::LocalizationData>(
            "LocalizationData");
    }
    // Gives "?" when the localization asset or its current language is missing, so the story line
    // can still be told.
    static std::string Language() {
        MorvaneFramework::LocalizationData* localization = Localization();
        MorvaneFramework::Language* current = localization ? localization->CurrentLanguage() : nullptr;
        return current ? current->name() : std::string("?");
    }
    void TapMenu(const char* button, const std::string& what) { Tap(std::string(kMenuButtons) + button, what); }
    // `path` is glued straight onto the screen's own path: "/Close" reaches its child Close, and
    // an empty string taps the screen's own object, as OpenCase does with the case.
    void TapIn(engine::Behaviour& screen, const std::string& path, const std::string& what) {
        Tap(TourPathOf(*screen.gameObject()) + path, what);
    }

    // Two ways to fail, both returning false: a click that lands on something else is told in the
    // story, while a path that cannot be clicked throws and goes to the log only. Catching it here
    // lets the tour carry on with the next tap.
    bool Tap(const std::string& path, const std::string& what) {
        try {
            if (engine::UITest::Click(path)) {
                tell("the scripted player taps " + what);
                return true;
            }
            tell("the scripted player's tap on " + what + " hit something else");
        } catch (const engine::UITestError& e) {
            engine::Log::Warning("[Run] no " + what + " to tap: " + e.what());
        }
        return false;
    }
    // A tap on the object's own place on the screen: for one of several
    // objects of the same name, which a path cannot tell apart.
    bool TapObject(engine::GameObject* go, const std::string& what) {
        auto* rect = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
        engine::EventSystem* events = engine::EventSystem::current();
        if (!rect || !events) {
            engine::Log::Warning("[Run] no " + what + " to tap");
            return false;
        }
        // Brings the layout up to date first, so that the centre read on the next line is where
        // the object stands now, even if its screen was just opened or filled.
        engine::Canvas::ForceUpdateCanvases();
        const glm::vec2 at = rect->screenRect().center();
        events->PointerDown(0, at);
        // What the press hit is read while the pointer is still down. The release can set off the
        // click, which may close the screen, so `landed` is worked out before it and `hit` is not
        // used afterwards.
        const engine::PointerEventData* e = events->GetPointer(0);
        engine::GameObject* hit = e ? e->pointerCurrentRaycast.gameObject.Get() : nullptr;
        // A press usually meets the label or picture on top of a button, so a hit on something
        // below `go` in the hierarchy counts as a hit on it.
        const bool landed = hit && hit->transform()->IsChildOf(go->transform());
        // Released after a miss as well, so pointer 0 is not left held down for the next tap.
        events->PointerUp(0, at);
        tell(landed ? "the scripted player taps " + what
                    : "the scripted player's tap on " + what + " hit something else");
        return landed;
    }

    // What stands behind the menu: its own figure, nothing of a level played before.
    void LookBehindMenu() {
        std::vector<DunroFramework::CharacterPreview*> figures;
        std::vector<Parkour::LevelElement*> pieces;
        std::vector<Parkour::LevelCheckpoint*> checkpoints;
        Scene().FindObjectsOfType(figures);
        Scene().FindObjectsOfType(pieces);
        Scene().FindObjectsOfType(checkpoints);
        // The menu scene's camera, which a level's follow camera moves.
        const engine::GameObject* camera = Scene().Find("Main Camera");
        // The two positions count as equal when less than 0.01 units apart, which absorbs
        // rounding. If either object is missing, the story says "elsewhere".
        const engine::GameObject* view = Scene().Find("MenuView");
        const bool atView =
            camera && view && glm::distance(camera->transform()->position(), view->transform()->position()) < 0.01f;
        tell(std::string("behind the menu: ") + (figures.empty() ? "no character figure" : "the character figure") +
             ", " + std::to_string(pieces.size() + checkpoints.size()) + " course pieces, the camera " +
             (atView ? "at the menu's view" : "elsewhere"));
        tell("the scripted player tours the main menu's screens (" + Wallet() + ")");
        TapMenu("Rewards", "the menu's Rewards");
        Next();
    }

    void ClaimPlaytimeReward() {
        auto* screen = Open<DunroFramework::Modules::UIPlaytimeRewardsScreen>();
        if (!screen) {
            tell("no playtime rewards screen opens");
            return Next(0);
        }
        tell("the playtime rewards screen is open");
        // A claim needs both a ready button and a tap that lands; if either fails, the story says
        // that none is ready and playtimeClaimed stays false. That leaves the reward for the wait
        // at the end of the tour.
        engine::Button* claim = TourReadyClaim(*screen);
        const std::string before = Wallet();
        if (claim && TapObject(claim->gameObject(), "a playtime reward's Claim")) {
            tell("playtime reward claimed: " + before + " -> " + Wallet());
            playtimeClaimed = true;
        } else tell("no playtime reward is ready to claim");
        Next();
    }

    void OpenWheel() {
        // The close tap comes before the menu tap, because the open screen could lie over the
        // menu's buttons. It is left out when the screen never opened. OpenTrails, OpenSettings
        // and OpenSkins keep the same order.
        if (auto* screen = Open<DunroFramework::Modules::UIPlaytimeRewardsScreen>())
            TapIn(*screen, "/Close", "the playtime rewards' Close");
        TapMenu("Wheel", "the menu's Wheel");
        Next();
    }

    // A spin when the wheel is not cooling down.
    void SpinWheel() {
        auto* wheel = Open<MorvaneFramework::UIRouletteScreen>();
        if (!wheel) {
            tell("no wheel of fortune opens");
            return GoTo(Step::OpenTrails);
        }
        tell("the wheel of fortune is open");
        // The Spin button's being shown is the sign that a spin may be had. Without it the walk
        // jumps over WaitForWheel, which would otherwise report on a spin that was never made.
        if (wheel->spinButton && wheel->spinButton->activeInHierarchy()) {
            TapObject(wheel->spinButton, "the wheel's Spin");
            spinFrames = 0;
            Next(0);
        } else {
            tell("the wheel is cooling down: no spin now");
            GoTo(Step::OpenTrails);
        }
    }

    void WaitForWheel() {
        auto* wheel = Open<MorvaneFramework::UIRouletteScreen>();
        // Stays on this step while the wheel turns, counting only those frames. A spin that ends
        // after 300 frames goes on at once with the counter at 299; one still turning gives up
        // when the counter reaches 900. A wheel that is closed or not spinning does not wait at
        // all.
        if (wheel && wheel->isSpining && ++spinFrames < kTourSpinFrames) return;
        const std::string before = Wallet();
        Next(1);
        tell(wheel && wheel->wasSpined ? "the wheel stops; the player now has " + Wallet()
                                       : "the wheel did not stop in time (" + before + ")");
    }

    void OpenTrails() {
        if (auto* wheel = Open<MorvaneFramework::UIRouletteScreen>())
            TapObject(wheel->closeButton, "the wheel's Close");
        TapMenu("Trails", "the menu's Trails");
        Next();
    }

    void OpenSettings() {
        auto* shop = Open<Scripts::UI::Windows::Trails::TrailShopWindow>();
        tell(shop ? "the trail shop is open" : "no trail shop opens");
        if (shop && shop->closeButton) TapObject(shop->closeButton->gameObject(), "the trail shop's Close");
        TapMenu("Settings", "the menu's Settings");
        Next();
    }

    void OpenLanguages() {
        auto* settings = Open<MorvaneFramework::UISettingsScreen>();
        if (!settings) {
            tell("no settings screen opens");
            // Jumps over both language picks, which need the settings' popup, so the language is
            // left alone.
            return GoTo(Step::OpenSkins);
        }
        tell("the settings screen is open; language " + Language());
        // Must be kept before the first pick changes the language, since PickLanguageBack returns
        // to this name.
        languageBefore = Language();
        TapIn(*settings, "/Language", "the settings' Language");
        Next();
    }

    // Russian first (English when Russian is the player's), then back to the language the player had.
    void PickOtherLanguage() { PickLanguage(languageBefore == "Russian" ? "English" : "Russian"); }
    void PickLanguageBack() { PickLanguage(languageBefore); }
    void PickLanguage(const std::string& pick) {
        auto* settings = Open<MorvaneFramework::UISettingsScreen>();
        MorvaneFramework::LocalizationData* localization = Localization();
        // The buttons are found by position: the language at index 2 of the list is the grid's
        // third child. The check against childCount keeps a list longer than the grid from
        // reaching for a child that is not there.
        engine::Transform* grid = settings ? settings->transform()->Find("LanguagePopup/Grid") : nullptr;
        bool tapped = false;
        // The popup makes one button per language, in the list's order.
        if (grid && localization)
            for (std::size_t i = 0; i < localization->LanguagesList.size(); ++i)
                if (localization->LanguagesList[i] && localization->LanguagesList[i]->name() == pick &&
                    static_cast<int>(i) < grid->childCount())
                    tapped = TapObject(grid->GetChild(static_cast<int>(i))->gameObject(), "the language " + pick);
        tell(tapped ? "the language is now " + Language() : "no " + pick + " button to tap");
        Next();
    }

    void OpenSkins() {
        if (auto* settings = Open<MorvaneFramework::UISettingsScreen>()) {
            // Closes from the inside out: the popup belongs to the settings screen and is put away
            // first, then the screen under it.
            TapIn(*settings, "/LanguagePopup/Close", "the language popup's OK");
            TapIn(*settings, "/Close", "the settings' Close");
        }
        TapMenu("Skins", "the menu's Skins");
        Next();
    }

    void OpenHeadSkins() {
        auto* skins = Open<DunroFramework::Modules::DunroSkin::UISkinsScreen>();
        if (!skins) {
            tell("no skins screen opens");
            return GoTo(Step::OpenCasePreview);
        }
        tell("the skins screen is open");
        TapIn(*skins, "/Types/Head", "the skins' Head");
        Next();
    }

    // The cheapest head skin the player does not own yet: bought with the coins the level paid.
    void BuyCheapestHeadSkin() {
        auto* skins = Open<DunroFramework::Modules::DunroSkin::UISkinsScreen>();
        auto* selector = skins ? skins->skinSelector.Get() : nullptr;
        DunroFramework::Modules::DunroSkin::UISkinPickButton* cheapest = nullptr;
        // Buttons without a skin and skins already unlocked are passed over. The strict comparison
        // keeps the earlier of two equal prices: with 300, 200 and 200 the first 200 is picked.
        if (selector)
            for (auto* button : selector->instancedButtons)
                if (button && button->GetSkin() && !button->GetSkin()->Unlocked() &&
                    (!cheapest || button->GetSkin()->UnlockPrice < cheapest->GetSkin()->UnlockPrice))
                    cheapest = button;
        if (!cheapest) {
            tell("every head skin is owned already");
            return GoTo(Step::CloseSkins);
        }
        const std::string skin = cheapest->GetSkin()->name();
        // Picks the skin before Buy is tapped, because the Buy button belongs to the selector and
        // not to the single skin.
        TapObject(cheapest->gameObject(), "the skin " + skin);
        tell("the skin " + skin + " costs " + std::to_string(cheapest->GetSkin()->UnlockPrice) + " coins");
        const std::string before = Wallet();
        // Whether the purchase went through is judged by the skin's Unlocked after the tap, not by
        // the purse. If the tap itself misses, neither outcome is told.
        if (Tap(TourPathOf(*selector->gameObject()) + "/Buy", "the skin's Buy"))
            tell(std::string(cheapest->GetSkin()->Unlocked() ? "bought and equipped " : "could not buy ") + skin +
                 ": " + before + " -> " + Wallet());
        Next();
    }

    void CloseSkins() {
        if (auto* skins = Open<DunroFramework::Modules::DunroSkin::UISkinsScreen>()) {
            // Fetched while the screen is still open, because the applicator is asked what is worn
            // only after the two taps below have closed it.
            auto* selector = skins->skinSelector.Get();
            // Closing puts the recorded choice back on, so what is worn after it is what was bought.
            if (engine::GameObject* back = skins->backToTypeButton.Get()) TapObject(back, "the skins' Back");
            if (engine::GameObject* close = skins->mainBackButton.Get()) TapObject(close, "the skins' Close");
            auto* worn = selector && selector->applicator
                             ? selector->applicator->GetSkin(DunroFramework::Modules::DunroSkin::SkinType::HEAD)
                             : nullptr;
            tell("the player wears on the head: " + (worn ? worn->name() : std::string("nothing")));
        }
        Next(0);
    }

    void OpenCasePreview() {
        TapMenu("Cases", "the menu's case");
        Next();
    }

    void ReadCasePreview() {
        auto* preview = Open<DunroFramework::UICasePreviewScreen>();
        if (!preview || !preview->_currentCase) {
            tell("no case preview opens");
            return GoTo(Step::OpenLeaderboard);
        }
        // A case without a count variable is treated as none held. The walk then jumps over
        // OpenCase, while the preview stays open for VisitShop to use and close.
        const int held = preview->_currentCase->AvailableCount ? preview->_currentCase->AvailableCount->Value() : 0;
        tell("the case preview shows " + preview->_currentCase->name() + ": " +
             std::to_string(preview->_frames.size()) + " possible items, " + std::to_string(held) + " held");
        if (held < 1) {
            tell("no case to open");
            return GoTo(Step::VisitShop);
        }
        // Remembers what was owned so that OpenCase can name the new skin: with A and B owned
        // before and A, B and C after, it tells "the skin C". A case that is not a SkinCase leaves
        // the list empty.
        ownedBefore.clear();
        if (auto* skinCase = dynamic_cast<DunroFramework::SkinCase*>(preview->_currentCase.get()))
            for (auto* skin : skinCase->SkinList)
                if (skin && skin->Unlocked()) ownedBefore.push_back(skin);
        TapIn(*preview, "/Open", "the preview's Open");
        Next();
    }

    // The case is tapped open, shakes, shows its result, and the result is claimed.
    void OpenCase() {
        // Runs over several passes without leaving the step: one taps the case, the next ones
        // return until Claim is shown, one tells the result and waits 20 frames, and the last taps
        // Claim and moves on.
        auto* opening = Open<DunroFramework::UICaseOpenScreen>();
        if (!opening) {
            tell("no case opening screen opens");
            return GoTo(Step::VisitShop);
        }
        if (!opening->_opening) {
            tell("the case opening screen is open (" + Wallet() + ")");
            TapIn(*opening, "", "the case");
            return;
        }
        engine::GameObject* claim = opening->claimButton.Get();
        if (!claim || !claim->activeInHierarchy()) return;  // still shaking
        // Checked before the result is read, so the pass after the reading wait goes straight to
        // the claim. The flag is cleared on the way out.
        if (caseResultRead) {
            caseResultRead = false;
            TapObject(claim, "the case's Claim");
            return Next();
        }
        engine::TextLabel* rarity = opening->rarityMesh.Get();
        engine::TextLabel* name = opening->itemNameMesh.Get();
        // Stays empty when the case unlocked nothing new, for example when it gave a skin already
        // owned; the line then tells just the rarity and the purse.
        std::string won;
        if (auto* skinCase = dynamic_cast<DunroFramework::SkinCase*>(opening->currentCase->Value()))
            for (auto* skin : skinCase->SkinList)
                if (skin && skin->Unlocked() &&
                    std::find(ownedBefore.begin(), ownedBefore.end(), skin) == ownedBefore.end())
                    won = "the skin " + skin->name() + ", ";
        tell("the case opens: " + (rarity ? rarity->text() : std::string("?")) + ", " + won + Wallet());
        if (name && name->gameObject()->activeInHierarchy()) tell("the case's result reads \"" + name->text() + "\"");
        // The player reads the result before claiming it.
        caseResultRead = true;
        wait = kTourReadFrames;
    }

    // For more gems: the preview's way to the shop's currency page, and back out.
    void VisitShop() {
        // The first pass taps Get gems and returns, staying on this step, and the second reads the
        // shop that opened. The flag is set before the preview is looked for, so without a preview
        // the step does not loop: it tells that no shop opens and moves on.
        if (!shopVisited) {
            shopVisited = true;
            if (auto* preview = Open<DunroFramework::UICasePreviewScreen>()) {
                TapIn(*preview, "/Shop", "the case preview's Get gems");
                wait = kTourReadFrames;
                return;
            }
        } else if (auto* shop = Open<MorvaneFramework::UIShopScreen>()) {
            // Without a snap component the page is -1 and is told as "page -1".
            const int page = shop->snap ? shop->snap->CurrentPage() : -1;
            tell("the shop screen is open on " + (page == MorvaneFramework::UIShopScreen::CurrencyPage
                                                      ? std::string("its currency page")
                                                      : "page " + std::to_string(page)));
            TapIn(*shop, "/Close", "the shop's Close");
        } else tell("no shop screen opens");
        // The shop was entered from the preview, so the preview is closed last. This also closes
        // it when the shop never opened.
        if (auto* preview = Open<DunroFramework::UICasePreviewScreen>())
            TapIn(*preview, "/Close", "the case preview's Close");
        Next(0);
    }

    // The leaderboard, the player's own row in it, and its like button.
    void OpenLeaderboard() {
        // Unlike most steps, this one looks for its screen in the same pass as the tap, so the
        // table is found only if it opens at once.
        TapMenu("Leaders", "the menu's Leaders");
        auto* table = Open<Game::LeaderboardView>();
        tell(table ? "the leaderboard is open with " + std::to_string(table->items.size()) + " rows"
                   : "no leaderboard opens");
        if (table)
            for (Game::LeaderboardTableItem* row : table->items) {
                Game::LocalizedText* name = row ? row->localize.Get() : nullptr;
                // The player's own row is the one whose name label has its localization switched
                // on with the row's PlayerTerm; other rows are passed over. The loop ends at the
                // first such row.
                if (!name || !name->enabled() || name->term != row->PlayerTerm) continue;
                tell("the player's own row reads place " + row->placeMesh->text() + ", \"" + row->nameMesh->text() +
                     "\", " + row->scoreMesh->text());
                break;
            }
        // Like is looked for under the table's parent, because it stands beside the table and not
        // inside it. OpenMore finds Close in the same place.
        if (table)
            if (engine::Transform* like = table->transform()->parent()->Find("Like");
                like && like->gameObject()->activeInHierarchy())
                TapObject(like->gameObject(), "the leaderboard's Like");
        Next();
    }

    void OpenMore() {
        if (auto* table = Open<Game::LeaderboardView>())
            Tap(TourPathOf(*table->transform()->parent()->gameObject()) + "/Close", "the leaderboard's Close");
        TapMenu("More", "the menu's More");
        Next();
    }

    void CloseNotice() {
        auto* notice = Open<DunroFramework::InDevelopmentWindow>();
        tell(notice ? "the in-development notice is open" : "no in-development notice opens");
        if (notice && notice->closeButton)
            TapObject(notice->closeButton->gameObject(), "the in-development notice's Close");
        // With a reward already claimed, the wait and the closing of the rewards screen are both
        // jumped over, since that screen is not opened again.
        if (playtimeClaimed) return GoTo(Step::Finish);
        // The first playtime reward comes after two minutes of play: the
        // player comes back to the rewards and waits there for it.
        TapMenu("Rewards", "the menu's Rewards");
        // Zero also tells WaitForPlaytimeReward that this is its first pass, when it announces the
        // wait.
        playtimeWaitFrames = 0;
        Next();
    }

    void WaitForPlaytimeReward() {
        auto* screen = Open<DunroFramework::Modules::UIPlaytimeRewardsScreen>();
        MorvaneFramework::PlaytimeReward* ready = nullptr;
        if (!screen) {
            tell("no playtime rewards screen opens");
            return GoTo(Step::Finish);
        }
        // Holds on the first pass alone, as a pass that finds no reward raises the counter below;
        // otherwise the line would be told each frame. The seconds are cut to whole ones: 83.7 is
        // told as "83 s to go".
        if (playtimeWaitFrames == 0) {
            auto* data = screen->rewardsData;
            auto* offered = data && data->NextReward ? data->NextReward->Value() : nullptr;
            MorvaneFramework::Timer* timer = offered ? offered->unlockTimer : nullptr;
            tell("the player waits in the menu for the playtime reward" +
                 (timer && timer->Started() ? " (" + std::to_string(static_cast<int>(timer->Value())) + " s to go)"
                                            : std::string()));
        }
        engine::Button* claim = TourReadyClaim(*screen, &ready);
        // No button yet means the step stays and looks again on its next pass. On the 7200th pass
        // without one it gives up, but still goes through CloseRewards, because the screen is
        // open.
        if (!claim) {
            if (++playtimeWaitFrames >= kTourPlaytimeWaitFrames) {
                tell("no playtime reward is ready in time");
                GoTo(Step::CloseRewards);
            }
            return;
        }
        // A one-time reward claimed in an earlier run gives its replacer.
        MorvaneFramework::PlaytimeReward* given = ready && ready->Replaced && ready->Replacer ? ready->Replacer : ready;
        // The name and the count are read before the tap, so the line tells the reward as it was
        // offered, whatever the claim changes in it.
        const std::string reward = given ? given->name() + ", " + given->CountText() : std::string("?");
        const std::string before = Wallet();
        if (TapObject(claim->gameObject(), "a playtime reward's Claim"))
            tell("the scripted player claims the playtime reward: " + reward + ": " + before + " -> " + Wallet());
        Next();
    }

    void CloseRewards() {
        if (auto* screen = Open<DunroFramework::Modules::UIPlaytimeRewardsScreen>())
            TapIn(*screen, "/Close", "the playtime rewards' Close");
        Next(0);
    }

    void Finish() {
        tell("the menu tour is over (" + Wallet() + ")");
        GoTo(Step::Done);
    }
};

// Must match the Step names one for one: LookBehindMenu at 0 through Finish at 23. Done would be
// 24 and has no entry, so it must not be used as an index here.
void (MenuTour::Walk::*const MenuTour::Walk::kSteps[])() = {
    &Walk::LookBehindMenu,
    &Walk::ClaimPlaytimeReward,
    &Walk::OpenWheel,
    &Walk::SpinWheel,
    &Walk::WaitForWheel,
    &Walk::OpenTrails,
    &Walk::OpenSettings,
    &Walk::OpenLanguages,
    &Walk::PickOtherLanguage,
    &Walk::PickLanguageBack,
    &Walk::OpenSkins,
    &Walk::OpenHeadSkins,
    &Walk::BuyCheapestHeadSkin,
    &Walk::CloseSkins,
    &Walk::OpenCasePreview,
    &Walk::ReadCasePreview,
    &Walk::OpenCase,
    &Walk::VisitShop,
    &Walk::OpenLeaderboard,
    &Walk::OpenMore,
    &Walk::CloseNotice,
    &Walk::WaitForPlaytimeReward,
    &Walk::CloseRewards,
    &Walk::Finish,
};

// Walk has no constructor of its own, so the braces set its first two members and the others take
// their defaults. The tour therefore starts at LookBehindMenu with no wait.
MenuTour::MenuTour(engine::Engine& engine, std::function<void(const std::string&)> tell)
    : engine(engine), walk(std::make_unique<Walk>(Walk{engine, std::move(tell)})) {}

// Defined here and not in the header, because destroying the unique_ptr needs the full Walk, which
// is known only in this file.
MenuTour::~MenuTour() = default;

bool MenuTour::Done() const { return walk->step == Walk::Step::Done; }

// The empty function is the place for refreshing data before a step. The tour needs none, since
// its steps look up their screens afresh on each pass.
bool MenuTour::Step() {
    return WalkOneFrame(*walk, [] {});
}

}  // namespace game
