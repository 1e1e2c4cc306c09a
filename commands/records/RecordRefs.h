#pragma once
// What the command records refer to but do not own: entities, actors,
// components, abilities, strategies and engine objects. Records only carry
// references to these, so forward declarations are enough here; whoever
// reads a field includes the full type.
//
// Reference kinds used by the records:
// - `Entity*`: entities are pooled by their world and never freed while it
//   lives; an empty pointer means "no entity". A record that must tell a
//   recycled entity apart carries an `AliveEntity` instead.
// - `Actor*` and engine objects (`engine::Collider*`, ...): valid for the
//   delivery of the command; a reactor that keeps one must test it again
//   before use (a destroyed engine object counts as missing).
// - assets (`Strategies::Strategy*`, `engine::AudioClip*`): owned by the
//   asset store that loaded them, compared by identity.
// - `std::shared_ptr<...>`: objects handed over for the receiver to keep
//   (a modifier for a counter's stack, a component for a deferred addition).
#include <functional>
#include <memory>

#include "commands/bus/CommandInterfaces.h"
#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "engine/Fwd.h"

namespace ZEMTFramework::Core {
class IAbility;
template <typename T>
class IModifier;
}  // namespace ZEMTFramework::Core

namespace Strategies {
class Strategy;
}
