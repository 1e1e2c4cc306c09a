#pragma once
// The skins screen: a list of types, then one type's grid of pick buttons
// (UISkinSelector). Closing it writes the save when a skin was bought.
#include <string>

#include "DunroFramework/skins/SkinSelector.h"
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/skins/SkinScreenViews.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework::Modules {
class UISkinTypePickButton;
}

namespace DunroFramework::Modules::DunroSkin {

class UISkinsScreen : public MorvaneFramework::UIScreen {
public:
    engine::Handle<engine::GameObject> mainBackButton;
    engine::Handle<engine::GameObject> backToTypeButton;
    engine::Handle<engine::TextLabel> currentTypeMesh;
    engine::Handle<engine::GameObject> typeSelector;
    engine::Handle<UISkinSelector> skinSelector;
    MorvaneFramework::VoidEventChannel* hideCursorEvent = nullptr;

    UISkinsScreen() = default;
    UISkinsScreen(const UISkinsScreen&) = default;

    void Open() override;
    void Close() override;
    void ShowTypeSelector();
    void OnTypeButtonClicked(Modules::UISkinTypePickButton& button);
    void RemapReferences(const engine::CloneMap& map) override;

private:
    MorvaneFramework::SkinScreenViews::Views ScreenViews() const;
};

}  // namespace DunroFramework::Modules::DunroSkin
