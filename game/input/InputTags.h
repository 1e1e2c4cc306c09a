#pragma once
// Tags of the input road: who hears the input commands, and which entity is
// a virtual stick.
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace Components {

// The entity receives the input commands (InputStartedCommand and kin).
ZEMT_DOC(Doc::Input, Doc::Tag, "the entity receives the input commands")
ZEMT_COMPONENT
class InputListenerTagComponent : public ZEMTFramework::Core::BaseComponent {};

// Marks a virtual-stick entity; nothing reads it.
ZEMT_DOC(Doc::UI, "")
ZEMT_COMPONENT
class StickTagComponent : public ZEMTFramework::Core::BaseComponent {};

}  // namespace Components
