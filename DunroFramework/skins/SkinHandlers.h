#pragma once
// The components that dress figures: the player's (following its
// applicator), bots' and previews' (their own material, random outfits), the
// configurator's preview, the course stands that offer a locked skin, and
// the root mark of the player's figure.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/skin-model/SkinApplicator.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/modes/PlayerSpawner.h"

namespace MorvaneFramework {
class TransformVariable;
}  // namespace MorvaneFramework

namespace DunroFramework::Modules::DunroSkin {

using AnchorMap = std::map<SkinType, engine::Handle<engine::Transform>>;
using AttachmentMap = std::map<SkinType, engine::Handle<engine::GameObject>>;

// Attaching a mesh skin: made at the anchor's world position, parented to
// it, then placed at `offset` with `rotation` and `scale`; a pet starts its
// hover when `startPet`. Nothing for a type without an anchor. Returns the
// model.
engine::GameObject* AttachMeshSkin(const AnchorMap& anchors, AttachmentMap& attached, SkinType type,
                                   const MeshSkin& skin, bool startPet);
// Destroys the model under the type; the entry then counts as empty.
void TakeOffSlot(AttachmentMap& attached, SkinType type);
void RemapAnchors(AnchorMap& anchors, AttachmentMap& attached, const engine::CloneMap& map);

class PlayerSkinHandler : public engine::Behaviour {
public:
    SkinApplicator* skinApplicator = nullptr;
    std::vector<engine::Handle<engine::Renderer>> meshRenderer;
    AnchorMap targetTransformMap;
    // The parts a colour or texture skin of a type paints (the figure's
    // body, its legs): the renderers of each place's models take the
    // skin's colour, so what the player wears shows on the figure.
    std::map<SkinType, std::vector<engine::Handle<engine::Transform>>> paintedPartsMap;
    engine::NotCloned<AttachmentMap> instancedSkinsMap;
    bool loadApplicator = false;

    PlayerSkinHandler() = default;
    PlayerSkinHandler(const PlayerSkinHandler&) = default;

    void OnSkinChanged(SkinType skinType, Skin* skin);
    void ApplyMeshSkin(SkinType skinType, const MeshSkin& skin);
    void TakeOffSkin(SkinType skinType);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PaintParts(SkinType skinType, const Skin* skin);

    engine::NotCloned<bool> subscribed = false;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> subscription;
};

class BotSkinHandler : public engine::Behaviour {
public:
    engine::Handle<engine::Renderer> meshRenderer;
    std::vector<engine::Handle<engine::Renderer>> meshRendererList;
    SkinsData* skinsData = nullptr;
    std::string shader = "Standard";
    std::map<SkinType, int> emptySkinChanceMap;
    AnchorMap targetTransformMap;
    engine::NotCloned<AttachmentMap> instancedSkinsMap;
    bool createRandomSkinOnCreate = false;
    engine::NotCloned<std::shared_ptr<engine::Material>> _material;
    Skin* debugSkin = nullptr;

    BotSkinHandler() = default;
    BotSkinHandler(const BotSkinHandler&) = default;

    // The editor's fill: a chance of 0 and an empty attachment per anchor.
    void FillMaps();
    void CreateRandomSkin();
    void SetSkin(SkinType skinType, Skin* skin);
    void TakeOffAllSkins();
    void ApplyTexture();
    void RemapReferences(const engine::CloneMap& map) override;

    // The draw of the empty-slot chances: an integer from 0 to 100 inclusive
    // (its own source, apart from the skin picks; tests replace it).
    std::function<int()> emptySlotDraw;

protected:
    void Awake() override;

private:
    void NewMaterial(bool includeMain);
    int DrawEmptySlot();
};

class DebugMeshSkinHandler : public engine::Behaviour {
public:
    AnchorMap targetTransformMap;
    AttachmentMap instancedSkinsMap;

    void ApplySkin(SkinType skinType, Skin* skin);
    void TakeOffAllSkins();
    engine::Transform* GetSkinTransform(SkinType skinType) const;
    void RemapReferences(const engine::CloneMap& map) override {
        RemapAnchors(targetTransformMap, instancedSkinsMap, map);
    }
};

class ShopStand;

// The stand the player stands at, shared by the stands and the course's buy
// frame. Never saved: its load finds nothing, so it starts as none.
class ShopStandVariable : public MorvaneFramework::ScriptableVariable<ShopStand*> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(ShopStand*&) override { return false; }
};

// A stand on the course offering one random locked skin of one of its types;
// its big checkpoint sets it up.
class ShopStand : public engine::Behaviour, public Parkour::ICheckpointStand {
public:
    std::string playerTag = "Player";
    MorvaneFramework::CurrencyDefinition* currency = nullptr;
    // The offered skin's UnlockPrice, set when the stand draws it.
    std::int32_t price = 0;
    AnchorMap targetTransformMap;
    engine::NotCloned<AttachmentMap> instancedSkinsMap;
    std::vector<SkinType> skinTypes;
    engine::Handle<engine::Image> currencyIcon;
    engine::Handle<engine::TextLabel> currencyMesh;
    engine::Handle<engine::TextLabel> rarityLocalize;
    engine::Handle<engine::TextLabel> typeLocalize;
    MorvaneFramework::VoidEventChannel* onSkinUnlocked = nullptr;
    ShopStandVariable* currentStand = nullptr;
    SkinsData* skinsData = nullptr;
    engine::Handle<engine::GameObject> worldCanvas;
    engine::NotCloned<Skin*> skin = nullptr;

    ShopStand() = default;
    ShopStand(const ShopStand&) = default;

    void Init() override;
    void GenerateRandomSkin();
    void OnSkinUnlockedByStand();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;

private:
    void ShowCurrencyIcon();
    engine::NotCloned<bool> subscribed = false;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> subscription;
};

// The received-skin screen's figure: one skin at a time.
class RandomDunroSkinPreview : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<BotSkinHandler> botSkinHandler;

    void SetRuntimeAnimatorController(std::shared_ptr<const engine::AnimatorController> controller);
    void SetSkin(Skin* skin);
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Modules::DunroCharacter {

// The root of the player's figure.
class Player : public engine::Behaviour, public ColorTower::IPlayerRoot {
public:
    engine::Handle<engine::Transform> CameraFollowRoot;
    MorvaneFramework::TransformVariable* playerTransform = nullptr;
    void RemapReferences(const engine::CloneMap& map) override { CameraFollowRoot = map.Map(CameraFollowRoot.Get()); }
    engine::Transform* CameraFollowTarget() const override { return CameraFollowRoot.Get(); }

protected:
    void Awake() override;
};

}  // namespace DunroFramework::Modules::DunroCharacter
