#pragma once
// Keyframe curves that code samples (authored eases, flight profiles, blend
// shapes). Between two keys the curve is a cubic Hermite segment built from
// the left key's out-tangent and the right key's in-tangent; an infinite
// tangent holds the left key's value up to the next key (a step). Outside
// the keys the wrap modes apply.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

enum class CurveWrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through the two points (a single point when the times
    // coincide).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // {"keys": [{"time", "value", "inTangent"?, "outTangent"?}], "preWrapMode"?,
    // "postWrapMode"?} with wrap modes "Clamp", "Loop", "PingPong"; an
    // infinite tangent is written "inf". Throws std::invalid_argument naming
    // the field that is wrong.
    static AnimationCurve FromJson(const nlohmann::json& json);

    // The value at `time`; an empty curve reads 0, one key reads its value.
    float Evaluate(float time) const;

    // Inserts in time order; a key at the time of an existing key replaces
    // it. Returns the key's index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> keys_;  // ascending time
};

}  // namespace engine
