// The frame: target, cameras by depth, the world pass (renderers, particles,
// lines, world-space canvases), then the screen-space canvases.
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CharacterController.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Scene.h"

namespace engine::render {
namespace {

// Draws a frame into an offscreen framebuffer, which can then be read back or blitted to the
// window. Draw sizes the target, clears it and runs the cameras in order; each camera clears its
// own rectangle's depth, draws opaque then transparent meshes, and blends lines, particles and
// world canvases on top. The passes share GL state (bound program, depth mask, blending, active
// texture unit), so their order matters and each relies on what the one before left set. Lines and
// particles go through BeginFlat, which binds the flat program, and then DrawFlat, which uploads
// and draws the vertices. A current OpenGL context is needed throughout, destruction included.
std::string Join(const char* a, const char* b, const char* c) { return std::string(a) + b + c; }

// The sky: the sky material's tint when there is one, else the camera's
// background colour.
Color SkyColor(const Camera& camera) {
    // The first property the material has wins, in the order listed; a sky material with none of
    // them falls through to the camera's background colour.
    if (const Material* sky = RenderSettings::skybox.Get()) {
        for (const char* property : {"_Tint", "_SkyTint", "_Color"})
            if (sky->HasProperty(property)) return sky->GetColor(property);
    }
    return camera.backgroundColor;
}

// Builds the view-to-clip matrix; aspect is the viewport's width over its height, so the caller
// must pass a height above zero.
glm::mat4 ProjectionFor(const Camera& camera, float aspect) {
    if (camera.orthographic) {
        // The size is half the visible height: size 5 at aspect 2 shows y from -5 to 5 and x from
        // -10 to 10.
        const float h = camera.orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, camera.nearClipPlane, camera.farClipPlane);
    }
    // The field of view is in degrees and spans the vertical; the horizontal one follows from the
    // aspect.
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
}

// The material's main colour: "_Color", else "_BaseColor", else white.
Color MainColor(const Material* m) {
    // A renderer with no material at all gets light grey; white is for a material that has neither
    // property.
    if (!m) return {0.8f, 0.8f, 0.8f, 1.f};
    if (m->HasProperty("_Color")) return m->color();
    if (m->HasProperty("_BaseColor")) return m->GetColor("_BaseColor");
    return Color::white();
}

// The test common to meshes, lines, trails and particles: the object exists, is active with its
// parents and lies on a layer this camera renders. The null check must come first.
bool IsDrawn(const GameObject* go, const Camera& camera) {
    return go && go->activeInHierarchy() && camera.Renders(go->layer());
}

}  // namespace

// Compiles the three programs and creates the GL objects that live as long as the renderer. The
// frame target and the shadow map are left until they are first needed.
SceneRenderer::Impl::Impl() {
    // The version is encoded as ten times the major number plus the minor, so 3.3 reads as 33.
    if (epoxy_gl_version() < 33) throw std::runtime_error("the OpenGL context is older than 3.3");
    lit = std::make_unique<Program>(
        shaders::kLitVertex, Join(shaders::kLitFragmentHead, shaders::kFogFunction, shaders::kLitFragmentBody).c_str());
    flat = std::make_unique<Program>(
        shaders::kFlatVertex,
        Join(shaders::kFlatFragmentHead, shaders::kFogFunction, shaders::kFlatFragmentBody).c_str());
    depth = std::make_unique<Program>(shaders::kDepthVertex, shaders::kDepthFragment);
    glGenVertexArrays(1, &flatVao);
    glGenBuffers(1, &flatVbo);
    // The vertex array records the layout together with the buffer bound at each
    // glVertexAttribPointer call, so flatVbo must be bound before them. DrawFlat later refills
    // that same buffer, which keeps the recorded layout valid. The strides and offsets must follow
    // ColorVertex.
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<const void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<const void*>(offsetof(ColorVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<const void*>(offsetof(ColorVertex, uv)));
    glBindVertexArray(0);

    // One white texel, bound wherever a draw has no texture of its own, so the shaders can sample
    // without a special case.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without this setting a texture that has one
    // level is incomplete and does not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    font = BitmapFont::Default();
    if (font) {
        glGenTextures(1, &fontTexture);
        glBindTexture(GL_TEXTURE_2D, fontTexture);
        // Atlas rows are one byte per texel with no padding. Under the default alignment of 4, a
        // row 30 texels wide would be read as 32 bytes and the glyphs would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->atlasWidth(), font->atlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font->atlas().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

// Deletes the GL names by hand, since they are plain integers that nothing else releases. The
// shadow pair and the frame target's three objects are each created together, so one check covers
// each group.
SceneRenderer::Impl::~Impl() {
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    if (fontTexture) glDeleteTextures(1, &fontTexture);
    if (shadowFbo) {
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
    }
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &flatVbo);
    glDeleteVertexArrays(1, &flatVao);
    if (fbo) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &colorTexture);
        glDeleteRenderbuffers(1, &depthBuffer);
    }
}

// Makes the target exactly w by h. The names are generated once and only their storage is replaced
// on a change of size. The early return binds nothing, so a caller must bind fbo itself.
void SceneRenderer::Impl::EnsureTarget(int w, int h) {
    if (fbo && w == width && h == height) return;
    if (!fbo) {
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &colorTexture);
        glGenRenderbuffers(1, &depthBuffer);
    }
    // Camera rectangles, ReadPixels and PresentToWindow take the target's size from these two, so
    // they must change together with the storage below.
    width = w;
    height = h;
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    // Checked after every reallocation, since a size the driver cannot provide shows up here.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the frame's target framebuffer is incomplete");
}

// Uploads the fog settings to `program`, which must already be in use because glUniform calls act
// on the current program. Mode 0 stands for no fog, whether the caller or the settings turned it
// off.
void SceneRenderer::Impl::SetFogUniforms(Program& program, bool fog) {
    int mode = 0;
    if (fog && RenderSettings::fog) {
        switch (RenderSettings::fogMode) {
            case FogMode::Linear: mode = 1; break;
            case FogMode::Exponential: mode = 2; break;
            case FogMode::ExponentialSquared: mode = 3; break;
        }
    }
    glUniform1i(program.U("uFogMode"), mode);
    // The temporary vector lives until the end of the full expression, so its address is valid for
    // the length of the call. The same pattern recurs in the other uniform uploads.
    glUniform4fv(program.U("uFogColor"), 1, &ToVec4(RenderSettings::fogColor)[0]);
    glUniform3f(program.U("uFogParams"), RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance);
}

// Binds the flat program and sets what stays the same for a batch. It has to run before DrawFlat,
// which sets only the mode and the texture, and again after another program has been used.
void SceneRenderer::Impl::BeginFlat(const glm::mat4& viewProj, const glm::vec3& cameraPos, bool fog) {
    flat->Use();
    glUniformMatrix4fv(flat->U("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(flat->U("uCameraPosition"), 1, &cameraPos[0]);
    glUniform1i(flat->U("uTexture"), 0);
    SetFogUniforms(*flat, fog);
}

// Draws the vertices in one call with whatever blend and depth state is current. Texture 0 means
// untextured and selects the white texel.
void SceneRenderer::Impl::DrawFlat(const std::vector<ColorVertex>& vertices, FlatMode mode, GLuint texture,
                                   GLenum primitive) {
    if (vertices.empty()) return;
    glUniform1i(flat->U("uMode"), static_cast<GLint>(mode));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTexture);
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
    // The whole buffer is respecified on each call, so successive batches may differ in size and
    // the driver need not wait for an earlier draw to finish with the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(primitive, 0, static_cast<GLsizei>(vertices.size()));
    ++stats.drawCalls;
}

// Renders one camera into its part of the target. With clearColor false the colours already there
// stay and only depth is reset, so this camera's image lies over the earlier ones.
void SceneRenderer::Impl::DrawCamera(Camera& camera, bool clearColor, bool transparent) {
    const ViewportRect& r = camera.rect;
    // The rectangle is in fractions of the target: x 0.5 on a target 1920 wide starts at pixel
    // 960. Width and height are held to at least 1 pixel, which also keeps the aspect division
    // below from dividing by zero.
    const int x = static_cast<int>(r.x * width), y = static_cast<int>(r.y * height);
    const int w = std::max(1, static_cast<int>(r.width * width)), h = std::max(1, static_cast<int>(r.height * height));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box; without it, a camera covering half
    // the target would wipe the other half too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Color sky = transparent ? Color{} : SkyColor(camera);
    glClearColor(sky.r, sky.g, sky.b, sky.a);
    glClearDepth(1.0);
    // Depth clears obey the depth mask, so writing has to be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);

    const glm::mat4 viewProj =
        ProjectionFor(camera, static_cast<float>(w) / static_cast<float>(h)) * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawRenderers(camera, viewProj);
    // What follows is blended over the finished meshes: it is tested against their depth but
    // writes none, so overlapping ribbons and particles do not cut holes in each other.
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: alpha 0.5 over an empty
    // pixel stores 0.5, where the colour factors would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawLines(camera, viewProj);
    DrawParticles(camera, viewProj);
    DrawWorldCanvases(camera, viewProj);
    // Put back so that the next camera starts with depth writing on and blending off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Collects what this camera sees into opaque and transparent lists, sets up the lights, renders
// the shadow map from the opaque list, then draws both lists with the lit program. It leaves
// blending off and depth writing on.
void SceneRenderer::Impl::DrawRenderers(Camera& camera, const glm::mat4& viewProj) {
    Scene* scene = camera.gameObject()->scene();
    if (!scene) return;
    std::vector<Renderer*> renderers;
    scene->FindObjectsOfType(renderers);

    struct Item {
        const GpuMesh* mesh;
        glm::mat4 model;
        Color color;
        GLuint texture;
        float distance;
    };
    std::vector<Item> opaque, transparent;
    const glm::vec3 eye = camera.transform()->position();
    for (Renderer* renderer : renderers) {
        if (!renderer->enabled || !IsDrawn(renderer->gameObject(), camera)) continue;
        // Lines and trails draw in their own pass.
        if (dynamic_cast<LineRenderer*>(renderer) || dynamic_cast<TrailRenderer*>(renderer)) continue;
        GameObject* go = renderer->gameObject();
        glm::mat4 model = go->transform()->localToWorldMatrix();
        const GpuMesh* mesh = nullptr;
        // A mesh filter settles the shape even when it has nothing to draw: an object with an
        // empty filter is skipped and does not fall back to its collider. Only objects without a
        // filter are drawn as their collider's shape.
        if (const MeshFilter* filter = go->GetComponent<MeshFilter>()) {
            if (filter->primitive) mesh = &Primitive(*filter->primitive);
            else if (filter->mesh && filter->mesh->triangleCount() > 0) mesh = &Mesh(filter->mesh);
        } else if (const Collider* collider = go->GetComponent<Collider>()) {
            // Multiplying on the right applies the offset in the object's local space, before its
            // own scale, rotation and position. The size and rotation steps below build on it in
            // the same way.
            model = glm::translate(model, collider->center());
            if (auto* box = dynamic_cast<const BoxCollider*>(collider)) {
                model = glm::scale(model, box->size());
                mesh = &Primitive(PrimitiveType::Cube);
            } else if (auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
                // Scales by the diameter, so a radius of 0.5 leaves the sphere primitive at its
                // own size.
                model = glm::scale(model, glm::vec3(sphere->radius() * 2.f));
                mesh = &Primitive(PrimitiveType::Sphere);
            } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
                // The capsule mesh stands along Y. Direction 0 turns it onto X, direction 2 onto
                // Z, and direction 1 needs no turn.
                if (capsule->direction() == 0) model = glm::rotate(model, glm::radians(-90.f), {0, 0, 1});
                if (capsule->direction() == 2) model = glm::rotate(model, glm::radians(90.f), {1, 0, 0});
                mesh = &Capsule(capsule->radius(), capsule->height());
            } else if (auto* character = dynamic_cast<const CharacterController*>(collider)) {
                mesh = &Capsule(character->radius(), character->height());
            } else if (auto* meshCollider = dynamic_cast<const MeshCollider*>(collider)) {
                if (meshCollider->mesh() && meshCollider->mesh()->triangleCount() > 0)
                    mesh = &Mesh(meshCollider->mesh());
            }
        }
        if (!mesh) continue;
        const Material* material = renderer->sharedMaterial();
        const Color color = MainColor(material);
        const GLuint texture = material ? Texture(material->mainTexture()) : 0;
        // Measured to the origin of the model matrix, not to the nearest surface, and used only
        // for sorting the transparent list. The alpha limit of 0.999 below keeps a colour that is
        // opaque but for rounding out of that list.
        const float distance = glm::distance(eye, glm::vec3(model[3]));
        (color.a < 0.999f ? transparent : opaque).push_back({mesh, model, color, texture, distance});
    }
    // Farthest first, because blending depends on order: a near pane has to be mixed over what is
    // behind it. The opaque list needs no sorting, as the depth test settles it.
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    lit->Use();
    glUniformMatrix4fv(lit->U("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(lit->U("uCameraPosition"), 1, &eye[0]);
    glUniform1i(lit->U("uTexture"), 0);
    SetFogUniforms(*lit, true);
    const float ai = RenderSettings::ambientIntensity;
    // Ambient colours are multiplied by the ambient intensity here, so the shader receives them
    // ready to use; their alpha is dropped.
    auto scaled = [ai](const Color& c) { return glm::vec3(c.r, c.g, c.b) * ai; };
    glUniform1i(lit->U("uAmbientMode"), RenderSettings::ambientMode == AmbientMode::Trilight ? 1 : 0);
    glUniform3fv(lit->U("uAmbientSky"), 1, &scaled(RenderSettings::ambientLight)[0]);
    glUniform3fv(lit->U("uAmbientEquator"), 1, &scaled(RenderSettings::ambientEquatorColor)[0]);
    glUniform3fv(lit->U("uAmbientGround"), 1, &scaled(RenderSettings::ambientGroundColor)[0]);

    // Directional lights: the sun first, then the others, up to four; then
    // the point and spot lights.
    std::vector<Light*> lights;
    scene->FindObjectsOfType(lights);
    // Taken out before it is put back, so the sun cannot be counted twice. At the front it takes
    // slot 0 and with it the shadows, provided it is enabled and directional; an inactive sun is
    // left out altogether.
    if (Light* sun = RenderSettings::sun.Get()) {
        lights.erase(std::remove(lights.begin(), lights.end(), sun), lights.end());
        if (sun->gameObject() && sun->gameObject()->activeInHierarchy()) lights.insert(lights.begin(), sun);
    }
    glm::vec3 directions[4], colors[4];
    int count = 0;
    const Light* caster = nullptr;
    for (Light* light : lights) {
        if (count == 4) break;
        if (!light->enabled || light->type != LightType::Directional) continue;
        // The caster is always the light in slot 0, which is why directions[0] can be handed to
        // DrawShadowMap further down.
        if (count == 0) caster = light;
        // Negated so that it points from the scene towards the light, as DrawShadowMap's toSun
        // expects.
        directions[count] = -light->transform()->forward();
        colors[count] = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        ++count;
    }
    // The first directional light casts the shadows.
    int shadowOn = 0;
    // The map is rendered only when it could show something. Transparent items are not in the
    // caster list, so they throw no shadow.
    if (caster && caster->shadowStrength > 0.f && caster->intensity > 0.f && !opaque.empty()) {
        std::vector<std::pair<const GpuMesh*, glm::mat4>> casters;
        casters.reserve(opaque.size());
        for (const Item& item : opaque) casters.emplace_back(item.mesh, item.model);
        const glm::mat4 shadowMatrix = DrawShadowMap(casters, directions[0], eye, camera.transform()->forward());
        // DrawShadowMap leaves the depth program bound, so lit must be bound again before any more
        // of its uniforms are set. Those uploaded earlier are kept, as they belong to the program.
        lit->Use();
        glUniformMatrix4fv(lit->U("uShadowMatrix"), 1, GL_FALSE, &shadowMatrix[0][0]);
        glUniform1f(lit->U("uShadowStrength"), std::min(caster->shadowStrength, 1.f));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        shadowOn = 1;
    }
    // Set even with shadows off, so that the shadow sampler stays away from unit 0, which uTexture
    // uses; GL rejects draws where samplers of different types share a unit.
    glUniform1i(lit->U("uShadowMap"), 1);
    glUniform1i(lit->U("uShadowOn"), shadowOn);
    glUniform1i(lit->U("uLightCount"), count);
    // Only the first `count` entries of the arrays have been filled, so only those are uploaded.
    if (count > 0) {
        glUniform3fv(lit->U("uLightDirection"), count, &directions[0][0]);
        glUniform3fv(lit->U("uLightColor"), count, &colors[0][0]);
    }
    // Takes the same list and skips its directional lights; lit must still be bound here.
    SetLocalLights(lights, eye);

    // The shadow map may have left unit 1 active; the texture binds in `draw` would then replace
    // the shadow map.
    glActiveTexture(GL_TEXTURE0);
    auto draw = [this](const Item& item) {
        glUniformMatrix4fv(lit->U("uModel"), 1, GL_FALSE, &item.model[0][0]);
        // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
        // turns the slope (1, -1, 0) into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1, 0),
        // whose dot product is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(lit->U("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4fv(lit->U("uColor"), 1, &ToVec4(item.color)[0]);
        // Bound for each item, untextured ones included, or an item would show the texture of the
        // one drawn before it.
        glBindTexture(GL_TEXTURE_2D, item.texture ? item.texture : whiteTexture);
        glBindVertexArray(item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.meshes;
    };
    for (const Item& item : opaque) draw(item);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces leave the depth buffer alone, so one pane does not hide another or the
    // lines and particles drawn later.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) draw(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Renders the casters' depth as seen from the light and returns the matrix that takes a world
// position to the map's texture coordinates and depth. Framebuffer and viewport are restored on
// return; the bound program is not.
glm::mat4 SceneRenderer::Impl::DrawShadowMap(const std::vector<std::pair<const GpuMesh*, glm::mat4>>& casters,
                                             const glm::vec3& toSun, const glm::vec3& eye,
                                             const glm::vec3& viewDirection) {
    GLint frame = 0, viewport[4];
    // Remembered because this runs in the middle of a camera's pass, whose target and viewport
    // must be back in place for the meshes.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Created on the first shadow and then kept, since the map's size is constant.
    if (!shadowFbo) {
        glGenFramebuffers(1, &shadowFbo);
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup returns the result of testing a reference depth against the
        // stored one (lit when less or equal), not the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // The framebuffer has no colour attachment; without these two settings GL 3.3 may report
        // it incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the shadow map's framebuffer is incomplete");
    }
    // A box 80 m wide centred a little ahead of the camera, deep enough for
    // what stands between the sun and it.
    constexpr float kHalf = 40.f, kDepth = 150.f;
    // The centre lies 20 units along the view direction, so more of the box covers what is in
    // front of the camera than what is behind it.
    const glm::vec3 centre = eye + viewDirection * (kHalf * 0.5f);
    const glm::vec3 l = glm::normalize(toSun);
    // lookAt needs an up vector that is not parallel to the view direction; for a light almost
    // straight overhead Y would be, so Z takes its place.
    const glm::vec3 up = std::abs(l.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye sits 75 units from the centre towards the light and the far plane is at 150, so the
    // box reaches 75 units to either side of the centre.
    const glm::mat4 view = glm::lookAt(centre + l * (kDepth * 0.5f), centre, up);
    const glm::mat4 viewProj = glm::ortho(-kHalf, kHalf, -kHalf, kHalf, 0.f, kDepth) * view;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    depth->Use();
    glUniformMatrix4fv(depth->U("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    for (const auto& [mesh, model] : casters) {
        glUniformMatrix4fv(depth->U("uModel"), 1, GL_FALSE, &model[0][0]);
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->count, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // Clip space to the map's [0, 1] texture and depth range.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.5f));
    // The bias halves and then shifts by 0.5, taking -1 to 0, 0 to 0.5 and 1 to 1, because the
    // rightmost matrix applies first.
    return bias * viewProj;
}

// Picks at most eight point and spot lights and uploads them as parallel arrays, where index i is
// the same light in each. The lit program must be in use.
void SceneRenderer::Impl::SetLocalLights(const std::vector<Light*>& lights, const glm::vec3& eye) {
    // The point and spot lights whose reach comes nearest the camera.
    struct Local {
        const Light* light;
        float gap;
    };
    std::vector<Local> locals;
    for (const Light* light : lights) {
        if (!light->enabled || light->type == LightType::Directional || light->range <= 0.f ||
            light->intensity <= 0.f || !light->gameObject()->activeInHierarchy())
            continue;
        // The gap is the distance from the camera to the edge of the light's reach, negative when
        // the camera is inside it. A light 35 away with range 30 (gap 5) thus beats one 10 away
        // with range 2 (gap 8).
        locals.push_back({light, glm::distance(eye, light->transform()->position()) - light->range});
    }
    constexpr std::size_t kMax = 8;
    // Only the eight smallest gaps need to be in front, so the rest are not sorted before being
    // cut off. With eight lights or fewer the order stays as found.
    if (locals.size() > kMax) {
        std::partial_sort(locals.begin(), locals.begin() + kMax, locals.end(),
                          [](const Local& a, const Local& b) { return a.gap < b.gap; });
        locals.resize(kMax);
    }
    glm::vec3 positions[kMax], colors[kMax], directions[kMax];
    glm::vec2 cones[kMax];
    float ranges[kMax];
    const int count = static_cast<int>(locals.size());
    for (int i = 0; i < count; ++i) {
        const Light& light = *locals[static_cast<std::size_t>(i)].light;
        positions[i] = light.transform()->position();
        colors[i] = glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
        ranges[i] = light.range;
        directions[i] = light.transform()->forward();
        if (light.type == LightType::Spot) {
            // The angle is the full cone in degrees. At 60 the half angle is 30, giving cosines of
            // about 0.866 at the outer edge and 0.914 at 24 degrees, where the softening begins.
            // The clamp keeps the cone from closing to nothing or opening flat.
            const float half = glm::radians(std::clamp(light.spotAngle, 1.f, 179.f) * 0.5f);
            // The edge softens over the outer fifth of the cone.
            cones[i] = {std::cos(half), std::cos(half * 0.8f)};
        } else {
            // A point light has no cone. Both limits lie below -1, the smallest cosine there is,
            // so every direction counts as inside.
            cones[i] = {-3.f, -2.f};
        }
    }
    // Sent before the early return, so that a camera with no local lights does not keep the
    // previous camera's count.
    glUniform1i(lit->U("uLocalCount"), count);
    if (count == 0) return;
    glUniform3fv(lit->U("uLocalPosition"), count, &positions[0][0]);
    glUniform3fv(lit->U("uLocalColor"), count, &colors[0][0]);
    glUniform1fv(lit->U("uLocalRange"), count, ranges);
    glUniform3fv(lit->U("uLocalDirection"), count, &directions[0][0]);
    glUniform2fv(lit->U("uLocalCone"), count, &cones[0][0]);
}

namespace {

// A ribbon through `points` facing the camera, `width` and `color` by the
// fraction along it.
template <class WidthAt, class ColorAt>
void AddRibbon(std::vector<ColorVertex>& out, const std::vector<glm::vec3>& points, const glm::vec3& eye,
               WidthAt widthAt, ColorAt colorAt) {
    const std::size_t n = points.size();
    // A single point has no direction to follow, and the division by n - 1 below would be by zero.
    if (n < 2) return;
    std::vector<glm::vec3> left(n), right(n);
    std::vector<glm::vec4> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths the
        // corners; the first and last points use their only neighbour.
        const glm::vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        // Perpendicular both to the path and to the line of sight, which is what turns the
        // ribbon's flat side to the camera. It vanishes when the points coincide or the path runs
        // straight at the eye, hence the fixed fallback.
        glm::vec3 side = glm::cross(along, eye - points[i]);
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : glm::vec3(0, 1, 0);
        // The fraction counts points, not length: three points get 0, 0.5 and 1 however unevenly
        // they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = widthAt(t) * 0.5f;
        left[i] = points[i] - side * half;
        right[i] = points[i] + side * half;
        colors[i] = ToVec4(colorAt(t));
    }
    // Each pair of neighbouring points makes one quad of two triangles. Neighbours share their
    // edge positions, so the ribbon has no gaps at the joints.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ColorVertex a{left[i], colors[i], {0, 0}}, b{right[i], colors[i], {1, 0}};
        const ColorVertex c{left[i + 1], colors[i + 1], {0, 1}}, d{right[i + 1], colors[i + 1], {1, 1}};
        for (const ColorVertex& v : {a, b, c, b, d, c}) out.push_back(v);
    }
}

}  // namespace

// Gathers every visible line and trail into one vertex list and draws it with a single call.
// DrawCamera has already set blending and turned depth writing off.
void SceneRenderer::Impl::DrawLines(Camera& camera, const glm::mat4& viewProj) {
    Scene* scene = camera.gameObject()->scene();
    if (!scene) return;
    const glm::vec3 eye = camera.transform()->position();
    std::vector<ColorVertex> vertices;
    std::vector<LineRenderer*> lines;
    scene->FindObjectsOfType(lines);
    for (LineRenderer* line : lines) {
        if (!line->enabled || !IsDrawn(line->gameObject(), camera)) continue;
        // A copy, so transforming the points and closing the loop leave the line's own positions
        // as they were.
        std::vector<glm::vec3> points = line->positions();
        if (!line->useWorldSpace)
            for (glm::vec3& p : points) p = line->transform()->TransformPoint(p);
        // Repeating the first point closes the loop. Two points are left alone, since closing them
        // would only lay a second strip back over the first.
        if (line->loop && points.size() > 2) points.push_back(points.front());
        AddRibbon(
            vertices, points, eye,
            [line](float t) { return line->startWidth + (line->endWidth - line->startWidth) * t; },
            [line](float t) { return line->colorGradient.Evaluate(t); });
    }
    std::vector<TrailRenderer*> trails;
    scene->FindObjectsOfType(trails);
    for (TrailRenderer* trail : trails) {
        if (!trail->enabled || !IsDrawn(trail->gameObject(), camera)) continue;
        std::vector<glm::vec3> points = trail->positions();
        // The trail runs from its oldest point to the object's place now.
        points.push_back(trail->transform()->position());
        // Points run from oldest to newest, while width and gradient are defined from the object
        // backwards, so both are reversed. With start width 1 and end width 0, t = 0.25 gives
        // width 0.25 and the gradient's colour at 0.75.
        AddRibbon(
            vertices, points, eye,
            [trail](float t) { return trail->endWidth + (trail->startWidth - trail->endWidth) * t; },
            [trail](float t) { return trail->colorGradient.Evaluate(1.f - t); });
    }
    if (vertices.empty()) return;
    BeginFlat(viewProj, eye, true);
    DrawFlat(vertices, FlatMode::Color, 0);
}

// Works out each particle from its index and the current time alone and keeps nothing between
// frames, so the same time and settings give the same picture.
void SceneRenderer::Impl::DrawParticles(Camera& camera, const glm::mat4& viewProj) {
    Scene* scene = camera.gameObject()->scene();
    if (!scene) return;
    std::vector<ParticleSystem*> systems;
    scene->FindObjectsOfType(systems);
    const glm::vec3 eye = camera.transform()->position();
    const glm::vec3 right = camera.transform()->right(), up = camera.transform()->up();
    std::vector<ColorVertex> vertices;
    const float now = Time::time();
    for (ParticleSystem* system : systems) {
        if (!IsDrawn(system->gameObject(), camera)) continue;
        // Nothing simulates particles: emitted ones (or a steady stream while
        // playing) are placed along fixed directions by their age, so a
        // picture shows the effect where it plays.
        const auto& main = system->main;
        // Emitted particles are counted first; with none, a playing system shows 24 and a stopped
        // one shows none. The maximum caps either case, so a playing system limited to 10 shows
        // 10.
        const int count = std::min(
            main.maxParticles, system->particleCount() > 0 ? system->particleCount() : (system->isPlaying() ? 24 : 0));
        const glm::vec3 origin = system->transform()->position();
        // The floor keeps the fmod and the fade below from dividing by zero.
        const float lifetime = std::max(0.05f, main.startLifetime);
        for (int i = 0; i < count; ++i) {
            const float k = static_cast<float>(i) + 1.f;
            // The sines scatter directions by index without random numbers, so a particle keeps
            // its direction from frame to frame. The y part is at least 0.3 before normalising, so
            // particles always head upwards and the vector is never zero.
            const glm::vec3 dir = glm::normalize(
                glm::vec3(std::sin(k * 12.9898f), std::abs(std::cos(k * 4.1414f)) + 0.3f, std::sin(k * 78.233f)));
            // Ages are spread evenly over the lifetime and wrap around: with lifetime 2 and four
            // particles the offsets are 0, 0.5, 1 and 1.5, so one is reborn every half second.
            const float age = std::fmod(now + lifetime * static_cast<float>(i) / static_cast<float>(count), lifetime);
            const glm::vec3 p = origin + dir * main.startSpeed * age * 0.5f;
            const float half = main.startSize * 0.5f;
            Color c = main.startColor;
            // Fades in a straight line from the start colour's alpha at birth to zero at the end
            // of life.
            c.a *= 1.f - age / lifetime;
            const glm::vec4 col = ToVec4(c);
            // The corners are offset along the camera's own right and up axes, so each quad faces
            // the view whichever way the particle moves.
            const ColorVertex a{p - right * half - up * half, col, {0, 0}},
                b{p + right * half - up * half, col, {1, 0}};
            const ColorVertex d{p - right * half + up * half, col, {0, 1}},
                e{p + right * half + up * half, col, {1, 1}};
            for (const ColorVertex& v : {a, b, d, b, e, d}) vertices.push_back(v);
        }
    }
    if (vertices.empty()) return;
    BeginFlat(viewProj, eye, true);
    DrawFlat(vertices, FlatMode::RoundSprite, 0);
}

namespace {
// The relative luminance of a colour whose channels are as the picture
// stores them (sRGB-encoded, 0..1).
float RelativeLuminanceOf(const Color& c) {
    // Undoes the sRGB encoding, which has a straight piece near black and a power curve above it.
    // Clamping first keeps pow away from negative input.
    auto linear = [](float v) {
        v = std::clamp(v, 0.f, 1.f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so white gives 1 and black 0; alpha plays no part.
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
}  // namespace

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 21 for
// black on white, 1.05 / 0.05; the added 0.05 also prevents a division by zero.
float ContrastRatio(const Color& a, const Color& b) {
    const float la = RelativeLuminanceOf(a), lb = RelativeLuminanceOf(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Mixes the text colour over its background by the text's alpha and returns an opaque colour:
// white at alpha 0.25 over black is seen as 0.25 grey.
Color LabelSample::Seen() const {
    const float a = std::clamp(color.a, 0.f, 1.f);
    return {color.r * a + background.r * (1.f - a), color.g * a + background.g * (1.f - a),
            color.b * a + background.b * (1.f - a), 1.f};
}

// Uses the mixed colour, so fading text loses contrast, down to 1 when it is fully transparent.
float LabelSample::Contrast() const { return ContrastRatio(Seen(), background); }

bool LabelSample::Overflows() const {
    // A pixel or two of rounding is no fault; a box without a size is laid
    // out by its parent.
    constexpr float kSlack = 2.f;
    if (boxMax.x <= boxMin.x || boxMax.y <= boxMin.y) return false;
    // Going past any one edge is enough. With the box ending at x = 100, text ending at 101.5
    // passes and text ending at 103 overflows.
    return textMin.x < boxMin.x - kSlack || textMin.y < boxMin.y - kSlack || textMax.x > boxMax.x + kSlack ||
           textMax.y > boxMax.y + kSlack;
}

// Building Impl issues GL calls at once, so the context must be current before a renderer is
// constructed.
SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the class, because unique_ptr needs the complete Impl type to delete
// it.
SceneRenderer::~SceneRenderer() = default;

const RenderStats& SceneRenderer::stats() const { return impl_->stats; }

// Renders one whole frame into the offscreen target; nothing reaches the window until
// PresentToWindow.
void SceneRenderer::Draw(const RenderOptions& options) {
    Impl& d = *impl_;
    // Reset at the start, so after Draw the counters describe this frame only.
    d.stats = {};
    d.sampleLabels = options.sampleLabels;
    ++d.frame;
    // A width or height of zero or less means the screen's, decided separately for each.
    const int w = options.width > 0 ? options.width : Screen::width();
    const int h = options.height > 0 ? options.height : Screen::height();
    d.EnsureTarget(w, h);
    // Needed even after EnsureTarget, which binds nothing when the size is unchanged.
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    glViewport(0, 0, w, h);
    const Color sky = options.transparentBackground ? Color{} : Color{0.f, 0.f, 0.f, 1.f};
    glClearColor(sky.r, sky.g, sky.b, sky.a);
    // Clears the whole target, including the parts that no camera's rectangle covers and that
    // would otherwise show the previous frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras;
    if (options.camera) {
        cameras.push_back(options.camera);
    } else {
        cameras = Camera::allCameras();
        // Lower depths draw first and so end up underneath. The sort is stable, so cameras of
        // equal depth keep their listed order and do not swap places between frames.
        std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    }
    // Only the first camera that actually draws clears colour; one skipped for having no game
    // object does not use up that turn.
    bool first = true;
    for (Camera* camera : cameras) {
        if (!camera->gameObject()) continue;
        d.DrawCamera(*camera, first, options.transparentBackground);
        first = false;
    }
    if (options.includeUI) {
        // The last camera left the viewport at its own rectangle, while screen canvases span the
        // whole target.
        glViewport(0, 0, w, h);
        d.DrawScreenCanvases();
    }
    // Comes after all the drawing, when no pass holds a mesh pointer or texture id any longer.
    d.PruneCaches();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies the target back as RGBA bytes, top row first. Before the first Draw there is no target
// and the picture comes back as constructed.
Picture SceneRenderer::ReadPixels() const {
    const Impl& d = *impl_;
    Picture image;
    if (!d.fbo) return image;
    image.width = d.width;
    image.height = d.height;
    // The cast makes the whole product size_t, so a large target does not overflow int.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(d.width) * d.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, d.width, d.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(d.width) * 4;
    // GL returns the bottom row first, so the rows are written in reverse: at height 3, row 0 goes
    // to row 2 and row 1 stays in place.
    for (int y = 0; y < d.height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>((d.height - 1 - y) * row));
    return image;
}

// Copies the last frame to the window's framebuffer, stretching it to the given size without
// keeping the aspect. It does nothing before the first Draw and does not swap buffers, which is
// left to the caller.
void SceneRenderer::PresentToWindow(int windowWidth, int windowHeight) const {
    const Impl& d = *impl_;
    if (!d.fbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied; GL allows linear filtering in a blit for colour but not for depth.
    glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::render
