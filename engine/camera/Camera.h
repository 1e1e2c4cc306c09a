#pragma once
// Cameras: a lens (perspective field of view or orthographic size), clip
// planes, a viewport on the screen, a culling mask, and the conversions
// between world, viewport and screen. Nothing is drawn headless; a renderer
// reads these.
//
// Camera space: x right, y up, z forward (the transform's +Z). Screen points
// are pixels from the bottom-left corner; a screen point's z is the distance
// in front of the camera.
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A viewport as fractions of the screen.
struct ViewportRect {
    float x = 0.f, y = 0.f, width = 1.f, height = 1.f;
};

class Camera : public Behaviour {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    ViewportRect rect;
    LayerMask cullingMask{-1};  // every layer
    float depth = 0.f;          // draw order: lower first
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};

    // The first enabled camera tagged "MainCamera", else null.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    // The screen (or window) the cameras draw to, in pixels: `Screen`'s size.
    static glm::ivec2 screenSize();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool Renders(int layer) const { return cullingMask.Contains(layer); }

    // View and projection in the renderer's convention (camera looking down
    // -z, clip space -1..1).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    glm::vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
