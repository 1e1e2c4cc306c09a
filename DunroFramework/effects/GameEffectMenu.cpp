/*
 * An effect menu whose rows each show one game effect, plus two button components that lead to
 * effects. An opener opens the window and injects a collection; the window makes one widget per
 * effect and subscribes to its two click events. Activating goes through a rewarded ad and ends by
 * closing the window, while deactivating acts at once and leaves it open. OnClose unsubscribes,
 * frees and destroys the widgets. ActivateGameEffectByButton bypasses the window and calls the
 * effect service directly.
 */
#include "DunroFramework/effects/GameEffectMenu.h"

#include <cstdio>

#include "DunroFramework/windows/stack/Window-inl.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "commands/CommandBus.h"
#include "commands/records/AdCommands.h"
#include "core/base/IndexGenerator.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/effects/GameEffectService.h"
#include "gameplay/player/ContentReading.h"

namespace DunroFramework {

using ZEMTFramework::Core::ZEMTDebug;

// ---- The widget ---------------------------------------------------------------

void GameEffectWidget::RemapReferences(const engine::CloneMap& map) {
    // Rows are instantiated from a prefab, so each handle has to be mapped to the copy's own
    // labels, icon and buttons; otherwise a row would write to the objects of its source.
    _nameValueMesh = map.Map(_nameValueMesh.Get());
    _descriptionValueMesh = map.Map(_descriptionValueMesh.Get());
    _durationValueMesh = map.Map(_durationValueMesh.Get());
    _iconValue = map.Map(_iconValue.Get());
    _defaultState = map.Map(_defaultState.Get());
    _activateButton = map.Map(_activateButton.Get());
    _activatedState = map.Map(_activatedState.Get());
    _deactivateButton = map.Map(_deactivateButton.Get());
}

// Gives 0 when no effect is set, which is the case before Initialize and after Free.
int GameEffectWidget::Id() const { return _gameEffect ? _gameEffect->Id() : 0; }

// Drops the fraction and formats minutes and seconds: 125.9 becomes 125, then "02:05". Zero,
// negative and NaN inputs give "00:00". There is no hours part, so 3600 gives "60:00", and minutes
// may grow past two digits.
std::string GameEffectWidget::FormatDuration(float seconds) {
    const long long whole = seconds > 0.f ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

void GameEffectWidget::Initialize(Gameplay::IGameEffect* effect) {
    _gameEffect = effect;
    // The button that received the listener is remembered as well as the id, so Free removes the
    // listener from that same button even if the handle has changed since.
    if ((activateListened = _activateButton.Get()))
        activateId = activateListened->onClick.AddListener([this] { OnActivateButtonClicked.Invoke(this); });
    if ((deactivateListened = _deactivateButton.Get()))
        deactivateId = deactivateListened->onClick.AddListener([this] { OnDeactivateButtonClicked.Invoke(this); });
    // Fills the row straight away; without an effect it returns early and the prefab's own
    // contents stay.
    Change();
}

void GameEffectWidget::Change() {
    if (!_gameEffect) return;
    if (auto* l = _nameValueMesh.Get()) l->SetText(_gameEffect->EffectName());
    if (auto* l = _descriptionValueMesh.Get()) l->SetText(_gameEffect->Description());
    if (auto* l = _durationValueMesh.Get()) l->SetText(FormatDuration(_gameEffect->Duration()));
    if (auto* i = _iconValue.Get()) i->SetSprite(_gameEffect->Icon());
    // Exactly one of the two state objects is meant to show. Any state other than Active counts as
    // the default one.
    const bool active = _gameEffect->State() == Gameplay::EffectState::Active;
    if (auto* o = _defaultState.Get()) o->SetActive(!active);
    if (auto* o = _activatedState.Get()) o->SetActive(active);
}

void GameEffectWidget::Free() {
    _gameEffect = nullptr;
    // The remembered raw pointer is used only if the handle still resolves to it, so a button that
    // was destroyed first is not touched.
    if (activateListened && _activateButton.Get() == activateListened)
        activateListened->onClick.RemoveListener(activateId);
    if (deactivateListened && _deactivateButton.Get() == deactivateListened)
        deactivateListened->onClick.RemoveListener(deactivateId);
    activateListened = deactivateListened = nullptr;
}

// ---- The window ----------------------------------------------------------------

void GameEffectMenuWindow::Initialize() {
    // The service may be absent, so each later use checks the pointer first.
    effectService = Game::ServiceLocator::TryGet<Gameplay::IGameEffectService>();
}

void GameEffectMenuWindow::InjectEffectCollection(Gameplay::GameEffectCollection* collection) {
    effectCollection = collection;
    // Returns before the title or any row is touched, so CreateWidgets can rely on both the
    // collection and the prefab being set.
    if (!effectCollection || !effectWidgetPrefab) {
        ZEMTDebug::LogError(std::string(NoCollectionError) + gameObject()->name());
        return;
    }
    if (auto* label = nameMenuValueMesh.Get()) label->SetText(effectCollection->EffectCollectionName());
    // Rows are created only while the state is NoWidgets. In the other state, the existing rows
    // reread the effects they already hold.
    if (state == State::NoWidgets) {
        CreateWidgets();
        state = State::HasWidget;
    } else {
        for (auto& view : effectViews)
            if (GameEffectWidget* w = view.Get()) w->Change();
    }
}

void GameEffectMenuWindow::CreateWidgets() {
    // Sized up front so that effectViews[i] matches effect i. A slot stays null if its row could
    // not be made, which is why the refresh loop checks each view.
    effectViews.assign(effectCollection->Effects().size(), nullptr);
    // Without a container, the rows go directly under the window.
    engine::Transform* parent = container ? container.Get() : transform();
    for (std::size_t i = 0; i < effectCollection->Effects().size(); ++i) {
        Gameplay::GameEffect* asset = effectCollection->Effects()[i];
        engine::GameObject* made = engine::Instantiate(*effectWidgetPrefab.Get(), parent);
        GameEffectWidget* widget = made ? made->GetComponent<GameEffectWidget>() : nullptr;
        if (!widget) continue;
        made->SetActive(true);
        // A null asset still gets a row, initialized without an effect, so positions stay in step
        // with the collection.
        widget->Initialize(asset ? asset->GetEffect() : nullptr);
        effectViews[i] = widget;
        // Both subscription tokens are stored with the widget, because OnClose needs them to
        // unsubscribe.
        listening.push_back(
            {widget, widget->OnActivateButtonClicked.Subscribe([this](GameEffectWidget* w) { OnActivateClicked(w); }),
             widget->OnDeactivateButtonClicked.Subscribe([this](GameEffectWidget* w) { OnDeactivateClicked(w); })});
    }
}

void GameEffectMenuWindow::OnActivateClicked(GameEffectWidget* widget) {
    if (!widget) return;
    // Remembered because the ad's answer carries only a success flag, not the row it was for.
    selectedWidget = widget;
    // No ad can be requested without an entity manager, so this is treated as a refused ad:
    // nothing is activated and the window closes.
    if (!ZEMTFramework::Core::EntityManager::Instance()) {
        OnRewardedAdAnswer(false);
        return;
    }
    // The answer may arrive after the window is gone, so the callback holds a handle and does
    // nothing once it no longer resolves.
    engine::Handle<GameEffectMenuWindow> self(this);
    // Shared, so that copies of the callback see the same flag. Only the first answer counts; a
    // repeated one would otherwise activate and close again.
    auto answered = std::make_shared<bool>(false);
    ZEMTFramework::Core::EntityManager::Command(
        Commands::ShowRewardedAdCommand{.PlacementId = widget->Id(),
                                        .OnRewarded =
                                            [self, answered](bool success) {
                                                if (*answered) return;
                                                *answered = true;
                                                if (GameEffectMenuWindow* w = self.Get())
                                                    w->OnRewardedAdAnswer(success);
                                            }},
        0);
}

void GameEffectMenuWindow::OnRewardedAdAnswer(bool success) {
    // The row may be gone by the time the ad is answered, so it is checked again before its id is
    // read.
    if (success && selectedWidget && effectService) {
        effectService->Activate(selectedWidget->Id(), nullptr);
        selectedWidget->Change();
    }
    // Runs for a failed or skipped ad too, not just for a successful one.
    Close();
}

void GameEffectMenuWindow::OnDeactivateClicked(GameEffectWidget* widget) {
    if (!widget) return;
    // The id is read from the row's effect, and the row is redrawn afterwards so that it reflects
    // the new state.
    if (effectService) effectService->Deactivate(widget->Id());
    widget->Change();
}

void GameEffectMenuWindow::OnClose() {
    for (Listening& l : listening) {
        GameEffectWidget* widget = l.widget.Get();
        // A row destroyed earlier, for example along with its parent, has nothing left to detach.
        if (!widget) continue;
        widget->OnActivateButtonClicked.Unsubscribe(l.activate);
        widget->OnDeactivateButtonClicked.Unsubscribe(l.deactivate);
        // Detaches the button listeners, which capture the widget, before its object is destroyed.
        widget->Free();
        engine::Object::Destroy(widget->gameObject());
    }
    listening.clear();
    effectViews.clear();
    selectedWidget = nullptr;
}

// ---- Openers and buttons ----------------------------------------------------------

void EffectWindowOpener::OpenWindow() {
    WindowService* service = Service();
    if (!service || !windowIdentifier) return;
    // The collection is injected only if the opened window really is an effect menu. It replaces
    // whatever collection the window's own content named.
    if (auto* menu = WindowAs<GameEffectMenuWindow>(service->OpenWindow(windowIdentifier->Id()), "EffectWindowOpener"))
        menu->InjectEffectCollection(effectCollection);
}

void ActivateGameEffectByButton::OnEnable() {
    // Returns if a listener is already in place, so repeated enabling can't make one click
    // activate twice. If the button is missing, listened stays null and the next enable tries
    // again.
    if (listened || !(listened = button.Get())) return;
    clickId = listened->onClick.AddListener([this] {
        // The service and the index are looked up on each click, so a service registered after
        // this component was enabled is still found.
        if (auto* service = Game::ServiceLocator::TryGet<Gameplay::IGameEffectService>())
            service->Activate(ZEMTFramework::Core::IndexGenerator::GetIndexForType(effectIdentifier), nullptr);
    });
}

void ActivateGameEffectByButton::OnDisable() {
    // Clearing the pointer afterwards lets the next OnEnable attach a fresh listener.
    if (listened && button.Get() == listened) listened->onClick.RemoveListener(clickId);
    listened = nullptr;
}

void RegisterGameEffectMenuContent() {
    using namespace Parkour::Content;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameEffectWidget>("GameEffectWidget", [](GameEffectWidget& c, const json& j) {
        using W = GameEffectWidget;
        const char* b = "GameEffectWidget";
        Only(j, {"_nameValueMesh", "_descriptionValueMesh", "_durationValueMesh", "_iconValue", "_defaultState",
                 "_activateButton", "_activatedState", "_deactivateButton"});
        ObjectLink(c, j, "_nameValueMesh", &W::_nameValueMesh, b);
        ObjectLink(c, j, "_descriptionValueMesh", &W::_descriptionValueMesh, b);
        ObjectLink(c, j, "_durationValueMesh", &W::_durationValueMesh, b);
        ObjectLink(c, j, "_iconValue", &W::_iconValue, b);
        ObjectLink(c, j, "_defaultState", &W::_defaultState, b);
        ObjectLink(c, j, "_activateButton", &W::_activateButton, b);
        ObjectLink(c, j, "_activatedState", &W::_activatedState, b);
        ObjectLink(c, j, "_deactivateButton", &W::_deactivateButton, b);
    });
    ComponentRegistry::Register<GameEffectMenuWindow>(
        "GameEffectMenuWindow", [](GameEffectMenuWindow& c, const json& j) {
            using M = GameEffectMenuWindow;
            const char* b = "GameEffectMenuWindow";
            Only(j, {"closeButton", "nameMenuValueMesh", "container", "effectWidgetPrefab", "effectCollection"});
            // In C++, a pointer to an inherited member has the base class's type. The cast turns
            // it into a pointer to a member of this class, matching the type of c.
            ObjectLink(c, j, "closeButton", static_cast<engine::Handle<engine::Button> M::*>(&M::closeButton), b);
            ObjectLink(c, j, "nameMenuValueMesh", &M::nameMenuValueMesh, b);
            ObjectLink(c, j, "container", &M::container, b);
            ObjectLink(c, j, "effectWidgetPrefab", &M::effectWidgetPrefab, b);
            AssetLink(c, j, "effectCollection", &M::effectCollection, b);
        });
    ComponentRegistry::Register<EffectWindowOpener>("EffectWindowOpener", [](EffectWindowOpener& c, const json& j) {
        Only(j, {"window", "openButton", "selfInitialized", "effectCollection"});
        std::string window;
        Read(j, "window", window);
        // An empty or absent name creates no identifier, and OpenWindow returns early without one.
        if (!window.empty()) c.windowIdentifier = std::make_shared<WindowIdentifier>(window);
        Read(j, "selfInitialized", c.selfInitialized);
        ObjectLink(c, j, "openButton",
                   static_cast<engine::Handle<engine::Button> EffectWindowOpener::*>(&EffectWindowOpener::openButton),
                   "EffectWindowOpener");
        AssetLink(c, j, "effectCollection", &EffectWindowOpener::effectCollection, "EffectWindowOpener");
    });
    ComponentRegistry::Register<ActivateGameEffectByButton>(
        "ActivateGameEffectByButton", [](ActivateGameEffectByButton& c, const json& j) {
            Only(j, {"button", "effectIdentifier"});
            ObjectLink(c, j, "button", &ActivateGameEffectByButton::button, "ActivateGameEffectByButton");
            Read(j, "effectIdentifier", c.effectIdentifier);
        });
}

}  // namespace DunroFramework
