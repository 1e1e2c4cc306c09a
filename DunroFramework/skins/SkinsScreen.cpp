/*
 * Switches the skins screen between the type list and one type's grid, and saves on closing if the
 * selector asks for it. The selector's saveRequired flag carries that request from Open to Close.
 */
#include "DunroFramework/skins/SkinsScreen.h"

#include "DunroFramework/skins/SkinTypeButtons.h"
#include "MorvaneFramework/channels/EventChannels.h"

namespace DunroFramework::Modules::DunroSkin {

void UISkinsScreen::RemapReferences(const engine::CloneMap& map) {
    mainBackButton = map.Map(mainBackButton.Get());
    backToTypeButton = map.Map(backToTypeButton.Get());
    currentTypeMesh = map.Map(currentTypeMesh.Get());
    typeSelector = map.Map(typeSelector.Get());
    skinSelector = map.Map(skinSelector.Get());
}

void UISkinsScreen::Open() {
    MorvaneFramework::UIScreen::Open();
    // Starts each visit with a clear flag, so Close reacts only to what was set since opening.
    if (UISkinSelector* s = skinSelector.Get()) s->saveRequired = false;
    ShowTypeSelector();
}

void UISkinsScreen::Close() {
    MorvaneFramework::UIScreen::Close();
    if (UISkinSelector* selector = skinSelector.Get())
        MorvaneFramework::SkinScreenViews::SaveIfRequired(selector->saveRequired);
    // Leaves the type list in place of a grid behind the closed screen.
    ShowTypeSelector();
    if (hideCursorEvent) hideCursorEvent->Invoke();
}

void UISkinsScreen::ShowTypeSelector() {
    if (UISkinSelector* s = skinSelector.Get()) s->Hide();
    MorvaneFramework::SkinScreenViews::ShowTypeList(ScreenViews());
}

void UISkinsScreen::OnTypeButtonClicked(Modules::UISkinTypePickButton& button) {
    if (UISkinSelector* s = skinSelector.Get()) {
        // The previous grid is hidden before another type's is shown.
        s->Hide();
        s->ShowCategory(button.type);
    }
    MorvaneFramework::SkinScreenViews::ShowTypeGrid(ScreenViews(), currentTypeMesh.Get(), button.typeTerm);
}

MorvaneFramework::SkinScreenViews::Views UISkinsScreen::ScreenViews() const {
    return {typeSelector.Get(), backToTypeButton.Get(), mainBackButton.Get()};
}

}  // namespace DunroFramework::Modules::DunroSkin
