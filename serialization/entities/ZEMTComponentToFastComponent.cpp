/*
 * Keeps one process-wide map from component type to adapter and forwards each component to the
 * adapter found for it. Registration must come before the first component that needs it, since a
 * failed lookup is silent.
 */
#include "serialization/entities/ZEMTComponentToFastComponent.h"

namespace ZEMTFramework::Serialize {

ZEMTComponentToFastComponent::AdapterMap& ZEMTComponentToFastComponent::Map() {
    static AdapterMap componentToResolvers;
    return componentToResolvers;
}

void ZEMTComponentToFastComponent::AddComponentToFastEntity(Core::IComponent* component,
                                                            const Core::FastEntity& fastEntity) {
    if (!component) return;
    auto& map = Map();
    // Dereferencing gives the dynamic type, so a class derived from a registered one needs its own
    // entry.
    auto it = map.find(std::type_index(typeid(*component)));
    if (it == map.end()) return;
    it->second->AddComponentToFastEntity(component, fastEntity);
}

void ZEMTComponentToFastComponent::Unregister(const std::type_info& componentType) {
    Map().erase(std::type_index(componentType));
}

void ZEMTComponentToFastComponent::Clear() { Map().clear(); }

bool ZEMTComponentToFastComponent::Contains(const std::type_info& componentType) {
    return Map().count(std::type_index(componentType)) != 0;
}

}  // namespace ZEMTFramework::Serialize
