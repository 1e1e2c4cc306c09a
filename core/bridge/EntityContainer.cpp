/*
 * Turns containers, which hold rows of component and system blueprints, into the components and
 * systems of an entity. Init works straight on the entity: its container id goes in first, then
 * components, then systems. UnpackContainer instead gathers instances into two lists, following
 * references to other containers, and InitEntity later hands them to an entity that is not yet
 * initialised. Missing rows are passed over on both paths. Conditional and reference containers
 * can lead back to themselves, so their walks are guarded by a per-thread stack.
 */
#include "core/bridge/EntityContainer.h"

#include <algorithm>

#include "core/base/IndexGenerator.h"
#include "core/base/RuntimeTypeHash.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Ecs.h"
#include "core/types/ActorContainerID.h"
#include "core/types/TypesMap.h"

namespace ZEMTFramework::Engine {

using Core::ActorContainerID;
using Core::ActorProviderComponent;
using Core::ComponentProvider;

namespace {
// The containers being walked on this thread, outermost first. Being per thread, it keeps two
// threads that walk the same container from taking each other for a cycle.
thread_local std::vector<const EntityContainer*> walking;

std::string NameOf(const EntityContainer* c) {
    return c ? const_cast<EntityContainer*>(c)->CachedName() : std::string("<missing>");
}
}  // namespace

engine::Color ComponentsSystemsHolder::GetColor(int index, engine::Color defaultColor,
                                                const std::vector<ComponentBluePrint*>& list) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return defaultColor;
    const ComponentBluePrint* row = list[static_cast<std::size_t>(index)];
    if (IsMissing(row) || !row->IsColorNeeded()) return defaultColor;
    constexpr float kTint = 0.0375f;
    // An override row gets (0.0375, 0.0375, 0, 1), another coloured row (0, 0.0375, 0, 1).
    return {row->IsOverride() ? kTint : 0.f, kTint, 0.f, 1.f};
}

// Drops the first row whose held component has this type hash; later rows of the same type stay.
// The list holds raw pointers, so the blueprint itself is not destroyed.
bool ComponentsSystemsHolder::RemoveComponentBluePrintOfHash(int typeHash) {
    const auto at = std::find_if(components.begin(), components.end(), [typeHash](const ComponentBluePrint* b) {
        const IComponent* held = IsMissing(b) ? nullptr : b->GetZEMTComponent();
        return held && held->GetTypeHashCode() == typeHash;
    });
    if (at == components.end()) return false;
    components.erase(at);
    return true;
}

bool ComponentsSystemsHolder::RemoveComponent(ComponentBluePrint* blueprint) {
    const auto at = std::find(components.begin(), components.end(), blueprint);
    if (at == components.end()) return false;
    components.erase(at);
    return true;
}

bool ComponentsSystemsHolder::RemoveSystem(SystemBaseBluePrint* blueprint) {
    const auto at = std::find(systems.begin(), systems.end(), blueprint);
    if (at == systems.end()) return false;
    systems.erase(at);
    return true;
}

// A container already on the stack is not pushed again; the guard then logs the loop and leaves
// `entered` false, and the caller must check Entered() and turn back. With A and B on the stack
// and A met again, the message reads "A -> B -> A".
ContainerCycleGuard::ContainerCycleGuard(const EntityContainer* container) : container(container) {
    const auto at = std::find(walking.begin(), walking.end(), container);
    entered = at == walking.end();
    if (entered) {
        walking.push_back(container);
        return;
    }
    std::string chain;
    for (auto it = at; it != walking.end(); ++it) chain += NameOf(*it) + " -> ";
    chain += NameOf(container);
    Core::ZEMTDebug::LogError("[EntityContainer] reference cycle among containers: " + chain +
                              "; the repeated reference is skipped");
}

ContainerCycleGuard::~ContainerCycleGuard() {
    // Only a guard that pushed may pop. Popping the last entry is right only while guards end in
    // reverse order of creation, so keep them as scoped locals.
    if (entered) walking.pop_back();
}

void LogContainerError(const std::string& message) { Core::ZEMTDebug::LogError(message); }
void LogContainerInfo(const std::string& message) { Core::ZEMTDebug::Log(message); }

void EntityContainer::OnEnable() {
    holder.Parent = this;
    // With an empty name the index keeps the value it had.
    if (!name().empty()) containerIndex = Core::IndexGenerator::GetIndexForType(name());
}

void EntityContainer::Init(Entity* entity, bool pure) {
    ComponentProvider<ActorContainerID>::Of(entity).AddComponent(entity->GetIndex(),
                                                                 std::make_shared<ActorContainerID>(CachedName()));
    InitComponents(entity, holder.components, pure);
    InitSystems(entity, holder.systems, pure);
}

// Without `pure`, rows that need an actor are skipped on an entity that has no
// ActorProviderComponent. That is checked once before the loop, so a provider added by one of
// these rows does not count for the rows after it.
void EntityContainer::InitComponents(Entity* entity, const std::vector<ComponentBluePrint*>& components, bool pure) {
    const bool hasActor = entity->HasComponent<ActorProviderComponent>();
    for (std::size_t i = 0; i < components.size(); ++i) {
        ComponentBluePrint* bp = components[i];
        if (IsMissing(bp) || !bp->GetZEMTComponent()) continue;
        if (!pure && !hasActor && bp->NeedsActor()) continue;
        IComponent* target = bp->GetOrAddComponent(entity);
        // Runs for a component the entity already had as well as for a new one, so the blueprint's
        // data is loaded over what was there.
        bp->LoadFromData(target);
    }
}

void EntityContainer::InitSystems(Entity* entity, const std::vector<SystemBaseBluePrint*>& systems, bool pure) {
    // Checked afresh after the components went in, so a provider added by InitComponents counts
    // here.
    const bool hasActor = entity->HasComponent<ActorProviderComponent>();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        SystemBaseBluePrint* bp = systems[i];
        if (IsMissing(bp) || !bp->GetSystem()) continue;
        if (!pure && !hasActor && bp->NeedsActor()) continue;
        std::shared_ptr<ISystem> system = Core::TypesMap::GetSystemFromFactory(bp->GetTypeIndex());
        // A type outside the generated tables (declared in a test, say) is
        // still known to its own blueprint.
        if (!system) system = bp->GetSystemInstance();
        if (system) entity->AddZemtSystem(system);
    }
}

bool EntityContainer::ContainsComponent(int componentTypeHashcode, bool checkOnlyThisContainer) {
    const auto& list = checkOnlyThisContainer ? holder.components : Components();
    for (ComponentBluePrint* bp : list)
        if (!IsMissing(bp) && bp->GetZEMTComponent() &&
            bp->GetZEMTComponent()->GetTypeHashCode() == componentTypeHashcode)
            return true;
    return false;
}

// Matches the class of the blueprint itself, unlike ContainsComponent, which matches the type of
// the component it holds.
bool EntityContainer::IsHaveComponent(int bluePrintTypeHashCode) {
    for (ComponentBluePrint* bp : Components())
        if (!IsMissing(bp) && Core::RuntimeTypeHash(typeid(*bp)) == bluePrintTypeHashCode) return true;
    return false;
}

bool EntityContainer::IsHaveComponentBlueprint(const ComponentBluePrint* bluePrint) {
    for (ComponentBluePrint* bp : Components())
        if (!IsMissing(bp) && bp->Equals(bluePrint)) return true;
    return false;
}

bool EntityContainer::IsHaveSystem(SystemBaseBluePrint* bluePrint) {
    if (IsMissing(bluePrint) || !bluePrint->GetSystem()) return false;
    const int hash = bluePrint->GetSystem()->GetTypeHashCode();
    for (SystemBaseBluePrint* bp : holder.systems)
        if (!IsMissing(bp) && bp->GetSystem() && bp->GetSystem()->GetTypeHashCode() == hash) return true;
    return false;
}

IComponent* EntityContainer::GetComponent(int typeIndex) {
    ComponentBluePrint* bp = GetComponentBluePrint(typeIndex);
    return bp ? bp->GetZEMTComponent() : nullptr;
}

// Despite the parameter's name, `typeIndex` is compared with the held component's type hash. Only
// this container's own rows are searched, and the first match wins.
ComponentBluePrint* EntityContainer::GetComponentBluePrint(int typeIndex) {
    for (ComponentBluePrint* bp : holder.components)
        if (!IsMissing(bp) && bp->GetZEMTComponent() && bp->GetZEMTComponent()->GetTypeHashCode() == typeIndex)
            return bp;
    return nullptr;
}

// Missing rows are left out, so a position in the result need not match the row's position in the
// holder.
std::vector<std::shared_ptr<IComponent>> EntityContainer::GetComponentsInstances() {
    std::vector<std::shared_ptr<IComponent>> result;
    result.reserve(holder.components.size());
    for (ComponentBluePrint* bp : holder.components)
        if (!IsMissing(bp)) result.push_back(bp->GetComponentInstance());
    return result;
}

std::vector<std::shared_ptr<ISystem>> EntityContainer::GetSystemsInstances() {
    std::vector<std::shared_ptr<ISystem>> result;
    result.reserve(holder.systems.size());
    for (SystemBaseBluePrint* bp : holder.systems)
        if (!IsMissing(bp)) result.push_back(bp->GetSystemInstance());
    return result;
}

void EntityContainer::UpdateComponentsCacheData() {
    for (ComponentBluePrint* bp : Components())
        if (!IsMissing(bp)) bp->ResetDataReady();
}

// Initialises the entity from the first element whose predicates all pass, then from this
// container's own rows. An element without predicates always passes, so it serves as a default and
// hides those after it. Say the first element fails and the second and third would pass: only the
// second is used.
void ConditionalContainer::Init(Entity* entity, bool pure) {
    ContainerCycleGuard guard(this);
    if (!guard.Entered()) return;
    for (const ConditionsAndContainer& element : ConditionsAndContainers) {
        bool ready = true;
        for (PredicateBluePrint* p : element.Predicates) {
            // An unset condition entry imposes nothing.
            if (IsMissing(p) || !p->GetPredicate()) continue;
            if (!p->GetPredicate()->IsReady(entity, nullptr)) {
                ready = false;
                break;
            }
        }
        if (!ready) continue;
        if (!IsMissing(element.Container)) element.Container->Init(entity, pure);
        // Stops even when the chosen element's container is missing; later elements are not tried
        // in its place.
        break;
    }
    // Runs last, so for a component type in both containers this container's data is loaded over
    // the chosen one's. The qualified name matters: a virtual call would come back to this
    // override and be turned away by the guard.
    EntityContainer::Init(entity, pure);
}

// An id component already on the entity is kept and renamed; otherwise one is added first.
void SetContainerIdOnExisting(Entity* entity, const std::string& name) {
    ComponentProvider<ActorContainerID>::Of(entity).GetOrAddComponent(entity->GetIndex())->SetID(name);
}

// ---- unpacking --------------------------------------------------------------

void IComponentListExt::AddOrReplace(std::vector<std::shared_ptr<IComponent>>& source, ComponentBluePrint* element) {
    // The caller must have checked that the element is present and holds a component.
    const int hash = element->GetZEMTComponent()->GetTypeHashCode();
    for (auto it = source.begin(); it != source.end(); ++it) {
        if ((*it)->GetTypeHashCode() != hash) continue;
        source.erase(it);
        // The erase invalidates the iterator, so the loop must end here. The replacement goes to
        // the end of the list, not into the old place.
        break;
    }
    source.push_back(element->GetComponentInstance());
}

// Goes depth first: a reference's own references are gathered before its components, so the nearer
// container replaces the deeper one's component of the same type. Among siblings the later
// reference wins.
void UnpackContainer::FillFromReferences(ActorReferenceContainer* container) {
    ContainerCycleGuard guard(container);
    if (!guard.Entered()) return;
    for (ActorContainer* reference : container->References) {
        if (IsMissing(reference)) continue;
        if (auto* nested = dynamic_cast<ActorReferenceContainer*>(reference)) FillFromReferences(nested);
        for (ComponentBluePrint* bp : reference->Components())
            if (!IsMissing(bp) && bp->GetZEMTComponent()) IComponentListExt::AddOrReplace(Components, bp);
    }
}

UnpackContainer::UnpackContainer(EntityContainer* entityContainer) {
    Components.reserve(entityContainer->Components().size());
    Systems.reserve(entityContainer->Systems().size());
    auto* reference = dynamic_cast<ActorReferenceContainer*>(entityContainer);
    if (reference) FillFromReferences(reference);
    // Comes after the references so that the container's own component replaces a referenced one
    // of the same type.
    for (ComponentBluePrint* bp : entityContainer->Components())
        if (!IsMissing(bp) && bp->GetZEMTComponent()) IComponentListExt::AddOrReplace(Components, bp);
    for (SystemBaseBluePrint* bp : entityContainer->Systems())
        if (!IsMissing(bp) && bp->GetSystem()) Systems.push_back(bp->GetSystemInstance());
    // Added only when no blueprint has supplied an id already.
    if (!GetComponent<ActorContainerID>())
        Components.push_back(std::make_shared<ActorContainerID>(entityContainer->name()));
    if (!reference) return;
    for (ActorContainer* r : reference->References) {
        if (IsMissing(r)) continue;
        // These are appended without replacing, so the list can hold two components of one type.
        // The container's own entries stand earlier, and InitEntity goes through the list in
        // order.
        for (ComponentBluePrint* bp : r->Components())
            if (!IsMissing(bp) && bp->GetZEMTComponent()) Components.push_back(bp->GetComponentInstance());
        for (SystemBaseBluePrint* bp : r->Systems())
            if (!IsMissing(bp) && bp->GetSystem()) Systems.push_back(bp->GetSystemInstance());
    }
}

// Fills in only what the entity lacks: unlike Init, it leaves a component type already present
// untouched. The gathered shared pointers are passed on without a copy being made here, so a
// second entity would be given the same instances.
void UnpackContainer::InitEntity(Entity* entity) {
    if (entity->IsInited()) throw Core::InvalidOperationException("entity was alrdy inited " + entity->GetID());
    Core::World* world = entity->GetWorld();
    for (const auto& c : Components) {
        if (entity->ContainsMask(c->GetTypeHashCode())) continue;
        Core::ComponentProviderBase* provider = nullptr;
        // A type for which the world has no provider is skipped without an error.
        if (!world->TryGetComponentProvider(c->GetTypeHashCode(), provider)) continue;
        provider->AddComponent(entity->GetIndex(), c);
    }
    for (const auto& s : Systems) {
        bool have = false;
        for (const auto& own : entity->GetSystems())
            if (own->GetTypeHashCode() == s->GetTypeHashCode()) have = true;
        // Added only after the inner loop has ended, so the entity's system list is not changed
        // while it is being walked.
        if (!have) entity->AddZemtSystem(s);
    }
}

}  // namespace ZEMTFramework::Engine
