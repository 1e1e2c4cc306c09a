#include "sdk/online/OnlineServices.h"

#include <algorithm>
#include <stdexcept>

namespace sdk::online {
namespace {

struct Script {
    std::string failure;
    int frames;
};

template <class S>
engine::Task<> Start(std::shared_ptr<S> shared, Script script) {
    co_await engine::DelayFrames(std::max(1, script.frames));
    if (!script.failure.empty()) {
        shared->state = ServicesState::Failed;
        throw std::runtime_error(script.failure);
    }
    shared->state = ServicesState::Initialized;
}

}  // namespace

engine::Task<> OnlineServices::InitializeAsync(InitializationOptions options) {
    if (shared_->state == ServicesState::Initialized) return Start(shared_, Script{"", 0});
    shared_->state = ServicesState::Initializing;
    shared_->environment = options.environmentName();
    return Start(shared_, Script{scriptedFailure, answerFrames});
}

}  // namespace sdk::online
