/*
 * Loads cases from JSON, bakes their lookup tables and opens them for a reward. Reading fills the
 * raw fields; OnEnable then runs BakeSkinList, which derives skinMap, MaxRandomValue and Items
 * from them. Open takes one from the count, gets a rarity from GenerateRarity and passes it to
 * GenerateSkin, which searches skinMap; when that finds nothing, Open turns to rarityCurrencyMap.
 * Code that edits SkinList, chancesMap or rarityCurrencyMap has to bake again, or the draw bound
 * and Items still reflect the old content.
 */
#include "DunroFramework/cases/Cases.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/SkinAnalytics.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"

template class MorvaneFramework::ScriptableVariable<DunroFramework::Case*>;

namespace DunroFramework {

using Modules::DunroSkin::RaritiesHighestFirst;
using Modules::DunroSkin::RarityFromName;
using Modules::DunroSkin::ToString;
using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;
namespace Fields = MorvaneFramework::AssetFields;

namespace {

// An unknown name throws instead of falling back to a default, so a misspelt rarity stops the load
// with its file and field.
Rarity RarityKey(const std::string& text, const std::string& file, const std::string& field) {
    const std::optional<Rarity> rarity = RarityFromName(text);
    if (!rarity) throw ContentError(file, field, "unknown rarity \"" + text + "\"");
    return *rarity;
}

// An empty key means no sprite: the result is null and no lookup is made.
std::shared_ptr<engine::Sprite> SpriteField(const nlohmann::json& fields, const char* name, const std::string& file) {
    std::string key;
    Fields::Read(fields, name, key, file);
    return key.empty() ? nullptr : engine::Sprite::Get(key);
}

std::string CaseCurrencyName(const SkinCaseCurrencyItem& item) {
    return item.Definition ? item.Definition->name() : std::string();
}

}  // namespace

std::string Case::LocalizedName() const { return engine::LocalizationManager::GetTranslation(caseName); }

void Case::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                      const std::string& file) {
    Fields::Ref(fields, "AvailableCount", AvailableCount, assets, file);
    Fields::Read(fields, "Price", Price, file);
    Fields::Read(fields, "caseName", caseName, file);
    Icon = SpriteField(fields, "Icon", file);
    // [["COMMON", 70], ["RARE", 25]]: the order is the draw's.
    if (auto it = fields.find("chancesMap"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) throw ContentError(file, "chancesMap", "expected [[\"RARITY\", weight], ...]");
        // An authored list replaces the weights already held; a missing or null field leaves them
        // alone.
        chancesMap.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& entry = (*it)[i];
            const std::string at = "chancesMap[" + std::to_string(i) + "]";
            // The size test has to come before entry[0] and entry[1], since indexing a const JSON
            // array past its end is undefined.
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !Fields::FitsInt(entry[1]))
                throw ContentError(file, at, "expected [\"RARITY\", weight]");
            chancesMap.emplace_back(RarityKey(entry[0].get<std::string>(), file, at), entry[1].get<int>());
        }
    }
}

// The pointer leads into skinMap, so the next bake invalidates it. Null means the rarity has no
// skins at all; a rarity whose skins are all owned still returns its list.
const std::vector<Skin*>* SkinCase::SkinsOf(Rarity rarity) const {
    for (const auto& [r, list] : skinMap)
        if (r == rarity) return &list;
    return nullptr;
}

// Groups the skins first, because both the weight sum and Items are computed from skinMap. The
// derived tables are reset on the way, so baking twice gives the same result.
void SkinCase::BakeSkinList() {
    skinMap.clear();
    for (Skin* skin : SkinList) {
        if (!skin) continue;
        ZEMTDebug::Log("Skin Name: " + skin->name() + " Rarity: " + ToString(skin->rarity));
        auto it = std::find_if(skinMap.begin(), skinMap.end(), [&](const auto& e) { return e.first == skin->rarity; });
        if (it == skinMap.end()) skinMap.emplace_back(skin->rarity, std::vector<Skin*>{skin});
        else it->second.push_back(skin);
    }
    MaxRandomValue = 0;
    // A weight counts only when its rarity has at least one skin, and the break takes just the
    // first chancesMap entry for that rarity.
    for (const auto& [rarity, list] : skinMap) {
        ZEMTDebug::Log(std::string("Skin rarity: ") + ToString(rarity));
        for (const auto& [r, weight] : chancesMap)
            if (r == rarity) {
                MaxRandomValue += weight;
                break;
            }
    }
    // The draw's bound is exclusive, so one is added to make the full sum reachable. With skins in
    // both rarities and weights COMMON 70 and RARE 25, the sum is 95, the bound 96, and r runs
    // from 0 to 95.
    MaxRandomValue += 1;
    Items.clear();
    // Within one rarity the skins come first, in SkinList order, followed by its currency payment
    // if it has one.
    for (Rarity rarity : RaritiesHighestFirst) {
        if (const std::vector<Skin*>* list = SkinsOf(rarity))
            for (Skin* skin : *list) Items.push_back({skin->icon, std::string(), rarity, skin->name()});
        if (auto currency = rarityCurrencyMap.find(rarity); currency != rarityCurrencyMap.end())
            Items.push_back({currency->second.Icon, "x" + std::to_string(currency->second.Count), rarity,
                             CaseCurrencyName(currency->second)});
    }
    ZEMTDebug::Log("Skins baked. Case Items count: " + std::to_string(Items.size()));
}

// Takes each weight off r until r is zero or less. With COMMON 70 then RARE 25, r = 70 drops to 0
// and gives COMMON, while r = 71 leaves 1, then -24, and gives RARE.
Rarity SkinCase::RarityForDraw(int r) const {
    for (const auto& [rarity, weight] : chancesMap) {
        r -= weight;
        if (r <= 0) return rarity;
    }
    // Reached when chancesMap is empty or r is larger than all its weights together.
    return Rarity::COMMON;
}

// The saver counts openings under the case's asset name, so a renamed asset counts under a new
// key. n is the count before this opening: with three scripted entries, n = 0, 1 and 2 read the
// list and n = 3 goes on to the weighted draw.
Rarity SkinCase::GenerateRarity() {
    int n = 0;
    MorvaneFramework::Saver* saver = MorvaneFramework::GlobalData::Instance().GetSaver();
    if (saver) {
        saver->TryGetInt(name(), n);
        saver->SetInt(name(), n + 1);
    }
    if (n >= 0 && static_cast<std::size_t>(n) < randomRarityList.size())
        return randomRarityList[static_cast<std::size_t>(n)];
    // Before any bake MaxRandomValue is 0; a bound of 1 keeps the range from being empty, and r
    // can then only be 0.
    const int bound = MaxRandomValue > 0 ? MaxRandomValue : 1;
    const int r = draw ? draw(bound) : ZEMTFramework::Core::Random::Range(0, bound);
    return RarityForDraw(r);
}

// List order decides which skin comes next, so reordering SkinList changes what players receive.
// Null makes Open pay currency instead.
Skin* SkinCase::GenerateSkin(Rarity rarity) const {
    if (const std::vector<Skin*>* list = SkinsOf(rarity))
        for (Skin* skin : *list)
            if (!skin->Unlocked()) return skin;
    return nullptr;
}

// The rarity is fixed before ownership is looked at, so owning all skins of one rarity does not
// shift the odds towards another.
CaseItem SkinCase::Open() {
    if (AvailableCount) AvailableCount->SetValue(AvailableCount->Value() - 1);
    SkinAnalytics::DesignEvent("CASE_OPENED" + Helpers::StringExtensions::ToEventName(name()));
    CaseItem result;
    const Rarity rarity = GenerateRarity();
    if (Skin* skin = GenerateSkin(rarity)) {
        skin->Unlock();
        result.Icon = skin->icon;
        result.Name = skin->name();
    } else if (auto currency = rarityCurrencyMap.find(rarity); currency != rarityCurrencyMap.end()) {
        result.Count = "x" + std::to_string(currency->second.Count);
        result.Icon = currency->second.Icon;
        result.Name = CaseCurrencyName(currency->second);
        if (MorvaneFramework::CurrencyDefinition* definition = currency->second.Definition)
            definition->Add(currency->second.Count);
    } else {
        // The content is expected to rule this out; nothing is given.
        ZEMTDebug::LogError("[SkinCase] " + name() + ": the rarity " + ToString(rarity) +
                            " has neither a locked skin nor a currency item");
    }
    // Set on every path, so the caller sees the drawn rarity even when nothing was given.
    result.Rarity = rarity;
    return result;
}

void SkinCase::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                          const std::string& file) {
    Case::ReadFields(fields, assets, file);
    if (auto it = fields.find("randomRarityList"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) throw ContentError(file, "randomRarityList", "expected a list of rarities");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string at = "randomRarityList[" + std::to_string(i) + "]";
            if (!(*it)[i].is_string()) throw ContentError(file, at, "expected a rarity name");
            randomRarityList.push_back(RarityKey((*it)[i].get<std::string>(), file, at));
        }
    }
    Fields::RefList(fields, "SkinList", SkinList, assets, file);
    if (auto it = fields.find("rarityCurrencyMap"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "rarityCurrencyMap", "expected {\"RARITY\": {...}}");
        for (const auto& [key, value] : it->items()) {
            const std::string at = "rarityCurrencyMap." + key;
            if (!value.is_object()) throw ContentError(file, at, "expected {\"Definition\", \"Icon\", \"Count\"}");
            SkinCaseCurrencyItem item;
            Fields::Ref(value, "Definition", item.Definition, assets, file);
            item.Icon = SpriteField(value, "Icon", file);
            Fields::Read(value, "Count", item.Count, file);
            rarityCurrencyMap[RarityKey(key, file, at)] = item;
        }
    }
    // Reached only when no field has thrown. A case built in code keeps the flag false, so
    // OnEnable does not bake it.
    bakeOnEnable = true;
}

void SkinCase::OnEnable() {
    // The skins have read their rarities by now.
    if (bakeOnEnable) BakeSkinList();
}

// A negative value takes cases away. Without a case or its count variable, nothing happens.
void AddCaseAction::Invoke() {
    if (_case && _case->AvailableCount) _case->AvailableCount->SetValue(_case->AvailableCount->Value() + value);
}

void AddCaseAction::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                               const std::string& file) {
    IntScriptableAction::ReadFields(fields, assets, file);
    Fields::Ref(fields, "_case", _case, assets, file);
}

}  // namespace DunroFramework
