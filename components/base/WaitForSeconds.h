#pragma once
// An awaiter that completes once `second` seconds of wall-clock time have
// passed since it was made (time scale, pause and frame rate do not count).
// 0 or less completes at the next processing.
#include <chrono>
#include <cstdint>

#include "core/update/Awaiter.h"

namespace Components {

class WaitForSeconds final : public ZEMTFramework::Core::Awaiter<> {
public:
    explicit WaitForSeconds(float second) : second(second), startTimeStamp(NowMilliseconds()) {}

    static std::int64_t NowMilliseconds() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

protected:
    bool IsCompletedCore() const override {
        const float elapsed = static_cast<float>(NowMilliseconds() - startTimeStamp) / 1000.0f;
        return elapsed >= second;
    }

private:
    float second;
    std::int64_t startTimeStamp;
};

}  // namespace Components
