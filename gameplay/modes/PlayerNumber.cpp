/*
 * Finds a text label below the object when it wakes, then on start, if asked, writes a random
 * whole number into it and shows it. Without a label under the path, the showing step quietly does
 * nothing.
 */
#include "gameplay/modes/PlayerNumber.h"

#include <string>

#include "core/base/Random.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/RedGreenLightStage.h"

namespace LegacyMirlo::RedGreenLight::Scripts::Player {

using ZEMTFramework::Core::Random;

void PlayerNumber::Awake() {
    // The runner's own label (a copied link would name the template's).
    engine::Transform* t = transform()->Find(numberTextPath);
    numberText = t ? t->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
}

void PlayerNumber::Start() {
    if (showOnStart) SetRandomNumberAndShow();
}

void PlayerNumber::SetRandomNumberAndShow() {
    engine::TextLabel* text = numberText.Get();
    if (!text) return;
    text->SetText(std::to_string(Random::Range(0, 250)));
    // The object and the label have separate switches, so both are turned on here.
    text->gameObject()->SetActive(true);
    text->SetEnabled(true);
    Gameplay::ModeLog(kRedGreenLightLog, gameObject()->name() + " wears number " + text->text());
}

}  // namespace LegacyMirlo::RedGreenLight::Scripts::Player
