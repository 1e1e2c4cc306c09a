/*
 * Turns static JSON data into the heads-up UI. Init reads the data, maps window names to numbers
 * and starts loading templates; the create calls then clone the loaded templates, placing all but
 * the root under the UI root or the menu buttons holder. Callers therefore run Init, wait for
 * IsReady, call CreateUIRoot, and call CreateIconsForMainMode before any menu opener or rewarded
 * button. Where a clone needs services, its create call hands over those it finds; a missing
 * template throws, while a missing service does not stop the clone from being made.
 */
#include "DunroFramework/windows/hud/UIFactory.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/windows/hud/BodyPartsViews.h"
#include "DunroFramework/windows/hud/CataclysmUIView.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/hud/WhatToDoHint.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "core/base/IndexGenerator.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/GameModes.h"
#include "game/data/InventoryService.h"
#include "game/data/ProgressService.h"
#include "game/data/RewardBoosters.h"
#include "game/input/MobileButtons.h"
#include "game/input/OnScreenControls.h"
#include "game/input/WebInputService.h"
#include "game/services/ServiceLocator.h"
#include "game/services/SettingVariable.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/player/PlayerWin.h"

namespace DunroFramework {

// Null stands for either no factory or an id the static data does not list; a missing template or
// UI root still throws through here.
Window* WindowService::OpenWindow(int windowId) { return factory ? factory->CreateWindow(windowId) : nullptr; }

namespace {

// An absent or null field leaves out as it was, so an optional key stays empty and Init does not
// request it. A value of another kind, such as 5, throws with the field's name.
void ReadKey(const nlohmann::json& j, const char* field, std::string& out) {
    if (!j.contains(field) || j.at(field).is_null()) return;
    if (!j.at(field).is_string())
        throw std::runtime_error(std::string(UIFactoryStaticData::Path) + ": field \"" + field +
                                 "\": expected a template key");
    out = j.at(field).get<std::string>();
}

}  // namespace

UIFactoryStaticData UIFactoryStaticData::FromJson(const nlohmann::json& j) {
    UIFactoryStaticData d;
    // Each JSON name is paired with a pointer into d, so a new key is added here, in the struct
    // and, if it is to be loaded, in the list in Init.
    const std::pair<const char*, std::string*> fields[] = {
        {"UIRootPrefab", &d.UIRootPrefab},
        {"BodyPartsUIWidgetPrefab", &d.BodyPartsUIWidgetPrefab},
        {"CataclysmUIViewPrefab", &d.CataclysmUIViewPrefab},
        {"winWindowPrefab", &d.winWindowPrefab},
        {"MobileInputPrefab", &d.MobileInputPrefab},
        {"DesktopInputPrefab", &d.DesktopInputPrefab},
        {"WhatToDoHintPrefab", &d.WhatToDoHintPrefab},
        {"HomeButtonPrefab", &d.HomeButtonPrefab},
        {"InventoryPrefab", &d.InventoryPrefab},
        {"IndicatorPanelPrefab", &d.IndicatorPanelPrefab},
        {"UIEffectsPrefab", &d.UIEffectsPrefab},
        {"CharacterSelectButtonPrefab", &d.CharacterSelectButtonPrefab},
        {"RewardedContainer", &d.RewardedContainer},
        {"MoveSpeedButtonPrefab", &d.MoveSpeedButtonPrefab},
        {"JumpSpeedButtonPrefab", &d.JumpSpeedButtonPrefab},
        {"ShieldButtonPrefab", &d.ShieldButtonPrefab},
        {"HintRewardedPrefab", &d.HintRewardedPrefab},
        {"RedGreenUIViewPrefab", &d.RedGreenUIViewPrefab},
        {"MenuButtonsHolder", &d.MenuButtonsHolder},
        {"trailShopOpener", &d.trailShopOpener},
        {"gameEffectOpener", &d.gameEffectOpener}};
    // contains answers false for anything but an object, so without this check an array would pass
    // as data with no keys at all.
    if (!j.is_object()) throw std::runtime_error(std::string(Path) + ": expected an object");
    for (const auto& [name, slot] : fields) ReadKey(j, name, *slot);
    if (j.contains("windows")) {
        const nlohmann::json& list = j.at("windows");
        if (!list.is_array()) throw std::runtime_error(std::string(Path) + ": field \"windows\": expected an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& w = list[i];
            // The contains tests come before at, which would throw its own, less telling error on
            // a missing member. The index in the message is zero-based: a bad second entry is
            // reported as windows[1].
            if (!w.is_object() || !w.contains("Id") || !w.contains("Window") || !w.at("Id").is_string() ||
                !w.at("Window").is_string())
                throw std::runtime_error(std::string(Path) + ": field \"windows[" + std::to_string(i) +
                                         "]\": expected {\"Id\": name, \"Window\": template key}");
            d.windows.push_back({w.at("Id").get<std::string>(), w.at("Window").get<std::string>()});
        }
    }
    return d;
}

void UIFactoryStaticData::Init() {
    // Cleared first so that a repeated Init does not collide with its own entries.
    idToWindowsMap.clear();
    for (const auto& w : windows) {
        const int id = ZEMTFramework::Core::IndexGenerator::GetIndexForType(w.Id);
        // emplace does not overwrite, and its false result covers a repeated name as well as two
        // names that yield one number.
        if (!idToWindowsMap.emplace(id, w.Window).second)
            throw std::runtime_error(std::string(Path) + ": window \"" + w.Id + "\" is listed twice");
    }
}

bool UIFactoryStaticData::TryGetWindow(int id, std::string& key) const {
    auto it = idToWindowsMap.find(id);
    if (it == idToWindowsMap.end()) return false;
    key = it->second;
    return true;
}

UIFactory::~UIFactory() {
    // The handles go back only to the loader that issued them. The pointer is compared before
    // Generation is called through it, so a loader that is no longer current is not touched; the
    // generation then tells apart a loader at the same address whose number differs from the one
    // Init recorded.
    if (loader && loader == engine::Addressables::Current() && loader->Generation() == loaderGeneration)
        for (auto& [key, handle] : templates) loader->Release(handle);
}

void UIFactory::Init() {
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(UIFactoryStaticData::Path);
    if (!json) throw MissingTemplateError(std::string(UIFactoryStaticData::Path) + ": missing or not JSON");
    _staticData = UIFactoryStaticData::FromJson(*json);
    _staticData.Init();
    loader = engine::Addressables::Current();
    loaderGeneration = loader ? loader->Generation() : 0;
    if (loader) {
        std::vector<std::string> keys;
        // Template finds only what is requested here: a key read from the data but left out of
        // this list, and not used by a window, throws when a create call asks for it.
        for (const auto* key :
             {&_staticData.UIRootPrefab, &_staticData.BodyPartsUIWidgetPrefab, &_staticData.CataclysmUIViewPrefab,
              &_staticData.MobileInputPrefab, &_staticData.WhatToDoHintPrefab, &_staticData.HomeButtonPrefab,
              &_staticData.InventoryPrefab, &_staticData.IndicatorPanelPrefab, &_staticData.UIEffectsPrefab,
              &_staticData.RewardedContainer, &_staticData.MoveSpeedButtonPrefab, &_staticData.JumpSpeedButtonPrefab,
              &_staticData.ShieldButtonPrefab, &_staticData.HintRewardedPrefab, &_staticData.RedGreenUIViewPrefab,
              &_staticData.MenuButtonsHolder, &_staticData.trailShopOpener, &_staticData.gameEffectOpener})
            if (!key->empty()) keys.push_back(*key);
        for (const auto& w : _staticData.windows) keys.push_back(w.Window);
        for (const auto& key : keys)
            if (!templates.count(key)) templates.emplace(key, loader->LoadAsync<engine::GameObject>(key));
    }
    initialized = true;
    ZEMTFramework::Core::ZEMTDebug::Log("[UIFactory] started: " + std::to_string(_staticData.windows.size()) +
                                        " windows, UI root \"" + _staticData.UIRootPrefab + "\"");
}

// The flag matters because the map is empty before Init, and the loop alone would report ready.
// After Init with no loader the map is empty too, so this returns true while Template still
// throws.
bool UIFactory::IsReady() const {
    if (!initialized) return false;
    for (const auto& [key, handle] : templates)
        if (!handle.IsDone()) return false;
    return true;
}

// One error covers a key that was not requested, a load still running and a load that failed, so
// callers get a template or an exception and need no null check.
const engine::GameObject* UIFactory::Template(const std::string& key) const {
    auto it = templates.find(key);
    const engine::GameObject* t = it == templates.end() ? nullptr : it->second.Result();
    if (!t) throw MissingTemplateError("[UIFactory] no loaded template \"" + key + "\"");
    return t;
}

// The template is looked up first, so a bad key is reported even when the root is missing as well.
// A null parent means the UI root, whose handle is empty until CreateUIRoot has run.
engine::GameObject* UIFactory::InstantiateUnderRoot(const std::string& key, engine::Transform* parent) {
    const engine::GameObject* t = Template(key);
    if (!parent) {
        engine::GameObject* root = _UIRoot.Get();
        if (!root) throw MissingTemplateError("[UIFactory] \"" + key + "\" asked for before the UI root");
        parent = root->transform();
    }
    return engine::Instantiate(*t, parent);
}

engine::GameObject* UIFactory::CreateUIRoot() {
    _UIRoot = engine::Instantiate(*Template(_staticData.UIRootPrefab), nullptr);
    ZEMTFramework::Core::ZEMTDebug::Log("[UIFactory] UI root \"" + _staticData.UIRootPrefab + "\" created");
    return _UIRoot.Get();
}

// Templates stay loaded, so CreateUIRoot can run again without another Init.
void UIFactory::Cleanup() {
    if (engine::GameObject* root = _UIRoot.Get()) engine::Object::Destroy(root);
}

Window* UIFactory::CreateWindow(int windowId) {
    std::string key;
    if (!_staticData.TryGetWindow(windowId, key)) return nullptr;
    engine::GameObject* instance = InstantiateUnderRoot(key);
    auto* window = instance->GetComponent<Window>();
    if (!window) {
        // Destroyed before the throw, or a clone that no caller holds would stay under the root.
        engine::Object::Destroy(instance);
        throw MissingTemplateError("[UIFactory] window template \"" + key + "\" has no Window");
    }
    window->Initialize();
    window->initialized = true;
    return window;
}

engine::GameObject* UIFactory::CreateUIEffects() {
    uiEffects = InstantiateUnderRoot(_staticData.UIEffectsPrefab);
    return uiEffects.Get();
}

engine::GameObject* UIFactory::CreateBodyPartsScheme() {
    _bodyPartsScheme = InstantiateUnderRoot(_staticData.BodyPartsUIWidgetPrefab);
    auto* factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>();
    Parkour::Body* body = factory ? factory->PlayerBody() : nullptr;
    auto* widget = _bodyPartsScheme ? _bodyPartsScheme->GetComponent<Scripts::UI::BodyPartsUIWidget>() : nullptr;
    // Without a game factory or a player body the scheme is still made and returned, just not
    // bound.
    if (widget && body) {
        widget->Construct(body);
        // The scheme starts from the body as it is, not blank until the first pick-up.
        Parkour::Body::PlacesMap placed;
        // bodyPartPlaces may list parts that are not placed, and the filter passes on just the
        // placed ones. With six entries of which four are placed, the widget gets four.
        for (const auto& [part, place] : body->bodyPartPlaces)
            if (body->IsPartPlaced(part)) placed[part] = place.Get();
        widget->OnBodyPartsChanged(placed);
    }
    return _bodyPartsScheme.Get();
}

engine::GameObject* UIFactory::CreateHomeButton() {
    engine::GameObject* button = InstantiateUnderRoot(_staticData.HomeButtonPrefab);
    // The opener is optional on this button, while CreateMenuOpener demands one. The service
    // pointer is handed over at this moment, so SetWindowService must come earlier: a later call
    // does not reach openers already made.
    if (auto* opener = button->GetComponent<WindowOpener>()) opener->Construct(windowService);
    return button;
}

engine::GameObject* UIFactory::CreateInventory() {
    engine::GameObject* inventory = InstantiateUnderRoot(_staticData.InventoryPrefab);
    auto* view = inventory->GetComponent<Scripts::UI::Inventory::InventoryView>();
    if (!view)
        throw MissingTemplateError("[UIFactory] inventory \"" + _staticData.InventoryPrefab +
                                   "\" has no InventoryView");
    // The bundled content has no item catalogue: the items show without icons.
    view->Construct(Game::ServiceLocator::TryGet<Game::InventoryService>(), nullptr,
                    Game::ServiceLocator::TryGet<Game::GameModeInfoService>());
    return inventory;
}

engine::GameObject* UIFactory::CreateInputUI() {
    std::shared_ptr<Game::WebInputService> input = Game::ServiceLocator::GetShared<Game::WebInputService>();
    engine::GameObject* ui = InstantiateUnderRoot(_staticData.MobileInputPrefab);
    // Its touch zones cover the screen: under the rest of the head-up
    // display, so the home and menu buttons made before and after it stay
    // pressable.
    ui->transform()->SetSiblingIndex(0);
    _inputUI = ui;
    uiVirtualJoystick = ui->GetComponentInChildren<Game::UIVirtualJoystick>(false);
    _mobileButtons = ui->GetComponent<Game::MobileButtons>();
    Game::MobileButtons* buttons = _mobileButtons.Get();
    // The input UI is kept and returned even when it cannot be connected, and the handles are set
    // by now, so InputUi and UIVirtualJoystick still answer. When both pieces are missing, the
    // warning names just the buttons.
    if (!buttons || !input) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning(
            std::string("[UIFactory] input UI \"") + _staticData.MobileInputPrefab +
            "\": " + (buttons ? "no web input service" : "no MobileButtons on its root"));
        return ui;
    }
    // Binds the jump, camera-mode and pick-up buttons to the service's
    // buttons, and the look zone to its "Look".
    input->SetMobileButtons(buttons);
    input->SetOnScreenControls(ui->GetComponentInChildren<Game::UIVirtualTouchZone>(false), uiVirtualJoystick.Get());
    ZEMTFramework::Core::ZEMTDebug::Log(std::string("[UIFactory] input UI \"") + _staticData.MobileInputPrefab +
                                        "\" created" + (uiVirtualJoystick ? " with its joystick" : ""));
    return ui;
}

void UIFactory::CreateIconsForMainMode() { _menuButtonsHolder = InstantiateUnderRoot(_staticData.MenuButtonsHolder); }

engine::GameObject* UIFactory::CreateWhatToDoHint() {
    engine::GameObject* hint = InstantiateUnderRoot(_staticData.WhatToDoHintPrefab);
    auto* view = hint->GetComponent<Scripts::UI::WhatToDoHint>();
    if (!view)
        throw MissingTemplateError("[UIFactory] hint \"" + _staticData.WhatToDoHintPrefab + "\" has no WhatToDoHint");
    // The win handler shows and hides the hint by activation: it gets the
    // text the view shows and hides (hidden until the goal is reached
    // without every body part).
    engine::TextLabel* text = view->text.Get();
    auto* factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>();
    if (Parkour::PlayerWin* win = factory ? factory->PlayerWin() : nullptr)
        win->SetHint(text ? text->gameObject() : hint);
    else
        ZEMTFramework::Core::ZEMTDebug::LogWarning("[UIFactory] hint \"" + _staticData.WhatToDoHintPrefab +
                                                   "\": no player's win handler to show it");
    return hint;
}

engine::GameObject* UIFactory::CreateCataclysmView() {
    engine::GameObject* view = InstantiateUnderRoot(_staticData.CataclysmUIViewPrefab);
    _cataclysmView = view;
    auto* warning = view->GetComponent<Scripts::UI::CataclysmUIView>();
    if (!warning)
        throw MissingTemplateError("[UIFactory] cataclysm view \"" + _staticData.CataclysmUIViewPrefab +
                                   "\" has no CataclysmUIView");
    auto* factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>();
    if (Parkour::CataclysmManager* manager = factory ? factory->GetCataclysmManager() : nullptr)
        warning->Construct(manager, manager->CataclysmStarted);
    else
        ZEMTFramework::Core::ZEMTDebug::LogWarning("[UIFactory] cataclysm view \"" + _staticData.CataclysmUIViewPrefab +
                                                   "\": no cataclysm manager");
    return view;
}

// The key serves just to name the asker in the error. The handle is read afresh on each call, so a
// holder destroyed since is caught here rather than used.
engine::Transform* UIFactory::MenuHolderFor(const std::string& key) const {
    engine::GameObject* holder = _menuButtonsHolder.Get();
    if (!holder) throw MissingTemplateError("[UIFactory] \"" + key + "\" needs the menu buttons holder first");
    return holder->transform();
}

WindowOpener* UIFactory::CreateMenuOpener(const std::string& key) {
    // MenuHolderFor runs as an argument, before the template lookup, so a missing holder is the
    // first error reported and nothing has been cloned yet.
    engine::GameObject* button = InstantiateUnderRoot(key, MenuHolderFor(key));
    auto* opener = button->GetComponent<WindowOpener>();
    if (!opener) throw MissingTemplateError("[UIFactory] opener \"" + key + "\" has no WindowOpener");
    opener->Construct(windowService);
    return opener;
}

WindowOpener* UIFactory::CreateGameEffectMenuOpenButton() { return CreateMenuOpener(_staticData.gameEffectOpener); }

void UIFactory::CreateTrailShopOpenButton() { CreateMenuOpener(_staticData.trailShopOpener); }

engine::GameObject* UIFactory::CreateIndicatorPanel() {
    _indicatorPanel = InstantiateUnderRoot(_staticData.IndicatorPanelPrefab);
    return _indicatorPanel.Get();
}

namespace {

Scripts::UI::RewardedView* BindRewardedView(engine::GameObject& button, const std::string& key) {
    auto* view = button.GetComponentInChildren<Scripts::UI::RewardedView>(true);
    if (!view) throw MissingTemplateError("[UIFactory] rewarded button \"" + key + "\" has no RewardedView");
    // Without the service the button stays inert, as it would on its own.
    view->Construct(Game::ServiceLocator::TryGet<Services::RewardBoosters::RewardBoosterService>());
    return view;
}

}  // namespace

Scripts::UI::RewardedView* UIFactory::CreateRewardedButton(const std::string& templateKey) {
    engine::GameObject* button = InstantiateUnderRoot(templateKey, MenuHolderFor(templateKey));
    return BindRewardedView(*button, templateKey);
}

// The method picks just the template: the booster comes from the id stored on that template's
// RewardedView, so the two must agree.
Scripts::UI::RewardedView* UIFactory::CreateMoveSpeedRewardButton() {
    return CreateRewardedButton(_staticData.MoveSpeedButtonPrefab);
}

Scripts::UI::RewardedView* UIFactory::CreateJumpBoostRewardButton() {
    return CreateRewardedButton(_staticData.JumpSpeedButtonPrefab);
}

Scripts::UI::RewardedView* UIFactory::CreateShieldRewardButton() {
    return CreateRewardedButton(_staticData.ShieldButtonPrefab);
}

engine::GameObject* UIFactory::CreateHintRewarded() {
    if (!_rightPanel) _rightPanel = InstantiateUnderRoot(_staticData.RewardedContainer);
    engine::GameObject* hint =
        InstantiateUnderRoot(_staticData.HintRewardedPrefab, MenuHolderFor(_staticData.HintRewardedPrefab));
    Scripts::UI::RewardedView* view = BindRewardedView(*hint, _staticData.HintRewardedPrefab);
    auto* progress = Game::ServiceLocator::TryGet<Game::ProgressService>();
    // Service, setting and value are tested in turn, since either pointer may be null. In a first
    // game the first press activates the booster without an ad, after which SetFree(false)
    // restores the ad route.
    if (progress && progress->IsFirstGame() && progress->IsFirstGame()->GetValue()) view->SetFree(true);
    return hint;
}

LegacyMirlo::RedGreenLight::RedGreenUIView* UIFactory::CreateRedGreenLightUIView() {
    engine::GameObject* view = InstantiateUnderRoot(_staticData.RedGreenUIViewPrefab);
    // Assigned before the check, so after a failure the handle is empty and RedGreenLightUIView
    // returns null instead of an earlier view.
    redGreenLightUIView = view->GetComponent<LegacyMirlo::RedGreenLight::RedGreenUIView>();
    if (!redGreenLightUIView)
        throw MissingTemplateError("[UIFactory] \"" + _staticData.RedGreenUIViewPrefab +
                                   "\" carries no RedGreenUIView");
    return redGreenLightUIView.Get();
}

}  // namespace DunroFramework
