/*
 * Builds gradients from code or JSON and samples them at a time. Every route to new keys goes
 * through SetKeys, which leaves both lists non-empty, sorted and with times in 0..1; sampling
 * relies on all three and checks none of them. Colour and alpha are sampled separately, so their
 * keys need not share times or counts, and the two results are joined into one colour.
 */
#include "engine/render-state/Gradient.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// NaN and both infinities give 0, so positive infinity lands at the start and not at 1. std::clamp
// alone would let NaN through.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

// Blends (or steps through) keys of any kind; `value` reads a key's value.
template <class Key, class T, class Value, class Blend>
T Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value value, Blend blend) {
    // Reads the front key unchecked, so the list must not be empty.
    if (time <= keys.front().time) return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Stops at the first key at or after `time`. With keys at 0.2 and 0.6, time 0.3 blends at
        // (0.3 - 0.2) / 0.4 = 0.25, while Fixed returns the value of the key at 0.6.
        if (time > b.time) continue;
        if (mode == GradientMode::Fixed) return value(b);
        const float span = b.time - a.time;
        return span > 0.f ? blend(value(a), value(b), (time - a.time) / span) : value(b);
    }
    return value(keys.back());
}

}  // namespace

Color LerpColor(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Gradient::Gradient() { SetKeys({}, {}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys = {{Color::white(), 0.f}, {Color::white(), 1.f}};
    if (alphaKeys.empty()) alphaKeys = {{1.f, 0.f}, {1.f, 1.f}};
    // Must come before the sort: a NaN time would break the ordering that std::stable_sort
    // requires.
    for (auto& k : colorKeys) k.time = Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Clamp01(k.time);
    // Stable, so keys with equal times keep the order given. Two keys at 0.5 make a hard edge: the
    // first is reached at 0.5 and the second starts the next span.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Clamp01(time);
    Color c = Sample<GradientColorKey, Color>(
        colorKeys_, time, mode, [](const GradientColorKey& k) { return k.color; }, LerpColor);
    // Replaces the alpha that came along with the colour keys; `mode` applies to both channels.
    c.a = Sample<GradientAlphaKey, float>(
        alphaKeys_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

Gradient Gradient::FromJson(const nlohmann::json& json, const std::string& where) {
    // Throws, so the code after each check can rely on the checked shape.
    auto fail = [&](const std::string& why) { throw std::runtime_error("Gradient \"" + where + "\": " + why); };
    if (!json.is_object()) fail("not a JSON object");
    auto number = [&](const nlohmann::json& j, const char* field, const std::string& at) {
        if (!j.contains(field) || !j[field].is_number()) fail(at + " has no number \"" + field + "\"");
        return j[field].get<float>();
    };
    Gradient g;
    const std::string mode = json.value("mode", std::string("Blend"));
    if (mode == "Fixed") g.mode = GradientMode::Fixed;
    else if (mode != "Blend") fail("\"mode\" is neither \"Blend\" nor \"Fixed\"");
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (json.contains("colorKeys")) {
        if (!json["colorKeys"].is_array()) fail("\"colorKeys\" is not a list");
        for (std::size_t i = 0; i < json["colorKeys"].size(); ++i) {
            const auto& k = json["colorKeys"][i];
            const std::string at = "colorKeys[" + std::to_string(i) + "]";
            if (!k.is_object() || !k.contains("color") || !k["color"].is_array() || k["color"].size() < 3 ||
                k["color"].size() > 4)
                fail(at + " has no \"color\" [r, g, b]");
            for (const auto& c : k["color"])
                if (!c.is_number()) fail(at + " \"color\" holds a non-number");
            // A fourth component passes the checks but is dropped: [1, 0, 0, 0.5] is stored with
            // alpha 1, as alpha comes from the other list.
            colors.push_back({{k["color"][0].get<float>(), k["color"][1].get<float>(), k["color"][2].get<float>(), 1.f},
                              number(k, "time", at)});
        }
    }
    if (json.contains("alphaKeys")) {
        if (!json["alphaKeys"].is_array()) fail("\"alphaKeys\" is not a list");
        for (std::size_t i = 0; i < json["alphaKeys"].size(); ++i) {
            const auto& k = json["alphaKeys"][i];
            const std::string at = "alphaKeys[" + std::to_string(i) + "]";
            if (!k.is_object()) fail(at + " is not an object");
            alphas.push_back({number(k, "alpha", at), number(k, "time", at)});
        }
    }
    // A list that was absent or empty arrives here empty and gets the white or opaque default.
    g.SetKeys(std::move(colors), std::move(alphas));
    return g;
}

}  // namespace engine
