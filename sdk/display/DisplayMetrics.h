#pragma once
// The device's display as the platform reports it: the density is the
// factor from density-independent units to pixels.
namespace sdk {

class DisplayMetrics {
public:
    static float Density();
    static void SetDensity(float density);  // refused (ignored) unless finite and > 0
};

}  // namespace sdk
