#pragma once
// Turns full components into fast components of a fast entity. Each
// component type that has a fast form registers one adapter, keyed by the
// component's exact run-time type; a component of a type without an adapter
// is passed over.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/fast/FastEntities.h"
#include "core/types/IComponent.h"

namespace ZEMTFramework::Serialize {

class IAddComponentToFastEntity {
public:
    virtual ~IAddComponentToFastEntity() = default;
    virtual void AddComponentToFastEntity(Core::IComponent* component, const Core::FastEntity& fastEntity) = 0;
};

// The adapter of one component type: fills its resolver record from the
// component and adds the record to the fast entity as a fast component
// (replacing one of that type the entity holds).
template <class Component, class Resolver>
class ComponentToResolver final : public IAddComponentToFastEntity {
    static_assert(std::is_base_of_v<Core::IFastComponent, Resolver>, "the record must be a fast component");

public:
    Resolver resolver{};

    void AddComponentToFastEntity(Core::IComponent* component, const Core::FastEntity& fastEntity) override {
        auto* typed = dynamic_cast<Component*>(component);
        if (!typed) return;
        resolver = resolver.In(*typed);
        Core::FastEntityExtentions::AddComponent<Resolver>(fastEntity, resolver);
    }
};

struct ZEMTComponentToFastComponent {
    // Adds the component's fast form to the entity when its type has an
    // adapter; nothing for a missing component or a type without one.
    static void AddComponentToFastEntity(Core::IComponent* component, const Core::FastEntity& fastEntity);

    // Gives `Component` its fast form `Resolver` (replacing an earlier one).
    template <class Component, class Resolver>
    static void Register() {
        Map()[std::type_index(typeid(Component))] = std::make_unique<ComponentToResolver<Component, Resolver>>();
    }
    static void Unregister(const std::type_info& componentType);
    static void Clear();
    static bool Contains(const std::type_info& componentType);

private:
    using AdapterMap = std::unordered_map<std::type_index, std::unique_ptr<IAddComponentToFastEntity>>;
    static AdapterMap& Map();
};

}  // namespace ZEMTFramework::Serialize
