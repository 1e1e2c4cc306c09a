/*
 * Looks parts up by a linear scan over the entry lists, comparing ids. The single lookups stop at
 * the first matching entry; the array ones scan the whole list into a pooled array sized for the
 * case that every entry matches.
 */
#pragma once
#include "ui/system/UIAccess.h"

namespace Components {

template <class T>
T* UIAccessMonoComponent::Get(int id, const std::vector<AccessToIdentifier<T>>& array) {
    // With entries (5, null) and (5, x), asking for 5 gives null: the first match ends the scan
    // even when its value is empty.
    for (const auto& entry : array)
        if (entry.Id() == id) return entry.Value.Get();
    return nullptr;
}

template <class T>
::Helpers::ZEMTPooledArray<T*> UIAccessMonoComponent::GetArray(int id,
                                                               const std::vector<AccessToIdentifier<T>>& array) {
    auto result = ::Helpers::ZEMTPooledArray<T*>::GetArray(static_cast<int>(array.size()));
    for (const auto& entry : array)
        if (entry.Id() == id) result.Add(entry.Value.Get());
    return result;
}

template <class T>
T* UIAccessMonoComponent::GetGenericComponent(int id) const {
    for (const auto& entry : GenericAccess) {
        if (entry.Id() != id) continue;
        engine::Transform* t = entry.Value.Get();
        return t && t->gameObject() ? t->gameObject()->template GetComponent<T>() : nullptr;
    }
    return nullptr;
}

template <class T>
::Helpers::ZEMTPooledArray<T*> UIAccessMonoComponent::GetGenericComponents(int id) const {
    auto result = ::Helpers::ZEMTPooledArray<T*>::GetArray(static_cast<int>(GenericAccess.size()));
    for (const auto& entry : GenericAccess) {
        if (entry.Id() != id) continue;
        engine::Transform* t = entry.Value.Get();
        // Null results are left out here, whereas GetArray adds whatever a matching entry holds.
        if (T* c = t && t->gameObject() ? t->gameObject()->template GetComponent<T>() : nullptr) result.Add(c);
    }
    return result;
}

}  // namespace Components
