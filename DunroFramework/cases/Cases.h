#pragma once
// Cases the player holds a count of and opens for a random reward. A skin
// case draws a rarity (a scripted list for the first opens, then by weight)
// and unlocks the first still-locked skin of that rarity in its list, or pays
// the rarity's currency amount when all of them are owned.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DunroFramework/skin-model/Skin.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "engine/Fwd.h"

namespace DunroFramework {

using Modules::DunroSkin::Rarity;
using Modules::DunroSkin::Skin;

// What a case can give, and what an opening gave: no count text for a skin,
// "x<amount>" for a currency payment.
struct CaseItem {
    std::shared_ptr<engine::Sprite> Icon;
    std::string Count;
    Modules::DunroSkin::Rarity Rarity = Modules::DunroSkin::Rarity::COMMON;
    // The term of what it is: a skin's or a currency's asset name.
    std::string Name;
};

struct SkinCaseCurrencyItem {
    MorvaneFramework::CurrencyDefinition* Definition = nullptr;
    std::shared_ptr<engine::Sprite> Icon;
    int Count = 0;
};

class Case : public MorvaneFramework::ScriptableObject {
public:
    MorvaneFramework::IntVariable* AvailableCount = nullptr;
    int Price = 0;
    std::string caseName;
    std::vector<CaseItem> Items;
    std::shared_ptr<engine::Sprite> Icon;
    int MaxRandomValue = 0;
    // Weights in their authored order: the draw walks them so.
    std::vector<std::pair<Rarity, int>> chancesMap;

    std::string LocalizedName() const;
    virtual CaseItem Open() = 0;

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class SkinCase : public Case {
public:
    std::vector<Rarity> randomRarityList;
    std::vector<Skin*> SkinList;
    // Baked: the skins of each rarity, rarities in the order they first
    // occur in SkinList.
    std::vector<std::pair<Rarity, std::vector<Skin*>>> skinMap;
    std::map<Rarity, SkinCaseCurrencyItem> rarityCurrencyMap;

    // Rebuilds skinMap, MaxRandomValue and Items. Content bakes when the
    // case is read; code that edits a case bakes after the edit.
    void BakeSkinList();
    CaseItem Open() override;
    Rarity GenerateRarity();
    Skin* GenerateSkin(Rarity rarity) const;
    // The weighted walk for one draw r in [0, MaxRandomValue).
    Rarity RarityForDraw(int r) const;

    // The uniform draw in [0, bound); tests replace it.
    std::function<int(int bound)> draw;

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
    void OnEnable() override;

private:
    const std::vector<Skin*>* SkinsOf(Rarity rarity) const;
    bool bakeOnEnable = false;
};

// The case the case screens show; never saved.
class CaseVariable : public MorvaneFramework::ScriptableVariable<Case*> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(Case*& value) override {
        value = nullptr;
        return true;
    }
};

class AddCaseAction : public MorvaneFramework::IntScriptableAction {
public:
    Case* _case = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

}  // namespace DunroFramework
