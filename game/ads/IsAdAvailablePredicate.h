#pragma once
// Ready while an ad of its type can be shown now (asked of world 0); no ads
// request provider counts as not ready.
#include <tuple>

#include "commands/records/AdTypes.h"
#include "core/blueprints/BluePrint.h"

namespace Strategies {

ZEMT_DOC(Doc::Predicates, Doc::Ads, "checks whether an ad of the given kind can be shown")
class IsAdAvailablePredicate : public ZEMTFramework::Core::IPredicate {
public:
    Systems::AdType type = Systems::AdType::Banner;
    bool IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) override;
    static constexpr auto MessagePackFields() { return std::tuple{&IsAdAvailablePredicate::type}; }
};

}  // namespace Strategies
