#pragma once
// Driving the UI the way a person would, for tests and scripted players. All
// input goes through the scene's event system, so a covered, blocked or
// non-interactable widget does not react. Paths start at a root object of
// the active scene: "Root/Panel/Close".
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A path that leads nowhere, a widget that is not on the screen, and the like.
class UITestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace UITest {
// The object at `path`; throws UITestError naming the path (and the part
// that is missing) when there is none.
GameObject* Find(const std::string& path);
// The centre of the object's rectangle on the screen (layout brought up to
// date first).
glm::vec2 ScreenCenter(const std::string& path);
// Presses and releases at the centre of the object. True when the press
// landed on the object or something inside it; false when something else
// was on top (the click then goes to that).
bool Click(const std::string& path, int pointerId = 0);
// Presses at `from`, moves in `steps` equal steps to `to`, releases there.
void Drag(const glm::vec2& from, const glm::vec2& to, int steps = 5, int pointerId = 0);
void Drag(const std::string& fromPath, const glm::vec2& to, int steps = 5, int pointerId = 0);
// The text of the label on the object or below it.
std::string ReadText(const std::string& path);
// Clicks the input field at `path`, types `text` and ends the edit.
void Type(const std::string& path, const std::string& text);
}  // namespace UITest

}  // namespace engine
