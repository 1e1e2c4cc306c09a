#pragma once
// Draws the scene as the cameras see it with OpenGL 3.3 core: renderers with
// their shapes (MeshFilter, else the object's collider) and materials
// ("_Color", "_MainTex"), ambient and directional light, fog, the sky
// colour, particles as sprites, line and trail renderers, then the UI
// canvases (images, text from a bitmap font, widget state tints) on top.
// It needs a current context (GLContext or GLWindow) for its whole life;
// GL stays inside the .cpp files.
#include <memory>

#include "engine/render/Picture.h"

namespace engine {
class Camera;
}

namespace engine::render {

struct RenderOptions {
    int width = 0;  // 0: the Screen's size
    int height = 0;
    // Null: every enabled camera by depth; else only this one (enabled or not).
    Camera* camera = nullptr;
    bool includeUI = true;
    // Clears to transparent black instead of the sky, so nothing drawn reads
    // as alpha 0.
    bool transparentBackground = false;
};

struct RenderStats {
    int drawCalls = 0;
    int meshes = 0;
    int graphics = 0;
};

class SceneRenderer {
public:
    // Throws std::runtime_error when the current context cannot run it.
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws one frame into the renderer's own framebuffer.
    void Draw(const RenderOptions& options = {});
    // The last drawn frame.
    Picture ReadPixels() const;
    Picture Render(const RenderOptions& options = {}) {
        Draw(options);
        return ReadPixels();
    }
    // Copies the last frame onto the current window's back buffer.
    void PresentToWindow(int windowWidth, int windowHeight) const;

    const RenderStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
