#pragma once
// What Instantiate tells the copies of a hierarchy while it clones it
// (GameObject.h): which object of the original became which copy.
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Object.h"

namespace engine {

// Maps the objects of an original hierarchy to their copies while
// Instantiate clones it, so components can point their references to
// objects inside the clone instead of the original.
class CloneMap {
public:
    // The copy of `original` when it lies in the cloned hierarchy, else
    // `original` itself (a reference to something outside stays).
    GameObject* Map(GameObject* original) const;
    template <class T>
    T* Map(T* original) const;
    // Points each reference (a pointer or a handle) at its copy, in place.
    template <class... Refs>
    void Remap(Refs&... references) const {
        (RemapOne(references), ...);
    }
    void Add(const GameObject* original, GameObject* copy) { pairs_.emplace_back(original, copy); }

private:
    Component* MapComponent(Component* original) const;
    template <class T>
    void RemapOne(T*& reference) const {
        reference = Map(reference);
    }
    template <class T>
    void RemapOne(Handle<T>& reference) const {
        reference = Map(reference.Get());
    }
    std::vector<std::pair<const GameObject*, GameObject*>> pairs_;
};

template <class T>
T* CloneMap::Map(T* original) const {
    if constexpr (std::is_base_of_v<GameObject, T>) return Map(static_cast<GameObject*>(original));
    else return original ? static_cast<T*>(MapComponent(original)) : nullptr;
}

}  // namespace engine
