#include "MenuTour.h"

#include <algorithm>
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
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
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
const char* const kMenuButtons = "UIRoot (Clone)/MainMenuPanel (Clone)/MenuScreens/";

std::string TourPathOf(engine::GameObject& go) {
    std::string path = go.name();
    for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

template <class T>
T* TourOpenOne(engine::Scene& scene) {
    std::vector<T*> found;
    scene.FindObjectsOfType(found);
    for (T* one : found)
        if (one->gameObject()->activeInHierarchy()) return one;
    return nullptr;
}

int TourAmount(const char* variable) {
    auto* amount = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>(variable);
    return amount ? amount->Value() : 0;
}

std::string Wallet() {
    return std::to_string(TourAmount("CoinsAmount")) + " coins, " + std::to_string(TourAmount("GemsAmount")) + " gems";
}

// The Claim of the first frame whose reward is ready, if any.
engine::Button* TourReadyClaim(DunroFramework::Modules::UIPlaytimeRewardsScreen& screen,
                               MorvaneFramework::PlaytimeReward** reward = nullptr) {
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

struct MenuTour::Walk {
    std::function<void(const std::string&)> tell;
    int step = 0;
    int wait = 0;
    int spinFrames = 0;
    int playtimeWaitFrames = 0;
    bool playtimeClaimed = false;
    bool shopVisited = false;
    bool caseResultRead = false;
    std::string languageBefore = "English";
    bool done = false;
    // The case's skins the player owned before opening it.
    std::vector<const DunroFramework::Modules::DunroSkin::Skin*> ownedBefore;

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
        engine::Canvas::ForceUpdateCanvases();
        const glm::vec2 at = rect->screenRect().center();
        events->PointerDown(0, at);
        const engine::PointerEventData* e = events->GetPointer(0);
        engine::GameObject* hit = e ? e->pointerCurrentRaycast.gameObject.Get() : nullptr;
        const bool landed = hit && hit->transform()->IsChildOf(go->transform());
        events->PointerUp(0, at);
        tell(landed ? "the scripted player taps " + what
                    : "the scripted player's tap on " + what + " hit something else");
        return landed;
    }
};

MenuTour::MenuTour(engine::Engine& engine, std::function<void(const std::string&)> tell)
    : engine(engine), walk(std::make_unique<Walk>()) {
    walk->tell = std::move(tell);
}

MenuTour::~MenuTour() = default;

bool MenuTour::Done() const { return walk->done; }

bool MenuTour::Step() {
    Walk& w = *walk;
    if (w.done) return true;
    if (w.wait > 0) {
        --w.wait;
        return false;
    }
    engine::Scene& scene = engine.scene();
    auto* localization =
        MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::LocalizationData>("LocalizationData");
    auto language = [localization] {
        MorvaneFramework::Language* current = localization ? localization->CurrentLanguage() : nullptr;
        return current ? current->name() : std::string("?");
    };
    auto next = [&w](int frames = kTourReadFrames) {
        ++w.step;
        w.wait = frames;
    };
    switch (w.step) {
        case 0: {
            // What stands behind the menu: its own figure, nothing of a level played before.
            std::vector<DunroFramework::CharacterPreview*> figures;
            std::vector<Parkour::LevelElement*> pieces;
            std::vector<Parkour::LevelCheckpoint*> checkpoints;
            scene.FindObjectsOfType(figures);
            scene.FindObjectsOfType(pieces);
            scene.FindObjectsOfType(checkpoints);
            // The menu scene's camera, which a level's follow camera moves.
            const engine::GameObject* camera = scene.Find("Main Camera");
            const engine::GameObject* view = scene.Find("MenuView");
            const bool atView =
                camera && view && glm::distance(camera->transform()->position(), view->transform()->position()) < 0.01f;
            w.tell(std::string("behind the menu: ") +
                   (figures.empty() ? "no character figure" : "the character figure") + ", " +
                   std::to_string(pieces.size() + checkpoints.size()) + " course pieces, the camera " +
                   (atView ? "at the menu's view" : "elsewhere"));
            w.tell("the scripted player tours the main menu's screens (" + Wallet() + ")");
            w.Tap(std::string(kMenuButtons) + "Rewards", "the menu's Rewards");
            next();
            break;
        }
        case 1: {
            auto* screen = TourOpenOne<DunroFramework::Modules::UIPlaytimeRewardsScreen>(scene);
            if (!screen) {
                w.tell("no playtime rewards screen opens");
                next(0);
                break;
            }
            w.tell("the playtime rewards screen is open");
            engine::Button* claim = TourReadyClaim(*screen);
            const std::string before = Wallet();
            if (claim && w.TapObject(claim->gameObject(), "a playtime reward's Claim")) {
                w.tell("playtime reward claimed: " + before + " -> " + Wallet());
                w.playtimeClaimed = true;
            } else w.tell("no playtime reward is ready to claim");
            next();
            break;
        }
        case 2:
            if (auto* screen = TourOpenOne<DunroFramework::Modules::UIPlaytimeRewardsScreen>(scene))
                w.Tap(TourPathOf(*screen->gameObject()) + "/Close", "the playtime rewards' Close");
            w.Tap(std::string(kMenuButtons) + "Wheel", "the menu's Wheel");
            next();
            break;
        case 3: {
            auto* wheel = TourOpenOne<MorvaneFramework::UIRouletteScreen>(scene);
            if (!wheel) {
                w.tell("no wheel of fortune opens");
                next(0);
                w.step = 5;
                break;
            }
            w.tell("the wheel of fortune is open");
            if (wheel->spinButton && wheel->spinButton->activeInHierarchy()) {
                w.TapObject(wheel->spinButton, "the wheel's Spin");
                w.spinFrames = 0;
                next(0);
            } else {
                w.tell("the wheel is cooling down: no spin now");
                w.step = 5;
            }
            break;
        }
        case 4: {
            auto* wheel = TourOpenOne<MorvaneFramework::UIRouletteScreen>(scene);
            if (wheel && wheel->isSpining && ++w.spinFrames < kTourSpinFrames) break;
            const std::string before = Wallet();
            next(1);
            w.tell(wheel && wheel->wasSpined ? "the wheel stops; the player now has " + Wallet()
                                             : "the wheel did not stop in time (" + before + ")");
            break;
        }
        case 5:
            if (auto* wheel = TourOpenOne<MorvaneFramework::UIRouletteScreen>(scene))
                w.TapObject(wheel->closeButton, "the wheel's Close");
            w.Tap(std::string(kMenuButtons) + "Trails", "the menu's Trails");
            next();
            break;
        case 6: {
            auto* shop = TourOpenOne<Scripts::UI::Windows::Trails::TrailShopWindow>(scene);
            w.tell(shop ? "the trail shop is open" : "no trail shop opens");
            if (shop && shop->closeButton) w.TapObject(shop->closeButton->gameObject(), "the trail shop's Close");
            w.Tap(std::string(kMenuButtons) + "Settings", "the menu's Settings");
            next();
            break;
        }
        case 7: {
            auto* settings = TourOpenOne<MorvaneFramework::UISettingsScreen>(scene);
            if (!settings) {
                w.tell("no settings screen opens");
                w.step = 10;
                break;
            }
            w.tell("the settings screen is open; language " + language());
            w.languageBefore = language();
            w.Tap(TourPathOf(*settings->gameObject()) + "/Language", "the settings' Language");
            next();
            break;
        }
        case 8:
        case 9: {
            // Russian first (English when Russian is the player's), then back to the language the player had.
            auto* settings = TourOpenOne<MorvaneFramework::UISettingsScreen>(scene);
            const std::string first = w.languageBefore == "Russian" ? "English" : "Russian";
            const std::string pick = w.step == 8 ? first : w.languageBefore;
            engine::Transform* grid = settings ? settings->transform()->Find("LanguagePopup/Grid") : nullptr;
            bool tapped = false;
            // The popup makes one button per language, in the list's order.
            if (grid && localization)
                for (std::size_t i = 0; i < localization->LanguagesList.size(); ++i)
                    if (localization->LanguagesList[i] && localization->LanguagesList[i]->name() == pick &&
                        static_cast<int>(i) < grid->childCount())
                        tapped = w.TapObject(grid->GetChild(static_cast<int>(i))->gameObject(), "the language " + pick);
            w.tell(tapped ? "the language is now " + language() : "no " + pick + " button to tap");
            next();
            break;
        }
        case 10:
            if (auto* settings = TourOpenOne<MorvaneFramework::UISettingsScreen>(scene)) {
                w.Tap(TourPathOf(*settings->gameObject()) + "/LanguagePopup/Close", "the language popup's OK");
                w.Tap(TourPathOf(*settings->gameObject()) + "/Close", "the settings' Close");
            }
            w.Tap(std::string(kMenuButtons) + "Skins", "the menu's Skins");
            next();
            break;
        case 11: {
            auto* skins = TourOpenOne<DunroFramework::Modules::DunroSkin::UISkinsScreen>(scene);
            if (!skins) {
                w.tell("no skins screen opens");
                w.step = 14;
                break;
            }
            w.tell("the skins screen is open");
            w.Tap(TourPathOf(*skins->gameObject()) + "/Types/Head", "the skins' Head");
            next();
            break;
        }
        case 12: {
            // The cheapest head skin the player does not own yet: bought with the coins the level paid.
            auto* skins = TourOpenOne<DunroFramework::Modules::DunroSkin::UISkinsScreen>(scene);
            auto* selector = skins ? skins->skinSelector.Get() : nullptr;
            DunroFramework::Modules::DunroSkin::UISkinPickButton* cheapest = nullptr;
            if (selector)
                for (auto* button : selector->instancedButtons)
                    if (button && button->GetSkin() && !button->GetSkin()->Unlocked() &&
                        (!cheapest || button->GetSkin()->UnlockPrice < cheapest->GetSkin()->UnlockPrice))
                        cheapest = button;
            if (!cheapest) {
                w.tell("every head skin is owned already");
                w.step = 13;
                break;
            }
            const std::string skin = cheapest->GetSkin()->name();
            w.TapObject(cheapest->gameObject(), "the skin " + skin);
            w.tell("the skin " + skin + " costs " + std::to_string(cheapest->GetSkin()->UnlockPrice) + " coins");
            const std::string before = Wallet();
            if (w.Tap(TourPathOf(*selector->gameObject()) + "/Buy", "the skin's Buy"))
                w.tell(std::string(cheapest->GetSkin()->Unlocked() ? "bought and equipped " : "could not buy ") + skin +
                       ": " + before + " -> " + Wallet());
            next();
            break;
        }
        case 13:
            if (auto* skins = TourOpenOne<DunroFramework::Modules::DunroSkin::UISkinsScreen>(scene)) {
                auto* selector = skins->skinSelector.Get();
                auto* worn = selector && selector->applicator
                                 ? selector->applicator->GetSkin(DunroFramework::Modules::DunroSkin::SkinType::HEAD)
                                 : nullptr;
                // Closing puts the recorded choice back on, so what is worn after it is what was bought.
                if (engine::GameObject* back = skins->backToTypeButton.Get()) w.TapObject(back, "the skins' Back");
                if (engine::GameObject* close = skins->mainBackButton.Get()) w.TapObject(close, "the skins' Close");
                worn = selector && selector->applicator
                           ? selector->applicator->GetSkin(DunroFramework::Modules::DunroSkin::SkinType::HEAD)
                           : nullptr;
                w.tell("the player wears on the head: " + (worn ? worn->name() : std::string("nothing")));
            }
            next(0);
            break;
        case 14:
            w.Tap(std::string(kMenuButtons) + "Cases", "the menu's case");
            next();
            break;
        case 15: {
            auto* preview = TourOpenOne<DunroFramework::UICasePreviewScreen>(scene);
            if (!preview || !preview->_currentCase) {
                w.tell("no case preview opens");
                w.step = 18;
                break;
            }
            const int held = preview->_currentCase->AvailableCount ? preview->_currentCase->AvailableCount->Value() : 0;
            w.tell("the case preview shows " + preview->_currentCase->name() + ": " +
                   std::to_string(preview->_frames.size()) + " possible items, " + std::to_string(held) + " held");
            if (held < 1) {
                w.tell("no case to open");
                w.step = 17;
                break;
            }
            w.ownedBefore.clear();
            if (auto* skinCase = dynamic_cast<DunroFramework::SkinCase*>(preview->_currentCase))
                for (auto* skin : skinCase->SkinList)
                    if (skin && skin->Unlocked()) w.ownedBefore.push_back(skin);
            w.Tap(TourPathOf(*preview->gameObject()) + "/Open", "the preview's Open");
            next();
            break;
        }
        case 16: {
            auto* opening = TourOpenOne<DunroFramework::UICaseOpenScreen>(scene);
            if (!opening) {
                w.tell("no case opening screen opens");
                w.step = 17;
                break;
            }
            if (!opening->_opening) {
                w.tell("the case opening screen is open (" + Wallet() + ")");
                w.Tap(TourPathOf(*opening->gameObject()), "the case");
                break;
            }
            engine::GameObject* claim = opening->claimButton.Get();
            if (!claim || !claim->activeInHierarchy()) break;  // still shaking
            if (w.caseResultRead) {
                w.caseResultRead = false;
                w.TapObject(claim, "the case's Claim");
                next();
                break;
            }
            engine::TextLabel* rarity = opening->rarityMesh.Get();
            engine::TextLabel* name = opening->itemNameMesh.Get();
            std::string won;
            if (auto* skinCase = dynamic_cast<DunroFramework::SkinCase*>(opening->currentCase->Value()))
                for (auto* skin : skinCase->SkinList)
                    if (skin && skin->Unlocked() &&
                        std::find(w.ownedBefore.begin(), w.ownedBefore.end(), skin) == w.ownedBefore.end())
                        won = "the skin " + skin->name() + ", ";
            w.tell("the case opens: " + (rarity ? rarity->text() : std::string("?")) + ", " + won + Wallet());
            if (name && name->gameObject()->activeInHierarchy())
                w.tell("the case's result reads \"" + name->text() + "\"");
            // The player reads the result before claiming it.
            w.caseResultRead = true;
            w.wait = kTourReadFrames;
            break;
        }
        case 17:
            // For more gems: the preview's way to the shop's currency page, and back out.
            if (!w.shopVisited) {
                w.shopVisited = true;
                if (auto* preview = TourOpenOne<DunroFramework::UICasePreviewScreen>(scene)) {
                    w.Tap(TourPathOf(*preview->gameObject()) + "/Shop", "the case preview's Get gems");
                    w.wait = kTourReadFrames;
                    break;
                }
            } else if (auto* shop = TourOpenOne<MorvaneFramework::UIShopScreen>(scene)) {
                const int page = shop->snap ? shop->snap->CurrentPage() : -1;
                w.tell("the shop screen is open on " + (page == MorvaneFramework::UIShopScreen::CurrencyPage
                                                            ? std::string("its currency page")
                                                            : "page " + std::to_string(page)));
                w.Tap(TourPathOf(*shop->gameObject()) + "/Close", "the shop's Close");
            } else w.tell("no shop screen opens");
            if (auto* preview = TourOpenOne<DunroFramework::UICasePreviewScreen>(scene))
                w.Tap(TourPathOf(*preview->gameObject()) + "/Close", "the case preview's Close");
            next(0);
            break;
        case 18: {
            w.Tap(std::string(kMenuButtons) + "Leaders", "the menu's Leaders");
            auto* table = TourOpenOne<Game::LeaderboardView>(scene);
            w.tell(table ? "the leaderboard is open with " + std::to_string(table->items.size()) + " rows"
                         : "no leaderboard opens");
            if (table)
                for (Game::LeaderboardTableItem* row : table->items) {
                    Game::LocalizedText* name = row ? row->localize.Get() : nullptr;
                    if (!name || !name->enabled() || name->term != row->PlayerTerm) continue;
                    w.tell("the player's own row reads place " + row->placeMesh->text() + ", \"" +
                           row->nameMesh->text() + "\", " + row->scoreMesh->text());
                    break;
                }
            if (table)
                if (engine::Transform* like = table->transform()->parent()->Find("Like");
                    like && like->gameObject()->activeInHierarchy())
                    w.TapObject(like->gameObject(), "the leaderboard's Like");
            next();
            break;
        }
        case 19:
            if (auto* table = TourOpenOne<Game::LeaderboardView>(scene))
                w.Tap(TourPathOf(*table->transform()->parent()->gameObject()) + "/Close", "the leaderboard's Close");
            w.Tap(std::string(kMenuButtons) + "More", "the menu's More");
            next();
            break;
        case 20: {
            auto* notice = TourOpenOne<DunroFramework::InDevelopmentWindow>(scene);
            w.tell(notice ? "the in-development notice is open" : "no in-development notice opens");
            if (notice && notice->closeButton)
                w.TapObject(notice->closeButton->gameObject(), "the in-development notice's Close");
            if (w.playtimeClaimed) {
                w.step = 23;
                break;
            }
            // The first playtime reward comes after two minutes of play: the
            // player comes back to the rewards and waits there for it.
            w.Tap(std::string(kMenuButtons) + "Rewards", "the menu's Rewards");
            w.playtimeWaitFrames = 0;
            next();
            break;
        }
        case 21: {
            auto* screen = TourOpenOne<DunroFramework::Modules::UIPlaytimeRewardsScreen>(scene);
            MorvaneFramework::PlaytimeReward* ready = nullptr;
            if (!screen) {
                w.tell("no playtime rewards screen opens");
                w.step = 23;
                break;
            }
            if (w.playtimeWaitFrames == 0) {
                auto* data = screen->rewardsData;
                auto* offered = data && data->NextReward ? data->NextReward->Value() : nullptr;
                MorvaneFramework::Timer* timer = offered ? offered->unlockTimer : nullptr;
                w.tell("the player waits in the menu for the playtime reward" +
                       (timer && timer->Started()
                            ? " (" + std::to_string(static_cast<int>(timer->Value())) + " s to go)"
                            : std::string()));
            }
            engine::Button* claim = TourReadyClaim(*screen, &ready);
            if (!claim) {
                if (++w.playtimeWaitFrames >= kTourPlaytimeWaitFrames) {
                    w.tell("no playtime reward is ready in time");
                    w.step = 22;
                }
                break;
            }
            // A one-time reward claimed in an earlier run gives its replacer.
            MorvaneFramework::PlaytimeReward* given =
                ready && ready->Replaced && ready->Replacer ? ready->Replacer : ready;
            const std::string reward = given ? given->name() + ", " + given->CountText() : std::string("?");
            const std::string before = Wallet();
            if (w.TapObject(claim->gameObject(), "a playtime reward's Claim"))
                w.tell("the scripted player claims the playtime reward: " + reward + ": " + before + " -> " + Wallet());
            next();
            break;
        }
        case 22:
            if (auto* screen = TourOpenOne<DunroFramework::Modules::UIPlaytimeRewardsScreen>(scene))
                w.Tap(TourPathOf(*screen->gameObject()) + "/Close", "the playtime rewards' Close");
            next(0);
            break;
        case 23:
            w.tell("the menu tour is over (" + Wallet() + ")");
            w.done = true;
            break;
        default: w.done = true;
    }
    return w.done;
}

}  // namespace game
