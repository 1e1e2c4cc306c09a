#pragma once
// Starts the engine's online services for the game initializer, which calls
// Init on its scene objects in turn and waits for IsInitialized. A failed
// start is logged and leaves IsInitialized false.
#include <string>

#include "MorvaneFramework/channels/GameInitializer.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class InitializeEngineServices : public engine::Behaviour, public IInitializable {
public:
    // The environment the online services start in.
    std::string environment = "production";

    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

private:
    // Owns nothing of the object: the start may end after it is destroyed.
    static engine::Task<> Run(engine::Handle<InitializeEngineServices> self, std::string environment);
    bool isInitialized = false;
};

}  // namespace MorvaneFramework
