/*
 * Finds the review window's two buttons by paths that content can set, and shows the window. Awake
 * looks the buttons up, and Open looks again if either is missing before it activates the object.
 * A lookup uses the paths as they stand at that moment, so they have to be set before it runs.
 */
#include "DunroFramework/review/PlayerReviewPopup.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/ContentFields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UIJson.h"

namespace Game {

namespace {

// Gives null both when the path leads nowhere and when the object found there has no Button, so
// callers need one check for either case.
engine::Button* ButtonAt(engine::GameObject* from, const std::string& path) {
    engine::GameObject* target = engine::UILinks::Resolve(from, path);
    return target ? target->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void PlayerReviewPopup::Awake() { FindButtons(); }

void PlayerReviewPopup::FindButtons() {
    okButton = ButtonAt(gameObject(), okButtonPath);
    closeButton = ButtonAt(gameObject(), closeButtonPath);
    if (closeButton) engine::BackButton::Mark(closeButton->gameObject());
}

void PlayerReviewPopup::Open() {
    if (!okButton || !closeButton) FindButtons();
    gameObject()->SetActive(true);
}

void RegisterReviewContent() {
    engine::ComponentRegistry::Register<PlayerReviewPopup>(
        "PlayerReviewPopup", [](PlayerReviewPopup& popup, const nlohmann::json& j) {
            engine::ContentFields::Only(j, {"okButton", "closeButton"});
            engine::ContentFields::Read(j, "okButton", popup.okButtonPath);
            engine::ContentFields::Read(j, "closeButton", popup.closeButtonPath);
        });
}

}  // namespace Game
