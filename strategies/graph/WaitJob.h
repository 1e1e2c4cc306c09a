#pragma once
// The framework job the waiting nodes run: counts its time down by the
// frame delta on every world update.
#include "core/update/ZEMTJob.h"
#include "engine/base/Time.h"

namespace Strategies {

struct Wait : ZEMTFramework::Core::IZemtJob {
    float RemainingTime = 0.0f;
    Wait() = default;
    explicit Wait(float remainingTime) : RemainingTime(remainingTime) {}
    void Run() { RemainingTime -= engine::Time::deltaTime(); }
    bool IsComplete() const { return RemainingTime <= 0.0f; }
};

}  // namespace Strategies
