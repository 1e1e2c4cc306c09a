#pragma once
// Blueprints: authored assets that each hold one configured framework
// object. A component blueprint holds a component with its configured
// fields and puts a component of that type on an entity; a system blueprint
// names a system type; predicate and action blueprints hand out the very
// instance they hold.
//
// Every component or system type has one blueprint class, named after the
// type with "BluePrint" appended, that binds the generic container to the
// type and adds nothing: the generator writes them
// (ZEMTGenerated/BluePrints/<Type>BluePrint.h).
#include <memory>
#include <string>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "core/Fwd.h"
#include "core/base/IndexGenerator.h"
#include "core/base/TypeName.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace ZEMTFramework::Core {

// A condition over an entity, asked by conditional containers, quests and
// strategies.
class IPredicate {
public:
    virtual ~IPredicate() = default;
    virtual bool IsReady(Entity* target, Entity* owner) = 0;
};

// A one-shot action on an entity.
class IAction {
public:
    virtual ~IAction() = default;
    virtual void Execute(Entity* target, Entity* owner) = 0;
};

// An asset that holds a predicate and hands out that very instance.
class IPredicateContainer {
public:
    virtual ~IPredicateContainer() = default;
    virtual IPredicate* GetPredicate() const = 0;
};

// An action that runs over frames: `to` is the entity acted on, `from` the
// one acting; the token stops it.
class IAsyncAction {
public:
    virtual ~IAsyncAction() = default;
    virtual engine::Task<> ActionAsync(Entity* to, Entity* from, engine::CancellationToken token) = 0;
};

}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Engine {

using ZEMTFramework::Core::Entity;
using ZEMTFramework::Core::IComponent;
using ZEMTFramework::Core::ISystem;

class IComponentContainer {
public:
    virtual ~IComponentContainer() = default;
    virtual IComponent* GetZEMTComponent() const = 0;
};

class ISystemContainer {
public:
    virtual ~ISystemContainer() = default;
    virtual ISystem* GetSystem() const = 0;
};

class IEditorInit {
public:
    virtual ~IEditorInit() = default;
    virtual void Init() = 0;
};

class ComponentBluePrint : public engine::Object, public IComponentContainer {
public:
    // Equal when the held components are of the same type, whatever their
    // data.
    bool Equals(const ComponentBluePrint* other) const {
        if (!other) return false;
        const auto* mine = GetZEMTComponent();
        const auto* theirs = other->GetZEMTComponent();
        return mine && theirs && typeid(*mine) == typeid(*theirs);
    }
    // Only what equality compares takes part: the held type.
    int GetHashCode() const {
        const auto* mine = GetZEMTComponent();
        return mine ? static_cast<int>(typeid(*mine).hash_code()) : 0;
    }

    bool IsVisible() const { return isVisible; }
    bool IsOverride() const { return isOverride; }
    void SetIsOverride(bool v) { isOverride = v; }
    bool IsColorNeeded() const { return isColorNeeded; }
    void SetIsColorNeeded(bool v) { isColorNeeded = v; }

    // Puts a component of the held type on the entity and returns it.
    virtual IComponent* GetOrAddComponent(Entity* entity) = 0;

    // Overwrites the stored fields of `component` (of the held type) with the
    // configured values. The held component's text is built once and reused.
    void LoadFromData(IComponent* component) {
        if (!dataReady) {
            data = WriteData();
            dataReady = true;
        }
        ReadData(component, data);
    }
    void ResetDataReady() { dataReady = false; }
    // A fresh copy of the held component, attached to no entity.
    virtual std::shared_ptr<IComponent> GetComponentInstance() const = 0;
    // The held component's stored fields, as JSON.
    virtual nlohmann::json StoredData() const = 0;
    // Overwrites the held component's fields from content (unknown names and
    // wrong types throw ContentFieldError).
    virtual void ConfigureFromContent(const nlohmann::json& fields) = 0;
    // Whether the held component needs the entity's actor.
    bool NeedsActor() const { return dynamic_cast<const Core::IHaveActor*>(GetZEMTComponent()) != nullptr; }

protected:
    ComponentBluePrint() = default;
    virtual std::string WriteData() const = 0;
    virtual void ReadData(IComponent* component, const std::string& text) const = 0;

private:
    bool isVisible = true;
    bool isOverride = false;
    bool isColorNeeded = false;
    std::string data;
    bool dataReady = false;
};

template <class T>
class ComponentBluePrintContainer : public ComponentBluePrint, public IEditorInit {
    static_assert(std::is_base_of_v<IComponent, T> && std::is_default_constructible_v<T>,
                  "a component blueprint holds a default-constructible component");

public:
    ComponentBluePrintContainer() : component(std::make_shared<T>()) {}

    IComponent* GetZEMTComponent() const override { return component.get(); }
    T* GetComponent() const { return component.get(); }

    IComponent* GetOrAddComponent(Entity* entity) override {
        auto& provider = Core::ComponentProvider<T>::Of(entity);
        if constexpr (std::is_base_of_v<Core::IPoolableComponent, T>) {
            return provider.GetOrAddComponent(entity->GetIndex());
        } else {
            // A live instance is taken off properly (unregistered, pooled)
            // before the new one takes its cell.
            provider.RemoveComponent(entity->GetIndex());
            return provider.AddComponent(entity->GetIndex());
        }
    }

    // The stored-field members are in core/blueprints/BluePrint-inl.h.
    std::shared_ptr<IComponent> GetComponentInstance() const override;
    nlohmann::json StoredData() const override;
    void ConfigureFromContent(const nlohmann::json& fields) override;

    void Init() override { component = std::make_shared<T>(); }

protected:
    std::string WriteData() const override;
    void ReadData(IComponent* target, const std::string& text) const override;

    std::shared_ptr<T> component;
};

class SystemBaseBluePrint : public engine::Object, public ISystemContainer {
public:
    // The held system's type hash, computed once.
    int GetTypeIndex() {
        if (TypeIndex == 0 && GetSystem()) TypeIndex = Core::IndexGenerator::GetIndexForType(HeldTypeName());
        return TypeIndex;
    }
    // The asset's name without "BluePrint".
    std::string Name() const {
        std::string n = name();
        const std::string word = "BluePrint";
        for (std::size_t at = n.find(word); at != std::string::npos; at = n.find(word)) n.erase(at, word.size());
        return n;
    }
    // A fresh system of the held type.
    virtual std::shared_ptr<ISystem> GetSystemInstance() const = 0;
    bool NeedsActor() const { return dynamic_cast<const Core::IHaveActor*>(GetSystem()) != nullptr; }
    virtual std::string HeldTypeName() const = 0;

protected:
    SystemBaseBluePrint() = default;

private:
    int TypeIndex = 0;
};

template <class T>
class SystemBluePrint : public SystemBaseBluePrint {
    static_assert(std::is_base_of_v<ISystem, T>, "a system blueprint names a system type");

public:
    SystemBluePrint() : system(std::make_shared<T>()) {}
    ISystem* GetSystem() const override { return system.get(); }
    std::shared_ptr<ISystem> GetSystemInstance() const override { return std::make_shared<T>(); }
    std::string HeldTypeName() const override { return std::string(Core::ShortTypeName<T>()); }

private:
    std::shared_ptr<T> system;
};

class PredicateBluePrint : public engine::Object, public Core::IPredicateContainer {
public:
    Core::IPredicate* GetPredicate() const override = 0;
};

// A condition over an entity container and an owner entity. Nothing in the
// game implements it yet; it is the held type of PredicateContainerBluePrint.
class IPredicateEntityContainer {
public:
    virtual ~IPredicateEntityContainer() = default;
    virtual bool IsReady(EntityContainer* target, Entity* owner) = 0;
};

// An asset holding a container predicate; no kind of it exists yet.
class PredicateContainerBluePrint : public engine::Object {
public:
    virtual IPredicateEntityContainer* GetPredicate() const = 0;
};

template <class T>
class PredicateBluePrintContainer : public PredicateBluePrint {
public:
    PredicateBluePrintContainer() : predicate(std::make_shared<T>()) {}
    // The held instance itself: every user of the asset shares it.
    Core::IPredicate* GetPredicate() const override { return predicate.get(); }
    T* GetTyped() const { return predicate.get(); }

private:
    std::shared_ptr<T> predicate;
};

class ActionBluePrintBase : public engine::Object {
public:
    virtual Core::IAction* GetAction() const = 0;
};

template <class T>
class ActionBluePrint : public ActionBluePrintBase {
public:
    ActionBluePrint() : action(std::make_shared<T>()) {}
    Core::IAction* GetAction() const override { return action.get(); }

private:
    std::shared_ptr<T> action;
};

class AsyncActionBluePrintBase : public engine::Object {
public:
    virtual Core::IAsyncAction* GetAction() const = 0;
};

template <class T>
class AsyncActionBluePrint : public AsyncActionBluePrintBase {
    static_assert(std::is_base_of_v<Core::IAsyncAction, T>, "an async action blueprint holds an IAsyncAction");

public:
    AsyncActionBluePrint() : action(std::make_shared<T>()) {}
    // The held instance itself: every user of the asset shares it.
    Core::IAsyncAction* GetAction() const override { return action.get(); }

private:
    std::shared_ptr<T> action;
};

}  // namespace ZEMTFramework::Engine
