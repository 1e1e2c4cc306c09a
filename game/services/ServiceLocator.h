#pragma once
// The static registry of the game's plain services, by the type named at
// registration. The first registration of a type stays; a later one is
// ignored. Services live until the process ends (tests call Reset).
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/base/TypeName.h"

namespace Game {

class ServiceLocator {
public:
    template <typename T>
    static void SetService(std::shared_ptr<T> service) {
        Container().try_emplace(std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(service)));
    }

    // Throws std::out_of_range naming the type when nothing is registered.
    template <typename T>
    static T& Get() {
        T* service = TryGet<T>();
        if (!service)
            throw std::out_of_range("ServiceLocator: no service " +
                                    std::string(ZEMTFramework::Core::ShortTypeName<T>()));
        return *service;
    }

    template <typename T>
    static T* TryGet() {
        auto it = Container().find(std::type_index(typeid(T)));
        return it == Container().end() ? nullptr : static_cast<T*>(it->second.get());
    }

    template <typename T>
    static std::shared_ptr<T> GetShared() {
        auto it = Container().find(std::type_index(typeid(T)));
        return it == Container().end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Drops every service: for tests and the end of a headless run.
    static void Reset() { Container().clear(); }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Container() {
        static std::unordered_map<std::type_index, std::shared_ptr<void>> services;
        return services;
    }
};

}  // namespace Game
