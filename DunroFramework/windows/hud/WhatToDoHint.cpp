/*
 * Shows and hides a hint by switching its text label's object on and off; without a label both
 * calls do nothing.
 */
#include "DunroFramework/windows/hud/WhatToDoHint.h"

#include "engine/ui/Text.h"

namespace Scripts::UI {

void WhatToDoHint::ShowHint() {
    if (engine::TextLabel* t = text.Get()) t->gameObject()->SetActive(true);
}

void WhatToDoHint::HideHint() {
    if (engine::TextLabel* t = text.Get()) t->gameObject()->SetActive(false);
}

void WhatToDoHint::RemapReferences(const engine::CloneMap& map) { text = map.Map(text.Get()); }

}  // namespace Scripts::UI
