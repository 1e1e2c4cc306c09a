/*
 * The selector takes buttons through the pool's Get, fills each with Init, subscribes to its
 * OnClick, and gives it back through Release. A button keeps plain pointers to the skin it shows
 * and does not own it. The state tied to one live button, its subscribers and its click binding,
 * is wrapped in NotCloned so that copies made from the template start without it.
 */
#pragma once
// A pick button of the skins screen's grid (a skin, or none for a type that
// can be left bare) and the pool the grid takes its buttons from.
#include <memory>
#include <string>

#include "DunroFramework/skin-model/Skin.h"
#include "MorvaneFramework/app/ScriptablePool.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace DunroFramework::Modules::DunroSkin {

class UISkinPickButton : public engine::Behaviour {
public:
    // Carries the clicked button itself, so a listener can read its type and skin from the
    // argument.
    engine::NotCloned<ZEMTFramework::Core::Event<UISkinPickButton*>> OnClick;
    std::shared_ptr<engine::Sprite> removeIcon;
    engine::Handle<engine::Image> lockedIcon;
    engine::Handle<engine::GameObject> selectedFrame;
    // Background and border colours of the button without a skin; the others take theirs from the
    // rarity tables.
    engine::Color noneBackgroundColor = engine::Color::white();
    engine::Color noneBorderColor = engine::Color::white();
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> background, border, glow, icon;
    SkinType skinType = SkinType::FACE;
    Skin* skin = nullptr;
    // A snapshot taken by Init when there is a skin, and raised by Unlock; it does not follow the
    // skin by itself.
    bool unlocked = false;
    engine::Handle<engine::GameObject> alertNewIcon;

    UISkinPickButton() = default;
    UISkinPickButton(const UISkinPickButton&) = default;

    SkinType GetSkinType() const { return skinType; }
    Skin* GetSkin() const { return skin; }

    void Init(SkinType SkinType, Skin* skin, bool showUnlock);
    void OnButtonClick();
    void Select();
    void Deselect();
    void Unlock();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    // Meaningful only while clickBound is true.
    engine::NotCloned<engine::UIEvent<>::Id> clickId{};
    engine::NotCloned<bool> clickBound = false;
};

class UISkinPickButtonPool : public MorvaneFramework::ScriptablePool<UISkinPickButton> {
public:
    // Shared ownership keeps the template alive as long as the pool refers to it.
    std::shared_ptr<engine::GameObject> buttonTemplate;

    UISkinPickButton* Get() override { return PoolGet(); }
    void Release(UISkinPickButton* button) override { PoolRelease(button); }
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

protected:
    UISkinPickButton* CreatePooledItem() override;
    void OnReturnedToPool(UISkinPickButton* button) override;
    void OnTakeFromPool(UISkinPickButton* button) override;
    void OnDestroyPoolObject(UISkinPickButton* button) override;
};

}  // namespace DunroFramework::Modules::DunroSkin
