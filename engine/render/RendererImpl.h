#pragma once
// Inside the renderer: the GL objects and the state its passes share. Only
// the renderer's .cpp files include this (it brings in the GL headers).
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/render-state/MeshFilter.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/IconArt.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {

class Program {
public:
    Program(const char* vertexSource, const char* fragmentSource);  // throws std::runtime_error
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    void Use() const { glUseProgram(id_); }
    GLint U(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    explicit GpuMesh(const CpuMesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
};

// Unlit geometry made each frame: lines, sprites, UI quads and glyphs.
struct ColorVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
};

// How the unlit shader reads its texture.
enum class FlatMode : GLint { Color = 0, Texture = 1, Glyphs = 2, RoundSprite = 3 };

struct SceneRenderer::Impl {
    Impl();
    ~Impl();

    // The frame's target.
    GLuint fbo = 0, colorTexture = 0, depthBuffer = 0;
    int width = 0, height = 0;
    void EnsureTarget(int w, int h);

    std::unique_ptr<Program> lit, flat, depth;
    // The sun's shadow map, made on first use.
    static constexpr int kShadowSize = 2048;
    GLuint shadowFbo = 0, shadowTexture = 0;
    GLuint flatVao = 0, flatVbo = 0;
    GLuint whiteTexture = 0;
    GLuint fontTexture = 0;
    std::shared_ptr<const BitmapFont> font;

    std::map<PrimitiveType, std::unique_ptr<GpuMesh>> primitives;
    std::map<std::pair<float, float>, std::unique_ptr<GpuMesh>> capsules;
    struct CachedMesh {
        std::weak_ptr<const MeshData> source;
        std::unique_ptr<GpuMesh> mesh;
    };
    std::map<const MeshData*, CachedMesh> meshes;
    struct CachedTexture {
        GLuint id = 0;
        int applyCount = -1;
        long lastUsed = 0;
    };
    std::unordered_map<int, CachedTexture> textures;  // by the texture's instance id
    long frame = 0;
    RenderStats stats;
    bool sampleLabels = false;

    const GpuMesh& Primitive(PrimitiveType type);
    const GpuMesh& Capsule(float radius, float height);
    const GpuMesh& Mesh(const std::shared_ptr<const MeshData>& data);
    GLuint Texture(const Texture2D* texture);
    void PruneCaches();

    // Passes.
    void DrawCamera(Camera& camera, bool clearColor, bool transparent);
    void DrawRenderers(Camera& camera, const glm::mat4& viewProj);
    void DrawParticles(Camera& camera, const glm::mat4& viewProj);
    void DrawLines(Camera& camera, const glm::mat4& viewProj);
    void DrawWorldCanvases(Camera& camera, const glm::mat4& viewProj);
    void DrawScreenCanvases();
    void DrawCanvasTree(Transform* root, bool screenSpace);
    void DrawArt(const IconArt& art, const glm::mat4& toTarget, const engine::Rect& square, glm::vec4 tint);
    // Notes the label whose glyph quads are `vertices` (layout pixels scaled
    // by sx, sy to the target) before they are drawn.
    // `boxMin`..`boxMax` is the label's rectangle there.
    void SampleLabel(const std::vector<ColorVertex>& vertices, const std::string& text, const Color& color, float sx,
                     float sy, glm::vec2 boxMin, glm::vec2 boxMax);

    // The unlit shader: set the view once, then draw vertex lists.
    void BeginFlat(const glm::mat4& viewProj, const glm::vec3& cameraPos, bool fog);
    void DrawFlat(const std::vector<ColorVertex>& vertices, FlatMode mode, GLuint texture,
                  GLenum primitive = GL_TRIANGLES);
    void SetFogUniforms(Program& program, bool fog);
    // Draws the meshes' depth as the sun sees them around the camera and
    // returns the world-to-map matrix; the frame's target and viewport are
    // restored afterwards.
    glm::mat4 DrawShadowMap(const std::vector<std::pair<const GpuMesh*, glm::mat4>>& casters, const glm::vec3& toSun,
                            const glm::vec3& eye, const glm::vec3& viewDirection);
    // The lit shader's point and spot lights (the lit program in use).
    void SetLocalLights(const std::vector<Light*>& lights, const glm::vec3& eye);
};

// Colours as the shaders take them.
inline glm::vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace engine::render
