#pragma once
// The animator: named states playing clips, bool/int/float/trigger
// parameters, transitions on conditions, and clip events that call a named
// handler on the behaviours of the animated object. Nothing is drawn; the
// animator keeps the state machine and the clock that the game reads.
//
// Each frame (after Update, before LateUpdate) an enabled animator: advances
// the current state's time and fires the events passed on the way, then
// takes at most one transition whose conditions hold (triggers it uses are
// consumed; a trigger no transition uses stays set).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/AnimationEvent.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/GameObject.h"

namespace engine {

class AnimationClip : public Object {
public:
    explicit AnimationClip(std::string name = "Clip", float length = 1.f, bool loop = false)
        : Object(std::move(name)), length(length), loop(loop) {}
    float length;
    bool loop;
    std::vector<AnimationEvent> events;  // in authored order
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // When set, the transition waits until the state's normalized time has
    // reached exitTime (1 = the end of the first play).
    bool hasExitTime = false;
    float exitTime = 1.f;
};

struct AnimatorStateDefinition {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.f;
};

struct AnimatorParameterDefinition {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.f;  // bools and triggers: non-zero is true
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameterDefinition> parameters;
    std::vector<AnimatorStateDefinition> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    int FindState(std::string_view stateName) const;

    // Reads the JSON form. Throws std::runtime_error naming the bad field.
    //   {"name": "Hero",
    //    "parameters": [{"name": "Run", "type": "bool|int|float|trigger", "default": false}],
    //    "clips": [{"name": "RunClip", "length": 1.0, "loop": true,
    //               "events": [{"time": 0.5, "function": "Step", "string": "", "int": 0, "float": 0}]}],
    //    "states": [{"name": "Run", "clip": "RunClip", "speed": 1}],
    //    "defaultState": "Run",
    //    "transitions": [{"from": "Idle" (or "any"), "to": "Run", "exitTime": 0.9,
    //                     "conditions": [{"parameter": "Run", "mode": "if|ifNot|greater|less|equals|notEqual",
    //                                     "threshold": 0}]}]}
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json);
};

// Replaces clips by the name of the clip they stand in for.
class AnimatorOverrideController {
public:
    void SetClip(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip) {
        overrides_[originalClipName] = std::move(clip);
    }
    std::shared_ptr<AnimationClip> GetClip(const std::string& originalClipName) const {
        auto it = overrides_.find(originalClipName);
        return it == overrides_.end() ? nullptr : it->second;
    }
    std::size_t count() const { return overrides_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<AnimationClip>> overrides_;
};

class Animator : public Behaviour, public FrameStepped {
public:
    // The id by which a parameter or state name is addressed (32-bit FNV-1a).
    static int NameId(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
        overrides_ = std::move(overrides);
    }
    AnimatorOverrideController* overrideController() const { return overrides_.get(); }

    void SetBool(std::string_view name, bool value) {
        Set(NameId(name), name, AnimatorParameterType::Bool, value ? 1.f : 0.f);
    }
    void SetInteger(std::string_view name, int value) {
        Set(NameId(name), name, AnimatorParameterType::Int, static_cast<float>(value));
    }
    void SetFloat(std::string_view name, float value) { Set(NameId(name), name, AnimatorParameterType::Float, value); }
    void SetTrigger(std::string_view name) { Set(NameId(name), name, AnimatorParameterType::Trigger, 1.f); }
    void ResetTrigger(std::string_view name) { Set(NameId(name), name, AnimatorParameterType::Trigger, 0.f); }
    void SetBool(int id, bool value) { Set(id, {}, AnimatorParameterType::Bool, value ? 1.f : 0.f); }
    void SetInteger(int id, int value) { Set(id, {}, AnimatorParameterType::Int, static_cast<float>(value)); }
    void SetFloat(int id, float value) { Set(id, {}, AnimatorParameterType::Float, value); }
    void SetTrigger(int id) { Set(id, {}, AnimatorParameterType::Trigger, 1.f); }
    void ResetTrigger(int id) { Set(id, {}, AnimatorParameterType::Trigger, 0.f); }
    bool GetBool(std::string_view name) const { return Get(NameId(name)) != 0.f; }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(NameId(name))); }
    float GetFloat(std::string_view name) const { return Get(NameId(name)); }
    bool GetTrigger(std::string_view name) const { return Get(NameId(name)) != 0.f; }
    bool GetBool(int id) const { return Get(id) != 0.f; }
    int GetInteger(int id) const { return static_cast<int>(Get(id)); }
    float GetFloat(int id) const { return Get(id); }
    bool HasParameter(int id) const { return values_.count(id) != 0; }

    // Jumps to a state; an unknown name is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.f);
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Time in the current state over its clip's length (grows past 1 as a
    // looping clip repeats).
    float normalizedTime() const;
    float stateTime() const { return stateTime_; }
    // The clip the current state plays, after overrides.
    std::shared_ptr<AnimationClip> currentClip() const;

    float speed = 1.f;

    // One animation step; the scene calls it every frame.
    void Advance(float deltaTime);
    void StepFrame(float deltaTime) override { Advance(deltaTime); }

private:
    struct Value {
        AnimatorParameterType type;
        float value;
    };
    void Set(int id, std::string_view name, AnimatorParameterType type, float value);
    float Get(int id) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    void Enter(int state, float time);
    void FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveStart);
    void Dispatch(const AnimationEvent& e);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    std::unordered_map<int, Value> values_;
    int state_ = -1;
    float stateTime_ = 0.f;
    bool justEntered_ = false;
};

}  // namespace engine
