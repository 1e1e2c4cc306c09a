#pragma once
// A predicate on the game flow: whether a given game state is current.
#include <tuple>

#include "core/blueprints/BluePrint.h"

namespace Strategies {

// Whether the game state with that id (a GameStateIdentifier's name hash) is
// current in the default world; target and owner are not asked. Not ready
// while the default world has no game state.
class IsNeededStatePredicate : public ZEMTFramework::Core::IPredicate {
public:
    int state = 0;
    bool IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) override;
    static constexpr auto MessagePackFields() { return std::tuple{&IsNeededStatePredicate::state}; }
};

}  // namespace Strategies
