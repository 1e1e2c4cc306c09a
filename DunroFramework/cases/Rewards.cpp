/*
 * Fills reward assets from JSON and pays them out. Each ReadFields runs its parent's first, so the
 * shared fields are in place before the skin, case or amount is read. A payout unlocks the
 * referenced skin or raises the case's AvailableCount variable by amount. The playtime rewards
 * refuse to load without their target; the plain ones add no such check here and test the pointer
 * at payout.
 */
#include "DunroFramework/cases/Rewards.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/SkinAnalytics.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Graphic.h"

namespace DunroFramework::Modules::Rewards {

using ZEMTFramework::Engine::ContentError;
namespace Fields = MorvaneFramework::AssetFields;

void Reward::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                        const std::string& file) {
    std::string rarity;
    Fields::Read(fields, "Rarity", rarity, file);
    // If the string is still empty after the read, Rarity keeps its current value, COMMON on a
    // fresh object. A name that does not parse stops the load.
    if (!rarity.empty()) {
        const std::optional<DunroSkin::Rarity> parsed = DunroSkin::RarityFromName(rarity);
        if (!parsed) throw ContentError(file, "Rarity", "unknown rarity \"" + rarity + "\"");
        Rarity = *parsed;
    }
    Fields::Read(fields, "CountText", _countText, file);
}

std::shared_ptr<engine::Sprite> SkinReward::GetIcon() const { return skin ? skin->icon : nullptr; }

void SkinReward::GiveReward() {
    if (skin) skin->Unlock();
}

void SkinReward::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                            const std::string& file) {
    Reward::ReadFields(fields, assets, file);
    Fields::Ref(fields, "skin", skin, assets, file);
}

void SkinPlaytimeReward::GivePlaytimeReward() {
    if (skin) skin->Unlock();
}

// Playtime rewards hand out the sprite's key, not the sprite, so the icon must be tested as well
// as the skin before key is read.
std::string SkinPlaytimeReward::GetPlaytimeRewardIcon() const { return skin && skin->icon ? skin->icon->key : ""; }

void SkinPlaytimeReward::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    PlaytimeReward::ReadFields(fields, assets, file);
    Fields::Ref(fields, "skin", skin, assets, file);
    // Checked after Ref, so a reference left null fails at load instead of becoming a claim that
    // unlocks nothing.
    if (!skin) throw ContentError(file, "skin", "a skin playtime reward needs its skin");
}

}  // namespace DunroFramework::Modules::Rewards

namespace DunroFramework {

namespace Fields = MorvaneFramework::AssetFields;

std::shared_ptr<engine::Sprite> CaseReward::GetIcon() const { return Case ? Case->Icon : nullptr; }

void CaseReward::GiveReward() {
    // The amount is added to the present count: with 2 available and an amount of 3 the variable
    // is set to 5. A case without a count variable is passed over.
    if (Case && Case->AvailableCount) Case->AvailableCount->SetValue(Case->AvailableCount->Value() + amount);
    SkinAnalytics::ResourceEvent(SkinAnalytics::Flow::Source, "GEMS", static_cast<float>(amount), "REWARD", name());
}

void CaseReward::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                            const std::string& file) {
    Reward::ReadFields(fields, assets, file);
    Fields::Ref(fields, "Case", Case, assets, file);
    Fields::Read(fields, "amount", amount, file);
}

void CasePlaytimeReward::GivePlaytimeReward() {
    if (Case && Case->AvailableCount) Case->AvailableCount->SetValue(Case->AvailableCount->Value() + amount);
}

std::string CasePlaytimeReward::GetPlaytimeRewardIcon() const { return Case && Case->Icon ? Case->Icon->key : ""; }

void CasePlaytimeReward::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    PlaytimeReward::ReadFields(fields, assets, file);
    Fields::Ref(fields, "Case", Case, assets, file);
    Fields::Read(fields, "amount", amount, file);
    // The name is qualified because the using-declaration for ContentError belongs to the Rewards
    // namespace, which is closed above.
    if (!Case) throw MorvaneFramework::AssetFields::ContentError(file, "Case", "a case playtime reward needs its case");
}

}  // namespace DunroFramework
