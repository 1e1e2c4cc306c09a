/*
 * Rasterises a fixed set of characters with FreeType into one coverage atlas, and decodes and
 * measures text against it. Load renders and places the glyphs first, then sizes the atlas and
 * copies them in; Default shares one loaded font across the process. Lookups and measurements are
 * in atlas pixels, so a caller drawing at another size scales them.
 */
#include "engine/render/BitmapFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>

#include "engine/base/Log.h"

namespace engine::render {

std::shared_ptr<const BitmapFont> BitmapFont::Default() {
    static std::once_flag once;
    static std::shared_ptr<const BitmapFont> font;
    // Runs once even when several threads ask together. A failed load is final as well: the
    // pointer stays null and later calls do not try again.
    std::call_once(once, [] {
        auto loaded = std::make_shared<BitmapFont>();
        std::string error;
        if (loaded->Load(kDefaultPath, kPixelSize, error)) font = std::move(loaded);
        else Log::Error("text is not drawn: " + error);
    });
    return font;
}

bool BitmapFont::Load(const std::string& path, int pixelSize, std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        error = "FreeType could not start";
        return false;
    }
    FT_Face face = nullptr;
    // FreeType calls return nonzero on error. With no face made, only the library needs releasing
    // here.
    if (FT_New_Face(library, path.c_str(), 0, &face)) {
        FT_Done_FreeType(library);
        error = "cannot read the font " + path;
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    std::vector<char32_t> codes;
    // The upper bounds are exclusive, so this ends at 0x7E.
    for (char32_t c = 0x20; c < 0x7F; ++c) codes.push_back(c);
    for (char32_t c = 0xA0; c < 0x180; ++c) codes.push_back(c);
    for (char32_t c = 0x400; c < 0x460; ++c) codes.push_back(c);
    // The symbols the UI's icons draw.
    for (char32_t c : {0x2190, 0x2191, 0x2192, 0x2193, 0x2248, 0x25D0, 0x2600, 0xFFFD}) codes.push_back(c);

    // Shelf packing into a fixed-width atlas; rows grow downwards.
    atlasWidth_ = 1024;
    // Starting at 1 and adding 1 after each glyph keeps an empty pixel between neighbours and
    // along the atlas edges.
    int penX = 1, penY = 1, rowHeight = 0;
    struct Pending {
        char32_t code;
        Glyph glyph;
        std::vector<std::uint8_t> pixels;
    };
    // Bitmaps wait here because the atlas height is known only after the last glyph is placed.
    std::vector<Pending> pending;
    for (char32_t code : codes) {
        // A character that cannot be loaded or rendered is left out. Each successful load reuses
        // the face's one glyph slot, so the bitmap must be copied before the next turn.
        if (FT_Load_Char(face, code, FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot slot = face->glyph;
        Pending p{code, {}, {}};
        p.glyph.width = static_cast<int>(slot->bitmap.width);
        p.glyph.height = static_cast<int>(slot->bitmap.rows);
        p.glyph.bearingX = slot->bitmap_left;
        p.glyph.bearingY = slot->bitmap_top;
        // Advances come in 64ths of a pixel: 1280 means 20 pixels.
        p.glyph.advance = static_cast<float>(slot->advance.x) / 64.f;
        // At penX 1010 a glyph 20 wide would need 1031 columns, more than 1024, so it opens a new
        // row below the tallest glyph of this one.
        if (penX + p.glyph.width + 1 > atlasWidth_) {
            penX = 1;
            penY += rowHeight + 1;
            rowHeight = 0;
        }
        p.glyph.x = penX;
        p.glyph.y = penY;
        penX += p.glyph.width + 1;
        rowHeight = std::max(rowHeight, p.glyph.height);
        p.pixels.resize(static_cast<std::size_t>(p.glyph.width) * p.glyph.height);
        // Copied row by row because the pitch, the step between source rows, can differ from the
        // width.
        for (int row = 0; row < p.glyph.height; ++row)
            std::copy_n(slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch, p.glyph.width,
                        p.pixels.begin() + static_cast<std::ptrdiff_t>(row) * p.glyph.width);
        pending.push_back(std::move(p));
    }
    pixelSize_ = pixelSize;
    // These metrics belong to the face and must be read before it is released.
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.f;
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.f;
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    atlasHeight_ = penY + rowHeight + 1;
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * atlasHeight_, 0);
    for (const Pending& p : pending) {
        for (int row = 0; row < p.glyph.height; ++row)
            std::copy_n(p.pixels.begin() + static_cast<std::ptrdiff_t>(row) * p.glyph.width, p.glyph.width,
                        atlas_.begin() + static_cast<std::ptrdiff_t>(p.glyph.y + row) * atlasWidth_ + p.glyph.x);
        glyphs_[p.code] = p.glyph;
    }
    if (glyphs_.empty()) {
        error = "the font " + path + " has none of the glyphs";
        return false;
    }
    return true;
}

// Falls back to the U+FFFD glyph; null means that one is missing too, so callers must check.
const Glyph* BitmapFont::Find(char32_t code) const {
    auto it = glyphs_.find(code);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(0xFFFD);
    return it != glyphs_.end() ? &it->second : nullptr;
}

// Adds up advances without kerning; a character with no glyph and no fallback adds nothing.
float BitmapFont::Measure(std::u32string_view line) const {
    float width = 0.f;
    for (char32_t c : line)
        if (const Glyph* g = Find(c)) width += g->advance;
    return width;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a sequence.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        bool ok = extra >= 0 && i + extra < text.size();
        // The mask keeps the lead byte's payload bits. For C3 A9, `extra` is 1 and C3 & 1F is 3;
        // the loop then forms (3 << 6) | 29 = E9 in hex.
        char32_t code = ok ? (extra == 0 ? b : b & (0x3F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        out.push_back(ok ? code : 0xFFFD);
        // After a failure only one byte is skipped, so a valid character right behind a broken
        // sequence is still decoded.
        i += ok ? 1 + extra : 1;
    }
    return out;
}

}  // namespace engine::render
