#pragma once
// Easing curves: map a tween's linear progress (0..1) to its eased progress.
// The Penner curves come from tweeny; Linear is the identity.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress at `t`; t is clamped to 0..1 and the ends map to exactly 0
// and 1 (the overshooting curves overshoot only in between).
float EaseValue(Ease ease, float t);

// The ease with that name ("OutQuad"); false when there is none.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace engine
