#pragma once
// A line from the player to the nearest of the player's own parts lying on
// the ground, or to the finish when none is left; switched on and off by two
// channels (the hint booster).
#include <vector>

#include <glm/vec3.hpp>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class Body;
class BodyPartOnGround;

// What the hint needs of the game factory: the player's parts on the ground
// (destroyed ones may still be listed).
class IPlayerPartsOnGround {
public:
    virtual ~IPlayerPartsOnGround() = default;
    virtual std::vector<engine::Handle<BodyPartOnGround>> PlayerPartsOnGround() const = 0;
};

class PlayerHints : public engine::Behaviour {
public:
    PlayerHints() = default;
    PlayerHints(const PlayerHints&) = default;

    // The line's template: an inactive object with a LineRenderer.
    engine::Handle<engine::LineRenderer> lineRendererPrefab;
    MorvaneFramework::VoidEventChannel* hintActivated = nullptr;
    MorvaneFramework::VoidEventChannel* hintDisabled = nullptr;
    engine::Handle<Body> body;
    float hintVerticalOffset = 0.f;

    // Listens to the channels and makes the line (hidden).
    void Construct(IPlayerPartsOnGround* factory, const glm::vec3& finishPoint);
    void EnableHint();
    void DisableHint();

    bool IsEnabled() const { return _isEnable; }
    bool HintsToFinishPoint() const { return _hintToFinishPoint; }
    BodyPartOnGround* HintedPart() const { return _hintedPart.Get(); }
    engine::LineRenderer* Line() const { return _hintLineRenderer.Get(); }

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    BodyPartOnGround* SearchHintPart() const;
    void SetLineShown(bool shown);
    glm::vec3 BodyPosition() const;

    engine::NotCloned<IPlayerPartsOnGround*> _factory = nullptr;
    engine::NotCloned<glm::vec3> _finishPoint{0.f};
    engine::NotCloned<engine::Handle<BodyPartOnGround>> _hintedPart;
    engine::NotCloned<engine::Handle<engine::LineRenderer>> _hintLineRenderer;
    engine::NotCloned<bool> _isEnable = false;
    engine::NotCloned<bool> _hintToFinishPoint = false;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> activatedListener{}, disabledListener{};
    engine::NotCloned<bool> constructed = false;
};

}  // namespace Parkour
