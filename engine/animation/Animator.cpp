/*
 * Builds animator controllers from JSON and runs their state machine for one animated object.
 * SetController copies the parameter defaults into a map keyed by hashed name and enters the start
 * state. Advance then moves the state's clock, fires the clip events it passed and takes the first
 * transition that holds. Play, transitions and the start state all go through Enter, which resets
 * the clock. Event handlers run in the middle of a step and may call back into the animator, so
 * the order of steps in Advance matters.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// With duplicate names the first state wins; -1 means there is none.
int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

namespace {

// The reference points into j, so it is good only while that document lives. A j that is not an
// object is reported as a missing field.
const nlohmann::json& Field(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key)) throw std::runtime_error(where + ": missing field \"" + key + "\"");
    return j.at(key);
}

// The fallback covers an absent key only; a key that is present but cannot be converted, such as
// null, throws.
template <class T>
T Read(const nlohmann::json& j, const char* key, const std::string& where, T fallback) {
    if (!j.contains(key)) return fallback;
    try {
        return j.at(key).get<T>();
    } catch (const std::exception&) {
        throw std::runtime_error(where + ": field \"" + key + "\" has the wrong type");
    }
}

AnimatorParameterType ParseType(const std::string& s, const std::string& where) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    throw std::runtime_error(where + ": unknown parameter type \"" + s + "\"");
}

AnimatorConditionMode ParseMode(const std::string& s, const std::string& where) {
    if (s == "if") return AnimatorConditionMode::If;
    if (s == "ifNot") return AnimatorConditionMode::IfNot;
    if (s == "greater") return AnimatorConditionMode::Greater;
    if (s == "less") return AnimatorConditionMode::Less;
    if (s == "equals") return AnimatorConditionMode::Equals;
    if (s == "notEqual") return AnimatorConditionMode::NotEqual;
    throw std::runtime_error(where + ": unknown condition mode \"" + s + "\"");
}

}  // namespace

// Sections are read in order of dependence: clips before the states that name them, and states
// before the default state and transitions that are checked against them.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j) {
    auto c = std::make_shared<AnimatorController>();
    if (!j.is_object()) throw std::runtime_error("animator controller: not a JSON object");
    c->name = Read<std::string>(j, "name", "animator controller", "");
    const std::string where = "animator controller \"" + c->name + "\"";

    // Clips are looked up by name only while parsing. Afterwards the states share ownership, so a
    // clip that no state uses is dropped here.
    std::unordered_map<std::string, std::shared_ptr<AnimationClip>> clips;
    if (j.contains("clips")) {
        for (const auto& cj : j.at("clips")) {
            auto name = Field(cj, "name", where + " clips").get<std::string>();
            auto clip = std::make_shared<AnimationClip>(name, Read<float>(cj, "length", where + " clip " + name, 1.f),
                                                        Read<bool>(cj, "loop", where + " clip " + name, false));
            if (cj.contains("events"))
                for (const auto& ej : cj.at("events")) {
                    AnimationEvent e;
                    const std::string ew = where + " clip " + name + " event";
                    e.time = Field(ej, "time", ew).get<float>();
                    e.functionName = Field(ej, "function", ew).get<std::string>();
                    e.stringParameter = Read<std::string>(ej, "string", ew, "");
                    e.intParameter = Read<int>(ej, "int", ew, 0);
                    e.floatParameter = Read<float>(ej, "float", ew, 0.f);
                    clip->events.push_back(std::move(e));
                }
            // A later clip of the same name replaces the earlier one.
            clips[name] = clip;
        }
    }
    if (j.contains("parameters"))
        for (const auto& pj : j.at("parameters")) {
            AnimatorParameterDefinition p;
            p.name = Field(pj, "name", where + " parameters").get<std::string>();
            p.type = ParseType(Field(pj, "type", where + " parameter " + p.name).get<std::string>(), where);
            if (pj.contains("default")) {
                const auto& d = pj.at("default");
                // Values of all parameter types are held as float, so true becomes 1 and false 0,
                // while a number is taken as it is.
                p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.f : 0.f) : d.get<float>();
            }
            c->parameters.push_back(std::move(p));
        }
    for (const auto& sj : Field(j, "states", where)) {
        AnimatorStateDefinition s;
        s.name = Field(sj, "name", where + " states").get<std::string>();
        s.speed = Read<float>(sj, "speed", where + " state " + s.name, 1.f);
        const auto clipName = Read<std::string>(sj, "clip", where + " state " + s.name, "");
        if (!clipName.empty()) {
            auto it = clips.find(clipName);
            if (it == clips.end())
                throw std::runtime_error(where + " state " + s.name + ": unknown clip \"" + clipName + "\"");
            s.clip = it->second;
        }
        c->states.push_back(std::move(s));
    }
    c->defaultState = Read<std::string>(j, "defaultState", where, "");
    if (!c->defaultState.empty() && c->FindState(c->defaultState) < 0)
        throw std::runtime_error(where + ": field \"defaultState\" names no state");
    if (j.contains("transitions"))
        for (const auto& tj : j.at("transitions")) {
            AnimatorTransition t;
            t.from = Read<std::string>(tj, "from", where + " transition", "");
            // An empty source is how Advance recognises a transition from any state.
            if (t.from == "any") t.from.clear();
            t.to = Field(tj, "to", where + " transition").get<std::string>();
            if (c->FindState(t.to) < 0 || (!t.from.empty() && c->FindState(t.from) < 0))
                throw std::runtime_error(where + " transition to " + t.to + ": names an unknown state");
            // The mere presence of the key turns the wait on, whatever its value.
            if (tj.contains("exitTime")) {
                t.hasExitTime = true;
                t.exitTime = tj.at("exitTime").get<float>();
            }
            if (tj.contains("conditions"))
                for (const auto& cj : tj.at("conditions")) {
                    AnimatorCondition cond;
                    cond.parameter = Field(cj, "parameter", where + " condition").get<std::string>();
                    cond.mode = ParseMode(Read<std::string>(cj, "mode", where + " condition", "if"), where);
                    cond.threshold = Read<float>(cj, "threshold", where + " condition", 0.f);
                    t.conditions.push_back(std::move(cond));
                }
            // Authored order is kept because it is the priority: Advance takes the first
            // transition that holds.
            c->transitions.push_back(std::move(t));
        }
    return c;
}

int Animator::NameId(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // Bytes are read as unsigned so that a character above 127 is not sign-extended into the upper
    // bits of the hash, which would make ids differ between platforms.
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // All parameter values and the current state belong to the old controller and are lost;
    // overrides stay in place.
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_[NameId(p.name)] = {p.type, p.defaultValue};
    if (controller_->states.empty()) return;
    const int def = controller_->defaultState.empty() ? 0 : controller_->FindState(controller_->defaultState);
    // FromJson rejects an unknown default state, but a controller filled in by hand can still name
    // one; it then starts in its first state.
    Enter(def < 0 ? 0 : def, 0.f);
}

// Writes only to a parameter the controller declares, with the same type; otherwise it logs and
// leaves the values alone. Callers that address by id pass an empty name, and the warning for an
// unknown parameter then shows the number.
void Animator::Set(int id, std::string_view name, AnimatorParameterType type, float value) {
    auto it = values_.find(id);
    if (it == values_.end()) {
        std::string message = "Animator on '";
        if (gameObject()) message += gameObject()->name();
        message += "': no parameter ";
        if (name.empty()) {
            message += std::to_string(id);
        } else {
            message += '"';
            message += name;
            message += '"';
        }
        Log::Warning(message);
        return;
    }
    if (it->second.type != type) {
        Log::Warning("Animator: parameter \"" + std::string(name) + "\" has another type");
        return;
    }
    it->second.value = value;
}

// Does not check the type, and an unknown id reads as 0, hence as false through GetBool. Integers
// pass through float, so they are exact only up to 16777216 in magnitude.
float Animator::Get(int id) const {
    auto it = values_.find(id);
    return it == values_.end() ? 0.f : it->second.value;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator: no state \"" + std::string(stateName) + "\"");
        return;
    }
    // Set before Enter because currentClip looks at state_, and the start time needs the length of
    // the new state's clip, after overrides. For a 2 second clip, a normalized time of 0.5 starts
    // at 1 second; a state without a clip starts at 0.
    state_ = s;
    auto clip = currentClip();
    Enter(s, clip ? normalizedTime * clip->length : 0.f);
}

const std::string& Animator::currentStateName() const {
    // Gives the returned reference something to point at when no state is active. Otherwise it
    // points into the controller, so copy the name before anything that may replace the
    // controller.
    static const std::string none;
    return state_ >= 0 ? controller_->states[static_cast<std::size_t>(state_)].name : none;
}

std::shared_ptr<AnimationClip> Animator::currentClip() const {
    if (state_ < 0) return nullptr;
    const auto& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    // Overrides are found by the name of the authored clip; a missing or null one falls back to
    // that clip.
    if (clip && overrides_)
        if (auto o = overrides_->GetClip(clip->name())) return o;
    return clip;
}

float Animator::normalizedTime() const {
    auto clip = currentClip();
    // A state with no clip or no length counts as played through, so an exit time up to 1 does not
    // hold it back.
    if (!clip || clip->length <= 0.f) return state_ >= 0 ? 1.f : 0.f;
    return stateTime_ / clip->length;
}

void Animator::Enter(int state, float time) {
    state_ = state;
    stateTime_ = time;
    // Lets the next Advance include events placed exactly at the entry time, such as one at 0.
    justEntered_ = true;
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    auto it = values_.find(NameId(c.parameter));
    // A condition on an undeclared parameter fails in every mode, even IfNot and NotEqual.
    if (it == values_.end()) return false;
    const float v = it->second.value;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v != 0.f;
        case AnimatorConditionMode::IfNot: return v == 0.f;
        case AnimatorConditionMode::Greater: return v > c.threshold;
        case AnimatorConditionMode::Less: return v < c.threshold;
        case AnimatorConditionMode::Equals: return v == c.threshold;
        case AnimatorConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    const float step = deltaTime * speed * controller_->states[static_cast<std::size_t>(state_)].speed;
    const float from = stateTime_;
    // A negative delta or speed holds the clock still instead of rewinding it.
    stateTime_ += step < 0.f ? 0.f : step;
    // Read and cleared before events fire: a handler that calls Play sets the flag again through
    // Enter, and clearing it afterwards would lose that state's events at its entry time.
    const bool inclusive = justEntered_;
    justEntered_ = false;
    if (auto clip = currentClip()) {
        const int stateBefore = state_;
        FireEvents(*clip, from, stateTime_, inclusive);
        // The state chosen by the handler keeps its place until the next step; going on would test
        // its transitions at once.
        if (state_ != stateBefore || !controller_) return;  // a handler switched state
    }
    const std::string& current = currentStateName();
    for (const auto& t : controller_->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        if (t.from.empty() && t.to == current) continue;  // any-state does not re-enter itself
        // Normalized time does not wrap on looping clips, so an exit time of 0.9 stays satisfied
        // from the first pass onwards.
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) { return ConditionHolds(c); }))
            continue;
        // Only the triggers of the transition being taken are consumed. Doing this inside the test
        // above would eat triggers of transitions that fail on another condition.
        for (const auto& c : t.conditions) {
            auto it = values_.find(NameId(c.parameter));
            if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.f;
        }
        // The new state starts at 0; time left over from this step is not carried into it.
        Enter(controller_->FindState(t.to), 0.f);
        return;
    }
}

// Fires events in the window after from, up to and including to, so an event on a step boundary
// fires once: a step from 0.4 to 0.5 fires an event at 0.5, and the step starting at 0.5 does not.
// The bounds are copies, so the rest of the window still fires when a handler changes state.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveStart) {
    if (clip.events.empty()) return;
    // Sorts indices rather than the events, since the clip is shared and const. The stable sort
    // keeps authored order for equal times.
    std::vector<std::size_t> order(clip.events.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return clip.events[a].time < clip.events[b].time; });
    auto inRange = [&](float t) { return (inclusiveStart ? t >= from : t > from) && t <= to; };
    if (!clip.loop || clip.length <= 0.f) {
        for (std::size_t i : order) {
            const AnimationEvent& e = clip.events[i];
            if (inRange(e.time)) Dispatch(e);
        }
        return;
    }
    // Each cycle shifts the event times by one clip length. With length 1 and a step from 0.9 to
    // 2.1, cycles 0 to 2 place an event at 0.5 at 0.5, 1.5 and 2.5, and only 1.5 lies in the
    // window.
    const int firstCycle = static_cast<int>(std::floor(from / clip.length));
    const int lastCycle = static_cast<int>(std::floor(to / clip.length));
    for (int k = firstCycle; k <= lastCycle; ++k)
        for (std::size_t i : order) {
            const AnimationEvent& e = clip.events[i];
            if (inRange(e.time + static_cast<float>(k) * clip.length)) Dispatch(e);
        }
}

void Animator::Dispatch(const AnimationEvent& e) {
    GameObject* go = gameObject();
    if (!go) return;
    std::vector<Behaviour*> receivers;
    go->GetComponents<Behaviour>(receivers);
    bool handled = false;
    for (Behaviour* b : receivers) {
        // The list was gathered before any handler ran, so a behaviour may have been destroyed by
        // an earlier one. Every live behaviour that handles the name is called, not just the
        // first.
        if (!Object::IsAlive(b) || !b->HandlesAnimationEvent(e.functionName)) continue;
        handled = true;
        b->InvokeAnimationEvent(e);
    }
    if (!handled) Log::Warning("AnimationEvent '" + e.functionName + "' on '" + go->name() + "' has no receiver");
}

}  // namespace engine
