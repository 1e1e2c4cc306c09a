/*
 * Walks the listed scene objects as a small state machine. Start and Update both drive Advance,
 * which goes as far as it can within one frame; `next` is the current entry, and `waitingFor` is
 * set from an object's Init until it reports that it is done. Entries that are gone or have
 * nothing to initialise are passed over, and after the last one the follow-up scene is loaded if
 * one is named.
 */
#include "MorvaneFramework/channels/GameInitializer.h"

#include "MorvaneFramework/channels/SceneLoader.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

void SOInitializer::Init() {
    for (InitializableSO* asset : scriptableObjects)
        if (asset) asset->Init();
    // Reached only when each Init has returned without throwing.
    initialized = true;
}

void GameInitializer::Log(const std::string& message, bool warning) const {
    const std::string line = gameObject()->name() + ": " + message;
    if (warning) ZEMTDebug::LogWarning(line);
    else ZEMTDebug::Log(line);
}

void GameInitializer::Start() {
    // Global data loads the save when it is created; asking again keeps
    // whatever was set since.
    if (Saver* saver = GlobalData::Instance().GetSaver()) saver->Load();
    StartInitialization();
}

void GameInitializer::StartInitialization() {
    // Full reset, so a second call walks the list again from the first entry.
    next = 0;
    waitingFor = nullptr;
    running = true;
    done = false;
    Advance();
}

void GameInitializer::Update() {
    if (running) Advance();
}

void GameInitializer::Advance() {
    // If A finishes within its Init and B needs two more frames, the first pass starts A and B and
    // returns; C starts in the frame that finds B done.
    while (running) {
        if (waitingFor) {
            // Tested before `waitingFor` is used, because that raw pointer leads into one of this
            // object's components.
            if (!waitingObject.GetEvenIfDestroyed()) {
                // Its object went while it started: nothing left to wait for.
                ZEMTDebug::LogWarning("[GameInitializer] an object was destroyed before it was initialized");
                waitingFor = nullptr;
                ++next;
                continue;
            }
            if (!waitingFor->IsInitialized()) return;  // test again next frame
            waitingFor = nullptr;
            Log("Initialized: " + waitingObject.GetEvenIfDestroyed()->name());
            ++next;
            continue;
        }
        if (next >= initializableObjectList.size()) {
            // An empty list gets here on the first pass. The flags are settled before the scene is
            // requested, so IsDone already holds by then.
            running = false;
            done = true;
            if (!loadSceneName.empty()) SceneLoader::Instance()->LoadScene(loadSceneName);
            return;
        }
        engine::GameObject* object = initializableObjectList[next].Get();
        if (!object) {
            ++next;
            continue;
        }
        Log("Initialization Start: " + object->name());
        IInitializable* initializable = nullptr;
        // The first component that implements the interface is taken; a second one on the same
        // object is not initialised here.
        for (const auto& component : object->components())
            if ((initializable = dynamic_cast<IInitializable*>(component.get()))) break;
        if (!initializable) {
            Log("Initialization no found: " + object->name(), true);
            ++next;
            continue;
        }
        // A failing Init ends the start sequence.
        running = false;
        initializable->Init();
        running = true;
        waitingFor = initializable;
        waitingObject = object;
    }
}

}  // namespace MorvaneFramework
