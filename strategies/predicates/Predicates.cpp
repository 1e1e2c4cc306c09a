/*
 * Registers the predicate types for saved bytes and for content forms, keeps a component's list of
 * predicates in step with its blueprints or its saved bytes, and answers the individual tests. The
 * list holds raw pointers: blueprint instances belong elsewhere, while restored ones live in
 * decoded, so the two members have to change together. Init adds from blueprints only while the
 * list is empty, which keeps a restored list from being mixed with authored predicates.
 */
#include "strategies/predicates/Predicates.h"

#include "components/timers/TimersHolderComponent.h"
#include "core/base/Exceptions.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "core/types/TypesMap.h"
#include "serialization/wire/PredicateSerialization-inl.h"
#include "strategies/graph/GraphModel.h"
#include "strategies/predicates/ObjectForms.h"

namespace Components {

namespace {

template <class P>
void RegisterPresenceForm(const char* name) {
    using Contains = Strategies::ComponentPresencePredicate::Contains;
    // The template arguments are spelled out because a pointer to an inherited member has the base
    // class's type; deduction would pick ComponentPresencePredicate instead of P. The 1 is the
    // highest number accepted, that of NotContain.
    Strategies::PredicateForms::Register<P>(
        name, {Strategies::MakeEnumField<P, Contains>("entityShouldContain", &P::entityShouldContain, 1),
               Strategies::MakeIdField<P>("Index", &P::Index)});
}

// The saved and the content predicate types, under their class names.
[[maybe_unused]] const bool predicateTypesRegistered = [] {
    using namespace Strategies;
    using ZEMTFramework::Serialize::PredicateTypes;
    // Names are data, not just labels: a content form that uses a name no longer registered is
    // refused as an unknown type.
    PredicateTypes::Register<HasComponentPredicate>("HasComponentPredicate");
    PredicateTypes::Register<HasWorldSingleComponentPredicate>("HasWorldSingleComponentPredicate");
    PredicateTypes::Register<QuestManualStartPredicate>("QuestManualStartPredicate");
    PredicateTypes::Register<IsHaveTimerPredicate>("IsHaveTimerPredicate");
    RegisterPresenceForm<HasComponentPredicate>("HasComponentPredicate");
    RegisterPresenceForm<HasWorldSingleComponentPredicate>("HasWorldSingleComponentPredicate");
    PredicateForms::Register<QuestManualStartPredicate>("QuestManualStartPredicate");
    PredicateForms::Register<IsHaveTimerPredicate>("IsHaveTimerPredicate",
                                                   {MakeIdField("TimerIndex", &IsHaveTimerPredicate::TimerIndex)});
    return true;
}();

}  // namespace

void PredicatesComponent::Init() {
    if (!Predicates.empty()) {
        // Restored predicates get their Init here, as AfterSync does not call it.
        for (ZEMTFramework::Core::IPredicate* predicate : Predicates)
            if (auto* initable = dynamic_cast<Strategies::IInitable*>(predicate)) initable->Init();
        return;
    }
    for (auto* blueprint : predicateBluePrints) {
        if (!blueprint) continue;
        ZEMTFramework::Core::IPredicate* predicate = blueprint->GetPredicate();
        if (!predicate) continue;
        if (auto* initable = dynamic_cast<Strategies::IInitable*>(predicate)) initable->Init();
        Predicates.push_back(predicate);
    }
}

bool PredicatesComponent::IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) const {
    for (ZEMTFramework::Core::IPredicate* predicate : Predicates)
        if (!predicate->IsReady(target, owner)) return false;
    return true;
}

void PredicatesComponent::Dispose() {
    // The pointers go first, then the owners they may point into.
    Predicates.clear();
    decoded.clear();
}

void PredicatesComponent::BeforeSync() {
    savePredicates = ZEMTFramework::Serialize::PredicateTypes::SerializeList(Predicates);
}

void PredicatesComponent::AfterSync() {
    // Decoded whole before anything changes, so bad bytes lose nothing.
    auto list = ZEMTFramework::Serialize::PredicateTypes::DeserializeList(savePredicates);
    // This releases the previously decoded instances, so Predicates may hold dangling pointers
    // until it is cleared and refilled below.
    decoded = std::move(list);
    Predicates.clear();
    for (const auto& predicate : decoded) Predicates.push_back(predicate.get());
}

}  // namespace Components

namespace Strategies {

bool ComponentPresencePredicate::IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity*) {
    ZEMTFramework::Core::ComponentMaskAndIndex info;
    // Only the lookup's result matters here; info is not read. An unknown Index passes under
    // NotContain as well as under Contain.
    if (!target || !ZEMTFramework::Core::TypesMap::GetComponentInfo(Index, info)) return true;
    const bool has = IsPresent(*target);
    // With the component absent, has is false: Contain gives false and NotContain gives true.
    switch (entityShouldContain) {
        case Contains::Contain: return has;
        case Contains::NotContain: return !has;
    }
    // Reached when the stored number is neither 0 nor 1, which the int-based enumeration can hold;
    // the predicate then counts as ready.
    return true;
}

bool HasComponentPredicate::IsPresent(ZEMTFramework::Core::Entity& target) const {
    return target.ContainsMask(Index);  // the set holds type hashes
}

bool HasWorldSingleComponentPredicate::IsPresent(ZEMTFramework::Core::Entity& target) const {
    return target.GetWorld()->IsHaveSingleComponent(Index);
}

bool IsHaveTimerPredicate::IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity*) {
    if (!target) throw ZEMTFramework::Core::ArgumentNullException("target");
    auto* timers = target->GetComponent<Components::TimersHolderComponent>();
    return !timers || timers->IsContainsTimer(TimerIndex);
}

}  // namespace Strategies
