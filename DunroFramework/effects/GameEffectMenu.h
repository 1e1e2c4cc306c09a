#pragma once
// The game-effect menu: a window listing the effects of one collection, each
// with its name, description, duration, icon and an activate and deactivate
// button. Activating plays a rewarded advertisement first; when it grants
// its reward the effect is activated. A separate button activates one fixed
// effect directly.
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/windows/stack/Window.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace Gameplay {
class GameEffectCollection;
class IGameEffect;
class IGameEffectService;
}  // namespace Gameplay

namespace DunroFramework {

class GameEffectWidget : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> _nameValueMesh, _descriptionValueMesh, _durationValueMesh;
    engine::Handle<engine::Image> _iconValue;
    engine::Handle<engine::GameObject> _defaultState;
    engine::Handle<engine::Button> _activateButton;
    engine::Handle<engine::GameObject> _activatedState;
    engine::Handle<engine::Button> _deactivateButton;
    engine::NotCloned<ZEMTFramework::Core::Event<GameEffectWidget*>> OnActivateButtonClicked;
    engine::NotCloned<ZEMTFramework::Core::Event<GameEffectWidget*>> OnDeactivateButtonClicked;

    GameEffectWidget() = default;
    // A copy has the parts and no effect or listeners of its own.
    GameEffectWidget(const GameEffectWidget&) = default;

    void RemapReferences(const engine::CloneMap& map) override;
    int Id() const;
    Gameplay::IGameEffect* Effect() const { return _gameEffect; }
    void Initialize(Gameplay::IGameEffect* effect);
    void Change();
    void Free();
    // Whole seconds as "mm:ss".
    static std::string FormatDuration(float seconds);

private:
    engine::NotCloned<Gameplay::IGameEffect*> _gameEffect = nullptr;
    engine::NotCloned<engine::Button*> activateListened = nullptr;
    engine::NotCloned<engine::Button*> deactivateListened = nullptr;
    engine::NotCloned<std::uint64_t> activateId = 0, deactivateId = 0;
};

class GameEffectMenuWindow : public Window {
public:
    static constexpr const char* ClassName = "GameEffectMenuWindow";
    static constexpr const char* NoCollectionError =
        "GameEffectCollection is Null, Called by (CHECK GAME IN PROGRESS STATE DESCRIPTION";
    enum class State : int { NoWidgets = 0, HasWidget = 1 };

    engine::Handle<engine::TextLabel> nameMenuValueMesh;
    engine::Handle<engine::Transform> container;
    // An inactive widget object of the window's own template.
    engine::Handle<engine::GameObject> effectWidgetPrefab;
    Gameplay::GameEffectCollection* effectCollection = nullptr;
    Gameplay::IGameEffectService* effectService = nullptr;
    std::vector<engine::Handle<GameEffectWidget>> effectViews;
    State state = State::NoWidgets;
    GameEffectWidget* selectedWidget = nullptr;

    void Initialize() override;
    void InjectEffectCollection(Gameplay::GameEffectCollection* collection);
    void OnClose() override;
    void OnActivateClicked(GameEffectWidget* widget);
    void OnRewardedAdAnswer(bool success);
    void OnDeactivateClicked(GameEffectWidget* widget);

private:
    void CreateWidgets();
    struct Listening {
        engine::Handle<GameEffectWidget> widget;
        ZEMTFramework::Core::EventSubscription activate, deactivate;
    };
    std::vector<Listening> listening;
};

class EffectWindowOpener : public WindowOpener {
public:
    Gameplay::GameEffectCollection* effectCollection = nullptr;
    void Init(Gameplay::GameEffectCollection* collection) { effectCollection = collection; }
    void OpenWindow() override;
};

class ActivateGameEffectByButton : public engine::Behaviour {
public:
    engine::Handle<engine::Button> button;
    std::string effectIdentifier;  // the identifier's name; its id is the name hash

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* listened = nullptr;
    std::uint64_t clickId = 0;
};

// The menu's behaviours as content types.
void RegisterGameEffectMenuContent();

}  // namespace DunroFramework
