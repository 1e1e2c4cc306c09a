/*
 * Watches the running level and tells each notable sight as a story line, and also plays one
 * scripted action, pressing the move-speed booster button. A per-frame entry point runs the
 * watchers, which poll scene objects and compare them with remembered state, so that a sight is
 * told once or only when it changes. Frequent scene searches go through a small cache, and the
 * memory lasts as long as the object does. Lines and taps leave through the two callbacks given at
 * construction.
 */
#include "LevelSights.h"

#include <cstdio>
#include <vector>

#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/skin-model/Skin.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/hud/WhatToDoHint.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/RewardBoosters.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/props/TriggerProps.h"

namespace game {

namespace {

namespace Skins = DunroFramework::Modules::DunroSkin;
using Services::RewardBoosters::RewardedId;

// The scripted player presses the booster button this many frames into the
// first level (after the first interstitial: a rewarded ad restarts the
// interstitials' cooldown), and waits this long for the ad's answer.
constexpr int kBoosterPressFrame = 640;
constexpr int kBoosterAnswerFrames = 300;
// The gap between tries when the tap does not get through. A blocked try at frame 640 is repeated
// at 730; if that one lands, the answer is awaited until 1030.
constexpr int kBoosterRetryFrames = 90;

// One decimal per axis, for example (12.3, 0.0, -5.1). snprintf cuts longer text to fit the
// buffer.
std::string Where(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// A model's name without the copy mark the engine gives it.
std::string ModelName(const engine::GameObject& model) {
    std::string name = model.name();
    const std::string mark = " (Clone)";
    // Only one trailing mark is removed: "Hat (Clone)" gives "Hat", and "Hat (Clone) (Clone)"
    // gives "Hat (Clone)". A name that is nothing but the mark stays whole, so the result is not
    // emptied.
    if (name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0)
        name.resize(name.size() - mark.size());
    return name;
}

// The behaviours of type T in the active scene, as its own search finds them
// (on active objects, in tree order). The search runs again only when the
// scene changes its objects (another scene, another count of objects or of
// roots) and once a second besides, for a swap that keeps the counts; in
// between the behaviours found are kept and each is checked for life and
// activity when asked for.
template <class T>
class SightsSceneCache {
public:
    // The returned list is this cache's own storage and the next call overwrites it, so use it at
    // once and don't keep it. The counter advances per call, not per frame: after a search, the
    // sixtieth call with unchanged counts searches again.
    const std::vector<T*>& Live(const engine::Scene& scene) {
        if (&scene != scene_ || scene.objectCount() != objects_ || scene.roots().size() != roots_ ||
            ++framesSinceSearch_ >= kSightsSearchFrames) {
            scene_ = &scene;
            objects_ = scene.objectCount();
            roots_ = scene.roots().size();
            framesSinceSearch_ = 0;
            std::vector<T*> found;
            scene.FindObjectsOfType(found, true);
            // Stored as handles because objects may be destroyed between searches; a raw pointer
            // would then dangle.
            kept_.assign(found.begin(), found.end());
        }
        // Rebuilt on every call from the kept handles, so a behaviour that is switched off drops
        // out and comes back when switched on, without a new search.
        live_.clear();
        for (const engine::Handle<T>& handle : kept_)
            if (T* behaviour = handle.Get(); behaviour && behaviour->gameObject()->activeInHierarchy())
                live_.push_back(behaviour);
        return live_;
    }

private:
    static constexpr int kSightsSearchFrames = 60;
    // Compared by address and not dereferenced. Null at first, which forces a search on the first
    // call.
    const engine::Scene* scene_ = nullptr;
    std::size_t objects_ = 0, roots_ = 0;
    int framesSinceSearch_ = 0;
    std::vector<engine::Handle<T>> kept_;
    std::vector<T*> live_;
};

}  // namespace

struct LevelSights::State {
    SightsSceneCache<MorvaneFramework::UICurrencyCounter> counterCache;
    SightsSceneCache<Skins::ShopStand> standCache;
    SightsSceneCache<Skins::PlayerSkinHandler> playerSkinCache;
    SightsSceneCache<Skins::BotSkinHandler> botSkinCache;
    // The last text each counter showed, by currency.
    std::vector<std::pair<engine::Handle<MorvaneFramework::UICurrencyCounter>, std::string>> counters;
    // Holds handles, not pointers, so a destroyed stand matches no live one.
    std::vector<engine::Handle<Skins::ShopStand>> standsTold;
    // The stand whose buy frame was told last; the frame tells again only for another stand.
    engine::Handle<Skins::ShopStand> buyFrameTold;
    bool playerSkinsTold = false, botSkinsTold = false;
    bool crystalCollected = false;
    // Zero means not pressed yet; a real press cannot store zero, as it happens at
    // kBoosterPressFrame or later.
    int boosterPressedAt = 0;
    // The earliest level frame for the next try; zero sets no limit.
    int boosterRetryAt = 0;
    // Ends the booster story, whichever way it came out.
    bool boosterTold = false;
    bool inventoryTold = false;
    // The hint told while it shows; told again when it shows again.
    bool hintShown = false;
};

LevelSights::LevelSights(engine::Engine& engine, TellFn tell, TapFn tap)
    : engine(engine), tell(std::move(tell)), tap(std::move(tap)), state(std::make_unique<State>()) {}

LevelSights::~LevelSights() = default;

// The hint is watched in every level, the rest in the first level only. Nothing is watched while
// levelFrames is zero or below.
void LevelSights::OnFrame(int levelFrames, bool firstLevel, bool settled) {
    if (levelFrames > 0) WatchHint();
    if (!firstLevel || levelFrames <= 0) return;
    WatchInventory();
    WatchCounters();
    WatchStands();
    WatchBuySkinFrame();
    WatchSkins();
    WatchCrystals();
    // Pressed on the course, not while the player falls or the failed screen is up.
    if (settled) PressBoosterButton(levelFrames);
}

void LevelSights::WatchCounters() {
    for (MorvaneFramework::UICurrencyCounter* counter : state->counterCache.Live(engine.scene())) {
        engine::TextLabel* label = counter->textMesh.Get();
        if (!label || !counter->definition || !counter->gameObject()->activeInHierarchy()) continue;
        // Matched by live object, so a counter rebuilt with its scene counts as new and gets the
        // opening line again.
        auto it = state->counters.begin();
        while (it != state->counters.end() && it->first.Get() != counter) ++it;
        // A first sight is announced with its amount; afterwards only a change of text is told. If
        // the label goes from 50 to 75 and stays there, that makes two lines in all. A counter
        // that is hidden keeps its last text, so a change made meanwhile is told when it shows
        // again.
        if (it == state->counters.end()) {
            state->counters.emplace_back(counter, label->text());
            tell("the HUD counts " + label->text() + " " + counter->definition->name());
        } else if (it->second != label->text()) {
            it->second = label->text();
            tell("the HUD's " + counter->definition->name() + " counter reads " + label->text());
        }
    }
}

void LevelSights::WatchStands() {
    for (Skins::ShopStand* stand : state->standCache.Live(engine.scene())) {
        Skins::Skin* skin = stand->skin.get();
        // A stand without a skin is not recorded, so it is still told once it has one.
        if (!skin) continue;
        bool told = false;
        for (const auto& handle : state->standsTold) told = told || handle.Get() == stand;
        if (told) continue;
        state->standsTold.emplace_back(stand);
        tell("a shop stand at the big checkpoint at " + Where(stand->transform()->position()) + " offers " +
             skin->name() + " (" + Skins::ToString(skin->type) + ") for " + std::to_string(stand->price) + " " +
             (stand->currency ? stand->currency->name() : std::string("?")));
    }
}

void LevelSights::WatchBuySkinFrame() {
    std::vector<Parkour::UIBuySkinFrame*> found;
    engine.scene().FindObjectsOfType(found);
    for (Parkour::UIBuySkinFrame* frame : found) {
        engine::GameObject* content = frame->content.Get();
        Skins::ShopStand* stand = frame->activeStand ? frame->activeStand->Value() : nullptr;
        // Only the last stand told is remembered. Standing at A, leaving and returning to A gives
        // one line, while A, B, A gives three.
        if (!content || !content->activeInHierarchy() || !stand || state->buyFrameTold.Get() == stand) continue;
        state->buyFrameTold = stand;
        const MorvaneFramework::UICurrencyBuyButton* buy = frame->buyButton.Get();
        // The price is read from the button's label, so the line reports what the player sees, not
        // the stand's own number.
        const engine::TextLabel* price = buy ? buy->textMesh.Get() : nullptr;
        tell("the player is at a shop stand: its buy frame shows " +
             (frame->skin ? frame->skin->name() : std::string("no skin")) + " for " +
             (price ? price->text() : std::string("?")) + " " +
             (stand->currency ? stand->currency->name() : std::string("?")));
    }
}

void LevelSights::WatchSkins() {
    if (!state->playerSkinsTold) {
        const std::vector<Skins::PlayerSkinHandler*>& found = state->playerSkinCache.Live(engine.scene());
        // Waits until the first handler found has its applicator; the flag stays unset until then,
        // so the next frame tries again.
        if (!found.empty() && found.front()->skinApplicator) {
            state->playerSkinsTold = true;
            std::string worn;
            // Slots with a null skin are left out. If none remains the line says "no skin", and it
            // is not told again when skins change later.
            for (const auto& [type, skin] : found.front()->skinApplicator->skinsMap)
                if (skin) worn += (worn.empty() ? "" : ", ") + std::string(Skins::ToString(type)) + " " + skin->name();
            tell("the player's figure wears " + (worn.empty() ? std::string("no skin") : worn));
        }
    }
    if (!state->botSkinsTold) {
        for (Skins::BotSkinHandler* bot : state->botSkinCache.Live(engine.scene())) {
            std::string worn;
            for (const auto& [type, model] : bot->instancedSkinsMap)
                if (const engine::GameObject* m = model.Get())
                    worn += (worn.empty() ? "" : ", ") + std::string(Skins::ToString(type)) + " " + ModelName(*m);
            // A bot whose models are not there yet is passed over without setting the flag. The
            // first bot with at least one live model gives the single bot line.
            if (worn.empty()) continue;
            state->botSkinsTold = true;
            tell("a bot wears its own outfit: " + worn);
            break;
        }
    }
}

void LevelSights::WatchCrystals() {
    // The flag belongs to the class, not to one crystal, so this needs no scene search. Only the
    // first time it is seen set is told.
    if (state->crystalCollected || !Parkour::Crystal::_collected) return;
    state->crystalCollected = true;
    auto* gems = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>("GemsAmount");
    // Value() loads the variable first if needed, so the amount is right even if nothing has read
    // it before. A missing asset prints "?".
    tell("a crystal is collected; gems " + (gems ? std::to_string(gems->Value()) : std::string("?")));
}

void LevelSights::WatchInventory() {
    if (state->inventoryTold) return;
    std::vector<Scripts::UI::Inventory::InventoryView*> views;
    engine.scene().FindObjectsOfType(views);
    for (Scripts::UI::Inventory::InventoryView* view : views) {
        // A view without slots has not been filled yet; skipping it leaves the flag unset, so
        // later frames look again.
        if (view->Slots().empty()) continue;
        state->inventoryTold = true;
        std::string items;
        for (const auto& handle : view->Slots()) {
            const Scripts::UI::Inventory::ItemSlot* slot = handle.Get();
            // Both an empty slot and a dead item handle give null here and are left out of the
            // list, while the slot count in the line still includes them.
            const Scripts::UI::Inventory::InventoryItem* item = slot && !slot->IsEmpty ? slot->Item.Get() : nullptr;
            if (!item) continue;
            const bool hook = item->Id == Scripts::UI::Inventory::GrabHookInventoryItem::GrabHookId;
            items += (items.empty() ? "" : ", ") +
                     (hook ? std::string("the grab hook") : "vehicle " + std::to_string(item->Id));
        }
        tell("the HUD's inventory is redrawn: " + std::to_string(view->SlotCount) + " slots, " +
             (items.empty() ? std::string("no items") : items));
        return;
    }
}

void LevelSights::WatchHint() {
    std::vector<Scripts::UI::WhatToDoHint*> hints;
    engine.scene().FindObjectsOfType(hints);
    bool shown = false;
    for (Scripts::UI::WhatToDoHint* hint : hints) {
        const engine::TextLabel* text = hint->text.Get();
        if (!text || !text->gameObject()->activeInHierarchy()) continue;
        shown = true;
        // Told only on the change from hidden to shown; new text in a hint that stays up adds no
        // line. The flag is updated after the loop, so several hints appearing in one frame are
        // all told.
        if (!state->hintShown) tell("the what-to-do hint shows: \"" + text->text() + "\"");
    }
    state->hintShown = shown;
}

// Works in two stages over many frames: first it looks for the button and taps it, then it waits
// for the booster to turn on or for time to run out. It runs only on settled frames, but the
// limits use level frames, so time spent falling counts too.
void LevelSights::PressBoosterButton(int levelFrames) {
    auto* boosters = Game::ServiceLocator::TryGet<Services::RewardBoosters::RewardBoosterService>();
    // May be null; the press is still tried, and the wait can then end only by timeout.
    Services::RewardBoosters::RewardedBooster* booster =
        boosters ? boosters->GetRewardedBooster(RewardedId::MoveSpeed) : nullptr;
    if (!state->boosterPressedAt && levelFrames >= kBoosterPressFrame && levelFrames >= state->boosterRetryAt) {
        bool found = false;
        std::vector<Scripts::UI::RewardedView*> views;
        engine.scene().FindObjectsOfType(views);
        for (Scripts::UI::RewardedView* view : views) {
            engine::Button* button = view->activateButton.Get();
            // A view of the right kind whose button is gone counts as not found.
            if (view->id != RewardedId::MoveSpeed || !button) continue;
            found = true;
            // A screen over the button (the failed screen, an ad's countdown): try again later.
            if (tap(*button->gameObject(), "the move-speed booster button")) state->boosterPressedAt = levelFrames;
            else state->boosterRetryAt = levelFrames + kBoosterRetryFrames;
            break;
        }
        if (!found) {
            // Both marks are set so that neither stage runs again in this object's life.
            state->boosterPressedAt = levelFrames;
            state->boosterTold = true;
            tell("the level has no move-speed booster button to press");
        }
        // The answer is looked for from the next settled frame on, not in the frame of the press.
        return;
    }
    if (!state->boosterPressedAt || state->boosterTold) return;
    // Tested before the timeout, so a booster that comes on exactly at the limit still counts as a
    // success.
    if (booster && booster->IsActive()) {
        state->boosterTold = true;
        tell("the rewarded ad played to its end: the move-speed booster is on");
    } else if (levelFrames >= state->boosterPressedAt + kBoosterAnswerFrames) {
        // With a press at frame 640, the first settled frame at or after 940 gives up.
        state->boosterTold = true;
        tell("no rewarded ad was shown: the move-speed booster stays off");
    }
}

}  // namespace game
