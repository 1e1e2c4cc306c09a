/*
 * Formats a gesture as one line of text: its type name, four vectors and the delta, separated by
 * commas.
 */
#include "game/input/Gestures.h"

#include <sstream>

namespace Game {

namespace {
const char* TypeName(GestureType type) {
    switch (type) {
        case GestureType::Tap: return "Tap";
        case GestureType::DoubleTap: return "DoubleTap";
        case GestureType::TwistIn: return "TwistIn";
        case GestureType::TwistOut: return "TwistOut";
        case GestureType::Swipe: return "Swipe";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "?";
}
std::string Vec(glm::vec2 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ")";
    return out.str();
}
}  // namespace

std::string Gesture::ToString() const {
    std::ostringstream out;
    // The last comma has no space after it, so a line ends like "(0, 1),2.5".
    out << TypeName(Type) << ", " << Vec(FirstTouch) << ", " << Vec(SecondTouch) << ", " << Vec(GesturePosition) << ", "
        << Vec(Direction) << "," << Delta;
    return out.str();
}

}  // namespace Game
