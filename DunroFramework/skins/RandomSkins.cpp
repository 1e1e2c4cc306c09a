/*
 * Picks locked skins at random, unlocks them, and presents unlocked skins one by one on a screen.
 * The reward and the action take a catalogue and a rarity from their JSON fields and refuse to
 * load without the catalogue. Both gather the locked candidates before drawing an index, so an
 * owned skin cannot be drawn. The screen draws nothing itself: each opening takes one skin from
 * the queue, and its buttons either clear what is left or open it again for the next.
 */
#include "DunroFramework/skins/RandomSkins.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/Random.h"
#include "engine/ui/Graphic.h"
#include "game/localization/LocalizedText.h"

namespace DunroFramework::Modules::DunroSkin {

namespace {
// The size goes in as the upper bound of Range, so the draw relies on that bound being excluded.
// An empty list leaves before the draw, as it has no valid index.
Skin* UnlockOneOf(const std::vector<Skin*>& candidates) {
    if (candidates.empty()) return nullptr;
    Skin* skin = candidates[static_cast<std::size_t>(
        ZEMTFramework::Core::Random::Range(0, static_cast<int>(candidates.size())))];
    skin->Unlock();
    return skin;
}
}  // namespace

// Owned skins are filtered out before the draw, so the rest share the chance evenly: with five
// skins of a rarity and two owned, each of the other three has one chance in three. A rarity
// without an entry in the map ends as an empty list and returns null.
Skin* UnlockRandomLockedSkin(const SkinsData& skinsData, Rarity rarity) {
    std::vector<Skin*> candidates;
    if (auto it = skinsData.rarityMap().find(rarity); it != skinsData.rarityMap().end())
        for (Skin* s : it->second)
            if (s && !s->Unlocked()) candidates.push_back(s);
    return UnlockOneOf(candidates);
}

}  // namespace DunroFramework::Modules::DunroSkin

namespace MorvaneFramework {

using namespace DunroFramework::Modules::DunroSkin;
using ZEMTFramework::Engine::ContentError;

namespace {

// Empty text keeps the value the caller already holds, which starts as COMMON in both classes
// here. A name that does not parse stops loading with an error instead of falling back.
void ReadRarity(const nlohmann::json& fields, const char* name, Rarity& rarity, const std::string& file) {
    std::string text;
    AssetFields::Read(fields, name, text, file);
    if (text.empty()) return;
    const std::optional<Rarity> parsed = RarityFromName(text);
    if (!parsed) throw ContentError(file, name, "unknown rarity \"" + text + "\"");
    rarity = *parsed;
}

void SetColor(const engine::Handle<engine::Image>& image, const engine::Color& color) {
    if (engine::Image* i = image.Get()) i->color = color;
}

void SetTerm(const engine::Handle<Game::LocalizedText>& text, const char* term) {
    if (Game::LocalizedText* t = text.Get()) t->SetTerm(term);
}

}  // namespace

// ---- the wheel's random skin ----

void RandomSkinReward::GiveReward() {
    // The unlock happens inside this condition. The null test has to stay first, because the call
    // after it dereferences the catalogue.
    if (!skinsData || !UnlockRandomLockedSkin(*skinsData, rarity)) return;
    if (openReceivedScreen) openReceivedScreen->Invoke();
}

void RandomSkinReward::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                  const std::string& file) {
    Reward::ReadFields(fields, assets, file);
    AssetFields::Read(fields, "icon", icon, file);
    AssetFields::Ref(fields, "skinsData", skinsData, assets, file);
    ReadRarity(fields, "rarity", rarity, file);
    AssetFields::Ref(fields, "openReceivedScreen", openReceivedScreen, assets, file);
    if (!skinsData) throw ContentError(file, "skinsData", "a random skin reward needs its catalogue");
}

// ---- the unlock action ----

SkinType UnlockRandomSkin::GetRandomEnumValue() const {
    if (skinTypes.empty()) return SkinType::FACE;
    return skinTypes[static_cast<std::size_t>(
        ZEMTFramework::Core::Random::Range(0, static_cast<int>(skinTypes.size())))];
}

void UnlockRandomSkin::Invoke() {
    // The empty list is refused here, so the FACE fallback of GetRandomEnumValue is not reached
    // from this method.
    if (!skinsData || skinTypes.empty()) return;
    std::vector<Skin*> candidates;
    // The range expression runs once, so a single type is drawn for the whole loop. A type listed
    // twice counts twice: with HAIR, HAIR and HEAD, hair is drawn two times in three.
    for (Skin* s : skinsData->SkinsOf(GetRandomEnumValue()))
        if (s && s->rarity == rarity && !s->Unlocked()) candidates.push_back(s);
    if (candidates.empty()) return;
    candidates[static_cast<std::size_t>(ZEMTFramework::Core::Random::Range(0, static_cast<int>(candidates.size())))]
        ->Unlock();
}

void UnlockRandomSkin::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                  const std::string& file) {
    AssetFields::Ref(fields, "skinsData", skinsData, assets, file);
    ReadRarity(fields, "rarity", rarity, file);
    std::vector<std::string> types;
    AssetFields::Read(fields, "skinTypes", types, file);
    // Clearing first makes a second read replace the list instead of adding to it. Repeated names
    // in the field are kept and weight the draw.
    skinTypes.clear();
    for (const std::string& text : types) {
        SkinType type{};
        if (!TryParseSkinType(text, type)) throw ContentError(file, "skinTypes", "unknown skin type \"" + text + "\"");
        skinTypes.push_back(type);
    }
    if (!skinsData) throw ContentError(file, "skinsData", "the action needs its catalogue");
}

// ---- the received-skin screen ----

void UIReceivedSkinScreen::RemapReferences(const engine::CloneMap& map) {
    // Only the handles to scene parts go through the clone map. The catalogue, applicator, queue
    // and event are plain pointers that a clone shares with its source.
    characterPreview = map.Map(characterPreview.Get());
    rarityBackground = map.Map(rarityBackground.Get());
    background = map.Map(background.Get());
    receivedFrame = map.Map(receivedFrame.Get());
    rarityLocalize = map.Map(rarityLocalize.Get());
    typeLocalize = map.Map(typeLocalize.Get());
}

void UIReceivedSkinScreen::Open() {
    UIScreen::Open();
    // A missing queue and an empty one take the same path. The base screen is already open by
    // then, so Close has to undo it.
    Skin* next = unlockedSkinsQueue ? unlockedSkinsQueue->Dequeue() : nullptr;
    if (!next) {
        Close();
        return;
    }
    unlockedSkin = next;
    rarity = next->rarity;
    RandomDunroSkinPreview* preview = characterPreview.Get();
    // Both look-ups are optional: a rarity without an entry keeps the controller or the colours
    // already in place.
    if (auto it = animationOverridesMap.find(rarity); it != animationOverridesMap.end() && preview)
        preview->SetRuntimeAnimatorController(it->second);
    if (auto it = colorDataMap.find(rarity); it != colorDataMap.end()) {
        SetColor(background, it->second.backgroundColor);
        SetColor(receivedFrame, it->second.receivedFrameColor);
        SetColor(rarityBackground, it->second.rarityBackgroundColor);
    }
    SetTerm(rarityLocalize, ToString(rarity));
    SetTerm(typeLocalize, ToString(next->type));
    if (preview) preview->SetSkin(next);
}

void UIReceivedSkinScreen::OnEquipButtonPressed() {
    Close();
    // The presented skin has its own pointer, so clearing the queue does not lose it. The queue is
    // cleared even when there is no skin to wear.
    if (unlockedSkinsQueue) unlockedSkinsQueue->Clear();
    if (!unlockedSkin) return;
    unlockedSkin->SetIsNew(false);
    if (applicator) {
        const SkinType type = unlockedSkin->type;
        // SetSkin changes what the figure shows, while SetSkinGUID records the choice by ID. The
        // two calls are separate so that a slot can be shown without being saved.
        applicator->SetSkin(type, unlockedSkin);
        applicator->SetSkinGUID(type, unlockedSkin->ID);
        if (type == SkinType::HAIR) {
            applicator->SetSkin(SkinType::HAIR, unlockedSkin);
        } else if (type == SkinType::HEAD) {
            // Shown over the hair slot too, for the figure only: the saved
            // hair stays.
            applicator->SetSkin(SkinType::HAIR, unlockedSkin);
            applicator->SetSkinGUID(SkinType::HEAD, unlockedSkin->ID);
        }
    }
    if (openSkinsScreenEvent) openSkinsScreenEvent->Invoke();
}

void UIReceivedSkinScreen::OnCloseButtonPressed() {
    Close();
    if (unlockedSkinsQueue) unlockedSkinsQueue->Clear();
}

void UIReceivedSkinScreen::OnOKButtonPressed() {
    Close();
    // The count is tested after Close and before Open, so the last skin simply ends the sequence.
    // With two skins queued, the first Open leaves one, OK presents it and leaves none, and the
    // next OK only closes.
    if (!unlockedSkinsQueue || unlockedSkinsQueue->Count() == 0) return;
    if (openSkinsScreenEvent) openSkinsScreenEvent->Invoke();
    Open();
}

}  // namespace MorvaneFramework
