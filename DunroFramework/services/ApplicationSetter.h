#pragma once
// Sets the app up on its first frame (60 frames a second, a screen that
// never dims) and turns its focus and pause changes into global commands to
// world 0, with a log line each.
#include "engine/scene/GameObject.h"

namespace DunroFramework {

class ApplicationSetter : public engine::Behaviour {
public:
    static constexpr int TargetFrameRate = 60;

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace DunroFramework
