#pragma once
// Scene behaviours that bind channels and conditions to scene-side event
// lists, and the registry asset of variables.
#include <algorithm>
#include <vector>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "core/base/Event.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class VoidEventInvoker : public engine::Behaviour {
public:
    VoidEventChannel* channel = nullptr;
    void Invoke() { channel->Invoke(); }
};

// Forwards the channel to OnEvent while enabled.
class VoidEventListener : public engine::Behaviour {
public:
    ZEMTFramework::Core::Event<> OnEvent;
    VoidEventChannel* scriptableEvent = nullptr;
    void OnEnable() override;
    void OnDisable() override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

// Checks its condition when enabled, and once `refreshCooldown` seconds of
// enabled frames have gathered, on every frame from then on.
class ConditionListener : public engine::Behaviour {
public:
    ZEMTFramework::Core::Event<> OnConditionTrue;
    ZEMTFramework::Core::Event<> OnConditionFalse;
    ScriptableCondition* condition = nullptr;
    float refreshCooldown = 0.f;
    bool disableIfFalse = false;
    float _timer = 0.f;

    void OnEnable() override { CheckCondition(); }
    void Update() override;
    void CheckCondition();
};

class GlobalVariablesData : public ScriptableObject {
public:
    std::vector<ScriptableObject*> list;
    void AddVariable(ScriptableObject* variable) {
        if (std::find(list.begin(), list.end(), variable) == list.end()) list.push_back(variable);
    }
    void RemoveVariable(ScriptableObject* variable) {
        auto it = std::find(list.begin(), list.end(), variable);
        if (it != list.end()) list.erase(it);
    }
};

// Keeps the variables registry referenced from a scene.
class GlobalVariablesReference : public engine::Behaviour {
public:
    GlobalVariablesData* data = nullptr;
};

// A scene object's marker for the actions wired to it in the editor.
class ActionDispatcher : public engine::Behaviour {};

}  // namespace MorvaneFramework
