/*
 * Converts the node fields that cannot be copied as they are: filters, sprites, vectors,
 * predicates and nested strategies. In fills the record from a node and returns a copy of it; Out
 * writes the record back into a node. Nested strategies pass through the entity manager's
 * resolvers map, so that map has to exist before either direction is used on them.
 */
#include "strategies/nodes/LogicNodeResolvers.h"

#include "core/base/Exceptions.h"
#include "core/blueprints/BluePrint.h"
#include "core/ecs/EntityManager.h"
#include "engine/ui/Graphic.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/wire/PredicateSerialization.h"
#include "strategies/predicates/ObjectForms.h"

namespace ZEMTFramework::Core {

std::vector<int> FilterMasks(const Filter& filter) {
    std::vector<int> masks;
    masks.reserve(static_cast<std::size_t>(filter.Lenght));
    for (int i = 0; i < filter.Lenght; ++i) masks.push_back(filter[i]);
    return masks;
}

// Adds the masks in list order, the counterpart of the index order in which FilterMasks reads
// them.
Filter FilterFromMasks(const std::vector<int>& masks) {
    Filter filter;
    for (int mask : masks) filter.Add(mask);
    return filter;
}

SpriteNodeResolver SpriteNodeResolver::In(Strategies::SpriteNode& node) {
    Sprite = node.Sprite ? node.Sprite->key : std::string();
    return *this;
}

void SpriteNodeResolver::Out(Strategies::SpriteNode& node) {
    node.Sprite = Sprite.empty() ? nullptr : engine::Sprite::Get(Sprite);
}

void Vector3NodeResolver::Out(Strategies::Vector3Node& node) {
    // A decoded list can have any length, so it is checked before indexing: with two numbers,
    // Vector3[2] would read past the end.
    if (Vector3.size() != 3)
        throw ArgumentException("a Vector3Node record holds " + std::to_string(Vector3.size()) + " numbers, not 3");
    node.Vector3 = glm::vec3(Vector3[0], Vector3[1], Vector3[2]);
}

PredicateNodeResolver PredicateNodeResolver::In(Strategies::PredicateNode& node) {
    // A missing blueprint and a blueprint without a predicate take the same path. The reset below
    // clears bytes left from an earlier In.
    IPredicate* predicate = node.PredicateBluePrint ? node.PredicateBluePrint->GetPredicate() : nullptr;
    if (predicate) Predicate = Serialize::PredicateTypes::SerializeList({predicate});
    else Predicate.reset();
    return *this;
}

void PredicateNodeResolver::Out(Strategies::PredicateNode& node) {
    // Cleared first, so a nil record or a failed decode leaves no earlier predicate in the node.
    node.PredicateBluePrint.reset();
    if (!Predicate) return;
    auto decoded = Serialize::PredicateTypes::DeserializeList(*Predicate);
    // In writes exactly one predicate, so a list of none or of two is refused.
    if (decoded.size() != 1)
        throw ArgumentException("a PredicateNode record holds " + std::to_string(decoded.size()) + " predicates");
    node.PredicateBluePrint = std::make_shared<Strategies::HeldPredicateBluePrint>(std::move(decoded.front()));
}

ExecuteStrategyNodeResolver ExecuteStrategyNodeResolver::In(Strategies::ExecuteStrategyNode& node) {
    BaseStrategy =
        EntityManager::RequireResolversMap().SerializeCustom<Strategies::BaseStrategy>(node.BaseStrategy.get());
    return *this;
}

void ExecuteStrategyNodeResolver::Out(Strategies::ExecuteStrategyNode& node) {
    // A nil record sets the pointer to null, replacing a strategy the node already held.
    node.BaseStrategy = BaseStrategy
                            ? EntityManager::RequireResolversMap().Deserialize<Strategies::BaseStrategy>(*BaseStrategy)
                            : nullptr;
}

DilemmaStrategyNodeResolver DilemmaStrategyNodeResolver::In(Strategies::DilemmaStrategyNode& node) {
    Strategy = EntityManager::RequireResolversMap().SerializeCustom<Strategies::DilemmaStrategy>(node.Strategy.get());
    return *this;
}

void DilemmaStrategyNodeResolver::Out(Strategies::DilemmaStrategyNode& node) {
    node.Strategy =
        Strategy ? EntityManager::RequireResolversMap().Deserialize<Strategies::DilemmaStrategy>(*Strategy) : nullptr;
}

}  // namespace ZEMTFramework::Core
