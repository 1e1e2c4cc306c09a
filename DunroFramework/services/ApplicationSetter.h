#pragma once
// Turns the app's focus and pause changes into global commands to world 0,
// with a log line each.
#include "engine/scene/GameObject.h"

namespace DunroFramework {

class ApplicationSetter : public engine::Behaviour {
public:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace DunroFramework
