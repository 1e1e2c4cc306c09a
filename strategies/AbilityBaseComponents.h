#pragma once
// The components that ability systems read on an ability entity: the
// predicate gate (AbilityPredicateComponent, three PredicatesComponent
// lists) and the entity that holds the ability (AbilityOwnerComponent).
#include <vector>

#include "core/blueprints/BluePrint.h"
#include "core/ecs/BaseComponent.h"

namespace ZEMTFramework::Core {
class Entity;
}

namespace Components {

// An ordered list of predicates that holds when every one of them does (an
// empty list holds). The predicates are the shared instances their
// blueprints hand out.
class PredicatesComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<ZEMTFramework::Engine::PredicateBluePrint*> predicateBluePrints;
    std::vector<ZEMTFramework::Core::IPredicate*> Predicates;

    // Fills an empty list from the blueprints, in order; a list that is
    // already filled is kept.
    void Init() override {
        if (!Predicates.empty()) return;
        for (auto* blueprint : predicateBluePrints)
            if (blueprint)
                if (auto* predicate = blueprint->GetPredicate()) Predicates.push_back(predicate);
    }

    // Asks the predicates in order and stops at the first that is not ready.
    bool IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) const {
        for (auto* predicate : Predicates)
            if (!predicate->IsReady(target, owner)) return false;
        return true;
    }
};

class AbilityPredicateComponent : public ZEMTFramework::Core::BaseComponent {
public:
    // Asked with the ability entity as target and no owner.
    PredicatesComponent AbilityPredicates;
    // Asked with the command's target as target and the ability entity as
    // owner.
    PredicatesComponent TargetPredicates;
    // Asked with the command's owner as target and its target as owner.
    PredicatesComponent AbilityOwnerPredicates;

    void Init() override {
        AbilityPredicates.Init();
        TargetPredicates.Init();
        AbilityOwnerPredicates.Init();
    }
};

class AbilityOwnerComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Core::Entity* AbilityOwner = nullptr;
};

}  // namespace Components
