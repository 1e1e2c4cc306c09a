#pragma once
// A job that completes once `State` is the current game state of `World`
// (its single GameStateComponent), for asynchronous code that waits for a
// state:  co_await world->GetGlobalUpdateSystem()->RunJob(WaitForStateJob(world, state));
#include "core/Fwd.h"
#include "core/update/ZEMTJob.h"

namespace Game {

struct WaitForStateJob : ZEMTFramework::Core::IZemtJob {
    ZEMTFramework::Core::World* World = nullptr;
    int State = 0;

    WaitForStateJob() = default;
    WaitForStateJob(ZEMTFramework::Core::World* world, int state) : World(world), State(state) {}
    void Run() {}
    // False while the world has no game state.
    bool IsComplete() const;
};

}  // namespace Game
