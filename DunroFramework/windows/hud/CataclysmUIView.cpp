/*
 * Listens to the event handed to Construct and shows each announced cataclysm as a localized,
 * pulsing text. The kind picks both the string and the duration, the duration sets the number of
 * pulses, and the end of the tween hides the text again. The text starts hidden in Awake, and
 * OnDestroy takes the listener back off the event.
 */
#include "DunroFramework/windows/hud/CataclysmUIView.h"

#include <cmath>
#include <stdexcept>

#include "core/base/ZEMTDebug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/localization/ScriptLocalization.h"

namespace Scripts::UI {

using Game::ScriptLocalization;

void CataclysmUIView::RemapReferences(const engine::CloneMap& map) { warningText = map.Map(warningText.Get()); }

void CataclysmUIView::Awake() {
    if (engine::TextLabel* t = warningText.Get()) t->gameObject()->SetActive(false);
}

void CataclysmUIView::Construct(engine::Object* cataclysmManager, engine::Event<Game::Cataclysm>& cataclysmStarted) {
    _cataclysmManager = cataclysmManager;
    _cataclysmStarted = &cataclysmStarted;
    engine::Handle<CataclysmUIView> self = this;
    // The listener holds a handle instead of this, so an event raised after the view is gone finds
    // null and does nothing.
    listener = cataclysmStarted.Add([self](Game::Cataclysm kind) {
        if (CataclysmUIView* v = self.Get()) v->ShowWarning(kind, WarningDuration(kind));
    });
}

float CataclysmUIView::WarningDuration(Game::Cataclysm type) { return type == Game::Cataclysm::Tsunami ? 5.f : 10.f; }

void CataclysmUIView::ShowWarning(Game::Cataclysm type, float duration) {
    std::string warning;
    switch (type) {
        case Game::Cataclysm::Tornado: warning = ScriptLocalization::Tornado_warning(); break;
        case Game::Cataclysm::Tsunami: warning = ScriptLocalization::tsunami_warning(); break;
        case Game::Cataclysm::Lava: warning = ScriptLocalization::Up_Lava_warning(); break;
        case Game::Cataclysm::MrBlack: warning = ScriptLocalization::MrBlack_warning(); break;
        default: throw std::invalid_argument("type: no cataclysm " + std::to_string(static_cast<int>(type)));
    }
    engine::TextLabel* text = warningText.Get();
    if (!text) return;
    engine::GameObject* shown = text->gameObject();
    shown->SetActive(true);
    text->SetText(warning);
    ZEMTFramework::Core::ZEMTDebug::Log("[Cataclysm] warning shown: " + warning);
    engine::Transform* t = text->transform();
    engine::Handle<engine::GameObject> handle = shown;
    engine::Sequence pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Scale(t, glm::vec3(1.4f), 1.f));
    pulse.Append(engine::Tweens::Scale(t, glm::vec3(1.f), 1.f));
    // One loop is the two one-second steps above, so only whole pulses count: 10 s gives 5 loops,
    // while 5 s gives floor(2.5) = 2 loops, about 4 s on screen.
    pulse.SetTarget(shown).SetLoops(static_cast<int>(std::floor(duration / 2.f))).OnComplete([handle] {
        if (engine::GameObject* go = handle.Get()) go->SetActive(false);
    });
    pulse.Play();
}

void CataclysmUIView::OnDestroy() {
    // The event is a raw pointer, so it is used only while the manager's handle still yields an
    // object, even one already destroyed.
    if (_cataclysmStarted && listener && _cataclysmManager.GetEvenIfDestroyed()) _cataclysmStarted->Remove(listener);
    listener = 0;
}

}  // namespace Scripts::UI
