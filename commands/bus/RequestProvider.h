#pragma once
// Requests: a synchronous, typed question to one world that exactly one
// system of that world answers, on the caller's stack. A request kind is the
// pair of the answer type T and the request command U, or T alone (the
// single form). The answering system implements IRequestProvider<T, U> (or
// IRequestProvider<T>); its generated binder registers it in its owner's
// world when it is bound and removes it when unbound. Anyone asks with
// World::Request<T, U>(command) or World::Request<T>().
//
// IRequestProvider<> is the untyped base that a world keeps in its set of
// providers. Main thread only.
#include <memory>
#include <string>
#include <type_traits>

#include "core/base/Exceptions.h"
#include "core/base/TypeName.h"
#include "core/collections/ZEMTList.h"
#include "core/types/CommandMarkers.h"
#include "core/types/IHaveOwner.h"
#include "core/types/StaticRegistries.h"

namespace ZEMTFramework::Core {

// The pair form: answers a request command U with a T.
template <typename T, typename U>
class IRequestProvider : public virtual IRequestProvider<>, public virtual IHaveOwner {
public:
    virtual T Request(const U& command) = 0;
};

// The single form: answers with a T, no command.
template <typename T>
class IRequestProvider<T, void> : public virtual IRequestProvider<>, public virtual IHaveOwner {
public:
    virtual T Request() = 0;
};

class RequestProvider {
public:
    virtual ~RequestProvider() = default;
    virtual void Dispose() = 0;

protected:
    RequestProvider() = default;
};

// One registry per request kind: position i holds the service of the world
// with index i, and each service holds that world's single processor. A
// service, once made, stays at its position; removal only empties it.
template <typename T, typename U = void>
class RequestProviderService final : public RequestProvider {
public:
    using Provider = IRequestProvider<T, U>;

    static ZEMTList<std::shared_ptr<RequestProviderService>>& ProcessorsToWorld() {
        static ZEMTList<std::shared_ptr<RequestProviderService>> list = [] {
            StaticRegistries::RegisterResetHook([](int world) { Reset(world); });
            return ZEMTList<std::shared_ptr<RequestProviderService>>(4);
        }();
        return list;
    }

    // Throws "processor alrdy setted <T> <U>" when the world has one; the
    // first stays registered.
    static void AddRequestProcessor(int index, Provider* react) {
        auto& list = ProcessorsToWorld();
        if (index >= list.Count()) list.AddToIndex(std::make_shared<RequestProviderService>(), index);
        else if (!list[index]) list[index] = std::make_shared<RequestProviderService>();
        list[index]->AddRequestProcessor(react);
    }

    // Empties the world's slot whatever it holds.
    static void RemoveRequestProcessor(int index) {
        if (RequestProviderService* service = At(index)) service->requestProcessor = nullptr;
    }

    static bool HasProcessor(int index) {
        RequestProviderService* service = At(index);
        return service && service->requestProcessor;
    }

    template <typename... A>
    static T Request(int worldIndex, const A&... data) {
        RequestProviderService* service = At(worldIndex);
        if (!service || !service->requestProcessor) ThrowNoProcessor(worldIndex);
        return service->requestProcessor->Request(data...);
    }

    void AddRequestProcessor(Provider* react) {
        if (requestProcessor) throw InvalidOperationException("processor alrdy setted " + KindName());
        requestProcessor = react;
    }

    // Drops the services of every world, then this one's processor.
    void Dispose() override {
        ProcessorsToWorld().Clear();
        requestProcessor = nullptr;
    }

    static std::string KindName() {
        std::string name(ShortTypeName<T>());
        if constexpr (!std::is_void_v<U>) {
            name += ' ';
            name += ShortTypeName<U>();
        }
        return name;
    }

private:
    static RequestProviderService* At(int index) {
        auto& list = ProcessorsToWorld();
        if (index < 0 || index >= list.Count()) return nullptr;
        return list[index].get();
    }

    [[noreturn]] static void ThrowNoProcessor(int worldIndex) {
        throw InvalidOperationException("no request processor for " + KindName() + " in world " +
                                        std::to_string(worldIndex));
    }

    // A disposed world's processor is forgotten with it; tests start clean.
    static void Reset(int world) {
        auto& list = ProcessorsToWorld();
        if (world == StaticRegistries::AllWorlds) list.Clear();
        else if (world >= 0 && world < list.Count() && list[world]) list[world]->requestProcessor = nullptr;
    }

    Provider* requestProcessor = nullptr;
};

}  // namespace ZEMTFramework::Core
