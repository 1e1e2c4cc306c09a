/*
 * Carries clicks on the skins screen's pick buttons to whoever handles them, and paints each
 * button's state. The shared binding hooks the button's click while enabled and calls the virtual
 * OnButtonClicked. A type button passes the click to the screen, and a category button raises its
 * own OnClicked event. On enable the type button also looks up the worn skin and shows either its
 * icon or the default one.
 */
#include "DunroFramework/skins/SkinTypeButtons.h"

#include "DunroFramework/skin-model/SkinApplicator.h"
#include "DunroFramework/skins/SkinsScreen.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace DunroFramework::Modules {

void UISkinPickButtonBinding::OnEnable() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* b = button.Get();
    // The bound flag keeps a repeated enable from adding a second listener, which would fire
    // OnButtonClicked twice per click.
    if (!b || bound) return;
    // The listener captures a handle rather than the raw pointer, so a click that outlives this
    // object finds null and does nothing.
    engine::Handle<UISkinPickButtonBinding> self = this;
    clickId = b->onClick.AddListener([self] {
        if (UISkinPickButtonBinding* p = self.Get()) p->OnButtonClicked();
    });
    bound = true;
}

void UISkinPickButtonBinding::OnDisable() {
    // The listener comes off even if the button has already been destroyed, which a plain Get
    // would hide.
    if (bound)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(clickId);
    bound = false;
}

}  // namespace DunroFramework::Modules

namespace DunroFramework::Modules::DunroSkin {

void UISkinCategoryPickButton::RemapReferences(const engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    button = map.Map(button.Get());
}

void UISkinCategoryPickButton::OnButtonClicked() { OnClicked.Invoke(this); }

void UISkinCategoryPickButton::Select() {
    if (engine::Image* i = icon.Get()) i->color = selectedColor;
}
void UISkinCategoryPickButton::Deselect() {
    if (engine::Image* i = icon.Get()) i->color = inactiveColor;
}

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Modules {

using DunroSkin::ColorSkin;
using DunroSkin::Skin;
using DunroSkin::SkinType;

void UISkinTypePickButton::RemapReferences(const engine::CloneMap& map) {
    nameMesh = map.Map(nameMesh.Get());
    screen = map.Map(screen.Get());
    icon = map.Map(icon.Get());
    defualtIcon = map.Map(defualtIcon.Get());
    button = map.Map(button.Get());
}

void UISkinTypePickButton::OnEnable() {
    Translate();
    UISkinPickButtonBinding::OnEnable();
    Skin* worn = applicator ? applicator->GetSkin(type) : nullptr;
    engine::Image* image = icon.Get();
    if (worn) {
        if (image) {
            image->SetSprite(worn->icon);
            image->gameObject()->SetActive(true);
            // Only a colour skin worn in the COLOR slot tints the icon; other skins change the
            // sprite alone.
            if (auto* colorSkin = dynamic_cast<ColorSkin*>(worn); colorSkin && type == SkinType::COLOR)
                image->color = colorSkin->color;
        }
        if (engine::Image* d = defualtIcon.Get()) d->gameObject()->SetActive(false);
    } else {
        if (image) image->gameObject()->SetActive(false);
        if (engine::Image* d = defualtIcon.Get()) d->gameObject()->SetActive(true);
    }
}

void UISkinTypePickButton::OnButtonClicked() {
    if (DunroSkin::UISkinsScreen* s = screen.Get()) s->OnTypeButtonClicked(*this);
}

void UISkinTypePickButton::Translate() {
    if (engine::TextLabel* t = nameMesh.Get()) t->SetText(engine::LocalizationManager::GetTranslation(typeTerm));
}

}  // namespace DunroFramework::Modules
