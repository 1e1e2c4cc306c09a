#pragma once
// Template bodies of ExecuteEvents.
#include "engine/ui/EventSystem.h"

namespace engine::ExecuteEvents {

namespace detail {
template <class H>
bool HasHandler(const GameObject* go) {
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && dynamic_cast<H*>(b))
            return true;
    return false;
}
}  // namespace detail

template <class H, class F>
bool Execute(GameObject* target, F&& call) {
    if (!Object::IsAlive(target)) return false;
    std::vector<Handle<Behaviour>> snapshot;
    for (auto& c : target->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && dynamic_cast<H*>(b))
            snapshot.emplace_back(b);
    for (auto& h : snapshot) {
        Behaviour* b = h.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(b));
        } catch (...) {
            ReportHandlerException(target);
        }
    }
    return !snapshot.empty();
}

template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = Object::IsAlive(object) ? object->transform() : nullptr; t; t = t->parent())
        if (detail::HasHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, call);
    return handler;
}

}  // namespace engine::ExecuteEvents
