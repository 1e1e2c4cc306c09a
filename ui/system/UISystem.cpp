/*
 * Shows, hides and groups UI windows on command, loading them from blueprints. A command starts a
 * coroutine that waits until the busy tag is gone, checks that the system still lives, then reuses
 * a shown window, joins a pending load or spawns a new one. The coroutines hold the shared State
 * and must test alive after a suspension before touching self. The busy tag goes on at init and
 * comes off once blueprints and main canvas are there; group and locked shows put it on again
 * while they run. Small per-window systems handle the close button and destruction.
 */
#include "ui/system/UISystem.h"

#include <exception>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/WorldCommands.h"
#include "components/presentation/UIWindowComponents.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/EntitiesFilter.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "ui/assets/AssetService-inl.h"
#include "ui/pooling/PoolingSystem.h"
#include "ui/system/UIAccess.h"
#include "ui/system/UIComponents.h"

namespace ZEMTFramework::Engine {

using Components::UIBusyTagComponent;
using Components::UITagComponent;
using Core::Entity;

// What a running show or wait holds instead of the system: `alive` turns
// false when the system is disposed, and every continuation checks it.
struct UISystem::State {
    // Raw pointer, to be used only while alive is true; test alive first.
    UISystem* self = nullptr;
    bool alive = true;
};

// A show by command between its start and its window: a hide that comes in
// meanwhile marks it, and the window it loads is given back unseen.
struct UISystem::PendingShow {
    int viewType = 0;
    bool cancelled = false;
    // Callbacks of shows that joined this one while it loaded.
    std::vector<std::function<void(Entity*)>> joined;
};

namespace {

int ViewTypeOf(Entity* e) {
    // A window with no tag, or with a tag that has no view type, counts as type 0.
    UITagComponent* tag = nullptr;
    return e && e->TryGetComponent(tag) && tag ? tag->ViewTypeId() : 0;
}

// Runs f on the living entities until f returns false. The loop walks a copy, because f may send
// commands that add or remove windows, and each entity is tested right before its turn, since an
// earlier call may have destroyed it.
template <class F>
void ForEachAlive(Core::EntitiesFilter* filter, F&& f) {
    if (!filter) return;
    const std::vector<Entity*> entities = filter->ToArray();
    for (Entity* e : entities)
        if (e && e->IsAlive() && !e->IsDisposed() && !f(e)) return;
}

bool InGroup(Entity* e, int group) {
    Components::UIGroupTagComponent* tag = nullptr;
    return e->TryGetComponent(tag) && tag && tag->IsHaveGroupIndex(group);
}

// The blueprint is the window's identity: a window entity without its own
// view type or groups gets the blueprint's.
void TagWindow(Entity* window, UIBluePrint* blueprint) {
    if (!window || !blueprint) return;
    // A system that requires the tag may have added it empty.
    UITagComponent* tag = window->ContainsMask<UITagComponent>() ? window->GetComponent<UITagComponent>()
                                                                 : window->AddComponent<UITagComponent>();
    if (!tag->ViewType) tag->ViewType = blueprint->UIType;
    // Groups are all or nothing: a window that already has a group tag gets none of the
    // blueprint's groups added.
    if (!blueprint->GroupIdentifiers.empty() && !window->ContainsMask<Components::UIGroupTagComponent>())
        window->AddComponent<Components::UIGroupTagComponent>()->SetGroups(blueprint->GroupIdentifiers);
}

// Rethrows the stored exception to get at its message; a type not derived from std::exception is
// logged without one.
void LogFailure(const char* what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Core::ZEMTDebug::LogError(std::string("[UISystem] ") + what + ": " + e.what());
    } catch (...) {
        Core::ZEMTDebug::LogError(std::string("[UISystem] ") + what + ": unknown failure");
    }
}

}  // namespace

UISystem* UISystem::Live(const std::shared_ptr<State>& state) { return state && state->alive ? state->self : nullptr; }

UISystem::UISystem() : state(std::make_shared<State>()) {
    state->self = this;
    cached.reserve(8);
}

UISystem::~UISystem() { state->alive = false; }

void UISystem::Dispose() {
    // Set before the base teardown, so a coroutine that resumes during or after it already sees a
    // dead system.
    state->alive = false;
    BaseSystem::Dispose();
}

void UISystem::InitSystem() {
    Core::World* world = GetOwner()->GetWorld();
    uiCurrents = world->GetFilter<UITagComponent>();
    additionalCanvases = world->GetFilter<Components::AdditionalCanvasTagComponent>();
    // Busy from the start: commands that arrive before blueprints and canvas are ready wait in
    // WaitNotBusy instead of being lost.
    AddBusy();
    Core::ZEMTDebug::Log("[UISystem] up on \"" + GetOwner()->GetID() + "\"; loading the blueprints of \"" +
                         std::string(UIBluePrints) + "\"");
    LoadBluePrints(state).Forget();
}

// Takes State by value so that the coroutine frame keeps it alive; the system itself may be gone
// when the load ends.
engine::Task<> UISystem::LoadBluePrints(std::shared_ptr<State> state) {
    std::vector<UIBluePrint*> loaded;
    std::exception_ptr error;
    try {
        if (AssetService* assets = state->self->assetService)
            loaded = co_await assets->GetAssetsByTag<UIBluePrint>(UIBluePrints);
    } catch (...) {
        error = std::current_exception();
    }
    if (!state->alive) co_return;
    // A catalogue that fails to load leaves the UI empty, not waiting for ever.
    if (error) LogFailure("the UI blueprints did not load", error);
    UISystem* self = state->self;
    for (UIBluePrint* bp : loaded)
        if (bp) self->uIBluePrints.push_back(bp);
    // Loading and canvas can finish in either order; the one that comes second takes the tag off,
    // here or in the CanvasReadyCommand reaction.
    self->isLoaded = true;
    Core::ZEMTDebug::Log("[UISystem] " + std::to_string(self->uIBluePrints.size()) + " UI blueprints loaded");
    if (self->isReady) self->RemoveBusy();
}

// Picks up a canvas that exists already. The busy tag is not touched here; that is left to
// LoadBluePrints and the CanvasReadyCommand reaction.
void UISystem::GlobalStart() {
    Components::MainCanvasTagComponent* canvas =
        GetOwner()->GetWorld()->GetSingleComponent<Components::MainCanvasTagComponent>();
    if (!canvas) return;
    isReady = true;
    // MainCanvas only looks this component up and does not add it.
    canvas->GetOwner()->GetOrAddComponent<Core::EngineTransformComponent>();
    mainCanvasEntity = canvas->GetOwner()->GetAliveEntity();
}

void UISystem::CommandGlobalReact(const Commands::CanvasReadyCommand&) {
    if (auto* canvas = GetOwner()->GetWorld()->GetSingleComponent<Components::MainCanvasTagComponent>())
        mainCanvasEntity = canvas->GetOwner()->GetAliveEntity();
    isReady = true;
    if (isLoaded) RemoveBusy();
}

engine::Transform* UISystem::MainCanvas() const {
    if (!mainCanvasEntity.IsAlive()) return nullptr;
    auto* t = mainCanvasEntity.Entity->GetComponent<Core::EngineTransformComponent>();
    return t ? t->GetTransform() : nullptr;
}

bool UISystem::IsBusy() const {
    Entity* owner = GetOwner();
    // Without a living owner nothing counts as busy, so waits end instead of hanging.
    return owner && owner->IsAlive() && owner->ContainsMask<UIBusyTagComponent>();
}

void UISystem::AddBusy() {
    // The tag is present or absent, not counted: one RemoveBusy ends the busy state however many
    // times it was added.
    if (GetOwner() && GetOwner()->IsAlive()) GetOwner()->GetOrAddComponent<UIBusyTagComponent>();
}

void UISystem::RemoveBusy() {
    if (!GetOwner() || !GetOwner()->IsAlive() || !GetOwner()->ContainsMask<UIBusyTagComponent>()) return;
    GetOwner()->RemoveComponent<UIBusyTagComponent>();
    if (isReady && isLoaded)
        Core::ZEMTDebug::Log("[UISystem] ready: UI root \"" +
                             (mainCanvasEntity.IsAlive() ? mainCanvasEntity.Entity->GetID() : std::string("none")) +
                             "\", " + std::to_string(uIBluePrints.size()) + " windows");
}

engine::Task<> UISystem::WaitNotBusy(std::shared_ptr<State> state) {
    // Must be entered with the system alive. Disposal also ends the wait, so every caller has to
    // test alive again afterwards.
    if (!state->self->IsBusy()) co_return;
    // The alive test comes first in the condition, as self may dangle once alive is false.
    std::function<bool()> done = [state] { return !state->alive || !state->self->IsBusy(); };
    engine::WaitUntil wait(std::move(done));
    co_await wait;
}

UIBluePrint* UISystem::GetUIBluePrint(int uiType) const {
    for (UIBluePrint* bp : uIBluePrints)
        if (bp->GetUITypeId() == uiType) return bp;
    return nullptr;
}

Entity* UISystem::TryGetFromCurrentUI(int uiType, bool forceUpdate) {
    if (forceUpdate && uiCurrents) uiCurrents->ForceUpdateFilter();
    Entity* found = nullptr;
    ForEachAlive(uiCurrents, [&](Entity* e) {
        if (ViewTypeOf(e) != uiType) return true;
        found = e;
        return false;
    });
    return found;
}

bool UISystem::IsCurrentUIContainsId(int id) { return TryGetFromCurrentUI(id, false) != nullptr; }

Entity* UISystem::FindAdditionalCanvas(int id) const {
    Entity* found = nullptr;
    ForEachAlive(additionalCanvases, [&](Entity* e) {
        auto* tag = e->GetComponent<Components::AdditionalCanvasTagComponent>();
        if (!tag || !tag->AdditionalCanvasIdentifier || tag->AdditionalCanvasIdentifier->Id() != id) return true;
        found = e;
        return false;
    });
    return found;
}

template <class Show>
bool UISystem::HandToShownView(const Show& command) {
    // A multi-view show wants another window even if one is up, so it skips the reuse.
    if (command.MultyView) return false;
    Entity* existing = TryGetFromCurrentUI(command.UIViewType, false);
    if (!existing) return false;
    // The shown window gets the caller's own command, and the load callback runs at once, because
    // nothing has to load.
    existing->Command(command);
    if (command.OnUILoad) command.OnUILoad(existing);
    return true;
}

// ---- commands ----------------------------------------------------------------

template <class Show>
UIBluePrint* UISystem::BluePrintToSpawn(const Show& command) {
    // A null result ends the show without a message: the window was already up, a pending load
    // took the command over, or no blueprint has this type. A load is resumed only when no window
    // of the type is up.
    if (HandToShownView(command)) return nullptr;
    // Shown again while its first show still loads: that show stands again.
    if (!command.MultyView && ResumePendingShow(command.UIViewType, command.OnUILoad)) return nullptr;
    return GetUIBluePrint(command.UIViewType);
}

void UISystem::CommandGlobalReact(const Commands::ShowUICommand& command) { ShowByCommand(state, command).Forget(); }

// The command is taken by value, because the caller's reference may be gone once this has waited.
engine::Task<> UISystem::ShowByCommand(std::shared_ptr<State> state, Commands::ShowUICommand command) {
    co_await WaitNotBusy(state);
    if (!state->alive) co_return;
    UISystem* self = state->self;
    UIBluePrint* bp = self->BluePrintToSpawn(command);
    if (!bp) co_return;
    co_await SpawnUIFromBluePrint(state, bp, command.OnUILoad, self->MainCanvas());
}

engine::Task<> UISystem::SpawnUIFromBluePrint(std::shared_ptr<State> state, UIBluePrint* blueprint,
                                              std::function<void(Entity*)> action,
                                              engine::Handle<engine::Transform> mainTransform) {
    UISystem* self = state->self;
    // The blueprint's own canvas, when found, wins over the transform the caller passed in, also
    // for a show on an additional canvas.
    if (blueprint->AdditionalCanvasIdentifier) {
        // A canvas that is not there leaves the main one, without a message.
        if (Entity* canvas = self->FindAdditionalCanvas(blueprint->AdditionalCanvasIdentifier->Id()))
            mainTransform = canvas->GetOrAddComponent<Core::EngineTransformComponent>()->GetTransform();
    }
    if (!self->assetService) co_return;
    // Registered before the load starts, so that hides and repeated shows of this type can find it
    // while the load is suspended.
    auto pending = std::make_shared<PendingShow>();
    pending->viewType = blueprint->GetUITypeId();
    self->pendingShows.push_back(pending);
    engine::GameObject* instance = nullptr;
    std::exception_ptr error;
    try {
        instance = co_await self->assetService->GetAssetInstance(blueprint->UIActor, glm::vec3(0.f),
                                                                 glm::quat(1.f, 0.f, 0.f, 0.f), mainTransform.Get());
    } catch (...) {
        error = std::current_exception();
    }
    if (!state->alive) co_return;
    // Taken off the list whether the load worked or failed; a stale entry would swallow later
    // shows of this type in ResumePendingShow.
    std::erase(self->pendingShows, pending);
    if (error) {
        LogFailure(("window \"" + blueprint->UIActor + "\" did not load").c_str(), error);
        co_return;
    }
    if (!instance) co_return;
    Entity* window = LoadUI(*state, instance, blueprint, action);
    if (!window) co_return;
    // Joined callbacks run in the order the shows came, after the first show's own action. One of
    // them may destroy the window, hence the test before each.
    for (const auto& joined : pending->joined)
        if (window->IsAlive()) joined(window);
    if (pending->cancelled && window->IsAlive()) {
        // Hidden before it was up: it comes up and takes the hide at once, so
        // its own hide decides what becomes of it (kept hidden or destroyed)
        // and nothing stays on screen.
        window->Command(Commands::HideUICommand{.UIViewType = pending->viewType});
        Core::ZEMTDebug::Log("[UISystem] window \"" + blueprint->UIActor +
                             "\" was hidden while it loaded; hidden once up");
    }
}

Entity* UISystem::LoadUI(State&, engine::GameObject* instance, UIBluePrint* blueprint,
                         const std::function<void(Entity*)>& action) {
    auto* actor = instance->GetComponent<Core::UIActor>();
    if (!actor) return nullptr;
    Core::World* world0 = Core::EntityManager::Default();
    // The first Init has to leave an entity behind, as the tags go on it before the second Init;
    // whatever that one runs then already finds view type and groups.
    actor->Init(world0, false, true);
    Entity* window = actor->Entity;
    if (!window) return nullptr;
    TagWindow(window, blueprint);
    actor->Init(world0, true, false);
    // A bare show command: of the request that led here only the callback is passed on, not its
    // command.
    window->Command(Commands::ShowUICommand{});
    if (action) action(window);
    Components::UIPriorityIndexComponent* priority = nullptr;
    if (window->IsAlive() && window->TryGetComponent(priority) && priority) SortUI(window, priority->Priority);
    return window;
}

// Orders the window among its siblings by priority, lowest first. It starts at the front, moves
// past siblings of lower priority and stops before the first one of equal or higher priority. With
// priority 5 among siblings of 1, 5 and 9 it goes to index 0, then to 1 behind the first sibling,
// and stops before the 5.
void UISystem::SortUI(Entity* window, int priority) {
    auto* own = window->GetComponent<Core::EngineTransformComponent>();
    engine::Transform* w = own ? own->GetTransform() : nullptr;
    engine::Transform* p = w ? w->parent() : nullptr;
    if (!p) return;
    w->SetSiblingIndex(0);
    for (int i = 1; i < p->childCount(); ++i) {
        engine::Transform* child = p->GetChild(i);
        auto* actor = child && child->gameObject() ? child->gameObject()->GetComponent<Core::Actor>() : nullptr;
        // Children without a living actor do not move the window by themselves, but it jumps over
        // them when a later sibling is passed.
        if (!actor || !actor->EntityAlive() || actor->Entity->IsDisposed() || actor->Entity == window) continue;
        Components::UIPriorityIndexComponent* other = nullptr;
        // A sibling without a priority is passed as if it were lower.
        if (actor->Entity->TryGetComponent(other) && other && other->Priority >= priority) break;
        // Child i slides down to i - 1, so the next round looks at a child not seen yet.
        w->SetSiblingIndex(i);
    }
}

void UISystem::CommandGlobalReact(const Commands::HideUICommand& command) { HideByCommand(state, command).Forget(); }

engine::Task<> UISystem::HideByCommand(std::shared_ptr<State> state, Commands::HideUICommand command) {
    co_await WaitNotBusy(state);
    if (!state->alive) co_return;
    // A window that is up takes the hide; only without one is a load in progress cancelled.
    if (Entity* window = state->self->TryGetFromCurrentUI(command.UIViewType, true))
        window->Command(Commands::HideUICommand{.UIViewType = command.UIViewType});
    else state->self->CancelPendingShow(command.UIViewType);
}

// Undoes an earlier hide and lets the action wait for the window that is already loading. Show,
// hide and show again during one load give one window, not hidden, with both callbacks run.
bool UISystem::ResumePendingShow(int viewType, const std::function<void(Entity*)>& action) {
    for (const auto& pending : pendingShows)
        if (pending->viewType == viewType) {
            pending->cancelled = false;
            if (action) pending->joined.push_back(action);
            return true;
        }
    return false;
}

bool UISystem::CancelPendingShow(int viewType) {
    // Entries already cancelled are passed over, so with two multi-view loads of one type pending,
    // two hides cancel both.
    for (const auto& pending : pendingShows)
        if (!pending->cancelled && pending->viewType == viewType) {
            pending->cancelled = true;
            return true;
        }
    return false;
}

void UISystem::CommandGlobalReact(const Commands::UIGroupCommand& command) {
    if (command.Show) {
        if (uiCurrents) uiCurrents->ForceUpdateFilter();
        ShowUIGroupImpl(state, command).Forget();
    } else {
        HideGroup(state, command).Forget();
    }
}

engine::Task<> UISystem::HideGroup(std::shared_ptr<State> state, Commands::UIGroupCommand command) {
    co_await WaitNotBusy(state);
    if (!state->alive) co_return;
    // The hide goes to the windows themselves, so its view type is not needed for finding them and
    // is left at 0.
    ForEachAlive(state->self->uiCurrents, [&](Entity* e) {
        if (InGroup(e, command.UIGroup)) e->Command(Commands::HideUICommand{.UIViewType = 0});
        return true;
    });
}

engine::Task<> UISystem::ShowUIGroup(Commands::UIGroupCommand command) {
    return ShowUIGroupImpl(state, std::move(command));
}

engine::Task<> UISystem::ShowUIGroupImpl(std::shared_ptr<State> state, Commands::UIGroupCommand command) {
    co_await WaitNotBusy(state);
    if (!state->alive) co_return;
    UISystem* self = state->self;
    // Held for the whole group show, so other commands wait. For this reason the single shows
    // below are started with isLocked false: a locked one would wait for the tag held here, and
    // neither would end.
    self->AddBusy();
    std::exception_ptr error;
    try {
        const int group = command.UIGroup;
        ForEachAlive(self->uiCurrents, [&](Entity* e) {
            if (InGroup(e, group)) e->Command(Commands::ShowUICommand{});
            return true;
        });
        for (UIBluePrint* bp : self->uIBluePrints)
            if (bp->IsInGroup(group) && !self->IsCurrentUIContainsId(bp->GetUITypeId()))
                self->cached.push_back(ShowUIImpl(state, bp->GetUITypeId(), false, 0, true, false, false));
        std::vector<Entity*> shown;
        std::exception_ptr firstFailure;
        // Every show runs to its end before a failure is passed on.
        for (auto& pending : self->cached) {
            try {
                shown.push_back(co_await pending);
            } catch (...) {
                if (!firstFailure) firstFailure = std::current_exception();
            }
            // The loop runs over a member of the system, so it must stop as soon as the system is
            // gone.
            if (!state->alive) co_return;
        }
        self->cached.clear();
        if (firstFailure) std::rethrow_exception(firstFailure);
        // ShowUIImpl sends no show command itself, so the new windows get theirs here, after the
        // last load, and come up together.
        for (Entity* e : shown)
            if (e && e->IsAlive()) e->Command(Commands::ShowUICommand{});
        if (command.OnLoadUI) command.OnLoadUI();
        ForEachAlive(self->uiCurrents, [&](Entity* e) {
            if (!InGroup(e, group)) e->Command(Commands::HideUICommand{.UIViewType = 0});
            return true;
        });
    } catch (...) {
        error = std::current_exception();
    }
    if (!state->alive) co_return;
    // Needed after a throw as well: a task left over would be awaited again by the next group
    // show.
    self->cached.clear();
    // The tag goes back whatever happened, or every later UI command would wait for ever.
    self->RemoveBusy();
    if (error) {
        LogFailure("group show failed", error);
        std::rethrow_exception(error);
    }
}

::Helpers::ZEMTPooledArray<Entity*> UISystem::GetGroup(int index) {
    if (uiCurrents) uiCurrents->ForceUpdateFilter();
    auto result = ::Helpers::ZEMTPooledArray<Entity*>::GetArray(uiCurrents ? uiCurrents->Count() : 0);
    // Goes by blueprints, not windows: results come in blueprint order, with one window at most
    // per blueprint, even if several multi-view copies are up.
    for (UIBluePrint* bp : uIBluePrints) {
        if (!bp->IsInGroup(index)) continue;
        if (Entity* e = TryGetFromCurrentUI(bp->GetUITypeId(), false)) result.Add(e);
    }
    return result;
}

void UISystem::CommandGlobalReact(const Commands::ShowUIOnAdditionalCommand& command) {
    ShowOnAdditional(state, command).Forget();
}

engine::Task<> UISystem::ShowOnAdditional(std::shared_ptr<State> state, Commands::ShowUIOnAdditionalCommand command) {
    co_await WaitNotBusy(state);
    if (!state->alive) co_return;
    UISystem* self = state->self;
    UIBluePrint* bp = self->BluePrintToSpawn(command);
    if (!bp) co_return;
    // Looked up only after the reuse checks, so a view already shown takes the command even when
    // the canvas id matches nothing.
    Entity* canvas = self->FindAdditionalCanvas(command.AdditionalCanvasID);
    if (!canvas) {
        Core::ZEMTDebug::LogError("We dont have canvas with id " + std::to_string(command.AdditionalCanvasID));
        co_return;
    }
    auto* transform = canvas->GetComponent<Core::EngineTransformComponent>();
    if (!transform) {
        Core::ZEMTDebug::LogError("we dont have engineTransform on " + canvas->GetID());
        co_return;
    }
    co_await SpawnUIFromBluePrint(state, bp, command.OnUILoad, transform->GetTransform());
}

// ---- awaitable shows ---------------------------------------------------------

engine::Task<Entity*> UISystem::ShowUI(int uiType, bool isMultiple, int additionalCanvas, bool needInit,
                                       bool ispoolable, bool isLocked) {
    return ShowUIImpl(state, uiType, isMultiple, additionalCanvas, needInit, ispoolable, isLocked);
}

// Loads or reuses a window and returns it. In contrast to the command path, failures such as an
// unknown type or a missing canvas are thrown to the awaiting caller, and no show command is sent.
// It makes no PendingShow, so a hide command does not cancel its load.
engine::Task<Entity*> UISystem::ShowUIImpl(std::shared_ptr<State> state, int uiType, bool isMultiple,
                                           int additionalCanvas, bool needInit, bool ispoolable, bool isLocked) {
    UISystem* self = state->self;
    if (self->uiCurrents) self->uiCurrents->ForceUpdateFilter();
    // An existing window is returned at once, even for a locked show, without waiting for the busy
    // tag.
    if (!isMultiple)
        if (Entity* existing = self->TryGetFromCurrentUI(uiType, false)) co_return existing;
    if (isLocked) {
        co_await WaitNotBusy(state);
        if (!state->alive) throw UISystemException("[UISystem] disposed while waiting");
        self->AddBusy();
    }
    Entity* result = nullptr;
    std::exception_ptr error;
    try {
        UIBluePrint* bp = self->GetUIBluePrint(uiType);
        if (!bp) throw UISystemException("we dont have blue print for this ui " + std::to_string(uiType));
        // An argument of 0 means no canvas was asked for. With 0 and a blueprint naming canvas 7,
        // canvas 7 is searched; an argument of 3 is kept whatever the blueprint says; with
        // neither, the main canvas is used.
        if (additionalCanvas == 0 && bp->AdditionalCanvasIdentifier)
            additionalCanvas = bp->AdditionalCanvasIdentifier->Id();
        engine::Handle<engine::Transform> canvas;
        if (additionalCanvas != 0) {
            Entity* canvasEntity = self->FindAdditionalCanvas(additionalCanvas);
            if (!canvasEntity)
                throw UISystemException("We dont have additional canvas " + std::to_string(additionalCanvas));
            canvas = canvasEntity->GetOrAddComponent<Core::EngineTransformComponent>()->GetTransform();
        } else {
            canvas = self->MainCanvas();
        }
        if (!self->assetService) throw UISystemException("[UISystem] the world has no AssetService");
        Core::World* world0 = Core::EntityManager::Default();
        if (ispoolable) {
            if (!self->poolingSystem) throw UISystemException("[UISystem] the world has no PoolingSystem");
            ActorContainer* container = co_await self->assetService->GetAsset<ActorContainer>(bp->Container);
            // Throwing skips everything below that would use self; the catch stores the error and
            // the end of the method passes it on.
            if (!state->alive) throw UISystemException("[UISystem] disposed while loading");
            Core::UIActor* actor =
                co_await self->poolingSystem->GetActorFromPool<Core::UIActor>(container, nullptr, true);
            if (!state->alive) throw UISystemException("[UISystem] disposed while loading");
            if (!actor || !actor->Entity)
                throw UISystemException("[UISystem] no window from the pool for " + bp->Container);
            // Tags go on before Init, as in LoadUI. The needInit argument is not read on this
            // path: a pooled window gets its Init either way.
            TagWindow(actor->Entity, bp);
            actor->Entity->Init();
            if (auto* t = actor->Entity->GetOrAddComponent<Core::EngineTransformComponent>(); t && t->GetTransform())
                t->GetTransform()->SetParent(canvas.Get(), false);
            result = actor->Entity;
        } else {
            engine::GameObject* instance = co_await self->assetService->GetAssetInstance(
                bp->UIActor, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), canvas.Get());
            if (!state->alive) throw UISystemException("[UISystem] disposed while loading");
            auto* actor = instance ? instance->GetComponent<Core::UIActor>() : nullptr;
            if (!actor) throw UISystemException("[UISystem] window \"" + bp->UIActor + "\" has no UIActor");
            actor->InitActorWithoutEntity(world0);
            if (actor->actorContainer) actor->actorContainer->Init(actor->Entity, false);
            TagWindow(actor->Entity, bp);
            // Container and tags are applied before this Init, which runs only when needInit is
            // set; otherwise that step is left to the caller.
            if (needInit) actor->Init(world0, true, false);
            actor->transform()->SetParent(canvas.Get(), false);
            result = actor->Entity;
        }
    } catch (...) {
        error = std::current_exception();
    }
    // A locked show gives the tag back on every path.
    if (isLocked && state->alive) self->RemoveBusy();
    if (error) std::rethrow_exception(error);
    co_return result;
}

engine::Task<Entity*> UISystem::Request(const Commands::ShowUICommand& request) {
    // Command and state are copied before the first co_await, as neither the reference nor the
    // system is sure to outlive it.
    Commands::ShowUICommand command = request;
    std::shared_ptr<State> keep = state;
    Entity* window = co_await ShowUIImpl(keep, command.UIViewType, command.MultyView, 0, true, false, true);
    // ShowUIImpl may return a reused window or a new one; either gets the caller's full command
    // here.
    if (keep->alive && window && window->IsAlive()) window->Command(command);
    co_return window;
}

// ---- window systems ------------------------------------------------------------

void AdditionalCanvasesSystem::GlobalStart() {
    auto* canvas = MainCanvasTagComponent ? MainCanvasTagComponent
                                          : GetOwner()->GetOrAddComponent<Components::MainCanvasTagComponent>();
    // GatherAdditionalCanvases stops before its search when no actor is set.
    if (!canvas->GetActor()) canvas->SetActor(Core::ActorExtentions::AsActor(GetOwner()));
    canvas->GatherAdditionalCanvases();
}

int CloseButtonSystem::Close() { return Commands::UIIdentifierMap::Close; }

void CloseButtonSystem::AfterEntityInit() {
    // The window's access behaviour, on its actor's object or below it.
    Core::Actor* actor = Core::ActorExtentions::AsActor(GetOwner());
    engine::GameObject* view = Core::ActorExtentions::LiveGameObject(actor);
    auto* access = view ? view->GetComponentInChildren<Components::UIAccessMonoComponent>(true) : nullptr;
    engine::Button* b = access ? access->GetButton(Close()) : nullptr;
    if (!b) {
        Core::ZEMTDebug::LogWarning("[UISystem] window \"" + GetOwner()->GetID() + "\" has no \"Close\" button");
        return;
    }
    button = b;
    // The lambda holds an alive-checked reference instead of this, so a click after the window has
    // died does nothing.
    Core::AliveEntity owner = GetOwner()->GetAliveEntity();
    listener = b->onClick.AddListener([owner] {
        if (owner.IsAlive()) owner.Entity->Command(Commands::HideUICommand{.UIViewType = 0});
    });
}

void CloseButtonSystem::CloseReact() {
    if (GetOwner() && GetOwner()->IsAlive()) GetOwner()->Command(Commands::HideUICommand{.UIViewType = 0});
}

void CloseButtonSystem::Dispose() {
    // The button may have been destroyed before this system, so it is fetched through the handle.
    if (engine::Button* b = button.Get(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
    BaseSystem::Dispose();
}

// For windows with this system hiding means destruction: the owner is handed to the default world
// in a destroy command.
void HideUISystem::CommandReact(const Commands::HideUICommand&) {
    Core::EntityManager::Default()->Command(Commands::DestroyEntityWorldCommand{.Entity = GetOwner()});
}

}  // namespace ZEMTFramework::Engine
