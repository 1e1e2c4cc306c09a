#pragma once
// Builds the game's heads-up UI from the static data
// "StaticData/UIFactoryStaticData": a UI root and, under it, the effects
// overlay, the body-parts scheme, the home button, the inventory, the
// mobile input, the menu buttons, the hint and windows by identifier. The
// templates are content templates (by key), loaded when the factory starts;
// a create call whose template is missing or not loaded yet fails with
// MissingTemplateError naming it.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Addressables.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json_fwd.hpp>

namespace Game {
class MobileButtons;
class UIVirtualJoystick;
}  // namespace Game
namespace Scripts::UI {
class RewardedView;
}
namespace LegacyMirlo::RedGreenLight {
class RedGreenUIView;
}

namespace DunroFramework {

class Window;
class WindowOpener;
class WindowService;

class MissingTemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UIFactoryStaticData {
    static constexpr const char* Path = "StaticData/UIFactoryStaticData";
    std::string UIRootPrefab, BodyPartsUIWidgetPrefab, CataclysmUIViewPrefab, winWindowPrefab, MobileInputPrefab,
        DesktopInputPrefab, WhatToDoHintPrefab, HomeButtonPrefab, InventoryPrefab, IndicatorPanelPrefab,
        UIEffectsPrefab, CharacterSelectButtonPrefab, RewardedContainer, MoveSpeedButtonPrefab, JumpSpeedButtonPrefab,
        ShieldButtonPrefab, HintRewardedPrefab, RedGreenUIViewPrefab, MenuButtonsHolder, trailShopOpener,
        gameEffectOpener;
    struct IdToWindowContainer {
        std::string Id;      // window identifier name
        std::string Window;  // template key
    };
    std::vector<IdToWindowContainer> windows;
    std::map<int, std::string> idToWindowsMap;

    // Reads the JSON of the static data; a field of the wrong kind throws
    // naming it. Init builds idToWindowsMap (a second entry of one id is an
    // error naming it).
    static UIFactoryStaticData FromJson(const nlohmann::json& json);
    void Init();
    bool TryGetWindow(int id, std::string& key) const;
};

class UIFactory {
public:
    virtual ~UIFactory();
    virtual void Init();
    virtual bool IsInitialized() const { return initialized; }
    // Initialised, and every template it asked for has loaded (or failed).
    bool IsReady() const;

    void SetWindowService(WindowService* service) { windowService = service; }
    const UIFactoryStaticData& StaticData() const { return _staticData; }

    engine::GameObject* CreateUIRoot();
    void Cleanup();
    // A new window under the UI root, initialised; none for an unknown id.
    Window* CreateWindow(int windowId);
    engine::GameObject* CreateUIEffects();
    engine::GameObject* CreateBodyPartsScheme();
    engine::GameObject* CreateHomeButton();
    engine::GameObject* CreateInventory();
    engine::GameObject* CreateInputUI();
    void CreateIconsForMainMode();
    engine::GameObject* CreateWhatToDoHint();
    // The cataclysm warning, listening to the game factory's cataclysm
    // manager (a level without one gets the view, which then never shows).
    engine::GameObject* CreateCataclysmView();
    // The menu-button openers, under the menu buttons holder (made by
    // CreateIconsForMainMode, which must come first).
    WindowOpener* CreateGameEffectMenuOpenButton();
    void CreateTrailShopOpenButton();
    // The panel of the active game effects' indicators; its
    // UIIndicatorController (a course screen, above this room) is started by
    // the caller.
    engine::GameObject* CreateIndicatorPanel();
    // A rewarded booster button under the menu buttons holder: the template's
    // first RewardedView (inactive ones too) bound to the RewardBoosterService.
    Scripts::UI::RewardedView* CreateRewardedButton(const std::string& templateKey);
    Scripts::UI::RewardedView* CreateMoveSpeedRewardButton();
    Scripts::UI::RewardedView* CreateJumpBoostRewardButton();
    Scripts::UI::RewardedView* CreateShieldRewardButton();
    engine::GameObject* CreateHintRewarded();
    // Red light, green light's head-up view under the UI root.
    LegacyMirlo::RedGreenLight::RedGreenUIView* CreateRedGreenLightUIView();

    engine::GameObject* UIRoot() const { return _UIRoot.Get(); }
    engine::GameObject* UIEffects() const { return uiEffects.Get(); }
    engine::GameObject* InputUi() const { return _inputUI.Get(); }
    // The first active joystick of the input UI, when it has one.
    Game::UIVirtualJoystick* UIVirtualJoystick() const { return uiVirtualJoystick.Get(); }
    LegacyMirlo::RedGreenLight::RedGreenUIView* RedGreenLightUIView() const { return redGreenLightUIView.Get(); }
    engine::GameObject* CataclysmView() const { return _cataclysmView.Get(); }
    engine::GameObject* MenuButtonsHolder() const { return _menuButtonsHolder.Get(); }
    engine::GameObject* IndicatorPanel() const { return _indicatorPanel.Get(); }

private:
    engine::GameObject* InstantiateUnderRoot(const std::string& key, engine::Transform* parent = nullptr);
    WindowOpener* CreateMenuOpener(const std::string& key);
    engine::Transform* MenuHolderFor(const std::string& key) const;
    const engine::GameObject* Template(const std::string& key) const;

    UIFactoryStaticData _staticData;
    WindowService* windowService = nullptr;
    std::map<std::string, engine::AssetHandle<engine::GameObject>> templates;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the given field names.
    engine::Handle<engine::GameObject> _UIRoot, uiEffects, _bodyPartsScheme, _cataclysmView, _inputUI, _rightPanel,
        _menuButtonsHolder;
    engine::Handle<LegacyMirlo::RedGreenLight::RedGreenUIView> redGreenLightUIView;
    engine::Handle<Game::UIVirtualJoystick> uiVirtualJoystick;
    engine::Handle<Game::MobileButtons> _mobileButtons;
    engine::Handle<engine::GameObject> _indicatorPanel;
    engine::Addressables* loader = nullptr;
    std::uint64_t loaderGeneration = 0;
    bool initialized = false;
};

}  // namespace DunroFramework
