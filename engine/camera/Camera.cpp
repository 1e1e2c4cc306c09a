/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * OnEnable, OnDisable and the destructor maintain that list, which main() searches. The
 * conversions share HalfExtentAt, which gives half the view's size at a depth, and
 * pixelWidth/pixelHeight, which turn `rect` into pixels; the world-to-screen, screen-to-world and
 * ray methods chain the simpler ones. Nothing is cached, so a change to the lens, transform or
 * Screen shows in the next call.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it exists whenever the first camera registers.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

glm::ivec2 Camera::screenSize() { return {Screen::width(), Screen::height()}; }

void Camera::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

// Repeats OnDisable's erase, so no dangling pointer stays in the list if OnDisable did not run;
// erasing an absent entry does nothing.
Camera::~Camera() { std::erase(Enabled(), this); }

// At least 1 pixel, so aspect() and ScreenToViewportPoint never divide by zero.
int Camera::pixelWidth() const {
    return std::max(1, static_cast<int>(std::lround(rect.width * static_cast<float>(Screen::width()))));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(rect.height * static_cast<float>(Screen::height()))));
}
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const glm::mat4 camToWorld = glm::translate(glm::mat4(1.f), t->position()) * glm::mat4_cast(t->rotation());
    // The z flip turns this camera's +Z forward into the renderer's -z. Transform scale is left
    // out of camToWorld, so it cannot distort the view.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(camToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const glm::vec2 h = HalfExtentAt(0.f);
        return glm::ortho(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform* t = transform();
    const glm::vec3 local = glm::inverse(t->rotation()) * (world - t->position());
    // A point on the camera's plane has no projection; keep it finite.
    const float depth = orthographic || std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    // With a 90 degree field of view and aspect 1, a point at local (5, 0, 10) has a half extent
    // of 10 and lands at x = 0.5 + 5/10 * 0.5 = 0.75.
    const glm::vec2 h = HalfExtentAt(orthographic ? 0.f : depth);
    return {0.5f + local.x / h.x * 0.5f, 0.5f + local.y / h.y * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    const glm::vec2 screen(Screen::size());
    return {rect.x * screen.x + v.x * static_cast<float>(pixelWidth()),
            rect.y * screen.y + v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    const glm::vec2 screen(Screen::size());
    return {(s.x - rect.x * screen.x) / static_cast<float>(pixelWidth()),
            (s.y - rect.y * screen.y) / static_cast<float>(pixelHeight()), s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    const Transform* t = transform();
    // v.z is the distance in front of the camera; in perspective, z = 0 collapses every viewport
    // point onto the camera's position.
    const glm::vec2 h = HalfExtentAt(v.z);
    const glm::vec3 local((v.x - 0.5f) * 2.f * h.x, (v.y - 0.5f) * 2.f * h.y, v.z);
    return t->position() + t->rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
    if (orthographic) return {nearPoint, transform()->forward()};
    // Perspective rays fan out from the camera, so nearClipPlane must be above zero to leave a
    // direction to normalize.
    return {nearPoint, glm::normalize(nearPoint - transform()->position())};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.f})));
}

}  // namespace engine
