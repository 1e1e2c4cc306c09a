/*
 * Decides which skin a figure wears in each slot and keeps that choice in the save. Content fills
 * the catalogue's lists and defaults, and the baked maps are derived from them when the asset is
 * enabled. The applicator keeps two records per type, the skin and its ID: SetSkin changes the
 * first and announces it, while SetSkinGUID changes the second and writes the save. A choice that
 * should last needs both calls, as Load and the apply action make them. The loader starts that
 * path when its object wakes.
 */
#include "DunroFramework/skin-model/SkinApplicator.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/StringExtensions.h"
#include "engine/render-state/Material.h"

namespace DunroFramework::Modules::DunroSkin {

using MorvaneFramework::ScriptableAssets;
using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;
namespace Fields = MorvaneFramework::AssetFields;

namespace {

// Lets SkinsOf return a reference for a type without a list; being static, the vector outlives the
// call.
const std::vector<Skin*>& NoSkins() {
    static const std::vector<Skin*> none;
    return none;
}

SkinType TypeKey(const std::string& key, const std::string& file, const std::string& field) {
    SkinType type{};
    if (!TryParseSkinType(key, type)) throw ContentError(file, field + "." + key, "unknown skin type");
    return type;
}

}  // namespace

void SkinsData::BakeSkins() {
    _skinsDictMap.clear();
    // Indexing creates an empty entry for each type, so the baked map has every type even when it
    // has no skins.
    for (SkinType type : AllSkinTypes) _skinsDictMap[type];
    // When two skins in one list share an ID, emplace keeps the first, the same one GetSkinByGUID
    // finds by scanning.
    for (const auto& [type, list] : _skinsListMap)
        for (Skin* skin : list)
            if (skin) _skinsDictMap[type].emplace(skin->ID, skin);
    _rarityMap.clear();
    for (const auto& [type, list] : _skinsListMap)
        for (Skin* skin : list) {
            if (!skin) continue;
            ZEMTDebug::Log("Skin name: " + skin->name() + " Rarity: " + ToString(skin->rarity));
            _rarityMap[skin->rarity].push_back(skin);
        }
}

// Scans the authored list, not the baked map, so it works before BakeSkins has run and sees later
// edits to the list.
Skin* SkinsData::GetSkinByGUID(SkinType skinType, const std::string& GUID) const {
    if (!GUID.empty())
        if (auto list = _skinsListMap.find(skinType); list != _skinsListMap.end())
            for (Skin* skin : list->second)
                if (skin && skin->ID == GUID) return skin;
    auto fallback = _defaultSkinsMap.find(skinType);
    return fallback == _defaultSkinsMap.end() ? nullptr : fallback->second;
}

Skin* SkinsData::GetRandomSkin(SkinType skinType) const {
    const std::vector<Skin*>& list = SkinsOf(skinType);
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(ZEMTFramework::Core::Random::Range(0, static_cast<int>(list.size())))];
}

const std::vector<Skin*>& SkinsData::SkinsOf(SkinType skinType) const {
    auto it = _skinsListMap.find(skinType);
    return it == _skinsListMap.end() ? NoSkins() : it->second;
}

void SkinsData::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    if (auto it = fields.find("skinsListMap"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "skinsListMap", "expected {\"TYPE\": [skin keys]}");
        for (const auto& [key, list] : it->items()) {
            SkinType type = TypeKey(key, file, "skinsListMap");
            std::vector<Skin*> skins;
            // Errors name the entry as "skinsListMap.HEAD[0]".
            const std::string field = "skinsListMap." + key;
            nlohmann::json one = {{field, list}};
            Fields::RefList(one, field.c_str(), skins, assets, file);
            _skinsListMap[type] = std::move(skins);
        }
    }
    if (auto it = fields.find("defaultSkinsMap"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "defaultSkinsMap", "expected {\"TYPE\": skin key or null}");
        for (const auto& [key, value] : it->items()) {
            SkinType type = TypeKey(key, file, "defaultSkinsMap");
            Skin* skin = nullptr;
            const std::string field = "defaultSkinsMap." + key;
            nlohmann::json one = {{field, value}};
            Fields::Ref(one, field.c_str(), skin, assets, file);
            _defaultSkinsMap[type] = skin;
        }
    }
    // Only a catalogue read from content bakes itself; one filled through EditSkinsList needs a
    // direct call to BakeSkins.
    bakeOnEnable = true;
}

void SkinsData::OnEnable() {
    // The lists' skins have read their IDs by now.
    if (bakeOnEnable) BakeSkins();
}

void SkinApplicator::FillMaps() {
    const std::string upperName = Helpers::StringExtensions::ToUpper(name());
    for (SkinType type : AllSkinTypes) {
        if (saving) {
            // For an asset named Player, HEAD gets the key "PLAYER_HEAD"; emplace is what keeps a
            // key that content has already set.
            saveIDMap.emplace(type, upperName + "_" + ToString(type));
            GUIDMap.emplace(type, std::string());
        }
        skinsMap.emplace(type, nullptr);
    }
}

// The record changes before the event, so a subscriber that calls GetSkin already sees the new
// skin. A mesh skin's ApplySkin is empty, so the event is what gets it worn. A null skin empties
// the slot and writes nothing to the material.
void SkinApplicator::SetSkin(SkinType skinType, Skin* skin) {
    skinsMap[skinType] = skin;
    if (OnSkinChanged.HasSubscribers()) OnSkinChanged.Invoke(skinType, skin);
    if (skin) skin->ApplySkin(*this);
}

void SkinApplicator::SetSkinGUID(SkinType skinType, const std::string& GUID) {
    GUIDMap[skinType] = GUID;
    if (!saving) return;
    auto key = saveIDMap.find(skinType);
    if (key == saveIDMap.end()) return;
    if (MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver()) saver->SetString(key->second, GUID);
}

Skin* SkinApplicator::GetSkin(SkinType skinType) const {
    auto it = skinsMap.find(skinType);
    return it == skinsMap.end() ? nullptr : it->second;
}

// An empty ID means an empty slot here, not the default, whereas Load passes an empty ID on to the
// catalogue. A non-empty ID the catalogue doesn't know still gives the type's default.
void SkinApplicator::SetSkinToSaved(SkinType skinType) {
    auto it = GUIDMap.find(skinType);
    if (it != GUIDMap.end() && !it->second.empty())
        SetSkin(skinType, skinsData ? skinsData->GetSkinByGUID(skinType, it->second) : nullptr);
    else SetSkin(skinType, nullptr);
}

// Walks the save keys, so a type without one is left as it is. Without a saver each stored ID
// counts as empty, and the type's default is worn.
void SkinApplicator::Load() {
    MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver();
    for (const auto& [type, key] : saveIDMap) {
        std::string stored;
        GUIDMap[type] = saver && saver->TryGetString(key, stored) ? stored : std::string();
        Skin* skin = skinsData ? skinsData->GetSkinByGUID(type, GUIDMap[type]) : nullptr;
        SetSkin(type, skin);
        if (skin) {
            // Records the ID that was really found: if the save holds "OLD" and the catalogue
            // falls back to a default with ID "A", the save now holds "A".
            SetSkinGUID(type, skin->ID);
            // Sets the flag kept under the skin's ID, so a worn default counts as unlocked.
            // Skin::Unlock is not called, so nothing is queued or marked new.
            if (saving && saver) saver->SetBool(skin->ID, true);
        } else {
            SetSkinGUID(type, std::string());
        }
    }
}

void SkinApplicator::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Fields::Read(fields, "saving", saving, file);
    Fields::Ref(fields, "skinsData", skinsData, assets, file);
    if (auto it = fields.find("saveIDMap"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "saveIDMap", "expected {\"TYPE\": save key}");
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string()) throw ContentError(file, "saveIDMap." + key, "expected a text");
            saveIDMap[TypeKey(key, file, "saveIDMap")] = value.get<std::string>();
        }
    }
    if (auto it = fields.find("material"); it != fields.end() && !it->is_null()) {
        try {
            material = engine::Material::FromJson(*it, file + ": field \"material\"");
        } catch (const std::exception& e) {
            throw ContentError(file, "material", e.what());
        }
        material->SetName(name());
    }
    // Comes last because it depends on the saving flag and must find the keys from content already
    // in place.
    FillMaps();
}

void ApplicatorLoader::Awake() {
    if (!applicator) return;
    applicator->Load();
    std::string worn;
    for (const auto& [type, skin] : applicator->skinsMap)
        if (skin) worn += std::string(worn.empty() ? "" : ", ") + ToString(type) + " " + skin->name();
    ZEMTDebug::Log("[Skins] " + applicator->name() + " wears " + (worn.empty() ? "nothing" : worn));
}

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Core {

void ApplySkinScriptableAction::Invoke() {
    if (!applicator || !skin) return;
    applicator->SetSkin(skin->type, skin);
    // SetSkin doesn't record the ID, so without this call the next Load would bring the earlier
    // skin back.
    applicator->SetSkinGUID(skin->type, skin->ID);
}

void ApplySkinScriptableAction::ReadFields(const nlohmann::json& fields,
                                           const MorvaneFramework::ScriptableAssets& assets, const std::string& file) {
    MorvaneFramework::AssetFields::Ref(fields, "applicator", applicator, assets, file);
    MorvaneFramework::AssetFields::Ref(fields, "skin", skin, assets, file);
}

}  // namespace DunroFramework::Core
