#pragma once
// Random unlocks of cosmetic skins and the screen that presents what was
// unlocked: the wheel's random-skin reward (one locked skin of a rarity),
// the action that unlocks one locked skin of a rarity from a random type,
// and the received-skin screen that shows the unlocked-skins queue one skin
// at a time and lets the player wear it. They are the framework's reward,
// action and screen kinds, kept here because they work on these skins.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/skin-model/SkinApplicator.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"

namespace Game {
class LocalizedText;
}

namespace DunroFramework::Modules::DunroSkin {
class RandomDunroSkinPreview;

// A uniformly drawn locked skin of `rarity` (catalogue order), unlocked;
// none when every skin of that rarity is owned. Returns the skin.
Skin* UnlockRandomLockedSkin(const SkinsData& skinsData, Rarity rarity);
}  // namespace DunroFramework::Modules::DunroSkin

namespace MorvaneFramework {

class RandomSkinReward : public Reward {
public:
    std::string icon;
    DunroFramework::Modules::DunroSkin::SkinsData* skinsData = nullptr;
    Rarity rarity = Rarity::COMMON;
    // Opens the received-skin screen; raised only when a skin was unlocked.
    VoidEventChannel* openReceivedScreen = nullptr;

    std::string GetIcon() const override { return icon; }
    void GiveReward() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class UnlockRandomSkin : public ScriptableAction {
public:
    DunroFramework::Modules::DunroSkin::SkinsData* skinsData = nullptr;
    Rarity rarity = Rarity::COMMON;
    std::vector<DunroFramework::Modules::DunroSkin::SkinType> skinTypes;

    // One entry of skinTypes, uniformly; FACE when the list is empty.
    DunroFramework::Modules::DunroSkin::SkinType GetRandomEnumValue() const;
    // A locked skin of the drawn type and of `rarity`; nothing when that
    // type has none (another type is not tried).
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class UIReceivedSkinScreen : public UIScreen {
public:
    UIVoidEventChannel* openSkinsScreenEvent = nullptr;
    DunroFramework::Modules::DunroSkin::SkinsData* skinsData = nullptr;
    DunroFramework::Modules::DunroSkin::SkinApplicator* applicator = nullptr;
    SkinQueueVariable* unlockedSkinsQueue = nullptr;
    std::map<Rarity, std::shared_ptr<const engine::AnimatorController>> animationOverridesMap;
    engine::Handle<DunroFramework::Modules::DunroSkin::RandomDunroSkinPreview> characterPreview;
    std::map<Rarity, RandomSkinScreenColorData> colorDataMap;
    engine::Handle<engine::Image> rarityBackground, background, receivedFrame;
    engine::Handle<Game::LocalizedText> rarityLocalize, typeLocalize;
    engine::NotCloned<Rarity> rarity = Rarity::COMMON;
    engine::NotCloned<DunroFramework::Modules::DunroSkin::Skin*> unlockedSkin = nullptr;

    UIReceivedSkinScreen() = default;
    UIReceivedSkinScreen(const UIReceivedSkinScreen&) = default;

    // Presents the next queued skin; closes again when the queue is empty.
    void Open() override;
    // Wears and records the presented skin, drops the rest of the queue and
    // asks for the skins screen.
    void OnEquipButtonPressed();
    // Drops the rest of the queue.
    void OnCloseButtonPressed();
    // The next queued skin, if any, after asking for the skins screen.
    void OnOKButtonPressed();
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace MorvaneFramework
