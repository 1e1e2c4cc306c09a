#pragma once
// A glyph atlas rasterised once from a TrueType font of the system (Debian's
// fonts-dejavu-core) at one pixel size; text of any size scales it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render {

struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, rows from the top
    int bearingX = 0, bearingY = 0;           // pen to the glyph's top-left, y up
    float advance = 0.f;
};

class BitmapFont {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kPixelSize = 32;

    // The process-wide atlas of the default font, made on first use; null
    // (logged once) when the font cannot be read.
    static std::shared_ptr<const BitmapFont> Default();
    // Latin, Latin-1, Latin Extended-A, Cyrillic and the icons' few symbols; false with `error` set
    // when the font cannot be read.
    bool Load(const std::string& path, int pixelSize, std::string& error);

    const Glyph* Find(char32_t code) const;
    int pixelSize() const { return pixelSize_; }
    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }
    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }  // coverage, one byte a pixel

    // Width of one line at the atlas size.
    float Measure(std::u32string_view line) const;

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
    int atlasWidth_ = 0, atlasHeight_ = 0, pixelSize_ = 0;
    float lineHeight_ = 0.f, ascender_ = 0.f;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::render
