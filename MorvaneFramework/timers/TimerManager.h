#pragma once
// Loads a fixed list of timers at start-up and ticks the started ones on
// every physics step. Initialised by the game initializer.
#include <vector>

#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/timers/TimerRunner.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class TimerManager : public engine::Behaviour, public IInitializable {
public:
    std::vector<Timer*> timerArray;
    static TimerManager* Instance() { return instance; }

    void Init() override;
    bool IsInitialized() const override { return initialized; }
    void FixedUpdate() override;
    void OnDestroy() override;
    static std::int64_t Time();

private:
    static inline TimerManager* instance = nullptr;
    TimerRunner runner;
    bool initialized = false;
};

}  // namespace MorvaneFramework
