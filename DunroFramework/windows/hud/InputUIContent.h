#pragma once
// The on-screen controls of the level (joystick, look zone, buttons) and the
// small touch and layout widgets as content types (data/README.md lists
// their fields).
namespace DunroFramework {
void RegisterInputUIContent();
}
