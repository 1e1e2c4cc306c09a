/*
 * Builds keyframe curves, from code or from JSON, and samples them. Keys enter through AddKey,
 * which keeps them sorted by time with one key per time; the binary search in Evaluate and the
 * first and last reads in WrapTime depend on that order. Evaluate first wraps the time into the
 * range of the keys, then blends the two keys around it.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing tangent is flat. Infinity comes as a string because JSON has no number for it.
float Tangent(const nlohmann::json& key, const char* field, std::size_t index) {
    if (!key.contains(field)) return 0.f;
    const auto& v = key.at(field);
    if (v.is_number()) return v.get<float>();
    if (v.is_string() && (v == "inf" || v == "Infinity")) return std::numeric_limits<float>::infinity();
    if (v.is_string() && (v == "-inf" || v == "-Infinity")) return -std::numeric_limits<float>::infinity();
    throw std::invalid_argument("AnimationCurve: keys[" + std::to_string(index) + "]." + field + " is not a number");
}

CurveWrapMode WrapMode(const nlohmann::json& json, const char* field) {
    if (!json.contains(field)) return CurveWrapMode::Clamp;
    const auto& v = json.at(field);
    // "ClampForever" and "Once" are accepted as Clamp. A value that is not a string equals none of
    // these names and ends in the throw below.
    if (v == "Clamp" || v == "ClampForever" || v == "Once") return CurveWrapMode::Clamp;
    if (v == "Loop") return CurveWrapMode::Loop;
    if (v == "PingPong") return CurveWrapMode::PingPong;
    throw std::invalid_argument(std::string("AnimationCurve: unknown ") + field + " " + v.dump());
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, 0.f}});
    // With the slope as both inner tangents the cubic becomes a straight line: from (0,0) to (2,4)
    // the slope is 2, and time 1 gives 0.5 + 2 - 0.5 = 2.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // AddKey would let the second of two keys at one time replace the first; this check makes the
    // start value win instead.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, 0.f}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, 0.f}, Keyframe{timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("keys") || !json.at("keys").is_array())
        throw std::invalid_argument("AnimationCurve: \"keys\" must be an array");
    AnimationCurve curve;
    const auto& keys = json.at("keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        if (!k.is_object() || !k.contains("time") || !k.at("time").is_number() || !k.contains("value") ||
            !k.at("value").is_number())
            throw std::invalid_argument("AnimationCurve: keys[" + std::to_string(i) +
                                        "] needs a numeric time and value");
        curve.AddKey(Keyframe{k.at("time").get<float>(), k.at("value").get<float>(), Tangent(k, "inTangent", i),
                              Tangent(k, "outTangent", i)});
    }
    curve.preWrapMode = WrapMode(json, "preWrapMode");
    curve.postWrapMode = WrapMode(json, "postWrapMode");
    return curve;
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key not earlier than the new one, so a key with the same time, if there is
    // one, sits exactly here and is replaced together with its tangents.
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        throw std::out_of_range("AnimationCurve::RemoveKey: no key " + std::to_string(index));
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    // A single point in time has no span to wrap by; fmod by 0 would give NaN.
    if (span <= 0.f) return first;
    // The wrap modes apply strictly outside the keys. With Loop on keys 0 to 2, time 2 still reads
    // the last key, while time 5 reads time 1.
    const CurveWrapMode mode = time < first ? preWrapMode : time > last ? postWrapMode : CurveWrapMode::Clamp;
    switch (mode) {
        case CurveWrapMode::Clamp: return std::clamp(time, first, last);
        case CurveWrapMode::Loop: {
            float u = std::fmod(time - first, span);
            // fmod keeps the sign of its first argument: on keys 0 to 2, time -0.5 gives -0.5 and
            // is lifted to 1.5.
            if (u < 0.f) u += span;
            return first + u;
        }
        case CurveWrapMode::PingPong: {
            float u = std::fmod(time - first, 2.f * span);
            if (u < 0.f) u += 2.f * span;
            // The second half of the double span runs back: on keys 0 to 2, time 3 reads time 1.
            return first + (u <= span ? u : 2.f * span - u);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
    time = WrapTime(time);
    // Finds the first key strictly later, so a time that falls on a key has that key on its left,
    // and a step takes its new value exactly at the key's time.
    auto right =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (right == keys_.end()) return keys_.back().value;
    if (right == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    // Must come before the sum below, where an infinite tangent times a zero weight would give
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are value per unit of time, so dt scales them to the segment's 0 to 1 range.
    // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
