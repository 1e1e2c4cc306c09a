#include "sdk/display/DisplayMetrics.h"

#include <cmath>

namespace sdk {
namespace {
float density = 2.0f;
}

float DisplayMetrics::Density() { return density; }

void DisplayMetrics::SetDensity(float value) {
    if (std::isfinite(value) && value > 0) density = value;
}

}  // namespace sdk
