#include "game/ads/IsAdAvailablePredicate.h"

#include "game/ads/AdsAvailability.h"
#include "serialization/PredicateSerialization-inl.h"

namespace Strategies {

namespace {

[[maybe_unused]] const bool registered = [] {
    ZEMTFramework::Serialize::PredicateTypes::Register<IsAdAvailablePredicate>("IsAdAvailablePredicate");
    return true;
}();

}  // namespace

bool IsAdAvailablePredicate::IsReady(ZEMTFramework::Core::Entity*, ZEMTFramework::Core::Entity*) {
    return Systems::IsAdsAvailable(type);
}

}  // namespace Strategies
