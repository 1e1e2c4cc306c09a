/*
 * Draws a two-point line from the body to a target chosen once, when the hint is enabled.
 * Construct subscribes to the two channels and creates the hidden line; EnableHint picks the
 * nearest listed part or falls back to the finish point; LateUpdate then moves both ends until the
 * hint is disabled or its part is gone.
 */
#include "gameplay/player/body/PlayerHints.h"

#include <glm/geometric.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"

namespace Parkour {

void PlayerHints::RemapReferences(const engine::CloneMap& map) {
    lineRendererPrefab = map.Map(lineRendererPrefab.Get());
    body = map.Map(body.Get());
}

void PlayerHints::Construct(IPlayerPartsOnGround* factory, const glm::vec3& finishPoint) {
    _factory = factory;
    _finishPoint = finishPoint;
    // A repeated call still updates the factory and finish point above, but must not subscribe
    // twice or create a second line.
    if (constructed) return;
    constructed = true;
    engine::Handle<PlayerHints> self = this;
    if (hintActivated)
        activatedListener = hintActivated->AddListener([self] {
            if (PlayerHints* h = self.Get()) h->EnableHint();
        });
    if (hintDisabled)
        disabledListener = hintDisabled->AddListener([self] {
            if (PlayerHints* h = self.Get()) h->DisableHint();
        });
    if (engine::LineRenderer* prefab = lineRendererPrefab.Get()) {
        // At the top level, so the line does not move with the player.
        engine::GameObject* line = engine::Instantiate(*prefab->gameObject(), nullptr);
        line->SetActive(true);
        _hintLineRenderer = line->GetComponent<engine::LineRenderer>();
        if (engine::LineRenderer* r = _hintLineRenderer.Get()) r->SetPositionCount(2);
    }
    SetLineShown(false);
}

glm::vec3 PlayerHints::BodyPosition() const {
    const Body* b = body.Get();
    return b ? b->transform()->position() : transform()->position();
}

BodyPartOnGround* PlayerHints::SearchHintPart() const {
    if (!_factory) return nullptr;
    const glm::vec3 from = BodyPosition();
    BodyPartOnGround* best = nullptr;
    float bestDistance = 0.f;
    for (const auto& handle : _factory->PlayerPartsOnGround()) {
        BodyPartOnGround* part = handle.Get();
        // A listed part may already be destroyed, and its handle then gives null.
        if (!part) continue;
        const float d = glm::distance(from, part->transform()->position());
        // The first live part is taken whatever its distance, later ones only when strictly
        // nearer: distances 7, 4, 4 select the second part, and a tie keeps the earlier one.
        if (!best || d < bestDistance) {
            best = part;
            bestDistance = d;
        }
    }
    return best;
}

void PlayerHints::EnableHint() {
    _hintedPart = SearchHintPart();
    _hintToFinishPoint = !_hintedPart;
    SetLineShown(true);
    _isEnable = true;
}

void PlayerHints::DisableHint() {
    SetLineShown(false);
    _isEnable = false;
}

void PlayerHints::SetLineShown(bool shown) {
    if (engine::LineRenderer* r = _hintLineRenderer.Get()) r->enabled = shown;
}

void PlayerHints::LateUpdate() {
    if (!_isEnable) return;
    BodyPartOnGround* part = _hintedPart.Get();
    // The hinted part has gone, for example by being picked up. The hint switches off rather than
    // searching for another part, so a new EnableHint is needed.
    if (!part && !_hintToFinishPoint) {
        DisableHint();
        return;
    }
    engine::LineRenderer* r = _hintLineRenderer.Get();
    if (!r) return;
    r->SetPosition(0, BodyPosition() + glm::vec3(0.f, hintVerticalOffset, 0.f));
    // The part cannot be null here when the finish is not the target, because the check above has
    // returned.
    r->SetPosition(1, _hintToFinishPoint ? _finishPoint : part->transform()->position());
}

void PlayerHints::OnDestroy() {
    if (hintActivated) hintActivated->RemoveListener(activatedListener);
    if (hintDisabled) hintDisabled->RemoveListener(disabledListener);
    activatedListener = {};
    disabledListener = {};
    // The line was created outside the player's hierarchy, so it has to be destroyed explicitly.
    if (engine::LineRenderer* r = _hintLineRenderer.GetEvenIfDestroyed()) engine::Object::Destroy(r->gameObject());
}

}  // namespace Parkour
