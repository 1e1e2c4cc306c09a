#pragma once
// The UI manager of a world: the catalogue of windows (the UI blueprints
// under the asset label "UIBluePrints"), windows created on demand under the
// main canvas or a named additional canvas, hiding, group shows and hides,
// and priority order among canvas siblings.
//
// A UIBusyTagComponent on the system's own entity serialises the work: it is
// there while the blueprints load or the main canvas is not yet known, and
// while a group show or a locked show runs; every reaction waits until it is
// gone. It is given back on every path, failures included.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "commands/bus/RequestProvider.h"
#include "commands/records/UICommands.h"
#include "components/view/ActorViewSystems.h"
#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "core/base/Markers.h"
#include "core/blueprints/UIBluePrint.h"
#include "core/collections/ZEMTPooledArray.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/AliveEntity.h"
#include "core/update/IUpdatable.h"
#include "engine/Fwd.h"
#include "engine/base/Task.h"
#include "engine/ui/Selectable.h"
#include "ui/system/UIAccessProviderComponent.h"
#include "ui/system/UIComponents.h"

namespace ZEMTFramework::Core {
class UISystemBindContainerForSys;
}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Engine {

class AssetService;
class PoolingSystem;

// A failed awaitable show: no blueprint, no additional canvas.
class UISystemException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ZEMT_DOC(Doc::UI, Doc::ZEMT, "shows and hides the windows")
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class UISystem
    : public Core::BaseSystem,
      public Core::IReactGlobalCommand<Commands::ShowUICommand>,
      public Core::IReactGlobalCommand<Commands::HideUICommand>,
      public Core::IReactGlobalCommand<Commands::UIGroupCommand>,
      public Core::IReactGlobalCommand<Commands::CanvasReadyCommand>,
      public Core::IGlobalStart,
      public Core::IRequestProvider<::engine::Task<::ZEMTFramework::Core::Entity*>, Commands::ShowUICommand> {
public:
    static constexpr const char* UIBluePrints = "UIBluePrints";

    UISystem();
    ~UISystem() override;

    void InitSystem() override;
    void Dispose() override;
    void CommandGlobalReact(const Commands::ShowUICommand& command) override;
    void CommandGlobalReact(const Commands::HideUICommand& command) override;
    void CommandGlobalReact(const Commands::UIGroupCommand& command) override;
    void CommandGlobalReact(const Commands::CanvasReadyCommand& command) override;
    // Show on an additional canvas; reached only by a direct call.
    void CommandGlobalReact(const Commands::ShowUIOnAdditionalCommand& command);
    void GlobalStart() override;

    // The window of `uiType`: an existing one (unless `isMultiple`) at once,
    // else a new one. Fails with "we dont have blue print for this ui " or
    // "We dont have additional canvas " and the id.
    engine::Task<Core::Entity*> ShowUI(int uiType, bool isMultiple = false, int additionalCanvas = 0,
                                       bool needInit = true, bool ispoolable = false, bool isLocked = false);
    // ShowUI, then a default local show and `command` sent to the window.
    template <class T>
        requires(!std::is_arithmetic_v<T>)
    engine::Task<Core::Entity*> ShowUI(T command, int uiType, bool isMultiple = false, int additionalCanvas = 0,
                                       bool needInit = true, bool ispoolable = false, bool isLocked = false);
    // The world's answer to a ShowUICommand request: a locked ShowUI, then
    // the command sent to the window.
    engine::Task<Core::Entity*> Request(const Commands::ShowUICommand& command) override;
    engine::Task<> ShowUIGroup(Commands::UIGroupCommand command);
    // The group show, then the context sent to the group's windows.
    template <class T>
    engine::Task<> ShowUIGroup(Commands::UIGroupCommand command, T contextCommand);
    template <class T>
    void SendContextToGroup(int groupID, const T& context);
    // The group's current windows, at most one per blueprint; the caller
    // releases the array.
    ::Helpers::ZEMTPooledArray<Core::Entity*> GetGroup(int index);
    bool IsCurrentUIContainsId(int id);

    bool IsReady() const { return isReady; }
    bool IsLoaded() const { return isLoaded; }
    bool IsBusy() const;
    const std::vector<UIBluePrint*>& GetBluePrints() const { return uIBluePrints; }

private:
    struct State;
    // The system while it lives, else null.
    static UISystem* Live(const std::shared_ptr<State>& state);
    static engine::Task<> LoadBluePrints(std::shared_ptr<State> state);
    static engine::Task<> WaitNotBusy(std::shared_ptr<State> state);
    static engine::Task<> ShowByCommand(std::shared_ptr<State> state, Commands::ShowUICommand command);
    static engine::Task<> HideByCommand(std::shared_ptr<State> state, Commands::HideUICommand command);
    static engine::Task<> HideGroup(std::shared_ptr<State> state, Commands::UIGroupCommand command);
    static engine::Task<> ShowOnAdditional(std::shared_ptr<State> state, Commands::ShowUIOnAdditionalCommand command);
    struct PendingShow;
    static engine::Task<> SpawnUIFromBluePrint(std::shared_ptr<State> state, UIBluePrint* blueprint,
                                               std::function<void(Core::Entity*)> action,
                                               engine::Handle<engine::Transform> mainTransform);
    static engine::Task<Core::Entity*> ShowUIImpl(std::shared_ptr<State> state, int uiType, bool isMultiple,
                                                  int additionalCanvas, bool needInit, bool ispoolable, bool isLocked);
    static engine::Task<> ShowUIGroupImpl(std::shared_ptr<State> state, Commands::UIGroupCommand command);
    // The window's entity, shown; null when the instance has no actor.
    static Core::Entity* LoadUI(State& state, engine::GameObject* instance, UIBluePrint* blueprint,
                                const std::function<void(Core::Entity*)>& action);
    static void SortUI(Core::Entity* window, int priority);

    UIBluePrint* GetUIBluePrint(int uiType) const;
    Core::Entity* TryGetFromCurrentUI(int uiType, bool forceUpdate);
    // A single-view show goes to the view already up, if there is one:
    // true when it did.
    template <class Show>
    bool HandToShownView(const Show& command);
    // The blueprint a show is to spawn, or null when the show is done
    // without one (handed to the view up or to a pending show) or has none.
    template <class Show>
    UIBluePrint* BluePrintToSpawn(const Show& command);
    Core::Entity* FindAdditionalCanvas(int id) const;
    // A hide of a view type that has no window yet but whose show is still
    // loading marks the oldest such show: its window is hidden as soon as it
    // is up. True when there was one.
    bool CancelPendingShow(int viewType);
    // A show of a view type whose show is still loading joins it (a hide in
    // between no longer holds): true when there was one.
    bool ResumePendingShow(int viewType, const std::function<void(Core::Entity*)>& action);
    void AddBusy();
    void RemoveBusy();
    engine::Transform* MainCanvas() const;

    Core::EntitiesFilter* uiCurrents = nullptr;
    Core::EntitiesFilter* additionalCanvases = nullptr;
    Core::EngineTransformComponent* mainCanvasTransform = nullptr;
    Core::AliveEntity mainCanvasEntity;
    std::vector<UIBluePrint*> uIBluePrints;
    // The world's services, filled by the binder when the system is bound.
    friend class ZEMTFramework::Core::UISystemBindContainerForSys;
    ZEMT_SINGLE AssetService* assetService = nullptr;
    ZEMT_SINGLE PoolingSystem* poolingSystem = nullptr;
    bool isReady = false;
    bool isLoaded = false;
    std::vector<engine::Task<Core::Entity*>> cached;
    // Shows by command whose window is still loading, oldest first.
    std::vector<std::shared_ptr<PendingShow>> pendingShows;
    // What running shows and waits hold: the system itself while it lives.
    std::shared_ptr<State> state;
};

template <class T>
    requires(!std::is_arithmetic_v<T>)
engine::Task<Core::Entity*> UISystem::ShowUI(T command, int uiType, bool isMultiple, int additionalCanvas,
                                             bool needInit, bool ispoolable, bool isLocked) {
    std::shared_ptr<State> keep = state;
    Core::Entity* window =
        co_await ShowUIImpl(keep, uiType, isMultiple, additionalCanvas, needInit, ispoolable, isLocked);
    if (window && window->IsAlive()) {
        window->Command(Commands::ShowUICommand{});
        window->Command(command);
    }
    co_return window;
}

template <class T>
engine::Task<> UISystem::ShowUIGroup(Commands::UIGroupCommand command, T contextCommand) {
    const int group = command.UIGroup;
    std::shared_ptr<State> keep = state;
    // NOLINTNEXTLINE(bugprone-use-after-move): the check takes the co_await's expansion for a loop.
    co_await ShowUIGroupImpl(keep, std::move(command));
    if (UISystem* self = Live(keep)) self->SendContextToGroup(group, contextCommand);
}

template <class T>
void UISystem::SendContextToGroup(int groupID, const T& context) {
    auto members = GetGroup(groupID);
    for (int i = 0; i < members.Count(); ++i)
        if (Core::Entity* e = members[i]; e && e->IsAlive()) e->Command(context);
    members.Release();
}

// Gathers the additional canvases under the main canvas at the world's
// global start (announcing CanvasReadyCommand first). It works on the main
// canvas's actor, so it stays out of snapshots like the canvas does.
ZEMT_SYSTEM
class AdditionalCanvasesSystem : public ::Components::ActorSideSystem, public Core::IGlobalStart {
public:
    void InitSystem() override {}
    void GlobalStart() override;

    // The main canvas's tag on this entity, filled when the system is bound.
    ZEMT_REQUIRED ::Components::MainCanvasTagComponent* MainCanvasTagComponent = nullptr;
};

// A window's "Close" button hides the window.
ZEMT_DOC(Doc::UI, "closes a window when its close button is clicked")
ZEMT_SYSTEM
class CloseButtonSystem : public Core::BaseSystem, public Core::IAfterEntityInit {
public:
    static int Close();
    void InitSystem() override {}
    void AfterEntityInit() override;
    void Dispose() override;

    // The window's UI access, filled when the system is bound.
    ZEMT_REQUIRED ::Components::UIAccessProviderComponent* UIAccessProviderComponent = nullptr;

private:
    void CloseReact();
    engine::Handle<engine::Button> button;
    std::uint64_t listener = 0;
};

// A local hide ends the window's entity (at world 0's next pre-finish step).
ZEMT_DOC(Doc::UI, Doc::ZEMT, "hides windows on command")
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class HideUISystem : public Core::BaseSystem, public Core::IReactCommand<Commands::HideUICommand> {
public:
    void InitSystem() override {}
    void CommandReact(const Commands::HideUICommand& command) override;
};

}  // namespace ZEMTFramework::Engine
