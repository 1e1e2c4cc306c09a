#pragma once
// Touch-screen gestures, offered to every world.
#include <glm/vec2.hpp>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// A one-finger drag: the pointer's movement in screen pixels during this
// drag event (not the offset from where the touch began).
ZEMT_DOC(Doc::UI, "")
struct ScreenDragCommand : ZEMTFramework::Core::IGlobalCommand {
    glm::vec2 Delta{0.f, 0.f};
};

// A two-finger pinch: the change in screen pixels of the distance between
// the two touches since the previous event; positive when they move apart.
ZEMT_DOC(Doc::UI, "a pinch zoom on the screen")
struct ScreenZoomCommand : ZEMTFramework::Core::IGlobalCommand {
    float Value = 0.f;
};

}  // namespace Commands
