#pragma once
// The scriptable side's start-up: on its first frame the game initializer
// loads the save, then initialises the listed scene objects one after
// another, waiting frame by frame until each reports it is done.
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "game/services/Initializable.h"

namespace MorvaneFramework {

// One contract with the game's plain services and scene hosts.
using IInitializable = Game::IInitializable;

class InitializableSO : public ScriptableObject {
public:
    virtual void Init() = 0;
};

// Initialises its assets in order; a failing one leaves it uninitialised.
class SOInitializer : public engine::Behaviour, public IInitializable {
public:
    std::vector<InitializableSO*> scriptableObjects;
    void Init() override;
    bool IsInitialized() const override { return initialized; }

private:
    bool initialized = false;
};

class GameInitializer : public engine::Behaviour {
public:
    std::string loadSceneName;
    // Handles: an object destroyed before its turn is passed over.
    std::vector<engine::Handle<engine::GameObject>> initializableObjectList;

    // Initialises the listed objects without loading the save.
    void StartInitialization();
    // Every entry has been walked.
    bool IsDone() const { return done; }

    void Start() override;
    void Update() override;

private:
    void Advance();
    void Log(const std::string& message, bool warning = false) const;
    std::size_t next = 0;
    IInitializable* waitingFor = nullptr;
    engine::Handle<engine::GameObject> waitingObject;
    bool running = false;
    bool done = false;
};

}  // namespace MorvaneFramework
