// Shader programs, meshes and textures on the GPU, and the renderer's caches
// of them.
#include <stdexcept>

#include "engine/render-state/Texture2D.h"
#include "engine/render/RendererImpl.h"

namespace engine::render {
namespace {

// When the shader or program `id` has not reached `status`: deletes it and
// throws `failure` with its info log.
template <class GetStatus, class GetLog, class Delete>
void CheckBuilt(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog, Delete remove, const char* failure) {
    // A query that fails leaves ok at 0, so an id the driver rejects also counts as not built.
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return;
    char log[2048] = {};
    // The log is read before the delete, since it goes away with the object. A log longer than the
    // buffer is cut to 2047 characters and still ends in a zero.
    getLog(id, sizeof log, nullptr, log);
    remove(id);
    throw std::runtime_error(std::string(failure) + log);
}

// Returns a shader that the caller must delete. When compiling fails, CheckBuilt has deleted it
// before it throws, so nothing is left to free.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    CheckBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
               "shader does not compile: ");
    return shader;
}

}  // namespace

// Needs a current context and throws std::runtime_error with the driver's log. A constructor that
// throws gets no destructor call, so each failing path frees what was made up to then.
Program::Program(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // A shader that is still attached is only marked here and goes together with the program.
    // Doing this before the link check means a failed link leaves no shaders behind.
    glDeleteShader(vs);
    glDeleteShader(fs);
    CheckBuilt(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
               "shader program does not link: ");
}

Program::~Program() { glDeleteProgram(id_); }

// Locations are fixed once a program is linked, so each name is asked for once. An unknown name is
// stored as -1, which glUniform calls silently ignore.
GLint Program::U(const char* name) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

GpuMesh::GpuMesh(const CpuMesh& mesh) : count(static_cast<GLsizei>(mesh.indices.size())) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding is stored in the vertex array, so it must be made while vao is
    // bound. The array buffer is instead recorded by each glVertexAttribPointer call below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Vertices are interleaved with a stride of one MeshVertex. Locations 0, 1 and 2 are position,
    // normal and uv, and vertex shaders must declare the same numbers.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbinding keeps a later element buffer bind from changing this mesh.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ebo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

const GpuMesh& SceneRenderer::Impl::Primitive(PrimitiveType type) {
    auto& slot = primitives[type];
    if (!slot) slot = std::make_unique<GpuMesh>(MakePrimitive(type));
    return *slot;
}

// The key is the exact pair of floats, so each distinct size gets its own mesh. PruneCaches leaves
// these and the primitives alone.
const GpuMesh& SceneRenderer::Impl::Capsule(float radius, float height) {
    auto& slot = capsules[{radius, height}];
    if (!slot) slot = std::make_unique<GpuMesh>(MakeCapsule(radius, height));
    return *slot;
}

// `data` must not be null. The entry only watches its source and does not keep it alive, which
// lets PruneCaches see when the mesh data is gone.
const GpuMesh& SceneRenderer::Impl::Mesh(const std::shared_ptr<const MeshData>& data) {
    CachedMesh& slot = meshes[data.get()];
    // The address may belong to a new mesh once the old one is gone.
    if (!slot.mesh || slot.source.expired()) {
        slot.source = data;
        slot.mesh = std::make_unique<GpuMesh>(MakeFromMeshData(*data));
    }
    return *slot.mesh;
}

GLuint SceneRenderer::Impl::Texture(const Texture2D* texture) {
    if (!texture || texture->uploadedPixels().empty()) return 0;
    CachedTexture& slot = textures[texture->GetInstanceID()];
    // Marked before the early return, so a texture that is drawn but never changed is not pruned.
    slot.lastUsed = frame;
    if (slot.id != 0 && slot.applyCount == texture->applyCount()) return slot.id;
    if (slot.id == 0) glGenTextures(1, &slot.id);
    slot.applyCount = texture->applyCount();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(texture->uploadedPixels().size() * 4);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to 0..1 first, so adding a half rounds.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    // Each channel is rounded to a byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
    // 255.
    for (const Color& c : texture->uploadedPixels()) {
        bytes.push_back(byte(c.r));
        bytes.push_back(byte(c.g));
        bytes.push_back(byte(c.b));
        bytes.push_back(byte(c.a));
    }
    glBindTexture(GL_TEXTURE_2D, slot.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    const GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Only level 0 is uploaded. The default minifying filter wants mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return slot.id;
}

// Erasing a mesh runs ~GpuMesh, so the context must be current here. References handed out by Mesh
// for expired data end with this call.
void SceneRenderer::Impl::PruneCaches() {
    for (auto it = meshes.begin(); it != meshes.end();)
        it = it->second.source.expired() ? meshes.erase(it) : std::next(it);
    // Textures unused for a few seconds of frames go; a texture that comes
    // back is uploaded again.
    for (auto it = textures.begin(); it != textures.end();) {
        // A texture last used in frame 100 survives frame 400 and goes in frame 401.
        if (frame - it->second.lastUsed > 300) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
