/*
 * Turns a tween's linear progress into eased progress, and converts eases to and from their names.
 * EaseValue settles both ends itself and hands only progress strictly between 0 and 1 to Raw,
 * which picks the tweeny curve and evaluates it through Run. ParseEase and EaseName search one
 * table in opposite directions, so a new ease needs a row there as well as a case in Raw.
 */
#include "engine/tween/TweenEase.h"

#include <algorithm>
#include <array>

#include <tweeny/easing.h>

namespace engine {
namespace {

using E = tweeny::easing;

// The curve runs from 0 to 1, so its value is the eased progress itself: quadraticIn at 0.5 gives
// 0.25.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.f, 1.f);
}

struct Entry {
    Ease ease;
    std::string_view name;
};

// The array size is deduced from the rows, so a forgotten row still compiles; that ease's name
// would then not parse, and EaseName would report it as Linear.
constexpr std::array kNames = {
    Entry{Ease::Linear, "Linear"},
    Entry{Ease::InSine, "InSine"},
    Entry{Ease::OutSine, "OutSine"},
    Entry{Ease::InOutSine, "InOutSine"},
    Entry{Ease::InQuad, "InQuad"},
    Entry{Ease::OutQuad, "OutQuad"},
    Entry{Ease::InOutQuad, "InOutQuad"},
    Entry{Ease::InCubic, "InCubic"},
    Entry{Ease::OutCubic, "OutCubic"},
    Entry{Ease::InOutCubic, "InOutCubic"},
    Entry{Ease::InQuart, "InQuart"},
    Entry{Ease::OutQuart, "OutQuart"},
    Entry{Ease::InOutQuart, "InOutQuart"},
    Entry{Ease::InQuint, "InQuint"},
    Entry{Ease::OutQuint, "OutQuint"},
    Entry{Ease::InOutQuint, "InOutQuint"},
    Entry{Ease::InExpo, "InExpo"},
    Entry{Ease::OutExpo, "OutExpo"},
    Entry{Ease::InOutExpo, "InOutExpo"},
    Entry{Ease::InCirc, "InCirc"},
    Entry{Ease::OutCirc, "OutCirc"},
    Entry{Ease::InOutCirc, "InOutCirc"},
    Entry{Ease::InElastic, "InElastic"},
    Entry{Ease::OutElastic, "OutElastic"},
    Entry{Ease::InOutElastic, "InOutElastic"},
    Entry{Ease::InBack, "InBack"},
    Entry{Ease::OutBack, "OutBack"},
    Entry{Ease::InOutBack, "InOutBack"},
    Entry{Ease::InBounce, "InBounce"},
    Entry{Ease::OutBounce, "OutBounce"},
    Entry{Ease::InOutBounce, "InOutBounce"},
};

float Raw(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value that matches no case, such as an integer cast to Ease; it moves
    // linearly.
    return t;
}

}  // namespace

// The first test is negated so that a NaN t also gives 0 instead of reaching the curves.
float EaseValue(Ease ease, float t) {
    // The exponential curves miss their ends by 2^-10; a finished tween must
    // sit exactly on its end value.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    // Not clamped, because the back and elastic curves have to leave 0..1 on their way.
    return Raw(ease, t);
}

// The match is exact and case-sensitive: "OutQuad" is found, "outquad" is not. On failure out
// keeps its old value, so a caller can preset a default.
bool ParseEase(std::string_view name, Ease& out) {
    for (const Entry& e : kNames) {
        if (e.name == name) {
            out = e.ease;
            return true;
        }
    }
    return false;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view EaseName(Ease ease) {
    for (const Entry& e : kNames)
        if (e.ease == ease) return e.name;
    return "Linear";
}

}  // namespace engine
