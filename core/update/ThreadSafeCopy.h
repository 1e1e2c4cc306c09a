#pragma once
// A copy of one component's data, as its resolver record, for code off the
// main thread. The component itself is only read on the main thread: the
// request is handed to the world's ThreadSafeCopyService, which packs the
// component during its main-thread Update; the caller waits on the request
// (Wait on a worker, co_await in a Task) without polling.
//
// Processors are pooled under one key, the component's type hash, and a
// finished one goes back to its pool only after its waiter has read the
// result, so no waiter can read another request's record.
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/Entity.h"

namespace ZEMTFramework::Serialize {

class IThreadSafeComponentCopyProcessor {
public:
    virtual ~IThreadSafeComponentCopyProcessor() = default;
    virtual void Update() = 0;
    virtual int TypeCode() const = 0;
    virtual bool IsComplete() const = 0;
    virtual Core::Guid InstanceGuid() const = 0;
    // The waiter has read the result: the processor may be reused.
    virtual bool IsTaken() const = 0;
};

template <typename TResolver, typename UComponent>
class ProcessCopy final : public IThreadSafeComponentCopyProcessor {
public:
    ProcessCopy() : instanceGuid(Core::Guid::NewGuid()) {}

    void Init(UComponent* uComponent) {
        component = uComponent;
        typeCode = Core::IndexGenerator::GetIndexForType<UComponent>();
        taken = false;
        isComplete = false;
    }
    // Main thread: packs the component.
    void Update() override {
        result = result.In(*component);
        isComplete = true;
    }
    // Throws until Update has run.
    TResolver Result() const {
        if (!isComplete)
            throw Core::InvalidOperationException("You should await until is complete before taking result");
        return result;
    }
    TResolver Take() {
        TResolver r = Result();
        taken = true;
        return r;
    }
    void MarkTaken() { taken = true; }
    int TypeCode() const override { return typeCode; }
    bool IsComplete() const override { return isComplete; }
    Core::Guid InstanceGuid() const override { return instanceGuid; }
    bool IsTaken() const override { return taken; }

private:
    UComponent* component = nullptr;
    TResolver result{};
    bool isComplete = false;
    bool taken = false;
    int typeCode = 0;
    Core::Guid instanceGuid;
};

// The main-thread side: hands out pooled processors to any thread and packs
// them once per frame (Update, on the main thread). Each world's
// PoolingSystem hosts one and updates it every frame.
class ThreadSafeCopyService : public std::enable_shared_from_this<ThreadSafeCopyService> {
public:
    struct Request;

    // Fails every request not packed yet and every later one, waking their
    // waiters: nothing will pack them once the owner is gone.
    void Cancel() {
        std::vector<std::coroutine_handle<>> resume;
        {
            std::lock_guard guard(lock);
            cancelled = true;
            for (Entry& e : active) {
                if (e.request->done) continue;
                e.request->error = Abandoned();
                e.request->done = true;
                if (e.request->continuation) resume.push_back(std::exchange(e.request->continuation, {}));
            }
        }
        changed.notify_all();
        for (auto handle : resume) handle.resume();
    }

    // Every processor's record is packed and its waiter woken; processors
    // whose waiter has read the result go back to the pool.
    void Update() {
        std::vector<std::coroutine_handle<>> resume;
        {
            std::lock_guard guard(lock);
            for (std::size_t i = 0; i < active.size();) {
                Entry& e = active[i];
                if (!e.processor->IsComplete() && !e.request->done) {
                    try {
                        e.processor->Update();
                    } catch (...) {
                        e.request->error = std::current_exception();
                    }
                    e.request->done = true;
                    if (e.request->continuation) resume.push_back(std::exchange(e.request->continuation, {}));
                }
                if (!e.processor->IsTaken()) {
                    ++i;
                    continue;
                }
                returnToPool.push_back({ticksToPass, e.processor});
                active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
            }
            // A read processor waits ticksToPass further updates before reuse.
            for (std::size_t i = 0; i < returnToPool.size();) {
                Waiting& w = returnToPool[i];
                if (w.ticks < 1) {
                    pool[w.processor->TypeCode()].push_back(w.processor);
                    returnToPool.erase(returnToPool.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                --w.ticks;
                ++i;
            }
        }
        changed.notify_all();
        for (auto handle : resume) handle.resume();
    }

    // Updates a read processor waits before it is reused (0: the update
    // that sees it read).
    void SetTicksToPass(int ticks) {
        std::lock_guard guard(lock);
        ticksToPass = ticks;
    }
    int WaitingCount() const {
        std::lock_guard guard(lock);
        return static_cast<int>(returnToPool.size());
    }

    int PooledCount() const {
        std::lock_guard guard(lock);
        std::size_t n = 0;
        for (const auto& [key, list] : pool) n += list.size();
        return static_cast<int>(n);
    }

    template <typename TResolver, typename UComponent>
    std::shared_ptr<ProcessCopy<TResolver, UComponent>> GetProcessor(UComponent* component,
                                                                     std::shared_ptr<Request> request) {
        std::lock_guard guard(lock);
        std::shared_ptr<ProcessCopy<TResolver, UComponent>> processor;
        auto& list = pool[Core::IndexGenerator::GetIndexForType<UComponent>()];
        if (!list.empty()) {
            processor = std::static_pointer_cast<ProcessCopy<TResolver, UComponent>>(list.back());
            list.pop_back();
        } else {
            processor = std::make_shared<ProcessCopy<TResolver, UComponent>>();
        }
        processor->Init(component);
        if (cancelled) {
            request->error = Abandoned();
            request->done = true;
        }
        active.push_back({processor, std::move(request)});
        return processor;
    }

    // Shared by the service and the waiting side.
    struct Request {
        bool done = false;
        std::exception_ptr error;
        std::coroutine_handle<> continuation;
    };

    std::mutex& Lock() const { return lock; }
    std::condition_variable& Changed() { return changed; }

private:
    struct Entry {
        std::shared_ptr<IThreadSafeComponentCopyProcessor> processor;
        std::shared_ptr<Request> request;
    };

    struct Waiting {
        int ticks = 0;
        std::shared_ptr<IThreadSafeComponentCopyProcessor> processor;
    };

    static std::exception_ptr Abandoned() {
        return std::make_exception_ptr(
            Core::InvalidOperationException("the thread-safe copy was abandoned: its world is gone"));
    }

    mutable std::mutex lock;
    std::condition_variable changed;
    bool cancelled = false;
    std::vector<Waiting> returnToPool;
    int ticksToPass = 0;
    std::unordered_map<int, std::vector<std::shared_ptr<IThreadSafeComponentCopyProcessor>>> pool;
    std::vector<Entry> active;
};

// One copy request: Wait() from a worker, or co_await from a main-thread
// Task; Get() then returns the record (and frees the processor for reuse).
template <typename TResolver, typename UComponent>
class ThreadSafeCopy {
public:
    ThreadSafeCopy() = default;
    // A service owned by a shared_ptr is kept alive while the request is.
    ThreadSafeCopy(ThreadSafeCopyService* owner, UComponent* component)
        : service(owner), keepAlive(owner->weak_from_this().lock()) {
        request = std::make_shared<ThreadSafeCopyService::Request>();
        processor = service->GetProcessor<TResolver>(component, request);
    }
    ThreadSafeCopy(ThreadSafeCopy&& other) noexcept
        : service(other.service),
          keepAlive(std::move(other.keepAlive)),
          request(std::move(other.request)),
          processor(std::move(other.processor)) {}
    ThreadSafeCopy(const ThreadSafeCopy&) = delete;
    // Unread: the service takes the processor back once it is packed.
    ~ThreadSafeCopy() {
        if (processor) Release();
    }

    bool IsCompleted() const {
        if (!service) return true;
        std::lock_guard guard(service->Lock());
        return request->done;
    }
    void Wait() const {
        if (!service) return;
        std::unique_lock guard(service->Lock());
        service->Changed().wait(guard, [this] { return request->done; });
    }
    // The record (the default one for a component that could not be copied).
    TResolver Get() {
        if (!service) return TResolver{};
        Wait();
        std::lock_guard guard(service->Lock());
        if (request->error) {
            processor->MarkTaken();
            std::rethrow_exception(request->error);
        }
        return processor->Take();
    }

    bool await_ready() const { return IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        std::lock_guard guard(service->Lock());
        if (request->done) return false;
        request->continuation = handle;
        return true;
    }
    TResolver await_resume() { return Get(); }

private:
    void Release() {
        std::lock_guard guard(service->Lock());
        processor->MarkTaken();
    }

    ThreadSafeCopyService* service = nullptr;
    std::shared_ptr<ThreadSafeCopyService> keepAlive;
    std::shared_ptr<ThreadSafeCopyService::Request> request;
    std::shared_ptr<ProcessCopy<TResolver, UComponent>> processor;
};

class CopyExtention {
public:
    // Any thread. A missing or dead component, or one whose owner is gone,
    // copies as the default record at once; a missing service is an error.
    template <typename TResolver, typename UComponent>
    static ThreadSafeCopy<TResolver, UComponent> GetThreadSafeCopy(UComponent* component,
                                                                   ThreadSafeCopyService* service) {
        if (component == nullptr || !component->IsAlive()) return {};
        Core::Entity* owner = component->GetOwner();
        if (owner == nullptr || !owner->IsAlive() || owner->IsDisposed()) return {};
        if (service == nullptr)
            throw Core::InvalidOperationException("a thread-safe copy needs the world's copy service");
        return ThreadSafeCopy<TResolver, UComponent>(service, component);
    }
};

}  // namespace ZEMTFramework::Serialize
