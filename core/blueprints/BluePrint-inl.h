#pragma once
// The stored-field members of component blueprints: JSON in and out through
// the field tables. Included where blueprint classes are made (the
// catalogue's makers, and tests with blueprints of their own).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/blueprints/BluePrint.h"
#include "core/blueprints/BluePrintFields.h"

namespace ZEMTFramework::Engine {

template <class T>
std::shared_ptr<Core::IComponent> ComponentBluePrintContainer<T>::GetComponentInstance() const {
    auto copy = std::make_shared<T>();
    ReadStoredFields(*copy, WriteStoredFields(*component), false);
    return copy;
}

template <class T>
nlohmann::json ComponentBluePrintContainer<T>::StoredData() const {
    return WriteStoredFields(*component);
}

template <class T>
void ComponentBluePrintContainer<T>::ConfigureFromContent(const nlohmann::json& fields) {
    ReadStoredFields(*component, fields, true);
}

template <class T>
std::string ComponentBluePrintContainer<T>::WriteData() const {
    return WriteStoredFields(*component).dump();
}

template <class T>
void ComponentBluePrintContainer<T>::ReadData(Core::IComponent* target, const std::string& text) const {
    T* typed = dynamic_cast<T*>(target);
    if (!typed) return;
    ReadStoredFields(*typed, nlohmann::json::parse(text), false);
}

}  // namespace ZEMTFramework::Engine
