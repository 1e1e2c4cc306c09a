/*
 * Keeps two pixel buffers, the written one and the uploaded one, which Apply brings level. Writes
 * pass through Stored, which rounds them for 8-bit textures, and mark the texture dirty; GetPixel
 * reads the written buffer, applied or not.
 */
#include "engine/render-state/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
// NaN and both infinities become 0. For example 0.5 scales to 127.5, rounds to 128 and is kept as
// 128/255, about 0.502.
float Quantize(float v) { return std::round(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * 255.f) / 255.f; }

int Wrap(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    // The remainder keeps the sign of `v`, so for size 4 index -1 gives -1 and is moved to 3.
    const int m = v % size;
    return m < 0 ? m + size : m;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(width), height_(height), format_(format) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize)
        throw std::invalid_argument("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is outside 1.." + std::to_string(kMaxSize));
    if (mipChain)
        for (int s = std::max(width, height); s > 1; s /= 2) ++mipmapCount_;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{});
    uploaded_ = pixels_;
}

Color Texture2D::Stored(const Color& c) const {
    if (format_ == TextureFormat::RGBAFloat) return c;
    return {Quantize(c.r), Quantize(c.g), Quantize(c.b), Quantize(c.a)};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        Stored(color);
    dirty_ = true;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = Wrap(x, width_, wrapMode);
    y = Wrap(y, height_, wrapMode);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    // Checked before anything is written, so a wrong count leaves the pixels unchanged.
    if (pixels.size() != pixels_.size())
        throw std::invalid_argument("Texture2D: " + std::to_string(pixels.size()) + " pixels for a " +
                                    std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    std::transform(pixels.begin(), pixels.end(), pixels_.begin(), [this](const Color& c) { return Stored(c); });
    dirty_ = true;
}

void Texture2D::Apply() {
    uploaded_ = pixels_;
    ++applyCount_;
    dirty_ = false;
}

}  // namespace engine
