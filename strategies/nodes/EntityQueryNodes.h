#pragma once
// Nodes that find and shape entities: component filters and the world's
// live filters, picks from filters and entity lists, the nearest entity,
// sphere casts and overlaps, world singles, and adding and removing
// components by type hash.
#include <string>

#include <glm/vec3.hpp>

#include "core/ecs/Filter.h"
#include "strategies/nodes/ValueMathNodes.h"

namespace Strategies {

using ZEMTFramework::Core::Filter;

// A component filter; its value is the node itself.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "an entities filter by included and excluded components")
class FilterNode : public StrictValueNode<FilterNode*> {
public:
    Filter Include;
    Filter Exclude;
    std::string TitleOfNode() const override { return "FilterNode"; }
    FilterNode* Value(Entity*) override { return this; }
    // Holds every Include type and none of the Exclude types.
    bool Accepts(const Entity* entity) const;
};

// The world's live filter for (Include, Exclude), updated first on request.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the world's entities filter for the given components")
class GetEntitiesFilterNode : public GenericNode<EntitiesFilter*> {
public:
    Filter Include;
    Filter Exclude;
    bool ForceUpdate = false;
    NodeLink BaseDecisionNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetEntitiesFilterNode"; }
    EntitiesFilter* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the number of entities in a filter")
class GetEntitiesFilterCountNode : public GenericNode<int> {
public:
    NodeLink Filter = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetEntitiesFilterCountNode"; }
    int Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the first entity of a filter, or none")
class GetFirstOrDefaultFromFilter : public GenericNode<Entity*> {
public:
    NodeLink Filter = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetFirstOrDefaultFromFilter"; }
    Entity* Value(Entity* entity) override;
};

// A uniformly random member; null for an empty filter.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, Doc::Strategy, "this node return random entity from entities filter")
class GetRandomEntityFromEntitiesFilter : public StrictValueNode<Entity*> {
public:
    NodeLink In = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetRandomEntityFromEntitiesFilter"; }
    Entity* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the number of entities in a list")
class GetZemtListEntityCountNode : public StrictValueNode<int> {
public:
    NodeLink In = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetZemtListCountNode"; }
    int Value(Entity* entity) override;
};

// A uniformly random element; an empty list is a graph error.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives a random entity of a list")
class GetRandomFromEntitiesListNode : public StrictValueNode<Entity*> {
public:
    NodeLink In = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetRandomFromEntitiesListNode"; }
    Entity* Value(Entity* entity) override;
};

// The list's entity nearest to Position (the earliest on a tie; null for
// an empty list). Every entity needs an EngineTransformComponent.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the entity of a list closest to a position")
class GetClosestEntityFromZemtList : public GenericNode<Entity*> {
public:
    NodeLink List = nullptr;
    NodeLink Position = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetClosestEntityFromZemtList"; }
    Entity* Value(Entity* entity) override;
};

// The live entities hit by a sphere cast, one entry per hit collider. The
// list is the graph entity's SphereCastContext's, refilled by every pull.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the entities hit by a sphere cast")
class GetEntitiesBySphereCast : public GenericNode<EntityList*> {
public:
    NodeLink Filter = nullptr;
    NodeLink TargetsCount = nullptr;
    NodeLink Direction = nullptr;
    NodeLink PointOfCast = nullptr;
    NodeLink RadiusOfCast = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetEntitiesBySphereCast"; }
    EntityList* Value(Entity* entity) override;
};

// The live entities whose colliders touch a sphere (OverlapSphereCastContext).
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the entities overlapping a sphere")
class GetEntitiesOverlapSphereCast : public GenericNode<EntityList*> {
public:
    NodeLink Filter = nullptr;
    NodeLink TargetsCount = nullptr;
    NodeLink PointOfCast = nullptr;
    NodeLink RadiusOfCast = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetEntitiesOverlapSphereCast"; }
    EntityList* Value(Entity* entity) override;
};

// The owner of the world single registered under ComponentID.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "GetEntityBySingleComponent")
class GetEntityBySingleComponent : public GenericNode<Entity*> {
public:
    int ComponentID = 0;
    std::string TitleOfNode() const override { return "GetEntityBySingleComponent"; }
    Entity* Value(Entity* entity) override;
};

// Adds a new component of type ComponentIndex when the entity lacks it.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "gives the entity's component, adding it when missing")
class GetOrAddComponentNode : public InterDecision {
public:
    NodeLink AdditionalEntity = nullptr;
    int ComponentIndex = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetOrAddComponentNode"; }

protected:
    void Run(Entity* entity) override;
};

// Initialises a pulled actor that is not initialised yet, in the default world.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "InitActorNode")
class InitActorNode : public InterDecision {
public:
    NodeLink Actor = nullptr;
    bool InitWithContainer = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "InitActorNode"; }

protected:
    void Run(Entity* entity) override;
};

// Asks the component store of ComponentMask in the chosen entity's world to
// remove it from the entity; a type without a store is a graph error.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "removes a component from the entity")
class RemoveComponentNode : public InterDecision, public IInitable {
public:
    NodeLink OptionalTarget = nullptr;
    int ComponentMask = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Remove Component"; }
    void Init() override { CheckComponentMask(ComponentMask); }

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
