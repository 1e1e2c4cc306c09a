/*
 * Shows and hides two text panels of the skins screen by switching their game objects on and off.
 * Each Activate takes what it needs as arguments and rewrites the label, so the panels keep no
 * state of their own between calls.
 */
#include "DunroFramework/skins/SkinUnlockViews.h"

#include "DunroFramework/skin-model/Skin.h"
#include "MorvaneFramework/skins/SkinScreenViews.h"
#include "engine/ui/Text.h"

namespace DunroFramework::Modules::DunroSkin {

void UISkinUnlockDescription::RemapReferences(const engine::CloneMap& map) { textMesh = map.Map(textMesh.Get()); }
void UISkinUnlockedCounter::RemapReferences(const engine::CloneMap& map) { textMesh = map.Map(textMesh.Get()); }

void UISkinUnlockDescription::Activate(const Skin& skin) {
    gameObject()->SetActive(true);
    if (engine::TextLabel* t = textMesh.Get()) t->SetText(skin.localizedUnlockDescription());
}

void UISkinUnlockDescription::Deactivate() { gameObject()->SetActive(false); }

// The panel is switched on even when no label is linked; only the text is then left out.
void UISkinUnlockedCounter::Activate(int unlockedCount, int totalCount) {
    gameObject()->SetActive(true);
    if (engine::TextLabel* t = textMesh.Get())
        t->SetText(MorvaneFramework::SkinScreenViews::UnlockedCountText(unlockedCount, totalCount));
}

void UISkinUnlockedCounter::Deactivate() { gameObject()->SetActive(false); }

}  // namespace DunroFramework::Modules::DunroSkin
