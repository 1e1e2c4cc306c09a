#pragma once
// The simulated online services of the engine: started once with options
// naming an environment; the start completes on a later frame, or fails with
// the scripted error.
#include <memory>
#include <string>

#include "engine/base/Task.h"

namespace sdk::online {

class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        environment_ = std::move(name);
        return *this;
    }
    const std::string& environmentName() const { return environment_; }

private:
    std::string environment_ = "production";
};

enum class ServicesState { Uninitialized, Initializing, Initialized, Failed };

class OnlineServices {
public:
    std::string scriptedFailure;  // empty: the start succeeds
    int answerFrames = 1;

    // Throws (into the awaiting coroutine) std::runtime_error with the
    // scripted failure.
    engine::Task<> InitializeAsync(InitializationOptions options);
    ServicesState state() const { return shared_->state; }
    const std::string& environmentName() const { return shared_->environment; }

private:
    struct Shared {
        ServicesState state = ServicesState::Uninitialized;
        std::string environment;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace sdk::online
