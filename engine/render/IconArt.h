#pragma once
// The pictures the UI's sprites stand for, drawn from shapes: no image files
// ship, so each sprite key the content names maps to a small vector icon (an
// item type's outline, a currency's coin or gem, a trail, a flag) or to a
// mark over a button (the close cross). Keys of plain panels have none and
// are drawn as their rectangle.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::render {

// A filled piece: triangles in the icon's unit square (0..1, y up).
struct IconPiece {
    std::vector<glm::vec2> triangles;
    glm::vec4 color{1.f};
};

// A character drawn with the UI font, centred on `center`, `size` high.
struct IconGlyph {
    char32_t code = 0;
    glm::vec2 center{0.5f};
    float size = 0.5f;
    glm::vec4 color{1.f};
};

struct IconArt {
    // A mark drawn over the image's own rectangle (a button keeps its
    // colour); otherwise the art replaces the rectangle.
    bool overButton = false;
    std::vector<IconPiece> pieces;
    std::vector<IconGlyph> glyphs;
};

// The art of a sprite key; null for plain panels and unknown keys. The same
// key gives the same art.
std::shared_ptr<const IconArt> IconArtFor(std::string_view spriteKey);

}  // namespace engine::render
