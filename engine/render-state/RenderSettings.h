#pragma once
// The scene's render settings (fog, ambient light, sky) and lights. Nothing
// is drawn headless; the values are kept for tests and a viewer to read.
#include "engine/base/Color.h"
#include "engine/render-state/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    bool enabled = true;
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.f;
    // Point and spot lights only.
    float range = 10.f;
    float spotAngle = 30.f;
    float shadowStrength = 1.f;
};

class RenderSettings {
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    // Exponential modes.
    static inline float fogDensity = 0.01f;
    // Linear mode.
    static inline float fogStartDistance = 0.f;
    static inline float fogEndDistance = 300.f;

    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    // The flat ambient colour (the sky colour in the trilight mode).
    static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
    static inline Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.f};
    static inline Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.f};
    static inline float ambientIntensity = 1.f;
    // The shadow colour of baked lighting in the subtractive mode.
    static inline Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.f};

    static inline Handle<Material> skybox;
    // The light that stands for the sun (a directional light).
    static inline Handle<Light> sun;

    // Asks for the environment lighting to be recomputed from the sky and
    // ambient settings; headless, only counted.
    static void UpdateEnvironment() { ++environmentUpdates_; }
    static int environmentUpdates() { return environmentUpdates_; }

    // How much fog covers a point at `distance` (0 none, 1 all) in the
    // current mode; 0 with fog off.
    static float FogAmount(float distance);

    // Back to the defaults above.
    static void Reset();

private:
    static inline int environmentUpdates_ = 0;
};

}  // namespace engine
