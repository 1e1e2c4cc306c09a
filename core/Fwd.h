#pragma once
// The framework core's classes that headers elsewhere name by pointer or
// reference only: include this in place of writing the declarations out.
// Grouped by the room that defines each.

namespace ZEMTFramework::Core {

// types/
class IComponent;
class ISystem;

// ecs/
class Entity;
class World;
class EntitiesFilter;

// update/
class GlobalUpdateSystem;
class StateMachine;

// bridge/
class Actor;
class FastActor;
class EngineTransformComponent;
class IViewPool;

}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Engine {

// blueprints/
template <class T>
struct StoredField;
template <class T>
struct StoredFields;
class PredicateBluePrint;
class ActionBluePrintBase;
class UIBluePrint;
class LayerIdentifier;

// bridge/
class EntityContainer;
class ContentStore;

}  // namespace ZEMTFramework::Engine
