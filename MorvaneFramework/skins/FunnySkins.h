#pragma once
// The funny skins: wearable items of one slot and one rarity, their
// catalogue, the outfit worn (saved per slot), the figures that wear it, and
// the ways skins are unlocked (one by one, at random for currency, all at
// once). Every unlocked skin is queued for the received-skin screen.
//
// Meshes are referenced by asset key; a figure's slot shows the key it was
// given and its renderer is switched off while the slot is empty.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/GameObject.h"
#include "ui/flights/RarityColor.h"

namespace MorvaneFramework {

using Rarity = ZEMTFramework::Engine::Rarity;

enum class FunnySkinType : int {
    BACKPACK = 0,
    BODY = 1,
    EYEBROW = 2,
    GLASSES = 3,
    GLOVE = 4,
    HAIR = 5,
    HAT = 6,
    MUSTACHE = 7,
    OUTERWEAR = 8,
    PANTS = 9,
    SHOE = 10
};
const std::vector<FunnySkinType>& AllFunnySkinTypes();
const char* ToString(FunnySkinType type);
std::optional<FunnySkinType> FunnySkinTypeFromName(const std::string& name);
using ZEMTFramework::Engine::RarityFromName;
using ZEMTFramework::Engine::ToString;
const std::vector<Rarity>& AllRarities();

// A list of skins; one that persists starts every load empty.
class FunnySkinListVariable : public ScriptableVariable<std::vector<FunnySkin*>> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(std::vector<FunnySkin*>& value) override {
        value.clear();
        return true;
    }
};

// One skin, never saved: every load takes the default.
class FunnySkinVariable : public ScriptableVariable<FunnySkin*> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(FunnySkin*& value) override {
        value = nullptr;
        return false;
    }
};

class FunnySkinTypeVariable : public ScriptableVariable<FunnySkinType> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(FunnySkinType&) override { return false; }
};

class RarityVariable : public ScriptableVariable<Rarity> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(Rarity&) override { return false; }
};

// A variable holding the skins waiting to be presented; never saved.
class FunnySkinQueueVariable : public ScriptableVariable<std::deque<FunnySkin*>> {
public:
    void SaveValue() override {}
    // Nothing is stored: a load always starts the queue afresh, empty.
    bool TryLoadFromSaveSystem(std::deque<FunnySkin*>& value) override {
        value = {};
        return true;
    }
    // Changes the queue in place, then notifies.
    void Enqueue(FunnySkin* skin);
    FunnySkin* Dequeue();
    void Clear();
    bool Empty() { return Value().empty(); }
};

class FunnySkin : public ScriptableObject {
public:
    std::string ID;
    std::string icon;
    std::string mesh;
    FunnySkinType type = FunnySkinType::BACKPACK;
    Rarity rarity = Rarity::COMMON;
    bool notBuyable = false;
    bool isNew = false;
    std::string unlockDescription;
    IntVariable* newCount = nullptr;
    VoidEventChannel* onSkinUnlocked = nullptr;
    FunnySkinQueueVariable* unlockedQueue = nullptr;
    bool colorable = false;
    std::vector<std::string> colorMeshes;

    virtual bool Unlocked() const;
    void Unlock();
    void SetIsNew(bool value);
    int ColorIndex() const;
    void SetColorIndex(int value);
    // The mesh worn: the colour's mesh for a colourable skin, else `mesh`.
    const std::string& WornMesh() const;

    void OnEnable() override { isNew = false; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class FunnySkinsData : public ScriptableObject {
public:
    std::map<FunnySkinType, std::vector<FunnySkin*>> skinsListMap;
    std::map<FunnySkinType, std::vector<FunnySkin*>> sortedSkinsListMap;
    std::map<FunnySkinType, FunnySkin*> defaultSkinsMap;
    std::map<FunnySkinType, std::map<std::string, FunnySkin*>> skinsDictMap;
    std::map<Rarity, std::vector<FunnySkin*>> rarityMap;
    std::map<FunnySkinType, bool> emptyMap;

    // Authoring-time in the editor; the content loader runs it after reading.
    void BakeSkins();
    FunnySkin* GetSkinByGUID(FunnySkinType skinType, const std::string& guid) const;
    // Null for a slot without skins.
    FunnySkin* GetRandomSkin(FunnySkinType skinType) const;
    bool IsCanBeEmpty(FunnySkinType skinType) const;
    // The skins of `rarity` not yet unlocked, in list order.
    std::vector<FunnySkin*> LockedSkinsOf(Rarity rarity) const;

    void OnEnable() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    bool needsBake = false;
};

// Unlocks a uniformly random locked skin of `rarity` of the catalogue and
// returns it; null when every skin of it is unlocked.
FunnySkin* UnlockRandomFunnySkin(const FunnySkinsData& data, Rarity rarity);

// The outfit.
class FunnySkinApplicator : public ScriptableObject {
public:
    ZEMTFramework::Core::Event<FunnySkinType, FunnySkin*> OnSkinChanged;
    bool saving = false;
    std::map<FunnySkinType, std::string> saveIDMap;
    std::map<FunnySkinType, std::optional<std::string>> GUIDMap;
    std::map<FunnySkinType, FunnySkin*> skinsMap;
    FunnySkinsData* skinsData = nullptr;

    void Init() {}
    void Load();
    void SetSkin(FunnySkinType skinType, FunnySkin* skin);
    void SetSkinGUID(FunnySkinType skinType, const std::optional<std::string>& guid);
    void SetSkinToSaved(FunnySkinType skinType);
    FunnySkin* GetSkin(FunnySkinType skinType) const;
    // Puts `skin` on and saves it, emptying the other of hair and hat.
    void Wear(FunnySkin* skin);
    // Empties the slot on the figures and in the save.
    void Empty(FunnySkinType skinType);

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
    // The slots' save keys and entries as the editor fills them.
    void FillSlots();
};

// The hair/hat pair: the slot emptied when `type` is put on, if any.
std::optional<FunnySkinType> ExcludedSlot(FunnySkinType type);

// One slot of a dressed figure.
struct FunnySkinSlot {
    engine::Handle<engine::Renderer> renderer;
    std::string shownMesh;  // empty: nothing shown
    void Show(const std::string& meshKey);
};

class FunnySkinHandler : public engine::Behaviour {
public:
    FunnySkinApplicator* skinApplicator = nullptr;
    std::map<FunnySkinType, FunnySkinSlot> targetRenderersMap;
    bool loadApplicator = false;
    bool refreshOnEnable = false;

    void OnSkinChanged(FunnySkinType skinType, FunnySkin* skin);
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

class BotSkinHandler : public engine::Behaviour {
public:
    FunnySkinsData* skinsData = nullptr;
    std::map<FunnySkinType, FunnySkinSlot> targetRenderersMap;
    void Awake() override;
};

class RandomSkinCharacterPreview : public engine::Behaviour {
public:
    FunnySkinApplicator* applicator = nullptr;
    FunnySkinsData* skinsData = nullptr;
    std::map<FunnySkinType, FunnySkinSlot> targetRenderersMap;

    // Controllers are named by key; the figure keeps the one it plays.
    void SetRuntimeAnimatorController(const std::string& controller);
    void SetSkin(FunnySkin* funnySkin);
    const std::string& AnimatorController() const { return controller; }

private:
    std::string controller;
};

struct RandomSkinScreenColorData {
    engine::Color backgroundColor, maskColor, receivedFrameColor, rarityBackgroundColor, glowColor;
};

class UIReceivedFunnySkinScreen : public UIScreen {
public:
    UIVoidEventChannel* openSkinsScreenEvent = nullptr;
    FunnySkinsData* skinsData = nullptr;
    FunnySkinApplicator* applicator = nullptr;
    FunnySkinQueueVariable* unlockedSkinsQueue = nullptr;
    std::map<Rarity, std::string> animationOverridesMap;
    RandomSkinCharacterPreview* characterPreview = nullptr;
    std::map<Rarity, RandomSkinScreenColorData> colorDataMap;
    engine::Image* rarityBackground = nullptr;
    engine::Image* background = nullptr;
    engine::Image* receivedFrame = nullptr;
    // The terms shown (translated) by the two labels.
    std::string rarityLocalize, typeLocalize;
    Rarity rarity = Rarity::COMMON;
    FunnySkin* unlockedSkin = nullptr;

    void Open() override;
    void OnEquipButtonPressed();
    void OnCloseButtonPressed();
    void OnOKButtonPressed();
};

class UnlockAllSkins : public ScriptableAction {
public:
    FunnySkinsData* data = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

}  // namespace MorvaneFramework
