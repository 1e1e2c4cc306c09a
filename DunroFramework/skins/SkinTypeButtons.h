#pragma once
// The buttons that pick a type on the skins screen: a type button opens the
// type's grid and shows what the figure wears of it; a category button is
// marked while its category is shown.
#include <string>

#include "DunroFramework/skin-model/SkinTypes.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace DunroFramework::Modules::DunroSkin {
class SkinApplicator;
class UISkinsScreen;
}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Modules {

// What both pick buttons share: their button (the one on the same object
// when none is linked) calls OnButtonClicked while they are enabled.
class UISkinPickButtonBinding : public engine::Behaviour {
public:
    engine::Handle<engine::Button> button;

    virtual void OnButtonClicked() = 0;

protected:
    UISkinPickButtonBinding() = default;
    UISkinPickButtonBinding(const UISkinPickButtonBinding&) = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> clickId{};
    engine::NotCloned<bool> bound = false;
};

class UISkinTypePickButton : public UISkinPickButtonBinding {
public:
    std::string typeTerm;
    DunroSkin::SkinType type = DunroSkin::SkinType::FACE;
    DunroSkin::SkinApplicator* applicator = nullptr;
    engine::Handle<engine::TextLabel> nameMesh;
    engine::Handle<DunroSkin::UISkinsScreen> screen;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> defualtIcon;

    UISkinTypePickButton() = default;
    UISkinTypePickButton(const UISkinTypePickButton&) = default;

    void OnButtonClicked() override;
    void Translate();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

}  // namespace DunroFramework::Modules

namespace DunroFramework::Modules::DunroSkin {

using UISkinTypePickButton = DunroFramework::Modules::UISkinTypePickButton;

class UISkinCategoryPickButton : public UISkinPickButtonBinding {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<UISkinCategoryPickButton*>> OnClicked;
    SkinType category = SkinType::FACE;
    engine::Handle<engine::Image> icon;
    engine::Color selectedColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();

    UISkinCategoryPickButton() = default;
    UISkinCategoryPickButton(const UISkinCategoryPickButton&) = default;

    SkinType Category() const { return category; }
    void Select();
    void Deselect();
    void OnButtonClicked() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace DunroFramework::Modules::DunroSkin
