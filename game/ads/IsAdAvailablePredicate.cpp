/*
 * Registers the predicate by name for serialization and for object forms, and answers it through
 * the shared ad availability check.
 */
#include "game/ads/IsAdAvailablePredicate.h"

#include "game/ads/AdsAvailability.h"
#include "serialization/wire/PredicateSerialization-inl.h"
#include "strategies/predicates/ObjectForms.h"

namespace Strategies {

namespace {

// Never read: the initialiser exists for its side effect, which runs the registrations during
// static initialisation.
[[maybe_unused]] const bool registered = [] {
    ZEMTFramework::Serialize::PredicateTypes::Register<IsAdAvailablePredicate>("IsAdAvailablePredicate");
    PredicateForms::Register<IsAdAvailablePredicate>("IsAdAvailablePredicate",
                                                     {MakeEnumField("type", &IsAdAvailablePredicate::type, 2)});
    return true;
}();

}  // namespace

// Both entities are ignored, so the answer does not depend on who asks.
bool IsAdAvailablePredicate::IsReady(ZEMTFramework::Core::Entity*, ZEMTFramework::Core::Entity*) {
    return Systems::IsAdsAvailable(type);
}

}  // namespace Strategies
