#pragma once
// A handle on one use of a pooled job runner: alive until that use has
// completed, and false from then on, also after the runner is handed out
// again for another job.
#include "core/update/ZEMTJob.h"

namespace ZEMTFramework::Core {

template <ZemtJobType T>
struct JobAlive {
    ZEMTJobRun<T>* CurrentJob = nullptr;
    int Generation = 0;

    JobAlive() = default;
    explicit JobAlive(ZEMTJobRun<T>* currentJob)
        : CurrentJob(currentJob), Generation(currentJob ? currentJob->Generation : 0) {}

    bool IsAlive() const { return CurrentJob != nullptr && CurrentJob->Generation == Generation; }
};

}  // namespace ZEMTFramework::Core
