#pragma once
// Draws the scene as the cameras see it with OpenGL 3.3 core: renderers with
// their shapes (MeshFilter, else the object's collider) and materials
// ("_Color", "_MainTex"), ambient and directional light, fog, the sky
// colour, particles as sprites, line and trail renderers, then the UI
// canvases (images, text from a bitmap font, widget state tints) on top.
// It needs a current context (GLContext or GLWindow) for its whole life;
// GL stays inside the .cpp files.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/render/Picture.h"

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
    // Notes every screen-space label drawn with what lies under its glyphs
    // (RenderStats::labels); it reads back pixels, so only for checks.
    bool sampleLabels = false;
};

// A label as drawn: its text, the box its glyphs cover (target pixels from
// the bottom-left), the colour they were drawn in and the mean colour of
// what was under them just before.
struct LabelSample {
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;
    Color color;
    Color background;  // opaque
    // Where the glyphs landed and the label's box (layout pixels): glyphs
    // out of the box spill over what is around it.
    glm::vec2 textMin{0.f}, textMax{0.f}, boxMin{0.f}, boxMax{0.f};
    bool Overflows() const;
    // The glyphs' colour as it lands on the background (alpha blended).
    Color Seen() const;
    // The contrast ratio of Seen() to the background: 1 (none) to 21
    // (black on white); text reads well from about 3 at these sizes.
    float Contrast() const;
};

// The contrast ratio of two opaque colours, from their relative luminance.
float ContrastRatio(const Color& a, const Color& b);

struct RenderStats {
    int drawCalls = 0;
    int meshes = 0;
    int graphics = 0;
    std::vector<LabelSample> labels;  // with RenderOptions::sampleLabels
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
