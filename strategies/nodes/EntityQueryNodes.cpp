/*
 * Implements the graph nodes that look up entities and change their components. Value nodes
 * compute their answer on each pull, pulling their own links with the same graph entity, while the
 * Run nodes act and then continue the chain with RunNext. The two sphere queries keep their hit
 * buffer and result list in a context component on the graph entity and return a pointer to that
 * list, so a later pull on that entity refills what an earlier caller received. Their hits are
 * screened by Keep, which tests liveness and then asks the linked FilterNode through Accepts.
 */
#include "strategies/nodes/EntityQueryNodes.h"

#include <limits>
#include <span>

#include "core/base/Exceptions.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/EntitiesFilter.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "core/helpers/EngineExtensions.h"
#include "core/types/TypesMap.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "strategies/graph/NodeLinks.h"
#include "strategies/nodes/CastContexts.h"
#include "strategies/nodes/DecisionNodes.h"

namespace Strategies {

using ZEMTFramework::Core::InvalidOperationException;
using ZEMTFramework::Core::StandartEntitiesExtentions;

namespace {

// One held mask is enough to reject the entity. Zero entries are skipped, so an exclude filter of
// {0, 17} tests only 17, and an empty filter rejects nothing.
bool HoldsNoneOf(const Entity* entity, const Filter& exclude) {
    for (int i = 0; i < exclude.Lenght; ++i)
        if (const int mask = exclude[i]; mask != 0 && entity->ContainsMask(mask)) return false;
    return true;
}

// Live entities pass; with a filter linked, only those it accepts (the
// filter is pulled once per such candidate).
bool Keep(Entity* candidate, NodeLink filter, const BaseDecisionNode& node, Entity* entity) {
    // Liveness is tested first, so a null candidate is dropped here, Accepts is never handed one,
    // and dead candidates cost no filter pull.
    if (!IsEntityLive(candidate)) return false;
    if (!filter) return true;
    return PullValue<FilterNode*>(filter, node, "Filter", entity)->Accepts(candidate);
}

}  // namespace

bool FilterNode::Accepts(const Entity* entity) const {
    // Both halves must hold: an entity with all the Include types is still rejected when it has a
    // single Exclude type.
    return entity->ContainsMask(Include) && HoldsNoneOf(entity, Exclude);
}

const std::vector<ConnectionField>& GetEntitiesFilterNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_NODE_LINK(GetEntitiesFilterNode, BaseDecisionNode)};
    return fields;
}

EntitiesFilter* GetEntitiesFilterNode::Value(Entity* entity) {
    // The result is the world's own filter object, not a snapshot, so its contents can change
    // after this node has returned it.
    EntitiesFilter* filter = entity->GetWorld()->GetFilter(Include, Exclude);
    // The refresh has to come before the return, so that a node counting or picking from the
    // filter works on updated contents. Without ForceUpdate the filter is handed out in its
    // current state.
    if (ForceUpdate) filter->ForceUpdateFilter();
    return filter;
}

const std::vector<ConnectionField>& GetEntitiesFilterCountNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetEntitiesFilterCountNode, Filter, EntitiesFilter*)};
    return fields;
}

int GetEntitiesFilterCountNode::Value(Entity* entity) {
    return PullValue<EntitiesFilter*>(Filter, *this, "Filter", entity)->Count();
}

const std::vector<ConnectionField>& GetFirstOrDefaultFromFilter::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetFirstOrDefaultFromFilter, Filter, EntitiesFilter*)};
    return fields;
}

Entity* GetFirstOrDefaultFromFilter::Value(Entity* entity) {
    EntitiesFilter* filter = PullValue<EntitiesFilter*>(Filter, *this, "Filter", entity);
    // First means index 0 in the filter's own order; no ranking is applied. The count test keeps
    // an empty filter from being indexed.
    return filter->Count() > 0 ? (*filter)[0] : nullptr;
}

const std::vector<ConnectionField>& GetRandomEntityFromEntitiesFilter::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetRandomEntityFromEntitiesFilter, In, EntitiesFilter*)};
    return fields;
}

Entity* GetRandomEntityFromEntitiesFilter::Value(Entity* entity) {
    EntitiesFilter* filter = PullValue<EntitiesFilter*>(In, *this, "In", entity);
    // Must precede the draw, since an empty filter has no valid index to pick.
    if (filter->Count() == 0) return nullptr;
    // Relies on Range excluding its upper bound: with 3 entities the index must be 0, 1 or 2.
    return (*filter)[ZEMTFramework::Core::Random::Range(0, filter->Count())];
}

const std::vector<ConnectionField>& GetZemtListEntityCountNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetZemtListEntityCountNode, In, EntityList*)};
    return fields;
}

int GetZemtListEntityCountNode::Value(Entity* entity) {
    return PullValue<EntityList*>(In, *this, "In", entity)->Count();
}

const std::vector<ConnectionField>& GetRandomFromEntitiesListNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetRandomFromEntitiesListNode, In, EntityList*)};
    return fields;
}

Entity* GetRandomFromEntitiesListNode::Value(Entity* entity) {
    EntityList* list = PullValue<EntityList*>(In, *this, "In", entity);
    // Unlike the random pick from a filter, which returns null when empty, this throws with the
    // node's name, so nodes that pull from it need not expect null for an empty list.
    if (list->Count() == 0)
        throw ZEMTFramework::Core::ArgumentOutOfRangeException("node " + NodeName(*this) + ": the list is empty");
    return (*list)[ZEMTFramework::Core::Random::Range(0, list->Count())];
}

const std::vector<ConnectionField>& GetClosestEntityFromZemtList::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetClosestEntityFromZemtList, List, EntityList*),
        ZEMT_VALUE_LINK(GetClosestEntityFromZemtList, Position, glm::vec3)};
    return fields;
}

Entity* GetClosestEntityFromZemtList::Value(Entity* entity) {
    EntityList* list = PullValue<EntityList*>(List, *this, "List", entity);
    const glm::vec3 position = PullValue<glm::vec3>(Position, *this, "Position", entity);
    // Starting at the largest float lets the first candidate at an ordinary distance become the
    // best. If no candidate beats this value, the result stays null.
    float best = std::numeric_limits<float>::max();
    Entity* closest = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        Entity* candidate = (*list)[i];
        // A single entry without the component or without a transform aborts the whole search,
        // even if a near entity has already been found.
        auto& transform = RequireComponent<ZEMTFramework::Core::EngineTransformComponent>(candidate, *this);
        engine::Transform* t = transform.GetTransform();
        if (!t) throw InvalidOperationException("node " + NodeName(*this) + ": an entity of the list has no transform");
        const glm::vec3 d = t->position() - position;
        // Squared distance orders candidates just as the real distance does and saves the square
        // root. From the origin, (3, 4, 0) gives 25 and (0, 0, 6) gives 36, so the first one wins.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // The strict comparison keeps the earlier entity on a tie; it is also false for a NaN or
        // infinite distance, so such a candidate is never chosen.
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

const std::vector<ConnectionField>& GetEntitiesBySphereCast::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetEntitiesBySphereCast, Filter, FilterNode*),
        ZEMT_VALUE_LINK(GetEntitiesBySphereCast, TargetsCount, int),
        ZEMT_VALUE_LINK(GetEntitiesBySphereCast, Direction, glm::vec3),
        ZEMT_VALUE_LINK(GetEntitiesBySphereCast, PointOfCast, glm::vec3),
        ZEMT_VALUE_LINK(GetEntitiesBySphereCast, RadiusOfCast, float)};
    return fields;
}

EntityList* GetEntitiesBySphereCast::Value(Entity* entity) {
    // The context lives on the graph entity and is reused between pulls, so the node itself holds
    // no per-entity state and can serve many entities.
    auto* context = entity->GetOrAddComponent<SphereCastContext>();
    // Cleared before any link is pulled: if one of the pulls throws, the context holds an empty
    // list and not the hits of the previous cast.
    context->Entities.Clear();
    // The count is handed over before the cast, because the cast writes into the context's hit
    // buffer.
    context->CheckCount(PullValue<int>(TargetsCount, *this, "TargetsCount", entity));
    const glm::vec3 point = PullValue<glm::vec3>(PointOfCast, *this, "PointOfCast", entity);
    const float radius = PullValue<float>(RadiusOfCast, *this, "RadiusOfCast", entity);
    const glm::vec3 direction = PullValue<glm::vec3>(Direction, *this, "Direction", entity);
    const int hits = engine::Physics::SphereCastNonAlloc(point, radius, direction, context->RaycastHits,
                                                         engine::Physics::Infinity, -5);
    // Only the first hits entries belong to this cast, so the loop is bounded by the returned
    // number and not by the buffer's size.
    for (int i = 0; i < hits; ++i) {
        ZEMTFramework::Core::Actor* actor = nullptr;
        const engine::Collider* collider = context->RaycastHits[static_cast<std::size_t>(i)].collider;
        // Colliders that belong to no actor, such as plain scenery, are passed over without an
        // error.
        if (!Helpers::EngineExtensions::TryGetActorFromCollision(collider, actor) || !actor) continue;
        // No duplicate check is made here. With 5 hits, of which one has no actor and one has a
        // dead entity, 3 entries are added, even if two of them are the same entity.
        if (Keep(actor->Entity, Filter, *this, entity)) context->Entities.Add(actor->Entity);
    }
    // The list belongs to the context component, so callers must not delete it, and should copy
    // the entries they need beyond the next pull.
    return &context->Entities;
}

const std::vector<ConnectionField>& GetEntitiesOverlapSphereCast::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetEntitiesOverlapSphereCast, Filter, FilterNode*),
        ZEMT_VALUE_LINK(GetEntitiesOverlapSphereCast, TargetsCount, int),
        ZEMT_VALUE_LINK(GetEntitiesOverlapSphereCast, PointOfCast, glm::vec3),
        ZEMT_VALUE_LINK(GetEntitiesOverlapSphereCast, RadiusOfCast, float)};
    return fields;
}

EntityList* GetEntitiesOverlapSphereCast::Value(Entity* entity) {
    // A context type separate from the sphere cast's, so both queries can run on one graph entity
    // without overwriting each other's results.
    auto* context = entity->GetOrAddComponent<OverlapSphereCastContext>();
    context->Entities.Clear();
    context->CheckCount(PullValue<int>(TargetsCount, *this, "TargetsCount", entity));
    const glm::vec3 point = PullValue<glm::vec3>(PointOfCast, *this, "PointOfCast", entity);
    const float radius = PullValue<float>(RadiusOfCast, *this, "RadiusOfCast", entity);
    // Tests a sphere at rest, so there is no direction to pull, and the buffer receives colliders
    // directly instead of hit records.
    const int hits = engine::Physics::OverlapSphereNonAlloc(point, radius, context->Colliders, -1);
    for (int i = 0; i < hits; ++i) {
        ZEMTFramework::Core::Actor* actor = nullptr;
        const engine::Collider* collider = context->Colliders[static_cast<std::size_t>(i)];
        if (!Helpers::EngineExtensions::TryGetActorFromCollision(collider, actor) || !actor) continue;
        if (Keep(actor->Entity, Filter, *this, entity)) context->Entities.Add(actor->Entity);
    }
    return &context->Entities;
}

Entity* GetEntityBySingleComponent::Value(Entity* entity) {
    // The search is made in the graph entity's world, so one node can give different owners for
    // entities of different worlds.
    return entity->GetWorld()->GetEntityBySingleComponent(ComponentID);
}

const std::vector<ConnectionField>& GetOrAddComponentNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(GetOrAddComponentNode, AdditionalEntity, Entity*)});
    return fields;
}

void GetOrAddComponentNode::Run(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    // A component that is already there is left untouched with its data, so running the node again
    // changes nothing.
    if (!chosen->ContainsMask(ComponentIndex)) {
        // The factory builds the component from its type index alone; an index it has no type for
        // gives null and is reported as a graph error before the entity is changed.
        auto component = ZEMTFramework::Core::TypesMap::GetComponentFromFactory(ComponentIndex);
        if (!component)
            throw InvalidOperationException("node " + NodeName(*this) + ": no component type " +
                                            std::to_string(ComponentIndex));
        StandartEntitiesExtentions::AddComponent(chosen, component);
    }
    // The chain goes on with the graph entity, not the chosen one: AdditionalEntity only redirects
    // where the component is added.
    RunNext(entity);
}

const std::vector<ConnectionField>& RemoveComponentNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(RemoveComponentNode, OptionalTarget, Entity*)});
    return fields;
}

void RemoveComponentNode::Run(Entity* entity) {
    Entity* chosen = ChosenEntity(OptionalTarget, *this, "OptionalTarget", entity);
    // No ContainsMask test is made first; the request goes out whether or not the entity holds the
    // component.
    StandartEntitiesExtentions::RemoveComponent(chosen, ComponentMask);
    RunNext(entity);
}

const std::vector<ConnectionField>& InitActorNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(InitActorNode, Actor, Strategies::Actor*)});
    return fields;
}

void InitActorNode::Run(Entity* entity) {
    // Strategies::Actor is qualified because the member link Actor hides the type name inside this
    // class.
    ZEMTFramework::Core::Actor* actor = PullValue<Strategies::Actor*>(Actor, *this, "Actor", entity);
    // A null or already initialised actor is skipped without an error and the chain still
    // continues, so the node can be run repeatedly on the same actor.
    if (actor && !actor->IsInited()) {
        // The default world is used, not the graph entity's own, which matters when the graph runs
        // on an entity of another world.
        ZEMTFramework::Core::World* world = ZEMTFramework::Core::EntityManager::Default();
        if (InitWithContainer) actor->InitWithContainer(world);
        else actor->Init(world, true, false);
    }
    RunNext(entity);
}

}  // namespace Strategies
