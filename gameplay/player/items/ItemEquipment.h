#pragma once
// The grab hook as an item of the player: equipping it makes the hook object
// once and hangs it on the first placed body part that has an equip point
// (the head point otherwise), again whenever the parts change. The hook's
// own behaviour keeps its head on the spawn point while charged, flies it
// toward a target, draws the rope and plays the hit and miss effects.
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "gameplay/effects/CatGrabEffect.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

class Body;
class GrabHookController;
class ShowFXEventChannel;

struct ItemEquipCommand {
    int Id = 0;
    bool Equip = false;
    GrabHookController* prefab = nullptr;
};

class ItemEquipEvent : public MorvaneFramework::GenericEventChannel<ItemEquipCommand> {};

struct ItemEquipPointSettings {
    glm::vec3 Offset{0.f};
    glm::vec3 Scale{1.f};
    glm::vec3 Position{0.f};
    glm::vec3 Rotation{0.f};  // local Euler angles, degrees
    engine::Handle<engine::Transform> Parent;
};

// Draws a line from a start transform to a target transform while enabled.
class LineRendererUtility : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> start;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::LineRenderer> line;

    void Clear();
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The cat grab drives it as the player's grab hook.
class GrabHookController : public engine::Behaviour, public Gameplay::IGrabHook {
public:
    static constexpr int HitGrabHookIdentifier = -338715407;
    static constexpr int MissGrabHookIdentifier = -1472237394;

    engine::Handle<engine::GameObject> hookPrefab;  // a template
    engine::Handle<engine::Transform> hookSpawnPoint;
    engine::Handle<LineRendererUtility> lineRendererUtility;
    ShowFXEventChannel* showFXEventChannel = nullptr;

    engine::GameObject* Hook() const { return _hook.Get(); }
    void Charge() override;
    // Closes the fraction clamp01(t) of the way to the target.
    void FlyHook(const glm::vec3& target, float t) override;
    void OnHit() override;
    void OnPulled() override;
    void OnMiss() override;

    void Awake() override;
    void Start() override { Charge(); }
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void RaiseFx(int fxId);
    void SetLine(bool on, engine::Transform* target);
    engine::Handle<engine::GameObject> _hook;
};

class PlayerItemEquipment : public engine::Behaviour {
public:
    engine::Handle<Parkour::Body> body;
    // The hook template (the item collection's hook).
    engine::Handle<engine::GameObject> grabHookControllerPrefab;
    ItemEquipEvent* itemEquipEvent = nullptr;
    std::map<PartType, ItemEquipPointSettings> equipPoints;
    engine::Handle<engine::Transform> headHandPoint;
    bool isHookEquipment = false;

    GrabHookController* GrabHookControllerInstance() const { return _grabHook.Get(); }

    void ItemEquipHandler(const ItemEquipCommand& command);
    void BodyPartsChanged();
    void CreateGrabHook();
    void EquipGrabHookTo();
    void UnequipGrabHook();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Handle<GrabHookController> _grabHook;
    ZEMTFramework::Core::EventSubscription _equipSubscription;
    std::uint64_t _bodySubscription = 0;
};

}  // namespace Parkour
