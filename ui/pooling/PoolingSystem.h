#pragma once
// Keeps scene objects made from addressable templates for reuse: one pool
// per template, keyed by the GUID of its asset reference. Hands out views
// (also as actors bound to a world), takes them back, pre-fills pools; keeps
// stacks of rendered views that stay active while pooled, byte buffers for
// serialization, and the component copy processors of other threads.
//
// One per world, on "WorldService", reached as the world's single system.
// Everything but the byte buffers and the copy requests runs on the main
// thread. Asynchronous operations hold the system's state, not the system,
// so a request still in flight when the world goes unwinds cleanly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "components/pooling/PoolViewWithRender.h"
#include "components/pooling/PoolingInterfaces.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/base/Markers.h"
#include "core/bridge/Actor.h"
#include "core/bridge/IViewPool.h"
#include "core/collections/ObjectPool.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/EntityInterfaces.h"
#include "core/update/IUpdatable.h"
#include "core/update/ThreadSafeCopy.h"
#include "engine/app/Addressables.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "ui/pooling/ZEMTPool.h"

namespace ZEMTFramework::Engine {

using ViewWithRendererCallBack = std::function<void(Components::PoolViewWithRender*)>;
using ArrayBufferWriter = std::vector<std::uint8_t>;

// A completed copy processor waiting `CurrentTick` more updates before it
// is reused. Entries are the same when their processors are.
struct ReturnToPoolContainer {
    int CurrentTick = 0;
    std::shared_ptr<Serialize::IThreadSafeComponentCopyProcessor> threadSafeComponentCopy;
    friend bool operator==(const ReturnToPoolContainer& a, const ReturnToPoolContainer& b) {
        return a.threadSafeComponentCopy->InstanceGuid() == b.threadSafeComponentCopy->InstanceGuid();
    }
};

ZEMT_DOC(Doc::Serialization,
         "this part of pooling system have responsibility for pooling of thread safe  component copy processor")
ZEMT_DOC(Doc::GameLogic, Doc::ZEMT, "Global pooling system, contains pooling views, containers, actors")
ZEMT_SYSTEM
class PoolingSystem : public Core::BaseSystem,
                      public Core::IUpdatable,
                      public Core::IAfterEntityInit,
                      public Core::IViewPool {
public:
    // A pool keeps up to this many idle objects, plus one.
    static constexpr int PoolLimit = 512;
    static constexpr int ticksToPass = 10;

    PoolingSystem();
    ~PoolingSystem() override;

    void Dispose() override;
    void InitSystem() override;
    // Packs the copy requests and returns finished processors to their
    // stacks after ticksToPass updates.
    void UpdateLocal() override;
    void AfterEntityInit() override {}

    const Core::Guid& ListenerGuid() const { return listenerGuid; }

    // --- Views ---

    // From the template's pool (loaded and made on first use): an idle view
    // moved to the pose (not re-parented), or a new one under `parent`;
    // activated, and started when it is an IPoolableView.
    engine::Task<engine::GameObject*> GetViewFromPool(engine::AssetReference reference, glm::vec3 position,
                                                      glm::quat rotation, engine::Transform* parent,
                                                      engine::CancellationToken cancellationToken = {}) override;
    // Back to the pool that made it (detached, deactivated; not stopped);
    // an object no pool knows is destroyed, a missing one ignored.
    void ReleaseView(engine::GameObject* view) override;
    void ReleaseView(Components::IPoolableView* view) override;
    void Release(Core::Actor* actor) override;
    bool IsPoolOpen() const override { return !IsDisposed(); }
    // Stops the view's IPoolableView first, then back to the pool of the
    // reference (made when missing).
    engine::Task<> ReleaseView(engine::AssetReference reference, engine::GameObject* view);
    // The same without the stop.
    engine::Task<> ReleaseViewFast(engine::AssetReference reference, engine::GameObject* view);

    // Makes `count` instances and gives them to the pool (each stopped).
    engine::Task<> Warmup(engine::AssetReference reference, int count,
                          engine::CancellationToken cancellationToken = {});
    // The same for the actor template of a container's ViewReferenceComponent.
    engine::Task<> Warmup(Engine::EntityContainer* container, int count,
                          engine::CancellationToken cancellationToken = {});

    // A pooled view as actor T: an entity it still held is disposed, its
    // IHaveActor engine components get the actor, and with `init` it is
    // initialised in `world` (entity initialised, no container). The view
    // comes at the origin without a parent: callers place it.
    template <class T>
    engine::Task<T*> GetActorFromPool(engine::AssetReference reference, Core::World* world, bool init,
                                      glm::vec3 position = glm::vec3(0.f),
                                      glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                      engine::Transform* parent = nullptr,
                                      engine::CancellationToken cancellationToken = {}) {
        (void)position;
        (void)rotation;
        (void)parent;
        return GetActorFromPoolImpl<T>(state, std::move(reference), world, init, Cancel{std::move(cancellationToken)});
    }
    // The same by the container's ViewReferenceComponent; with `init` the
    // actor is bound in `world` and filled from the container.
    template <class T>
    engine::Task<T*> GetActorFromPool(Engine::EntityContainer* container, Core::World* world, bool init,
                                      glm::vec3 position = glm::vec3(0.f),
                                      glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                      engine::Transform* parent = nullptr,
                                      engine::CancellationToken cancellationToken = {}) {
        return GetActorFromContainerImpl<T>(state, container, world, init, position, rotation, parent,
                                            Cancel{std::move(cancellationToken)});
    }

    // Disposes the template's pool (its idle views are destroyed).
    void ReleasePool(const engine::AssetReference& reference);

    // --- Views that stay active while pooled ---

    // A view of the reference's stack at once, unchanged; else, on a later
    // frame, the PoolViewWithRender of a view taken through the pool.
    void GetViewWithRenderer(engine::AssetReference reference, ViewWithRendererCallBack callBack);
    // Onto the stack of its asset reference; its state is left as it is.
    void Release(Components::PoolViewWithRender* view);

    // --- Byte buffers (any thread) ---

    ArrayBufferWriter GetArrayBuffer();
    void ReleaseArrayBuffer(ArrayBufferWriter buffer);

    // --- Component copies (any thread) ---

    // A copy request of the component, packed by this system on the main
    // thread; its processor is pooled under the component's type code.
    template <typename TResolver, typename UComponent>
    Serialize::ThreadSafeCopy<TResolver, UComponent> GetPoolThreadSafeCopyProcessor(UComponent* component) {
        return Serialize::CopyExtention::GetThreadSafeCopy<TResolver>(component, copyService.get());
    }
    Serialize::ThreadSafeCopyService* CopyService() const { return copyService.get(); }

    // Disposes every pool and lets the asset service unload what nothing
    // uses any more.
    void Clear();

    // --- Inspection ---
    bool HasPool(const engine::AssetReference& reference) const;
    std::shared_ptr<ZEMTPool> PoolOf(const engine::GameObject* view) const;
    int IdleCount(const engine::AssetReference& reference) const;

private:
    // A token carried without binding the coroutine to it: only the steps
    // that look at it are cancelled, never a load other requests share.
    struct Cancel {
        engine::CancellationToken token;
    };

    struct State {
        std::unordered_map<std::string, std::shared_ptr<ZEMTPool>> pools;
        std::shared_ptr<ObjectIDToPool> objectIDToPool;
        std::unordered_map<std::string, std::vector<engine::Handle<Components::PoolViewWithRender>>> poolViews;
        Core::World* world = nullptr;
        bool disposed = false;

        void ReleaseView(engine::GameObject* view);
        void DisposePools();
    };

    static engine::Task<std::shared_ptr<ZEMTPool>> GetPool(std::shared_ptr<State> state,
                                                           engine::AssetReference reference);
    static engine::Task<engine::GameObject*> GetViewImpl(std::shared_ptr<State> state, engine::AssetReference reference,
                                                         glm::vec3 position, glm::quat rotation,
                                                         engine::Handle<engine::Transform> parent, Cancel cancel);
    static engine::Task<> ReleaseViewImpl(std::shared_ptr<State> state, engine::AssetReference reference,
                                          engine::Handle<engine::GameObject> view, bool stop);
    static engine::Task<> WarmupImpl(std::shared_ptr<State> state, engine::AssetReference reference, int count);
    static engine::Task<> RendererViewImpl(std::shared_ptr<State> state, engine::AssetReference reference,
                                           ViewWithRendererCallBack callBack);
    // The actor on a fresh or reused view, its old entity dropped and its
    // engine components told of it.
    static Core::Actor* PrepareActor(engine::GameObject* view, Core::Actor* actor);
    static engine::AssetReference ViewReferenceOf(Engine::EntityContainer* container);

    template <class T>
    static engine::Task<T*> GetActorFromPoolImpl(std::shared_ptr<State> state, engine::AssetReference reference,
                                                 Core::World* world, bool init, Cancel cancel) {
        engine::GameObject* view = co_await GetViewImpl(state, std::move(reference), glm::vec3(0.f),
                                                        glm::quat(1.f, 0.f, 0.f, 0.f), nullptr, {});
        if (cancel.token.IsCancellationRequested()) {
            state->ReleaseView(view);
            throw engine::OperationCanceledException("[Pooling] GetActor canceled");
        }
        T* actor = view->GetComponent<T>();
        if (!actor) actor = view->AddComponent<T>();
        PrepareActor(view, actor);
        if (init) actor->Init(world, true, false);
        co_return actor;
    }

    template <class T>
    static engine::Task<T*> GetActorFromContainerImpl(std::shared_ptr<State> state, Engine::EntityContainer* container,
                                                      Core::World* world, bool init, glm::vec3 position,
                                                      glm::quat rotation, engine::Transform* parent, Cancel cancel) {
        (void)position;
        (void)rotation;
        (void)parent;
        engine::AssetReference reference = ViewReferenceOf(container);
        T* actor = co_await GetActorFromPoolImpl<T>(state, std::move(reference), world, false, std::move(cancel));
        if (init) {
            actor->InitActorWithoutEntity(world);
            container->Init(actor->Entity, false);
        }
        co_return actor;
    }

    std::shared_ptr<State> state;
    std::unique_ptr<Core::ObjectPool<ArrayBufferWriter>> arrayBufferWriters;
    std::shared_ptr<Serialize::ThreadSafeCopyService> copyService;
    Core::Guid listenerGuid;
};

}  // namespace ZEMTFramework::Engine
