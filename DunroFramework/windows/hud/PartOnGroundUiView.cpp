/*
 * Labels a body part lying on the ground and pops that label up and down. Construct has to run
 * first: it records the canvas scale that ShowPopup later grows back to, then leaves the canvas
 * hidden at zero scale. The texts are filled again at each ShowPopup, so they match the player's
 * body at that moment. Both popup methods also tell the input service, if it is still alive, to
 * show or hide its pickup button.
 */
#include "DunroFramework/windows/hud/PartOnGroundUiView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/input/WebInputService.h"
#include "game/localization/ScriptLocalization.h"
#include "gameplay/player/BodyPartPlace.h"

namespace Scripts::UI {

using Game::ScriptLocalization;

// Copies the references and display settings only. The player's body, the input service and the
// recorded scale are left out, so a clone needs its own Construct.
PartOnGroundUiView::PartOnGroundUiView(const PartOnGroundUiView& other)
    : engine::Behaviour(other),
      partOnGround(other.partOnGround),
      canvas(other.canvas),
      pcTipContainer(other.pcTipContainer),
      yoursText(other.yoursText),
      bodyTypeText(other.bodyTypeText),
      actionText(other.actionText),
      animationDuration(other.animationDuration),
      yourTextColor(other.yourTextColor),
      notYourTextColor(other.notYourTextColor) {}

void PartOnGroundUiView::RemapReferences(const engine::CloneMap& map) {
    partOnGround = map.Map(partOnGround.Get());
    canvas = map.Map(canvas.Get());
    pcTipContainer = map.Map(pcTipContainer.Get());
    yoursText = map.Map(yoursText.Get());
    bodyTypeText = map.Map(bodyTypeText.Get());
    actionText = map.Map(actionText.Get());
}

void PartOnGroundUiView::Construct(Parkour::Body* playerBody, std::shared_ptr<Game::WebInputService> webInputService) {
    _playerBody = playerBody;
    _webInputService = webInputService;
    _isMobile = true;
    if (engine::Transform* c = canvas.Get()) {
        // The scale has to be read before the next line zeroes it; in the other order each popup
        // would grow to nothing.
        _originalScale = c->localScale();
        c->SetLocalScale(glm::vec3(0.f));
    }
    FillTexts();
    if (engine::Transform* c = canvas.Get()) c->gameObject()->SetActive(false);
    if (_isMobile)
        if (engine::GameObject* tip = pcTipContainer.Get()) tip->SetActive(false);
}

const char* PartOnGroundUiView::PartTerm(PartType type) {
    switch (type) {
        case PartType::LeftHand: return "LeftHand";
        case PartType::RightHand: return "RightHand";
        case PartType::Body: return "BODY";
        case PartType::LeftLeg: return "LeftLeg";
        case PartType::RightLeg: return "RightLeg";
    }
    return "";
}

void PartOnGroundUiView::FillTexts() {
    Parkour::BodyPartOnGround* part = partOnGround.Get();
    Parkour::Body* body = _playerBody.Get();
    if (!part) return;
    // Without a player body the part counts as someone else's, and the action below reads Take.
    const bool yours = body && part->BodyPart.BodyType == body->BodyType;
    if (engine::TextLabel* t = yoursText.Get()) {
        t->SetText(yours ? ScriptLocalization::Your() : ScriptLocalization::Other());
        t->color = yours ? yourTextColor : notYourTextColor;
    }
    if (engine::TextLabel* t = bodyTypeText.Get()) {
        std::string label;
        switch (part->BodyPart.PartType) {
            case PartType::LeftHand: label = ScriptLocalization::LeftHand(); break;
            case PartType::RightHand: label = ScriptLocalization::RightHand(); break;
            case PartType::Body: label = ScriptLocalization::BODY(); break;
            case PartType::LeftLeg: label = ScriptLocalization::LeftLeg(); break;
            case PartType::RightLeg: label = ScriptLocalization::RightLeg(); break;
        }
        t->SetText(label);
    }
    if (engine::TextLabel* t = actionText.Get()) {
        // Change is offered when the player already has a part of this type in place, Take when
        // that place is free.
        const bool placed = body && body->IsPartPlaced(part->BodyPart.PartType);
        t->SetText(placed ? ScriptLocalization::Change() : ScriptLocalization::Take());
    }
}

void PartOnGroundUiView::ShowPopup() {
    if (auto input = _webInputService.lock()) input->ShowPickupButton(this);
    FillTexts();
    engine::Transform* c = canvas.Get();
    if (!c) return;
    c->gameObject()->SetActive(true);
    // A hide still under way would otherwise keep shrinking the canvas and switch it off when it
    // completes.
    engine::Tweens::Kill(c);
    engine::Tweens::Scale(c, _originalScale, animationDuration).Play();
}

void PartOnGroundUiView::HidePopup() {
    if (auto input = _webInputService.lock()) input->HidePickupButton(this);
    engine::Transform* c = canvas.Get();
    if (!c) return;
    engine::Tweens::Kill(c);
    // The object is switched off only when the shrinking ends, so the animation stays visible; the
    // handle covers the case that it is destroyed before then.
    engine::Handle<engine::GameObject> shown = c->gameObject();
    engine::Tweens::Scale(c, glm::vec3(0.f), animationDuration)
        .OnComplete([shown] {
            if (engine::GameObject* go = shown.Get()) go->SetActive(false);
        })
        .Play();
}

}  // namespace Scripts::UI
