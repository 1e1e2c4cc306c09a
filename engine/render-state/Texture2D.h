#pragma once
// CPU-side 2D textures made at run time. Pixels are written with SetPixel and
// take effect with Apply, which copies them to what a renderer would upload.
// RGBA32 keeps 8 bits a channel: written colours are rounded to n/255.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"

namespace engine {

enum class TextureFormat { RGBA32, RGBAFloat };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D : public Object {
public:
    static constexpr int kMaxSize = 16384;

    // Throws std::invalid_argument for a size outside 1..kMaxSize. Pixels
    // start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // 1 without a mip chain, else down to 1x1.
    int mipmapCount() const { return mipmapCount_; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Outside the texture: nothing.
    void SetPixel(int x, int y, const Color& color);
    // Outside the texture the wrap mode picks the pixel.
    Color GetPixel(int x, int y) const;
    // Row by row from the bottom left; throws std::invalid_argument when the
    // count is not width x height.
    void SetPixels(const std::vector<Color>& pixels);
    const std::vector<Color>& GetPixels() const { return pixels_; }

    // Makes the written pixels the uploaded ones.
    void Apply();
    const std::vector<Color>& uploadedPixels() const { return uploaded_; }
    int applyCount() const { return applyCount_; }
    bool hasUnappliedChanges() const { return dirty_; }

private:
    Color Stored(const Color& c) const;

    int width_;
    int height_;
    TextureFormat format_;
    int mipmapCount_ = 1;
    std::vector<Color> pixels_;
    std::vector<Color> uploaded_;
    int applyCount_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
