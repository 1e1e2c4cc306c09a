#pragma once
// The components that ability systems read on an ability entity: the
// predicate gate (AbilityPredicateComponent, three PredicatesComponent
// lists) and the entity that holds the ability (AbilityOwnerComponent).
#include "core/Fwd.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "strategies/predicates/Predicates.h"

namespace Components {

ZEMT_DOC(Doc::Abilities, Doc::Predicates, "the predicates of the ability")
ZEMT_COMPONENT
class AbilityPredicateComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    // Asked with the ability entity as target and no owner.
    PredicatesComponent AbilityPredicates;
    // Asked with the command's target as target and the ability entity as
    // owner.
    PredicatesComponent TargetPredicates;
    // Asked with the command's owner as target and its target as owner.
    PredicatesComponent AbilityOwnerPredicates;

    void Init() override {
        for (PredicatesComponent* set : {&AbilityPredicates, &TargetPredicates, &AbilityOwnerPredicates}) {
            set->SetOwner(GetOwner());
            set->Init();
        }
    }
    void Dispose() override {
        AbilityPredicates.Dispose();
        TargetPredicates.Dispose();
        AbilityOwnerPredicates.Dispose();
    }
};

ZEMT_DOC(Doc::Abilities, Doc::Actor, "the owner of the ability")
ZEMT_COMPONENT
class AbilityOwnerComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Core::Entity* AbilityOwner = nullptr;
};

}  // namespace Components
