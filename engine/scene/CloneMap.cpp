/*
 * Looks up an object's copy by a linear search of the recorded pairs, and a component's copy
 * through its owner's copy, which must already hold its components in the original order.
 */
#include "engine/scene/CloneMap.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace engine {

GameObject* CloneMap::Map(GameObject* original) const {
    for (auto& [from, to] : pairs_)
        if (from == original) return to;
    return original;
}

Component* CloneMap::MapComponent(Component* original) const {
    const GameObject* owner = original->gameObject();
    GameObject* copy = Map(const_cast<GameObject*>(owner));
    if (!owner || copy == owner) return original;
    if (dynamic_cast<Transform*>(original)) return copy->transform();
    // The same type at the same place among that type's components.
    std::size_t sameType = 0;
    for (auto& c : owner->components()) {
        const Component* item = c.get();
        if (item == original) break;
        if (typeid(*item) == typeid(*original)) ++sameType;
    }
    for (auto& c : copy->components()) {
        Component* item = c.get();
        // The count drops on exact type matches alone: for the third component of a type it starts
        // at 2, passes two and returns the next.
        if (typeid(*item) == typeid(*original) && sameType-- == 0) return item;
    }
    return nullptr;
}

}  // namespace engine
