/*
 * Forwards each operation to the service of its request kind at this world's index, which holds
 * the one answering provider; adding and removing also update the world's own provider set, which
 * asking never reads.
 */
#pragma once
// The world's request operations (declared in core/ecs/World.h).
#include <vector>

#include "commands/bus/RequestProvider.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

template <typename T, typename U>
void World::AddRequestProvider(IRequestProvider<T, U>* requestProcessor) {
    RequestProviderService<T, U>::AddRequestProcessor(GetIndex(), requestProcessor);
    // Reached only once the service has accepted the provider: a second one for the same kind
    // throws above, leaving the set unchanged.
    requestProcessors.insert(requestProcessor);
}

template <typename T, typename U>
bool World::RemoveRequestProvider(IRequestProvider<T, U>* requestProcessor) {
    // The slot is emptied without comparing: the provider is only looked
    // for in the world's set.
    RequestProviderService<T, U>::RemoveRequestProcessor(GetIndex());
    return requestProcessors.erase(requestProcessor) > 0;
}

template <typename T, typename U>
void World::RemoveRequestProvider() {
    RequestProviderService<T, U>::RemoveRequestProcessor(GetIndex());
    // Matches are gathered first, since erasing inside the range-for would invalidate its
    // iterator.
    std::vector<IRequestProvider<>*> matching;
    for (IRequestProvider<>* p : requestProcessors)
        if (dynamic_cast<IRequestProvider<T, U>*>(p)) matching.push_back(p);
    for (IRequestProvider<>* p : matching) requestProcessors.erase(p);
}

template <typename T>
void World::RemoveRequestProcessor() {
    RemoveRequestProvider<T, void>();
}

template <typename T, typename U>
T World::Request(const U& data) {
    return RequestProviderService<T, U>::Request(GetIndex(), data);
}

template <typename T>
T World::Request() {
    // U defaults to void, the single form's kind; throws when no provider is registered.
    return RequestProviderService<T>::Request(GetIndex());
}

}  // namespace ZEMTFramework::Core
