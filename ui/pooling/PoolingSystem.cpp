/*
 * Lends out views and byte buffers and takes them back for reuse. Views are pooled by asset GUID,
 * and a second map from instance id to pool lets a view come back without its reference. The
 * coroutines hold the shared state instead of the system, so they can outlive it, and those that
 * load assets check its disposed flag when they resume. Views with a renderer have their own path:
 * they are first taken from the ordinary pools, but on release they wait on a stack of handles
 * without being deactivated.
 */
#include "ui/pooling/PoolingSystem.h"

#include "commands/CommandBus.h"
#include "ui/assets/AssetService-inl.h"
#include "ui/pooling/WorldServiceAssembly.h"

namespace ZEMTFramework::Engine {

namespace {

// Worlds get their WorldService from this folder's assembly. It is registered
// here because every program that makes worlds links this file.
[[maybe_unused]] const bool worldServiceAssemblyRegistered =
    (Core::IWorldServiceAssembly::Register(&WorldServiceAssembly::Instance()), true);
// The byte-buffer pool hands out buffers of this capacity at first.
constexpr std::size_t kArrayBufferSize = 2048;
}  // namespace

// The state is a shared object so that a coroutine still running can keep it alive. The id map
// inside it is shared separately because each pool receives it as well.
PoolingSystem::PoolingSystem()
    : state(std::make_shared<State>()),
      copyService(std::make_shared<Serialize::ThreadSafeCopyService>()),
      listenerGuid(Core::Guid::NewGuid()) {
    state->pools.reserve(64);
    state->objectIDToPool = std::make_shared<ObjectIDToPool>(64);
    state->poolViews.reserve(8);
    copyService->SetTicksToPass(ticksToPass);
}

// Disposal has given the pools back; past it the engine may already be gone.
PoolingSystem::~PoolingSystem() { state->disposed = true; }

void PoolingSystem::InitSystem() {
    state->world = GetOwner() ? GetOwner()->GetWorld() : nullptr;
    // The factory runs when the pool needs a new buffer, which starts empty but with its capacity
    // reserved. Until this method has run, GetArrayBuffer makes unpooled buffers.
    arrayBufferWriters = std::make_unique<Core::ObjectPool<ArrayBufferWriter>>([] {
        ArrayBufferWriter buffer;
        buffer.reserve(kArrayBufferSize);
        return buffer;
    });
}

void PoolingSystem::Dispose() {
    Core::BaseSystem::Dispose();
    // Set before the pools go, so that a coroutine resuming later sees the flag and gives up
    // instead of creating a pool in a dead system.
    state->disposed = true;
    state->world = nullptr;
    state->DisposePools();
    // Nothing packs copies any more: their waiters must not wait forever.
    copyService->Cancel();
}

void PoolingSystem::UpdateLocal() { copyService->Update(); }

// ---- state -------------------------------------------------------------------

void PoolingSystem::State::DisposePools() {
    // A disposed pool destroys what comes back to it later.
    for (auto& [guid, pool] : pools) pool->Dispose();
    // With the maps empty, a view that comes back later by itself has no known pool, and
    // ReleaseView destroys it.
    pools.clear();
    if (objectIDToPool) objectIDToPool->clear();
    poolViews.clear();
}

// Returns a view by its instance id alone. A null or already destroyed view is ignored, and one
// that no pool knows is destroyed, since nothing could hand it out again.
void PoolingSystem::State::ReleaseView(engine::GameObject* view) {
    if (!engine::Object::IsAlive(view)) return;
    auto it = objectIDToPool->find(view->GetInstanceID());
    if (it == objectIDToPool->end()) {
        engine::Object::Destroy(view);
        return;
    }
    // The copy keeps the pool alive until Release below, even if its map entry disappears in
    // between.
    std::shared_ptr<ZEMTPool> pool = it->second;
    // Detached so that the idle view does not go away with its former parent; the true argument
    // keeps its place in the world.
    view->transform()->SetParent(nullptr, true);
    view->SetActive(false);
    pool->Release(view);
}

// Finds the pool of a GUID or creates it once the template is loaded. The state is taken by value,
// so the coroutine frame owns a share of it across the wait.
engine::Task<std::shared_ptr<ZEMTPool>> PoolingSystem::GetPool(std::shared_ptr<State> state,
                                                               engine::AssetReference reference) {
    const std::string guid = reference.assetGUID;
    if (auto it = state->pools.find(guid); it != state->pools.end()) co_return it->second;
    // The template comes from the default world's AssetService, whichever world this system
    // belongs to. The manager is checked first because asking for its default world needs it
    // alive.
    Core::World* defaultWorld = Core::EntityManager::IsAlive() ? Core::EntityManager::Default() : nullptr;
    auto* assets = defaultWorld ? defaultWorld->GetSingleSystem<AssetService>() : nullptr;
    if (!assets) throw Core::InvalidOperationException("[Pooling] the default world has no AssetService");
    // Locked: the template stays loaded while the pool has no instances.
    co_await assets->GetAsset<engine::GameObject>(reference, nullptr, true, {});
    // Both checks repeat after the wait because things may have changed meanwhile. If two callers
    // ask for the same new template, both may reach the load; the first to resume stores the pool
    // and the second finds it here, so the GUID keeps a single pool.
    if (state->disposed) throw engine::OperationCanceledException("[Pooling] the pooling system is gone");
    if (auto it = state->pools.find(guid); it != state->pools.end()) co_return it->second;
    auto& byReference = AssetContainerHolder<engine::GameObject>::AssetReferenceToAssetContainer();
    auto container = byReference.find(guid);
    // The loaded template is looked up by GUID, and it may have been released before this
    // coroutine resumed. A pool needs a usable container, so the request fails here instead of
    // storing a pool without one.
    if (container == byReference.end() || !container->second->IsUsable())
        throw Core::InvalidOperationException("[Pooling] the template " + reference.ToString() + " was released");
    auto pool = std::make_shared<ZEMTPool>(container->second, state->objectIDToPool, PoolLimit);
    state->pools.emplace(guid, pool);
    co_return pool;
}

// ---- views -------------------------------------------------------------------

engine::Task<engine::GameObject*> PoolingSystem::GetViewFromPool(engine::AssetReference reference, glm::vec3 position,
                                                                 glm::quat rotation, engine::Transform* parent,
                                                                 engine::CancellationToken cancellationToken) {
    // The parent travels as a handle, because it may be destroyed while the template loads.
    return GetViewImpl(state, std::move(reference), position, rotation, engine::Handle<engine::Transform>(parent),
                       Cancel{std::move(cancellationToken)});
}

engine::Task<engine::GameObject*> PoolingSystem::GetViewImpl(std::shared_ptr<State> state,
                                                             engine::AssetReference reference, glm::vec3 position,
                                                             glm::quat rotation,
                                                             engine::Handle<engine::Transform> parent, Cancel cancel) {
    std::shared_ptr<ZEMTPool> pool = co_await GetPool(state, std::move(reference));
    // The parent is resolved only now, after the first wait; if it has been destroyed meanwhile,
    // the pool receives null for it.
    engine::GameObject* view = co_await pool->Get(position, rotation, parent.Get(), cancel.token);
    view->SetActive(true);
    // Start() comes after activation, so a poolable view starts on an active object.
    if (auto* poolable = view->GetComponent<Components::IPoolableView>()) poolable->Start();
    co_return view;
}

void PoolingSystem::ReleaseView(engine::GameObject* view) { state->ReleaseView(view); }

// Only null needs a check here, to reach View(); whether the object is still alive is checked by
// the state's ReleaseView.
void PoolingSystem::ReleaseView(Components::IPoolableView* view) {
    if (view) state->ReleaseView(view->View());
}

void PoolingSystem::Release(Core::Actor* actor) {
    if (actor && engine::Object::IsAlive(actor)) state->ReleaseView(actor->gameObject());
}

engine::Task<> PoolingSystem::ReleaseView(engine::AssetReference reference, engine::GameObject* view) {
    return ReleaseViewImpl(state, std::move(reference), engine::Handle<engine::GameObject>(view), true);
}

// Differs from ReleaseView with a reference only in leaving out the view's Stop() call.
engine::Task<> PoolingSystem::ReleaseViewFast(engine::AssetReference reference, engine::GameObject* view) {
    return ReleaseViewImpl(state, std::move(reference), engine::Handle<engine::GameObject>(view), false);
}

// Returns a view through its reference and creates the pool if there is none yet, where a release
// by view alone would destroy a view without a known pool. A view that is null or already gone
// ends it at once.
engine::Task<> PoolingSystem::ReleaseViewImpl(std::shared_ptr<State> state, engine::AssetReference reference,
                                              engine::Handle<engine::GameObject> view, bool stop) {
    engine::GameObject* object = view.Get();
    if (!object) co_return;
    // Stop() runs before the deactivation below, so the view can still wind down in the state it
    // was used in.
    if (stop)
        if (auto* poolable = object->GetComponent<Components::IPoolableView>()) poolable->Stop();
    // Hidden and detached before the wait, so the view leaves the screen at once even when the
    // template has to load first.
    object->SetActive(false);
    object->transform()->SetParent(nullptr, true);
    std::shared_ptr<ZEMTPool> pool = co_await GetPool(state, std::move(reference));
    // The view may have gone while the template loaded.
    if (engine::GameObject* still = view.Get()) pool->Release(still);
}

engine::Task<> PoolingSystem::Warmup(engine::AssetReference reference, int count,
                                     engine::CancellationToken cancellationToken) {
    (void)cancellationToken;
    return WarmupImpl(state, std::move(reference), count);
}

// Creates the instances one after another and releases each into the pool. A count of 0 or less
// still loads the template and creates the pool.
engine::Task<> PoolingSystem::WarmupImpl(std::shared_ptr<State> state, engine::AssetReference reference, int count) {
    std::shared_ptr<ZEMTPool> pool = co_await GetPool(state, reference);
    // Read after the wait, since disposal may have set the flag and cleared the world in the
    // meantime. The instances come from this system's own world, unlike the template in GetPool.
    auto* assets = !state->disposed && state->world && state->world->IsAlive()
                       ? state->world->GetSingleSystem<AssetService>()
                       : nullptr;
    if (!assets) throw Core::InvalidOperationException("[Pooling] this world has no AssetService");
    for (int i = 0; i < count; ++i) {
        // Made at the origin without a parent; glm's quaternion constructor takes w first, so
        // these values mean no rotation.
        engine::GameObject* view =
            co_await assets->GetAssetInstance(reference, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
        // If the system was disposed during the load, the new instance has no pool to enter. It is
        // destroyed here and the remaining ones are not made.
        if (state->disposed) {
            engine::Object::Destroy(view);
            co_return;
        }
        (*state->objectIDToPool)[view->GetInstanceID()] = pool;
        // Goes through the normal release, Stop() included, so a warmed view rests like a used
        // one. Its id is recorded first, so that a later release by view alone finds the pool.
        ReleaseViewImpl(state, reference, engine::Handle<engine::GameObject>(view), true).Forget();
    }
}

// Throws both for a null container and for one without a view reference; the message says "null"
// or gives the container's name.
engine::AssetReference PoolingSystem::ViewReferenceOf(Engine::EntityContainer* container) {
    Components::ViewReferenceComponent* viewReference =
        container ? container->GetComponent<Components::ViewReferenceComponent>() : nullptr;
    if (!viewReference)
        throw Core::InvalidOperationException("we dont have view ref on this container " +
                                              (container ? container->CachedName() : std::string("null")));
    return viewReference->Reference();
}

engine::Task<> PoolingSystem::Warmup(Engine::EntityContainer* container, int count,
                                     engine::CancellationToken cancellationToken) {
    (void)cancellationToken;
    try {
        return WarmupImpl(state, ViewReferenceOf(container), count);
    } catch (...) {
        // Failures reach the returned task, as for the asynchronous steps.
        return [](std::exception_ptr error) -> engine::Task<> {
            // The co_return after the throw is never reached, but it makes the lambda a coroutine,
            // so the exception ends up in the task. The error is a parameter and not a capture,
            // because parameters are copied into the coroutine frame while the lambda object
            // itself is gone after this statement.
            std::rethrow_exception(error);
            co_return;
        }(std::current_exception());
    }
}

Core::Actor* PoolingSystem::PrepareActor(engine::GameObject* view, Core::Actor* actor) {
    // A reused view may still hold the entity of its previous use.
    if (actor->Entity) actor->Dispose();
    // Collected after the old entity is disposed, so the components are bound to an actor that is
    // free for its new use. The true argument includes inactive children, which would otherwise
    // miss the binding.
    std::vector<Core::IHaveActor*> bound;
    view->GetComponentsInChildren<Core::IHaveActor>(bound, true);
    for (Core::IHaveActor* component : bound) component->SetActor(actor);
    return actor;
}

// An unknown reference is ignored. Once the entry is erased, the next request for this GUID builds
// a new pool, while a view that still comes back to the disposed one is destroyed.
void PoolingSystem::ReleasePool(const engine::AssetReference& reference) {
    auto it = state->pools.find(reference.assetGUID);
    if (it == state->pools.end()) return;
    it->second->Dispose();
    state->pools.erase(it);
}

// ---- views that stay active --------------------------------------------------

void PoolingSystem::GetViewWithRenderer(engine::AssetReference reference, ViewWithRendererCallBack callBack) {
    // Indexing creates an empty stack at the first request for a GUID, and the capacity check then
    // reserves room just once.
    auto& stack = state->poolViews[reference.assetGUID];
    if (stack.capacity() < 16) stack.reserve(16);
    // Takes the newest view that still exists: if the top handle is dead and the one below is
    // live, the first is dropped and the second handed out.
    while (!stack.empty()) {
        engine::Handle<Components::PoolViewWithRender> top = stack.back();
        stack.pop_back();
        // A view destroyed while pooled is never handed out.
        if (Components::PoolViewWithRender* view = top.Get()) {
            // The view has already left the stack, so a callback that asks for another one cannot
            // receive the same view. Here the callback runs before this method returns; without an
            // idle view it runs when the new one is ready.
            if (callBack) callBack(view);
            return;
        }
    }
    // Nobody holds this task, so the callback is the only sign of success; if the load fails, it
    // is not called.
    RendererViewImpl(state, std::move(reference), std::move(callBack)).Forget();
}

engine::Task<> PoolingSystem::RendererViewImpl(std::shared_ptr<State> state, engine::AssetReference reference,
                                               ViewWithRendererCallBack callBack) {
    engine::GameObject* view =
        co_await GetViewImpl(state, std::move(reference), glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr, {});
    if (callBack) callBack(view->GetComponent<Components::PoolViewWithRender>());
}

// Puts the view on its stack without deactivating or detaching it; the reference it carries
// selects the stack. A null or destroyed view is ignored.
void PoolingSystem::Release(Components::PoolViewWithRender* view) {
    if (!view || !engine::Object::IsAlive(view)) return;
    auto& stack = state->poolViews[view->AssetReference().assetGUID];
    if (stack.capacity() < 16) stack.reserve(16);
    // A second entry would hand one view to two users at the same time.
    for (const auto& held : stack)
        if (held.Get() == view) return;  // never twice on the stack
    stack.emplace_back(view);
}

// ---- byte buffers ------------------------------------------------------------

ArrayBufferWriter PoolingSystem::GetArrayBuffer() {
    if (!arrayBufferWriters) {
        ArrayBufferWriter buffer;
        buffer.reserve(kArrayBufferSize);
        return buffer;
    }
    return arrayBufferWriters->GetObject();
}

void PoolingSystem::ReleaseArrayBuffer(ArrayBufferWriter buffer) {
    // Emptied before it goes back, so the next user does not find old bytes. Without a pool the
    // buffer simply ends with this call.
    buffer.clear();
    if (arrayBufferWriters) arrayBufferWriters->PutObject(std::move(buffer));
}

// ---- clearing and inspection -------------------------------------------------

void PoolingSystem::Clear() {
    // The pools go before the assets are unloaded, so that their hold on the templates does not
    // outlast this call. The disposed flag stays unset, so the system remains usable and a later
    // request builds its pool afresh.
    for (auto& [guid, pool] : state->pools) pool->Dispose();
    state->pools.clear();
    state->objectIDToPool->clear();
    if (state->world && state->world->IsAlive())
        if (auto* assets = state->world->GetSingleSystem<AssetService>()) assets->UnloadUnusedResources(false);
}

bool PoolingSystem::HasPool(const engine::AssetReference& reference) const {
    // Counting instead of indexing keeps the question from adding an empty entry to the map.
    return state->pools.count(reference.assetGUID) != 0;
}

// Null gives null, and so does a view that no pool knows. Any other pointer must refer to an
// existing object, because its instance id is read from it.
std::shared_ptr<ZEMTPool> PoolingSystem::PoolOf(const engine::GameObject* view) const {
    if (!view) return nullptr;
    auto it = state->objectIDToPool->find(view->GetInstanceID());
    return it == state->objectIDToPool->end() ? nullptr : it->second;
}

int PoolingSystem::IdleCount(const engine::AssetReference& reference) const {
    auto it = state->pools.find(reference.assetGUID);
    // A missing pool and a pool with no idle views both give 0; HasPool tells them apart.
    return it == state->pools.end() ? 0 : it->second->IdleCount();
}

}  // namespace ZEMTFramework::Engine
