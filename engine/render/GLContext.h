#pragma once
// An OpenGL 3.3 core context. The offscreen kind needs no display: Mesa's
// software rasteriser through EGL (surfaceless, else a small pbuffer), so
// tests and headless runs render on a machine without a GPU. The windowed
// kind is made by GLWindow.
#include <memory>
#include <string>

namespace engine::render {

class GLContext {
public:
    virtual ~GLContext() = default;
    virtual bool MakeCurrent() = 0;
    // "EGL surfaceless (llvmpipe ...)" and the like, for the log.
    virtual std::string Describe() const = 0;
};

// Null when no context can be made; `error` then says why.
std::unique_ptr<GLContext> CreateOffscreenContext(std::string& error);

}  // namespace engine::render
