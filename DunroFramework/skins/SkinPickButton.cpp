/*
 * Binds a pick button to a skin and its engine button's click, and supplies the pool hooks that
 * create, wake and park such buttons. A button is taken from the pool, given its content by Init,
 * and from then on passes each click to its OnClick subscribers with itself as the argument. Init
 * can run again and again on the same object, so the click listener is added once and removed only
 * in OnDestroy.
 */
#include "DunroFramework/skins/SkinPickButton.h"

#include <map>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/app/ScriptablePool-inl.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/flights/RarityColor.h"

// The pool template's member bodies come from the -inl header, and this explicit instantiation
// emits them here for this button type. It may appear only once in the program.
template class MorvaneFramework::ScriptablePool<DunroFramework::Modules::DunroSkin::UISkinPickButton>;

namespace DunroFramework::Modules::DunroSkin {

using ZEMTFramework::Engine::RarityColor;

namespace {

template <class T>
void SetActiveOf(const engine::Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->gameObject()->SetActive(active);
}

// A rarity missing from the table gives white rather than an error.
engine::Color RarityColorOf(const std::map<ZEMTFramework::Engine::Rarity, engine::Color>& table, Rarity rarity) {
    auto it = table.find(rarity);
    return it == table.end() ? engine::Color::white() : it->second;
}

}  // namespace

void UISkinPickButton::RemapReferences(const engine::CloneMap& map) {
    lockedIcon = map.Map(lockedIcon.Get());
    selectedFrame = map.Map(selectedFrame.Get());
    button = map.Map(button.Get());
    background = map.Map(background.Get());
    border = map.Map(border.Get());
    glow = map.Map(glow.Get());
    icon = map.Map(icon.Get());
    alertNewIcon = map.Map(alertNewIcon.Get());
}

void UISkinPickButton::Init(SkinType type, Skin* givenSkin, bool showUnlock) {
    skin = givenSkin;
    skinType = type;
    engine::Image* image = icon.Get();
    if (image) {
        auto* colorSkin = dynamic_cast<ColorSkin*>(givenSkin);
        // Only a ColorSkin shown under the COLOR type tints the icon. Everything else is set to
        // white explicitly, so a button that showed a red colour skin and is reused for a face
        // does not keep the red.
        image->color = type == SkinType::COLOR && colorSkin ? colorSkin->color : engine::Color::white();
    }
    // A pooled button is initialised many times; it reports once per click.
    if (!clickBound)
        if (engine::Button* b = button.Get()) {
            // The listener holds a handle, not a raw this, so a click that arrives after this
            // component is gone does nothing.
            engine::Handle<UISkinPickButton> self = this;
            clickId = b->onClick.AddListener([self] {
                if (UISkinPickButton* p = self.Get()) p->OnButtonClick();
            });
            clickBound = true;
        }
    if (!givenSkin) {
        if (image) image->SetSprite(removeIcon);
        if (engine::Image* i = background.Get()) i->color = noneBackgroundColor;
        if (engine::Image* i = border.Get()) i->color = noneBorderColor;
        if (engine::Image* i = glow.Get()) i->color = engine::Color{0.f, 0.f, 0.f, 0.f};
        SetActiveOf(lockedIcon, false);
        return;
    }
    if (image) image->SetSprite(givenSkin->icon);
    engine::SetActiveIfPresent(alertNewIcon, givenSkin->isNew);
    unlocked = givenSkin->Unlocked();
    // The lock needs both conditions: with showUnlock true, a locked skin shows it and an owned
    // one does not; with showUnlock false it stays hidden either way.
    SetActiveOf(lockedIcon, showUnlock && !unlocked);
    if (engine::Image* i = background.Get()) i->color = RarityColorOf(RarityColor::Background(), givenSkin->rarity);
    if (engine::Image* i = border.Get()) i->color = RarityColorOf(RarityColor::Border(), givenSkin->rarity);
}

void UISkinPickButton::OnButtonClick() {
    engine::SetActiveIfPresent(alertNewIcon, false);
    // The new mark is cleared on the skin itself, so it stays gone when another button shows that
    // skin.
    if (skin) skin->SetIsNew(false);
    OnClick.Invoke(this);
}

// Clears the new mark as OnButtonClick does, because the selector also selects a button directly
// when a type opens, without any click.
void UISkinPickButton::Select() {
    engine::SetActiveIfPresent(alertNewIcon, false);
    if (skin) skin->SetIsNew(false);
    engine::SetActiveIfPresent(selectedFrame, true);
}

void UISkinPickButton::Deselect() { engine::SetActiveIfPresent(selectedFrame, false); }

// Changes only what the button shows; the skin itself is unlocked by the caller.
void UISkinPickButton::Unlock() {
    unlocked = true;
    SetActiveOf(lockedIcon, false);
}

void UISkinPickButton::OnDestroy() {
    // The engine button may already count as destroyed at this point, so it is fetched regardless
    // in order to take the listener off.
    if (clickBound)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(clickId);
    clickBound = false;
}

UISkinPickButton* UISkinPickButtonPool::CreatePooledItem() {
    if (!buttonTemplate) return nullptr;
    engine::GameObject* made = engine::Instantiate(*buttonTemplate);
    return made->GetComponent<UISkinPickButton>();
}

void UISkinPickButtonPool::OnTakeFromPool(UISkinPickButton* button) {
    if (button) button->gameObject()->SetActive(true);
}

void UISkinPickButtonPool::OnReturnedToPool(UISkinPickButton* button) {
    // Detached from its parent, so an idle button is no longer among the grid's children.
    button->transform()->SetParent(nullptr, true);
    button->gameObject()->SetActive(false);
}

void UISkinPickButtonPool::OnDestroyPoolObject(UISkinPickButton* button) {
    // Destroys the whole game object, not just this component.
    engine::Object::Destroy(button->gameObject());
}

void UISkinPickButtonPool::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                      const std::string& file) {
    MorvaneFramework::AssetFields::ReadTemplatePool(fields, "buttonTemplate", file, maxSize, buttonTemplate);
}

}  // namespace DunroFramework::Modules::DunroSkin
