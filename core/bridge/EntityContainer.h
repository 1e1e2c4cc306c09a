#pragma once
// Entity containers: authored assets that describe one kind of entity as an
// ordered list of component blueprints and an ordered list of system
// blueprints. Init fills an entity that its world has just handed out (not
// initialised yet); the caller initialises it afterwards.
//
// The family: EntityContainer (the base), ActorContainer (what actors take),
// PresetContainer (a reusable preset of the two lists), ConditionalContainer
// (first applies the first of several containers whose conditions hold) and
// ReferenceContainerBase<U> / ActorReferenceContainer (merge the blueprints
// of referenced containers under their own).
//
// Blueprints and containers are assets owned by the content store; the
// lists hold plain pointers, and an entry may be missing (null or a
// destroyed asset), which every operation passes over.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Attributes.h"
#include "core/base/Identifier.h"
#include "core/base/RuntimeTypeHash.h"
#include "core/blueprints/BluePrint.h"
#include "core/ecs/Entity.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"

namespace ZEMTFramework::Engine {

class ComponentsSystemsHolder {
public:
    std::vector<ComponentBluePrint*> components;
    std::vector<SystemBaseBluePrint*> systems;
    EntityContainer* Parent = nullptr;

    // The editor's colour of row `index` of `list`: a row a reference
    // container marked is green, with some red when it overrides a
    // referenced container's blueprint; any other row (or an index outside
    // the list, or a missing entry) keeps `defaultColor`.
    static engine::Color GetColor(int index, engine::Color defaultColor, const std::vector<ComponentBluePrint*>& list);

    // Removes the first component blueprint that holds a T; false when none does.
    template <class T>
    bool RemoveComponentBluePrint(const T& component) {
        (void)component;
        return RemoveComponentBluePrintOfHash(Core::RuntimeTypeHash(typeid(T)));
    }
    // One entry out of its list (the first equal pointer); false when absent.
    // Public: the editor's row buttons have no home in the game but tests.
    bool RemoveComponent(ComponentBluePrint* blueprint);
    bool RemoveSystem(SystemBaseBluePrint* blueprint);

private:
    bool RemoveComponentBluePrintOfHash(int typeHash);
};

// A missing list entry: null, or an asset whose destruction was asked for.
inline bool IsMissing(const engine::Object* asset) { return !engine::Object::IsAlive(asset); }

// Guards the walks that follow container references (merging, unpacking,
// conditional application) against a reference cycle: a container met again
// while it is being walked is reported once, with the chain of names, and
// contributes nothing the second time.
class ContainerCycleGuard {
public:
    explicit ContainerCycleGuard(const EntityContainer* container);
    ~ContainerCycleGuard();
    ContainerCycleGuard(const ContainerCycleGuard&) = delete;
    ContainerCycleGuard& operator=(const ContainerCycleGuard&) = delete;
    // False when the container was already being walked (a cycle).
    bool Entered() const { return entered; }

private:
    const EntityContainer* container;
    bool entered;
};

class EntityContainer : public engine::Object, public Core::IValidate {
public:
    EntityContainer() = default;
    ~EntityContainer() override = default;

    virtual const std::vector<SystemBaseBluePrint*>& Systems() { return holder.systems; }
    virtual const std::vector<ComponentBluePrint*>& Components() { return holder.components; }
    // The enable hook: run once the asset's stored data is in.
    virtual void OnEnable();

    int ContainerIndex() const { return containerIndex; }
    const std::string& CachedName() {
        if (cachedName.empty()) cachedName = name();
        return cachedName;
    }
    ComponentsSystemsHolder& Holder() { return holder; }
    const ComponentsSystemsHolder& Holder() const { return holder; }
    void SetEditorTimeChanged(bool changed) { isEditorTimeChanged = changed; }

    // Fills the entity: an ActorContainerID with this container's name
    // (replacing one the entity has), then the components, then the systems.
    // Unless `pure`, blueprints that need an actor are skipped for an entity
    // without ActorProviderComponent.
    virtual void Init(Entity* entity, bool pure);

    // --- Queries (nothing here touches an entity) ---

    bool ContainsComponent(int componentTypeHashcode, bool checkOnlyThisContainer);
    // Over Components(); logs missing entries.
    template <class T>
    bool IsHaveComponent();
    template <class T>
    bool IsHaveComponent(const T*) {
        return IsHaveComponent<T>();
    }
    // Blueprint identity: the name hash of the blueprint's class name.
    virtual bool IsHaveComponent(int bluePrintTypeHashCode);
    bool IsHaveComponentBlueprint(const ComponentBluePrint* bluePrint);
    bool IsHaveSystem(SystemBaseBluePrint* bluePrint);
    // The configured (held) components: read them, never put them on an
    // entity or change them.
    template <class T>
    T* GetComponent();
    template <class T>
    T* GetComponentByType();
    IComponent* GetComponent(int typeIndex);
    ComponentBluePrint* GetComponentBluePrint(int typeIndex);
    template <class T>
    bool TryGetComponent(T*& component);
    template <class T>
    bool TryGetBaseComponent(T*& component) {
        return EntityContainer::TryGetComponent<T>(component);
    }
    template <class T>
    bool TryGetComponent(const std::function<bool(T*)>& func, T*& component);
    template <class T>
    std::vector<T*> GetComponents();
    // Fresh copies, owned by the caller.
    template <class T>
    std::shared_ptr<T> GetComponentInstance();
    std::vector<std::shared_ptr<IComponent>> GetComponentsInstances();
    std::vector<std::shared_ptr<ISystem>> GetSystemsInstances();

    bool IsValid() override { return true; }
    void UpdateComponentsCacheData();

protected:
    void InitComponents(Entity* entity, const std::vector<ComponentBluePrint*>& components, bool pure);
    void InitSystems(Entity* entity, const std::vector<SystemBaseBluePrint*>& systems, bool pure);
    // The list the typed look-ups read: the own list here, the merged list
    // for a reference container.
    virtual const std::vector<ComponentBluePrint*>& LookupList() { return holder.components; }
    // Whether IsHaveComponent<T>() reports missing entries.
    virtual bool ReportsMissingEntries() const { return true; }

    ComponentsSystemsHolder holder;
    bool isEditorTimeChanged = false;

private:
    int containerIndex = 0;
    std::string cachedName;
};

class ActorContainer : public EntityContainer {};

class PresetContainer : public EntityContainer {
public:
    std::vector<ComponentBluePrint*>& ComponentsBluePrints() { return holder.components; }
    std::vector<SystemBaseBluePrint*>& SystemsBluePrints() { return holder.systems; }
};

struct ConditionsAndContainer {
    std::vector<PredicateBluePrint*> Predicates;
    EntityContainer* Container = nullptr;
};

ZEMT_DOC(
    Doc::ZEMT, Doc::Containers,
    "this container can inject containers depends from predicates, attention pls - we not overlook is have components in conditionals containers ")
ZEMT_DOC(Doc::ZEMT, Doc::Containers, "we inject first container with all predicates ready")
class ConditionalContainer : public ActorContainer {
public:
    std::vector<ConditionsAndContainer> ConditionsAndContainers;

    // Applies the first element whose predicates all hold (at most one),
    // then this container's own blueprints.
    void Init(Entity* entity, bool pure) override;
};

class IReferenceContainer {
public:
    virtual ~IReferenceContainer() = default;
    virtual std::vector<EntityContainer*> ReferenceContainers() const = 0;
};

// Merges the blueprints of `References` under its own: own entries first
// (unchanged), then from each reference, in order, the blueprints of a class
// not held yet. So the own blueprint of a type wins, then the earlier
// reference.
ZEMT_DOC(
    Doc::ZEMT,
    "This is base for all reference containers, reference container also contain references to other containers, and init entity from itself first and after init from references")
template <class U>
class ReferenceContainerBase : public ActorContainer, public IReferenceContainer {
    static_assert(std::is_base_of_v<EntityContainer, U>, "references are entity containers");

public:
    std::vector<U*> References;

    ReferenceContainerBase() {
        componentsBluePrints.reserve(32);
        systemBaseBluePrints.reserve(32);
    }

    const std::vector<SystemBaseBluePrint*>& Systems() override {
        if (!Merge()) return Empty<SystemBaseBluePrint>();
        return systemBaseBluePrints;
    }
    const std::vector<ComponentBluePrint*>& Components() override {
        if (!Merge()) return Empty<ComponentBluePrint>();
        return componentsBluePrints;
    }
    void OnEnable() override;
    using EntityContainer::IsHaveComponent;
    // Own list only.
    bool IsHaveComponent(int bluePrintTypeHashCode) override {
        return EntityContainer::IsHaveComponent(bluePrintTypeHashCode);
    }
    void Init(Entity* entity, bool pure) override;
    bool IsValid() override {
        for (U* r : References)
            if (r && !r->IsValid()) return false;
        return true;
    }
    std::vector<EntityContainer*> ReferenceContainers() const override {
        return std::vector<EntityContainer*>(References.begin(), References.end());
    }
    // The next read merges again.
    void RemoveReferences() { isInited = false; }

protected:
    const std::vector<ComponentBluePrint*>& LookupList() override { return Components(); }
    bool ReportsMissingEntries() const override { return false; }

private:
    template <class B>
    static const std::vector<B*>& Empty() {
        static const std::vector<B*> none;
        return none;
    }
    // False while this container is already being merged (a cycle).
    bool Merge();

    bool isInited = false;
    bool merging = false;
    std::vector<ComponentBluePrint*> componentsBluePrints;
    std::vector<SystemBaseBluePrint*> systemBaseBluePrints;
};

ZEMT_DOC(Doc::ZEMT, Doc::Containers, "entity container that refers to other containers")
class ActorReferenceContainer final : public ReferenceContainerBase<ActorContainer> {};

// A container turned into fresh component and system instances, references
// resolved: one component a type (the winning blueprint's copy), then, for a
// reference container, the referenced containers' copies once more.
struct UnpackContainer {
    std::vector<std::shared_ptr<IComponent>> Components;
    std::vector<std::shared_ptr<ISystem>> Systems;

    explicit UnpackContainer(EntityContainer* entityContainer);
    // Puts these very instances on an entity that is not initialised yet;
    // the first instance of a type wins.
    void InitEntity(Entity* entity);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : Components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : Systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

private:
    void FillFromReferences(ActorReferenceContainer* container);
};

struct IComponentListExt {
    // Drops the first entry of the element's component type, then appends a
    // fresh copy of the element's component at the end.
    static void AddOrReplace(std::vector<std::shared_ptr<IComponent>>& source, ComponentBluePrint* element);
};

// ---- templates -------------------------------------------------------------

void LogContainerError(const std::string& message);
void LogContainerInfo(const std::string& message);

template <class T>
bool EntityContainer::IsHaveComponent() {
    const auto& list = Components();
    for (ComponentBluePrint* bp : list) {
        if (IsMissing(bp) || !bp->GetZEMTComponent()) {
            if (ReportsMissingEntries()) LogContainerError(CachedName() + ".EntityContainer:GetZEMTComponent == null");
            continue;
        }
        if (dynamic_cast<T*>(bp->GetZEMTComponent())) return true;
    }
    return false;
}

template <class T>
T* EntityContainer::GetComponent() {
    for (ComponentBluePrint* bp : LookupList())
        if (!IsMissing(bp))
            if (auto* t = dynamic_cast<T*>(bp->GetZEMTComponent())) return t;
    return nullptr;
}

template <class T>
T* EntityContainer::GetComponentByType() {
    for (ComponentBluePrint* bp : Components())
        if (!IsMissing(bp))
            if (auto* t = dynamic_cast<T*>(bp->GetZEMTComponent())) return t;
    return nullptr;
}

template <class T>
bool EntityContainer::TryGetComponent(T*& component) {
    component = GetComponent<T>();
    return component != nullptr;
}

template <class T>
bool EntityContainer::TryGetComponent(const std::function<bool(T*)>& func, T*& component) {
    for (ComponentBluePrint* bp : LookupList()) {
        if (IsMissing(bp)) continue;
        auto* t = dynamic_cast<T*>(bp->GetZEMTComponent());
        if (t && func(t)) {
            component = t;
            return true;
        }
    }
    component = nullptr;
    return false;
}

template <class T>
std::vector<T*> EntityContainer::GetComponents() {
    std::vector<T*> result;
    for (ComponentBluePrint* bp : Components())
        if (!IsMissing(bp))
            if (auto* t = dynamic_cast<T*>(bp->GetZEMTComponent())) result.push_back(t);
    return result;
}

template <class T>
std::shared_ptr<T> EntityContainer::GetComponentInstance() {
    for (ComponentBluePrint* bp : holder.components) {
        if (IsMissing(bp) || !dynamic_cast<T*>(bp->GetZEMTComponent())) continue;
        return std::dynamic_pointer_cast<T>(bp->GetComponentInstance());
    }
    return nullptr;
}

template <class U>
bool ReferenceContainerBase<U>::Merge() {
    if (isInited && !isEditorTimeChanged) return true;
    ContainerCycleGuard guard(this);
    if (!guard.Entered()) return false;
    merging = true;
    componentsBluePrints.clear();
    systemBaseBluePrints.clear();
    for (ComponentBluePrint* bp : holder.components) componentsBluePrints.push_back(bp);
    for (SystemBaseBluePrint* bp : holder.systems) systemBaseBluePrints.push_back(bp);
    for (U* reference : References) {
        if (IsMissing(reference)) continue;
        for (ComponentBluePrint* bp : reference->Components()) {
            if (IsMissing(bp)) {
                LogContainerInfo(CachedName() + ": componentBluePrint == null");
                componentsBluePrints.push_back(bp);
                continue;
            }
            bool held = false;
            for (ComponentBluePrint* have : componentsBluePrints)
                if (!IsMissing(have) && typeid(*have) == typeid(*bp)) held = true;
            if (!held) componentsBluePrints.push_back(bp);
        }
        for (SystemBaseBluePrint* bp : reference->Systems()) {
            if (IsMissing(bp)) continue;
            bool held = false;
            for (SystemBaseBluePrint* have : systemBaseBluePrints)
                if (!IsMissing(have) && typeid(*have) == typeid(*bp)) held = true;
            if (!held) systemBaseBluePrints.push_back(bp);
        }
    }
    isEditorTimeChanged = false;
    isInited = true;
    merging = false;
    return true;
}

template <class U>
void ReferenceContainerBase<U>::OnEnable() {
    EntityContainer::OnEnable();
    if (!Merge()) return;
    for (ComponentBluePrint* bp : componentsBluePrints) {
        if (IsMissing(bp)) continue;
        bp->SetIsColorNeeded(true);
        bool inReference = false;
        for (U* r : References)
            if (!IsMissing(r) && r->IsHaveComponentBlueprint(bp)) inReference = true;
        bp->SetIsOverride(inReference);
    }
}

void SetContainerIdOnExisting(Entity* entity, const std::string& name);

template <class U>
void ReferenceContainerBase<U>::Init(Entity* entity, bool pure) {
    if (!Merge()) return;
    InitComponents(entity, componentsBluePrints, pure);
    InitSystems(entity, systemBaseBluePrints, pure);
    SetContainerIdOnExisting(entity, name());
}

}  // namespace ZEMTFramework::Engine
