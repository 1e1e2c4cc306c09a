#pragma once
// A pair of a UI access identifier and the engine part it names; the UI
// access behaviour keeps arrays of them, one per kind of part. Two pairs are
// the same pair when they hold the same engine instance, whatever their
// identifiers; a pair without a part equals none.
#include <cstddef>
#include <functional>
#include <memory>

#include "components/presentation/UIAccessTags.h"
#include "engine/base/Object.h"

namespace Components {

template <class T>
struct AccessToIdentifier {
    std::shared_ptr<Components::UIAccessIdentifier> UIAccessIdentifier;
    engine::Handle<T> Value;

    friend bool operator==(const AccessToIdentifier& a, const AccessToIdentifier& b) {
        const T* x = a.Value.Get();
        const T* y = b.Value.Get();
        return x && y && x->GetInstanceID() == y->GetInstanceID();
    }
    std::size_t GetHashCode() const {
        const T* v = Value.Get();
        return std::hash<int>{}(v ? v->GetInstanceID() : 0);
    }
};

}  // namespace Components

template <class T>
struct std::hash<Components::AccessToIdentifier<T>> {
    std::size_t operator()(const Components::AccessToIdentifier<T>& pair) const { return pair.GetHashCode(); }
};
