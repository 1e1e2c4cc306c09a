#pragma once
// Markers and hooks of the parts that need an entity's engine side.
namespace ZEMTFramework::Core {
class Entity;
}

namespace Components {

// Components and systems that need the engine side (an actor, a view).
class INotCore {
public:
    virtual ~INotCore() = default;
};

// Engine components on an actor that push data into its entity.
class IComponentsProvider {
public:
    virtual ~IComponentsProvider() = default;
    virtual void Inject(ZEMTFramework::Core::Entity* entity) = 0;
};

}  // namespace Components
