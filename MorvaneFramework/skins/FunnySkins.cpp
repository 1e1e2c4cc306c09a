/*
 * Loads skins, their catalogue and the outfit from JSON fields, then carries each change of outfit
 * to the figures that show it. The catalogue is read first and baked in OnEnable, because its
 * lookup tables need the IDs and rarities of skins read in the same pass. The outfit keeps two
 * parallel states per slot: the skin being shown, whose changes fire an event that handlers turn
 * into mesh keys, and the saved ID, which changes separately so that a skin can be tried on
 * without being stored. Unlocking writes to the saver, raises the new-skin count and queues the
 * skin, and the received-skin screen takes one skin from that queue per opening.
 */
#include "MorvaneFramework/skins/FunnySkins.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"

namespace MorvaneFramework {

// The template's member definitions come from ScriptableVariable-inl.h, so the types used here are
// instantiated explicitly in this unit for others to link against.
template class ScriptableVariable<std::deque<FunnySkin*>>;
template class ScriptableVariable<std::vector<FunnySkin*>>;
template class ScriptableVariable<FunnySkin*>;
template class ScriptableVariable<FunnySkinType>;
template class ScriptableVariable<Rarity>;

using ZEMTFramework::Core::Random;
using ZEMTFramework::Engine::ContentError;

namespace {

// Indexed by the enum's number, so the order must match FunnySkinType: BACKPACK is 0 and SHOE is
// 10. The loops and range checks below end at SHOE, so a slot added after it needs a name here and
// new bounds there.
constexpr const char* TypeNames[] = {"BACKPACK", "BODY",     "EYEBROW",   "GLASSES", "GLOVE", "HAIR",
                                     "HAT",      "MUSTACHE", "OUTERWEAR", "PANTS",   "SHOE"};

// A value that is not a string and a name that matches no slot end in the same error. The match is
// exact, so "hat" is refused where "HAT" is accepted.
FunnySkinType ReadType(const nlohmann::json& value, const std::string& field, const std::string& file) {
    if (value.is_string())
        if (auto type = FunnySkinTypeFromName(value.get<std::string>())) return *type;
    throw ContentError(file, field, "expected a slot name (\"HAIR\", \"HAT\", ...)");
}

// {"HAIR": ..., "HAT": ...}: each value read by `read`.
template <typename F>
void ReadSlotTable(const nlohmann::json& fields, const char* name, const std::string& file, F read) {
    auto it = fields.find(name);
    // A missing or null table is not an error: `read` is not called and the target map keeps what
    // it had.
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_object()) throw ContentError(file, name, "expected an object keyed by slot name");
    for (const auto& [key, value] : it->items()) {
        // The path names the exact entry in an error, for example "emptyMap.HAT". The key is
        // wrapped as JSON below so that it passes through the same check as a slot given as a
        // value.
        const std::string at = std::string(name) + "." + key;
        read(ReadType(nlohmann::json(key), at, file), value, at);
    }
}

FunnySkin* SkinByName(const nlohmann::json& value, const ScriptableAssets& assets, const std::string& at,
                      const std::string& file) {
    // Null is a legal entry and gives a null skin, which is why code that walks the catalogue's
    // lists tests each pointer. A name that finds no skin is an error instead.
    if (value.is_null()) return nullptr;
    if (!value.is_string()) throw ContentError(file, at, "expected a skin's asset name");
    auto* skin = assets.Get<FunnySkin>(value.get<std::string>());
    if (!skin) throw ContentError(file, at, "no skin \"" + value.get<std::string>() + "\"");
    return skin;
}

}  // namespace

const std::vector<FunnySkinType>& AllFunnySkinTypes() {
    // Built once, on the first call, in the enum's numeric order; callers share the one vector by
    // reference.
    static const std::vector<FunnySkinType> all = [] {
        std::vector<FunnySkinType> v;
        for (int i = 0; i <= static_cast<int>(FunnySkinType::SHOE); ++i) v.push_back(static_cast<FunnySkinType>(i));
        return v;
    }();
    return all;
}

const char* ToString(FunnySkinType type) {
    const int i = static_cast<int>(type);
    // A number outside the enum gives an empty text instead of reading past the table.
    return i >= 0 && i <= static_cast<int>(FunnySkinType::SHOE) ? TypeNames[i] : "";
}

std::optional<FunnySkinType> FunnySkinTypeFromName(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(FunnySkinType::SHOE); ++i)
        if (name == TypeNames[i]) return static_cast<FunnySkinType>(i);
    return std::nullopt;
}

const std::vector<Rarity>& AllRarities() {
    // This order decides the order of the baked lists, and through them the order of the buttons
    // in the selector's grid: common first, legendary last.
    static const std::vector<Rarity> all = {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY};
    return all;
}

std::optional<FunnySkinType> ExcludedSlot(FunnySkinType type) {
    // The rule runs both ways: HAIR gives HAT and HAT gives HAIR. Other slots exclude nothing.
    if (type == FunnySkinType::HAIR) return FunnySkinType::HAT;
    if (type == FunnySkinType::HAT) return FunnySkinType::HAIR;
    return std::nullopt;
}

// --- the received queue

void FunnySkinQueueVariable::Enqueue(FunnySkin* skin) {
    // Called for its effect, not its result. A load empties this queue, so one that ran after the
    // push would drop the skin; Value() therefore comes before _value is touched directly.
    Value();
    _value.push_back(skin);
    OnValueChanged.Invoke();
}

FunnySkin* FunnySkinQueueVariable::Dequeue() {
    // An empty queue gives null and no notification. Otherwise the skin is removed before the
    // event fires, so listeners already see the shorter queue.
    if (Value().empty()) return nullptr;
    FunnySkin* skin = _value.front();
    _value.pop_front();
    OnValueChanged.Invoke();
    return skin;
}

void FunnySkinQueueVariable::Clear() {
    // Clearing an empty queue changes nothing, so listeners are not told.
    if (Value().empty()) return;
    _value.clear();
    OnValueChanged.Invoke();
}

// --- one skin

bool FunnySkin::Unlocked() const {
    bool unlocked = false;
    Saver* saver = CurrentSaver();
    // Without a saver, without an entry for this ID, or with a stored false, the skin counts as
    // locked.
    return saver && saver->TryGetBool(ID, unlocked) && unlocked;
}

void FunnySkin::Unlock() {
    // Saved before the channel and the queue are notified, so a listener that asks Unlocked()
    // already gets true when a saver is present.
    if (Saver* saver = CurrentSaver()) saver->SetBool(ID, true);
    if (ZEMTFramework::Core::EntityManager::IsAlive())
        ZEMTFramework::Core::EntityManager::Command(
            Commands::AnalyticsEventCommand{.EventName =
                                                "SKIN_UNLOCK_" + Helpers::StringExtensions::ToEventName(name())},
            0);
    SetIsNew(true);
    if (onSkinUnlocked) onSkinUnlocked->Invoke();
    if (unlockedQueue) unlockedQueue->Enqueue(this);
}

void FunnySkin::SetIsNew(bool value) {
    // The count moves only on a real change, which keeps it in step with the flags. With a count
    // of 2, setting a skin new twice gives 3, not 4, and clearing it twice brings the count back
    // to 2 once.
    if (isNew == value) return;
    isNew = value;
    if (newCount) newCount->SetValue(newCount->Value() + (value ? 1 : -1));
}

int FunnySkin::ColorIndex() const {
    int index = 0;
    Saver* saver = CurrentSaver();
    // The first colour stands in when there is no saver or no stored index.
    if (saver && saver->TryGetInt(ID, index)) return index;
    return 0;
}

void FunnySkin::SetColorIndex(int value) {
    // The index is stored without a range check; WornMesh checks it on use.
    if (Saver* saver = CurrentSaver()) saver->SetInt(ID, value);
}

const std::string& FunnySkin::WornMesh() const {
    if (!colorable) return mesh;
    const int index = ColorIndex();
    // The index comes from the save and may not fit the current list. With three colour meshes, 0
    // to 2 pick one, while 3 or -1 logs an error and falls back to `mesh`. The result refers to a
    // member, so it must not outlive the skin.
    if (index >= 0 && index < static_cast<int>(colorMeshes.size())) return colorMeshes[static_cast<std::size_t>(index)];
    ZEMTFramework::Core::ZEMTDebug::LogError("[FunnySkin] " + name() + ": no colour mesh " + std::to_string(index));
    return mesh;
}

void FunnySkin::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    // The asset's name goes in before the field is read; an ID that is empty after reading is
    // refused at the end, since the ID is the key for the save and the catalogue.
    ID = name();
    AssetFields::Read(fields, "ID", ID, file);
    AssetFields::Read(fields, "icon", icon, file);
    AssetFields::Read(fields, "mesh", mesh, file);
    if (auto it = fields.find("type"); it != fields.end()) type = ReadType(*it, "type", file);
    if (auto it = fields.find("rarity"); it != fields.end()) {
        // A value that is not a string and an unknown name both become nullopt and share one
        // error. A file without the field leaves the rarity as it was.
        auto r = it->is_string() ? RarityFromName(it->get<std::string>()) : std::nullopt;
        if (!r) throw ContentError(file, "rarity", "expected \"COMMON\", \"RARE\", \"EPIC\" or \"LEGENDARY\"");
        rarity = *r;
    }
    AssetFields::Read(fields, "notBuyable", notBuyable, file);
    AssetFields::Read(fields, "unlockDescription", unlockDescription, file);
    AssetFields::Ref(fields, "newCount", newCount, assets, file);
    AssetFields::Ref(fields, "onSkinUnlocked", onSkinUnlocked, assets, file);
    AssetFields::Ref(fields, "unlockedQueue", unlockedQueue, assets, file);
    AssetFields::Read(fields, "colorable", colorable, file);
    AssetFields::Read(fields, "colorMeshes", colorMeshes, file);
    if (ID.empty()) throw ContentError(file, "ID", "a skin needs an id");
}

// --- the catalogue

void FunnySkinsData::BakeSkins() {
    skinsDictMap.clear();
    rarityMap.clear();
    // operator[] creates an empty entry, so after a bake every slot and rarity has its key even if
    // no skin uses it.
    for (FunnySkinType t : AllFunnySkinTypes()) skinsDictMap[t];
    for (Rarity r : AllRarities()) rarityMap[r];
    for (const auto& [slot, list] : skinsListMap) {
        if (list.empty()) continue;
        std::map<Rarity, std::vector<FunnySkin*>> byRarity;
        for (FunnySkin* skin : list) {
            if (!skin) continue;
            // Keyed by the slot the catalogue lists the skin under, not by skin->type. If two
            // skins of one slot share an ID, the first keeps the entry and the second cannot be
            // found by ID, though it still joins the rarity lists.
            skinsDictMap[slot].try_emplace(skin->ID, skin);
            rarityMap[skin->rarity].push_back(skin);
            byRarity[skin->rarity].push_back(skin);
        }
        auto& sorted = sortedSkinsListMap[slot];
        sorted.clear();
        // Groups by rarity while keeping list order inside a group: an epic A, a common B and an
        // epic C come out as B, A, C.
        for (Rarity r : AllRarities()) sorted.insert(sorted.end(), byRarity[r].begin(), byRarity[r].end());
    }
}

FunnySkin* FunnySkinsData::GetSkinByGUID(FunnySkinType skinType, const std::string& guid) const {
    // An empty ID and an ID the slot does not know both fall through to the slot's default. The
    // result is null only if that default is missing or null. The lookup depends on BakeSkins
    // having run.
    if (!guid.empty()) {
        auto slot = skinsDictMap.find(skinType);
        if (slot != skinsDictMap.end()) {
            auto it = slot->second.find(guid);
            if (it != slot->second.end()) return it->second;
        }
    }
    auto def = defaultSkinsMap.find(skinType);
    return def == defaultSkinsMap.end() ? nullptr : def->second;
}

FunnySkin* FunnySkinsData::GetRandomSkin(FunnySkinType skinType) const {
    auto it = skinsListMap.find(skinType);
    if (it == skinsListMap.end() || it->second.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: with four skins it must give 0 to 3.
    // The entry drawn may itself be null.
    return it->second[static_cast<std::size_t>(Random::Range(0, static_cast<int>(it->second.size())))];
}

bool FunnySkinsData::IsCanBeEmpty(FunnySkinType skinType) const {
    auto it = emptyMap.find(skinType);
    // A slot not mentioned in the table cannot be empty.
    return it != emptyMap.end() && it->second;
}

std::vector<FunnySkin*> FunnySkinsData::LockedSkinsOf(Rarity rarity) const {
    std::vector<FunnySkin*> locked;
    auto it = rarityMap.find(rarity);
    if (it == rarityMap.end()) return locked;
    // Reads the baked rarityMap, so before a bake the result is empty. Across slots the order
    // follows the enum, since the bake walks a map sorted by slot.
    for (FunnySkin* skin : it->second)
        if (skin && !skin->Unlocked()) locked.push_back(skin);
    return locked;
}

void FunnySkinsData::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    ReadSlotTable(fields, "skinsListMap", file,
                  [&](FunnySkinType slot, const nlohmann::json& v, const std::string& at) {
                      if (!v.is_array()) throw ContentError(file, at, "expected a list of skin names");
                      auto& list = skinsListMap[slot];
                      // Reading a slot again replaces its list instead of adding to it.
                      list.clear();
                      for (std::size_t i = 0; i < v.size(); ++i)
                          list.push_back(SkinByName(v[i], assets, at + "[" + std::to_string(i) + "]", file));
                  });
    ReadSlotTable(fields, "defaultSkinsMap", file,
                  [&](FunnySkinType slot, const nlohmann::json& v, const std::string& at) {
                      // Null is accepted here and means that the slot has no default.
                      defaultSkinsMap[slot] = SkinByName(v, assets, at, file);
                  });
    ReadSlotTable(fields, "emptyMap", file, [&](FunnySkinType slot, const nlohmann::json& v, const std::string& at) {
        if (!v.is_boolean()) throw ContentError(file, at, "expected true or false");
        emptyMap[slot] = v.get<bool>();
    });
    // The skins read their slots and rarities in the same pass; the bake
    // waits until every asset has its fields.
    needsBake = true;
}

void FunnySkinsData::OnEnable() {
    // The flag makes the bake run once per read: enabling again without reading new fields keeps
    // the tables as they are.
    if (needsBake) BakeSkins();
    needsBake = false;
}

FunnySkin* UnlockRandomFunnySkin(const FunnySkinsData& data, Rarity rarity) {
    // Filtering before the draw means one draw is enough, and each locked entry in the rarity's
    // list has the same chance.
    std::vector<FunnySkin*> candidates = data.LockedSkinsOf(rarity);
    if (candidates.empty()) return nullptr;
    FunnySkin* skin = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    skin->Unlock();
    return skin;
}

// --- the outfit

void FunnySkinApplicator::FillSlots() {
    // Adds only what is missing, so keys given in the asset stay. An applicator named "outfit"
    // that saves gets "OUTFIT_HAT" for the hat slot. One that does not save gets no keys made
    // here, only entries in skinsMap.
    for (FunnySkinType t : AllFunnySkinTypes()) {
        if (saving && !saveIDMap.count(t))
            saveIDMap[t] = Helpers::StringExtensions::ToUpper(name()) + "_" + ToString(t);
        if (saving) GUIDMap.try_emplace(t, std::nullopt);
        skinsMap.try_emplace(t, nullptr);
    }
}

void FunnySkinApplicator::Load() {
    Saver* saver = CurrentSaver();
    // Walks the save keys, so a slot without a key is left alone. A missing entry and an empty
    // text both look up an empty ID and so bring the slot's default, if it has one.
    for (const auto& [slot, key] : saveIDMap) {
        std::string stored;
        std::optional<std::string> guid;
        if (saver && saver->TryGetString(key, stored)) guid = stored;
        GUIDMap[slot] = guid;
        FunnySkin* skin = skinsData ? skinsData->GetSkinByGUID(slot, guid.value_or("")) : nullptr;
        SetSkin(slot, skin);
        if (skin) {
            // Writes back the ID of the skin found, so a stored ID the catalogue no longer knows
            // is replaced by that of the default.
            SetSkinGUID(slot, skin->ID);
            // The worn or default skin counts as unlocked.
            if (saving && saver) saver->SetBool(skin->ID, true);
        } else {
            SetSkinGUID(slot, std::nullopt);
        }
    }
}

void FunnySkinApplicator::SetSkin(FunnySkinType skinType, FunnySkin* skin) {
    // Changes what is shown and leaves the saved ID alone, which lets a locked skin be tried on.
    // The event fires even for the same skin; a colour change depends on this to refresh the
    // figures.
    skinsMap[skinType] = skin;
    OnSkinChanged.Invoke(skinType, skin);
}

void FunnySkinApplicator::SetSkinGUID(FunnySkinType skinType, const std::optional<std::string>& guid) {
    // The ID is remembered in memory even when the outfit does not save, so SetSkinToSaved still
    // has something to return to.
    GUIDMap[skinType] = guid;
    if (!saving) return;
    auto key = saveIDMap.find(skinType);
    if (key == saveIDMap.end()) return;
    // An empty slot is stored as an empty text.
    if (Saver* saver = CurrentSaver()) saver->SetString(key->second, guid.value_or(""));
}

void FunnySkinApplicator::SetSkinToSaved(FunnySkinType skinType) {
    FunnySkin* skin = nullptr;
    auto it = GUIDMap.find(skinType);
    // Unlike Load, a slot with no ID or an empty one becomes bare here and does not get its
    // default. An ID that is set but unknown still falls back to the default.
    if (it != GUIDMap.end() && it->second && !it->second->empty() && skinsData)
        skin = skinsData->GetSkinByGUID(skinType, *it->second);
    SetSkin(skinType, skin);
}

FunnySkin* FunnySkinApplicator::GetSkin(FunnySkinType skinType) const {
    auto it = skinsMap.find(skinType);
    return it == skinsMap.end() ? nullptr : it->second;
}

void FunnySkinApplicator::Wear(FunnySkin* skin) {
    // `skin` must not be null. Wearing a hat shows and stores it, then clears hair in both places.
    SetSkin(skin->type, skin);
    SetSkinGUID(skin->type, skin->ID);
    if (auto other = ExcludedSlot(skin->type)) Empty(*other);
}

void FunnySkinApplicator::Empty(FunnySkinType skinType) {
    SetSkin(skinType, nullptr);
    SetSkinGUID(skinType, std::nullopt);
}

void FunnySkinApplicator::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                     const std::string& file) {
    AssetFields::Read(fields, "saving", saving, file);
    AssetFields::Ref(fields, "skinsData", skinsData, assets, file);
    ReadSlotTable(fields, "saveIDMap", file, [&](FunnySkinType slot, const nlohmann::json& v, const std::string& at) {
        if (!v.is_string() || v.get<std::string>().empty()) throw ContentError(file, at, "expected a save key");
        saveIDMap[slot] = v.get<std::string>();
    });
    FillSlots();
}

// --- figures

void FunnySkinSlot::Show(const std::string& meshKey) {
    // The key is recorded even if the renderer is gone; an empty key switches the renderer off.
    shownMesh = meshKey;
    if (auto* r = renderer.Get()) r->enabled = !meshKey.empty();
}

namespace {
// A named object is needed because MeshOf returns a reference, which has to stay valid after the
// call.
const std::string NoMesh;
const std::string& MeshOf(const FunnySkin* skin) { return skin ? skin->WornMesh() : NoMesh; }
}  // namespace

void FunnySkinHandler::Awake() {
    if (!skinApplicator) return;
    // The applicator is shared: its callback holds this handler by handle.
    engine::Handle<FunnySkinHandler> self(this);
    subscription = skinApplicator->OnSkinChanged.Subscribe([self](FunnySkinType type, FunnySkin* skin) {
        if (auto* h = self.Get()) h->OnSkinChanged(type, skin);
    });
    // Loading comes after the subscription, so the events that Load fires reach this handler too.
    if (loadApplicator) skinApplicator->Load();
}

void FunnySkinHandler::OnEnable() {
    if (!skinApplicator) return;
    // Catches up with changes made before this handler subscribed, for example when another
    // handler loaded the shared outfit first.
    for (const auto& [type, skin] : skinApplicator->skinsMap) OnSkinChanged(type, skin);
}

void FunnySkinHandler::OnDestroy() {
    if (skinApplicator) skinApplicator->OnSkinChanged.Unsubscribe(subscription);
    subscription = {};
}

void FunnySkinHandler::OnSkinChanged(FunnySkinType skinType, FunnySkin* skin) {
    // A slot for which this figure has no renderer is ignored.
    auto it = targetRenderersMap.find(skinType);
    if (it != targetRenderersMap.end()) it->second.Show(MeshOf(skin));
}

void BotSkinHandler::Awake() {
    if (!skinsData) return;
    for (auto& [type, slot] : targetRenderersMap) {
        FunnySkin* skin = skinsData->GetRandomSkin(type);
        // Uses the base mesh and not WornMesh, so the colour saved for a skin does not show on
        // bots.
        slot.Show(skin ? skin->mesh : NoMesh);
    }
    const float r = Random::Value();
    // Hair and hat are both dressed in the loop, then one is taken off: 0.5 and above removes the
    // hat, anything below removes the hair, so the two are not shown together.
    auto off = targetRenderersMap.find(r >= 0.5f ? FunnySkinType::HAT : FunnySkinType::HAIR);
    if (off != targetRenderersMap.end()) off->second.Show(NoMesh);
}

void RandomSkinCharacterPreview::SetRuntimeAnimatorController(const std::string& value) { controller = value; }

void RandomSkinCharacterPreview::SetSkin(FunnySkin* funnySkin) {
    // The figure is first dressed in the current outfit, which also wipes the skin shown last
    // time; the given skin then goes on top.
    for (auto& [type, slot] : targetRenderersMap) {
        FunnySkin* worn = applicator ? applicator->GetSkin(type) : nullptr;
        slot.Show(worn ? worn->mesh : NoMesh);
    }
    if (!funnySkin) return;
    auto it = targetRenderersMap.find(funnySkin->type);
    if (it != targetRenderersMap.end()) it->second.Show(funnySkin->mesh);
    if (auto other = ExcludedSlot(funnySkin->type); other && applicator) applicator->Empty(*other);
}

// --- the received-skin screen

void UIReceivedFunnySkinScreen::Open() {
    UIScreen::Open();
    // With nothing to present, the screen closes again at once and keeps its previous contents.
    if (!unlockedSkinsQueue || unlockedSkinsQueue->Empty()) {
        Close();
        return;
    }
    // One skin is taken per opening; the rest stay queued for the OK button.
    unlockedSkin = unlockedSkinsQueue->Dequeue();
    rarity = unlockedSkin->rarity;
    if (characterPreview) {
        auto controller = animationOverridesMap.find(rarity);
        // A rarity without an entry leaves the previous controller in place, and the same holds
        // for the colours below.
        if (controller != animationOverridesMap.end())
            characterPreview->SetRuntimeAnimatorController(controller->second);
    }
    auto colors = colorDataMap.find(rarity);
    if (colors != colorDataMap.end()) {
        if (background) background->color = colors->second.backgroundColor;
        if (receivedFrame) receivedFrame->color = colors->second.receivedFrameColor;
        if (rarityBackground) rarityBackground->color = colors->second.rarityBackgroundColor;
    }
    rarityLocalize = ToString(rarity);
    typeLocalize = ToString(unlockedSkin->type);
    if (characterPreview) characterPreview->SetSkin(unlockedSkin);
}

void UIReceivedFunnySkinScreen::OnEquipButtonPressed() {
    Close();
    // Equipping ends the whole presentation: skins still queued are no longer shown, but they
    // remain unlocked.
    if (unlockedSkinsQueue) unlockedSkinsQueue->Clear();
    if (!unlockedSkin) return;
    unlockedSkin->SetIsNew(false);
    if (applicator) applicator->Wear(unlockedSkin);
    if (openSkinsScreenEvent) openSkinsScreenEvent->Invoke();
}

void UIReceivedFunnySkinScreen::OnCloseButtonPressed() {
    Close();
    if (unlockedSkinsQueue) unlockedSkinsQueue->Clear();
}

void UIReceivedFunnySkinScreen::OnOKButtonPressed() {
    Close();
    // Opens again for the next skin. With three queued, the first opening shows one, two presses
    // of OK show the others, and the third press just closes.
    if (unlockedSkinsQueue && !unlockedSkinsQueue->Empty()) Open();
}

void UnlockAllSkins::Invoke() {
    // `data` must be set. Each skin goes through Unlock, so each one is also saved, counted as new
    // and queued for presentation.
    for (const auto& [slot, list] : data->skinsListMap)
        for (FunnySkin* skin : list)
            if (skin) skin->Unlock();
}

void UnlockAllSkins::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    AssetFields::Ref(fields, "data", data, assets, file);
}

}  // namespace MorvaneFramework
