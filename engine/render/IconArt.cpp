/*
 * Draws icons in code: a sprite key becomes coloured triangles and glyphs in a unit square whose y
 * grows upwards. IconArtFor answers from a cache and calls Make on a miss. Make lowercases the
 * key, chooses a drawing function by whole name or by substring, and passes it a Painter that
 * collects the shapes. The drawings count on pieces being painted in the order they were added, so
 * backgrounds come first and details last. A key that fits no rule gives null.
 */
#include "engine/render/IconArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265f;

// Takes 0xRRGGBB: 0xf2b705 is 242, 183 and 5, so about (0.949, 0.718, 0.020).
glm::vec4 Rgb(int hex, float a = 1.f) {
    return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, a};
}

const glm::vec4 kInk = Rgb(0x1e2030);
const glm::vec4 kWhite = Rgb(0xffffff);

// Builds an icon from shapes, each one colour.
class Painter {
public:
    IconArt art;

    // Fans out from the first point, so n points make n - 2 triangles: a box gives corners 0, 1, 2
    // and 0, 2, 3. In a concave outline the fan could spill outside the shape, so such shapes are
    // split up by the caller.
    void Poly(std::vector<glm::vec2> points, glm::vec4 color) {  // convex
        IconPiece& p = Piece(color);
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            p.triangles.insert(p.triangles.end(), {points[0], points[i], points[i + 1]});
    }
    void Box(float x0, float y0, float x1, float y1, glm::vec4 color) {
        Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color);
    }
    // A polygon of 28 corners. `r` is the vertical radius, and `rx` replaces it horizontally when
    // positive; the default of -1 gives a circle.
    void Disc(glm::vec2 c, float r, glm::vec4 color, float rx = -1.f) {
        std::vector<glm::vec2> points;
        for (int i = 0; i < 28; ++i) {
            const float a = 2.f * kPi * static_cast<float>(i) / 28.f;
            points.push_back(c + glm::vec2(std::cos(a) * (rx > 0.f ? rx : r), std::sin(a) * r));
        }
        Poly(std::move(points), color);
    }
    // A band between two radii from angle a0 to a1 (radians).
    void Arc(glm::vec2 c, float r0, float r1, float a0, float a1, glm::vec4 color) {
        // A full circle gets 28 steps and shorter sweeps their share, but at least 4: a half
        // circle takes 14, while an eighth comes to 3.5 and is raised to 4. A band is not convex
        // as a whole, so each step is its own quad. With r0 at 0 the quads shrink to triangles and
        // the result is a filled slice.
        const int n = std::max(4, static_cast<int>(std::abs(a1 - a0) / (2.f * kPi) * 28.f));
        for (int i = 0; i < n; ++i) {
            const float u = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
            const float v = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(n);
            const glm::vec2 du(std::cos(u), std::sin(u)), dv(std::cos(v), std::sin(v));
            Poly({c + du * r0, c + du * r1, c + dv * r1, c + dv * r0}, color);
        }
    }
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
        const glm::vec2 d = b - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Two equal points have no direction, and the division below would be by zero.
        if (len <= 0.f) return;
        // `n` is half the width, at right angles to the line. From (0.42, 0.55) to (0.58, 0.55) at
        // width 0.05 it is (0, 0.025), so the bar covers y from 0.525 to 0.575. The ends are cut
        // flat at a and b.
        const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
        Poly({a - n, b - n, b + n, a + n}, color);
    }
    // Glyphs go into a list of their own, so their order relative to the pieces is not recorded.
    void Glyph(char32_t code, glm::vec2 center, float size, glm::vec4 color) {
        art.glyphs.push_back({code, center, size, color});
    }

private:
    IconPiece& Piece(glm::vec4 color) {
        // Shapes of the same colour share a piece only when they follow each other. Joining an
        // older piece would move the shape beneath whatever was drawn in between. The reference is
        // good until the next piece is added.
        if (art.pieces.empty() || art.pieces.back().color != color) art.pieces.push_back({{}, color});
        return art.pieces.back();
    }
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Matches anywhere in the key, even inside a longer word, and expects a key that Lower has already
// treated.
bool Has(const std::string& key, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return key.find(w) != std::string::npos; });
}

// The colour a skin's name asks for, else the item type's own.
glm::vec4 NamedColor(const std::string& key, glm::vec4 fallback) {
    // The first match wins, so a key with both "red" and "crown" is red, though "crown" alone
    // gives gold.
    if (Has(key, {"red"})) return Rgb(0xd83a3a);
    if (Has(key, {"blue", "jeans"})) return Rgb(0x3a6fd8);
    if (Has(key, {"gold", "crown", "sunny"})) return Rgb(0xf2b705);
    if (Has(key, {"cool"})) return Rgb(0x2a2350);
    return fallback;
}

// ---- item types --------------------------------------------------------------

void Hat(Painter& p, glm::vec4 c) {
    // The brim is the hat's colour at 80 percent; the last factor of 1 leaves alpha alone.
    p.Box(0.12f, 0.28f, 0.88f, 0.38f, c * glm::vec4(0.8f, 0.8f, 0.8f, 1.f));  // brim
    p.Poly({{0.26f, 0.36f}, {0.74f, 0.36f}, {0.68f, 0.72f}, {0.32f, 0.72f}}, c);
    p.Box(0.27f, 0.38f, 0.73f, 0.46f, kInk);  // band
}
void Crown(Painter& p, glm::vec4 c) {
    p.Poly({{0.16f, 0.28f}, {0.84f, 0.28f}, {0.84f, 0.48f}, {0.16f, 0.48f}}, c);
    // Each spike is 0.16 wide, so the last runs from 0.68 to 0.84 and ends flush with the band.
    // The bases start at 0.46, under the band's top at 0.48, so no gap shows.
    for (float x : {0.16f, 0.42f, 0.68f}) p.Poly({{x, 0.46f}, {x + 0.16f, 0.46f}, {x + 0.08f, 0.74f}}, c);
    p.Disc({0.5f, 0.38f}, 0.05f, Rgb(0xd83a3a));
}
void Hair(Painter& p, glm::vec4 c, bool spikes) {
    p.Disc({0.5f, 0.34f}, 0.22f, Rgb(0xf1c27d));  // face
    // The angles 0 to pi are the upper half, so this half disc covers the top of the face drawn
    // before it.
    p.Arc({0.5f, 0.36f}, 0.f, 0.3f, 0.f, kPi, c);
    if (spikes)
        for (float x : {0.32f, 0.5f, 0.68f}) p.Poly({{x - 0.08f, 0.6f}, {x + 0.08f, 0.6f}, {x, 0.86f}}, c);
    else
        for (float x : {0.28f, 0.5f, 0.72f}) p.Disc({x, 0.62f}, 0.1f, c);
}
void Glasses(Painter& p, glm::vec4 c, bool stars) {
    for (float x : {0.3f, 0.7f}) {
        if (stars) {
            std::vector<glm::vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, starting straight up. Even ones lie at 0.19 and odd
                // ones at 0.08, which makes five tips.
                const float a = kPi / 2.f + kPi * static_cast<float>(i) / 5.f, r = i % 2 ? 0.08f : 0.19f;
                star.emplace_back(x + std::cos(a) * r, 0.5f + std::sin(a) * r);
            }
            // A star is not convex: a fan from its centre.
            for (std::size_t i = 0; i < star.size(); ++i) p.Poly({{x, 0.5f}, star[i], star[(i + 1) % star.size()]}, c);
        } else {
            // The smaller disc on top leaves a dark rim 0.05 wide.
            p.Disc({x, 0.5f}, 0.17f, kInk);
            p.Disc({x, 0.5f}, 0.12f, c);
        }
    }
    p.Line({0.42f, 0.55f}, {0.58f, 0.55f}, 0.05f, kInk);
}
void Shirt(Painter& p, glm::vec4 c, bool hood) {
    p.Poly({{0.3f, 0.15f}, {0.7f, 0.15f}, {0.7f, 0.75f}, {0.3f, 0.75f}}, c);
    p.Poly({{0.3f, 0.75f}, {0.1f, 0.6f}, {0.18f, 0.46f}, {0.3f, 0.56f}}, c);
    p.Poly({{0.7f, 0.75f}, {0.7f, 0.56f}, {0.82f, 0.46f}, {0.9f, 0.6f}}, c);
    // A hood is the upper half of a darker ring. Without one, a white half disc below the neck
    // line, from pi to 2 pi, forms the collar.
    if (hood) p.Arc({0.5f, 0.75f}, 0.08f, 0.16f, 0.f, kPi, c * glm::vec4(0.75f, 0.75f, 0.75f, 1.f));
    else p.Arc({0.5f, 0.76f}, 0.f, 0.09f, kPi, 2.f * kPi, kWhite);
}
void Trousers(Painter& p, glm::vec4 c) {
    p.Box(0.28f, 0.7f, 0.72f, 0.84f, c);
    p.Poly({{0.28f, 0.72f}, {0.5f, 0.72f}, {0.47f, 0.12f}, {0.28f, 0.12f}}, c);
    p.Poly({{0.5f, 0.72f}, {0.72f, 0.72f}, {0.72f, 0.12f}, {0.53f, 0.12f}}, c);
    // Drawn last, so that it covers the seam where the legs meet the waist.
    p.Box(0.28f, 0.7f, 0.72f, 0.74f, kInk);  // belt
}
void Shoe(Painter& p, glm::vec4 c, bool boot) {
    // A boot differs from a shoe only in how high the shaft reaches; foot and sole are shared.
    const float top = boot ? 0.8f : 0.58f;
    p.Box(0.24f, 0.3f, 0.5f, top, c);
    p.Poly({{0.24f, 0.3f}, {0.84f, 0.3f}, {0.84f, 0.4f}, {0.6f, 0.5f}, {0.24f, 0.5f}}, c);
    p.Box(0.2f, 0.22f, 0.88f, 0.3f, kInk);  // sole
}
void Cape(Painter& p, glm::vec4 c) {
    p.Poly({{0.36f, 0.8f}, {0.64f, 0.8f}, {0.84f, 0.16f}, {0.16f, 0.16f}}, c);
    p.Box(0.33f, 0.76f, 0.67f, 0.84f, Rgb(0xf2b705));  // clasp bar
}
void Face(Painter& p, glm::vec4 c) {
    p.Disc({0.5f, 0.5f}, 0.36f, c);
    p.Disc({0.38f, 0.58f}, 0.05f, kInk);
    p.Disc({0.62f, 0.58f}, 0.05f, kInk);
    // Angles from 1.15 pi to 1.85 pi lie below the centre, so the mouth curves into a smile.
    p.Arc({0.5f, 0.48f}, 0.14f, 0.19f, kPi * 1.15f, kPi * 1.85f, kInk);
}
void Cat(Painter& p) {
    const glm::vec4 fur = Rgb(0xf29f4b);
    // The ears come before the head, whose disc then hides their lower corners.
    p.Poly({{0.18f, 0.55f}, {0.4f, 0.72f}, {0.22f, 0.9f}}, fur);
    p.Poly({{0.82f, 0.55f}, {0.78f, 0.9f}, {0.6f, 0.72f}}, fur);
    p.Disc({0.5f, 0.48f}, 0.34f, fur);
    p.Disc({0.38f, 0.54f}, 0.05f, kInk);
    p.Disc({0.62f, 0.54f}, 0.05f, kInk);
    p.Poly({{0.46f, 0.44f}, {0.54f, 0.44f}, {0.5f, 0.39f}}, Rgb(0xd8607a));
}
// A small figure: a character's preview.
void Figure(Painter& p, glm::vec4 c) {
    // Only the body and arms take `c`; the head and legs keep fixed colours.
    p.Disc({0.5f, 0.76f}, 0.14f, Rgb(0xf1c27d));
    p.Box(0.36f, 0.34f, 0.64f, 0.6f, c);
    p.Box(0.24f, 0.38f, 0.34f, 0.6f, c);
    p.Box(0.66f, 0.38f, 0.76f, 0.6f, c);
    p.Box(0.37f, 0.1f, 0.48f, 0.33f, Rgb(0x3a4f8a));
    p.Box(0.52f, 0.1f, 0.63f, 0.33f, Rgb(0x3a4f8a));
}

// ---- currencies, cases, trails, flags ------------------------------------------

void Coin(Painter& p) {
    p.Disc({0.5f, 0.5f}, 0.42f, Rgb(0xc98a00));
    p.Disc({0.5f, 0.5f}, 0.34f, Rgb(0xf7c623));
    p.Glyph(U'$', {0.5f, 0.5f}, 0.5f, Rgb(0x9a6a00));
}
void Gem(Painter& p) {
    p.Poly({{0.2f, 0.62f}, {0.34f, 0.8f}, {0.66f, 0.8f}, {0.8f, 0.62f}}, Rgb(0x7fe7ff));
    p.Poly({{0.2f, 0.62f}, {0.8f, 0.62f}, {0.5f, 0.16f}}, Rgb(0x25b5e0));
    p.Poly({{0.38f, 0.62f}, {0.62f, 0.62f}, {0.5f, 0.24f}}, Rgb(0x4fd2f5));
}
void Trophy(Painter& p) {
    const glm::vec4 gold = Rgb(0xf2b705);
    p.Arc({0.5f, 0.62f}, 0.f, 0.26f, kPi, 2.f * kPi, gold);
    p.Box(0.24f, 0.62f, 0.76f, 0.82f, gold);
    // The handles bulge outwards. The right one starts at -pi/2 so that its sweep passes through
    // 0, the right side, and not through pi.
    p.Arc({0.24f, 0.66f}, 0.05f, 0.11f, kPi * 0.5f, kPi * 1.5f, gold);
    p.Arc({0.76f, 0.66f}, 0.05f, 0.11f, -kPi * 0.5f, kPi * 0.5f, gold);
    p.Box(0.45f, 0.2f, 0.55f, 0.38f, gold);
    p.Box(0.3f, 0.12f, 0.7f, 0.2f, Rgb(0xc98a00));
}
void Chest(Painter& p, glm::vec4 c) {
    p.Box(0.14f, 0.18f, 0.86f, 0.56f, c);
    // The lid is the body colour brightened by 1.2. The result is not clamped here: a blue of 0xd8
    // is 0.847 and becomes 1.016.
    p.Arc({0.5f, 0.56f}, 0.f, 0.36f, 0.f, kPi, c * glm::vec4(1.2f, 1.2f, 1.2f, 1.f));
    p.Box(0.14f, 0.52f, 0.86f, 0.6f, Rgb(0xf2b705));
    p.Box(0.44f, 0.36f, 0.56f, 0.6f, Rgb(0xf2b705));
}
void Question(Painter& p) {
    p.Disc({0.5f, 0.5f}, 0.4f, Rgb(0x7a3ad8));
    p.Glyph(U'?', {0.5f, 0.5f}, 0.62f, kWhite);
}
void Trail(Painter& p, const std::string& key) {
    // Tested first because "notrail" also contains "trail", which is how Make sends it here.
    if (Has(key, {"notrail"})) {
        p.Arc({0.5f, 0.5f}, 0.28f, 0.38f, 0.f, 2.f * kPi, Rgb(0x8a8fa8));
        p.Line({0.26f, 0.26f}, {0.74f, 0.74f}, 0.1f, Rgb(0x8a8fa8));
        return;
    }
    std::vector<glm::vec4> colors = {Rgb(0xdfe6f5)};
    // These are separate tests, so "rainbow" wins over "fire" when a key has both.
    if (Has(key, {"fire"})) colors = {Rgb(0xffd23a), Rgb(0xff8a1e), Rgb(0xe23a1e)};
    if (Has(key, {"rainbow"}))
        colors = {Rgb(0xe23a3a), Rgb(0xff9a1e), Rgb(0xf7e23a), Rgb(0x3ac24a), Rgb(0x3a6fd8), Rgb(0x8a3ad8)};
    // The bands share a height of 0.5 whatever their number: fire's three are 0.167 each,
    // rainbow's six 0.083. The stack runs from 0.74 down to 0.24.
    const float band = 0.5f / static_cast<float>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float y = 0.74f - band * static_cast<float>(i);
        // Six strips of 0.13 span x from 0.12 to 0.9. The wave depends on x alone, so neighbouring
        // bands bend together and leave no gaps.
        for (int s = 0; s < 6; ++s) {
            const float x0 = 0.12f + 0.13f * static_cast<float>(s), x1 = x0 + 0.13f;
            const float w0 = 0.06f * std::sin(x0 * 9.f), w1 = 0.06f * std::sin(x1 * 9.f);
            p.Poly({{x0, y + w0 - band}, {x1, y + w1 - band}, {x1, y + w1}, {x0, y + w0}}, colors[i]);
        }
    }
    if (colors.size() == 1)  // a white trail needs an edge on a light slot
        for (float y : {0.24f, 0.74f})
            for (int s = 0; s < 6; ++s) {
                // Follows the same wave as the band, at its bottom (0.24) and top (0.74), so the
                // line sits on the edge.
                const float x0 = 0.12f + 0.13f * static_cast<float>(s), x1 = x0 + 0.13f;
                p.Line({x0, y + 0.06f * std::sin(x0 * 9.f)}, {x1, y + 0.06f * std::sin(x1 * 9.f)}, 0.03f, kInk);
            }
}
void Flag(Painter& p, const std::string& key) {
    if (Has(key, {"russian"})) {
        p.Box(0.1f, 0.56f, 0.9f, 0.8f, kWhite);
        p.Box(0.1f, 0.38f, 0.9f, 0.56f, Rgb(0x2a4fc2));
        p.Box(0.1f, 0.2f, 0.9f, 0.38f, Rgb(0xd8262a));
    } else if (Has(key, {"turkish"})) {
        p.Box(0.1f, 0.2f, 0.9f, 0.8f, Rgb(0xe30a17));
        p.Disc({0.42f, 0.5f}, 0.17f, kWhite);
        // A red disc moved 0.05 to the right covers most of the white one and leaves a crescent.
        p.Disc({0.47f, 0.5f}, 0.135f, Rgb(0xe30a17));
        p.Disc({0.64f, 0.5f}, 0.05f, kWhite);
    } else {
        // Any key that names neither flag above ends up here.
        p.Box(0.1f, 0.2f, 0.9f, 0.8f, Rgb(0x1f3b8c));
        p.Line({0.1f, 0.2f}, {0.9f, 0.8f}, 0.08f, kWhite);
        p.Line({0.1f, 0.8f}, {0.9f, 0.2f}, 0.08f, kWhite);
        p.Box(0.1f, 0.42f, 0.9f, 0.58f, kWhite);
        p.Box(0.42f, 0.2f, 0.58f, 0.8f, kWhite);
        // The red bars are narrower than the white ones beneath, leaving a white border of 0.03 on
        // each side.
        p.Box(0.1f, 0.45f, 0.9f, 0.55f, Rgb(0xc8102e));
        p.Box(0.45f, 0.2f, 0.55f, 0.8f, Rgb(0xc8102e));
    }
}
void Effect(Painter& p, const std::string& key) {
    glm::vec4 c = Rgb(0x3a6fd8);
    char32_t g = U'*';
    // Each test may overwrite the one before, so the last match decides, unlike in Make's chain.
    // The comma keeps both assignments under the one `if`. With no match, a blue disc with a star
    // remains.
    if (Has(key, {"speed"})) c = Rgb(0x2fa8d8), g = U'»';
    if (Has(key, {"jump"})) c = Rgb(0x3ac24a), g = U'↑';
    if (Has(key, {"gravity"})) c = Rgb(0x8a3ad8), g = U'↓';
    if (Has(key, {"fog"})) c = Rgb(0x8a8fa8), g = U'≈';
    if (Has(key, {"grey", "gray"})) c = Rgb(0x6a6f80), g = U'◐';
    if (Has(key, {"sky"})) c = Rgb(0x4fb5f5), g = U'☀';
    if (Has(key, {"grab"})) c = Rgb(0xf29f4b), g = U'J';
    // Returns early, since a warning is a triangle with its own mark and takes no disc.
    if (Has(key, {"warning"})) {
        p.Poly({{0.5f, 0.88f}, {0.92f, 0.14f}, {0.08f, 0.14f}}, Rgb(0xf2b705));
        p.Glyph(U'!', {0.5f, 0.42f}, 0.5f, kInk);
        return;
    }
    p.Disc({0.5f, 0.5f}, 0.42f, c);
    p.Glyph(g, {0.5f, 0.5f}, 0.56f, kWhite);
}

// A mark over a button: drawn white in the middle of its rectangle.
void Cross(Painter& p) {
    p.Line({0.28f, 0.28f}, {0.72f, 0.72f}, 0.13f, kWhite);
    p.Line({0.28f, 0.72f}, {0.72f, 0.28f}, 0.13f, kWhite);
}

std::shared_ptr<const IconArt> Make(const std::string& original) {
    const std::string key = Lower(original);
    Painter p;
    // The "ui/" names are compared whole and come before the substring tests.
    if (key == "ui/close") {
        // Marks the art as lying over a button, so only the white strokes are drawn; "ui/check"
        // brings its own green disc instead.
        p.art.overButton = true;
        Cross(p);
    } else if (key == "ui/check") {
        p.Disc({0.5f, 0.5f}, 0.44f, Rgb(0x2f9e4a));
        p.Line({0.26f, 0.52f}, {0.44f, 0.32f}, 0.12f, kWhite);
        p.Line({0.4f, 0.32f}, {0.76f, 0.72f}, 0.12f, kWhite);
    } else if (key == "ui/claim") {
        p.art.overButton = true;
        p.Line({0.24f, 0.52f}, {0.42f, 0.32f}, 0.12f, kWhite);
        p.Line({0.38f, 0.32f}, {0.78f, 0.74f}, 0.12f, kWhite);
    } else if (key == "ui/wheel") {
        // A wheel of fortune: a rim, eight wedges in turn, a hub.
        p.Disc({0.5f, 0.5f}, 0.5f, Rgb(0xf2b705));
        const glm::vec4 wedges[] = {Rgb(0xe23a3a), Rgb(0x3a6fd8), Rgb(0x3ac24a), Rgb(0x8a3ad8)};
        // Eight slices of 45 degrees use four colours in turn, so slice i and slice i + 4,
        // directly opposite, look the same.
        for (int i = 0; i < 8; ++i)
            p.Arc({0.5f, 0.5f}, 0.f, 0.46f, kPi / 4.f * static_cast<float>(i), kPi / 4.f * static_cast<float>(i + 1),
                  wedges[i % 4]);
        p.Disc({0.5f, 0.5f}, 0.08f, Rgb(0xf2b705));
    } else if (key == "ui/none") {
        p.Arc({0.5f, 0.5f}, 0.28f, 0.38f, 0.f, 2.f * kPi, Rgb(0x8a8fa8));
        p.Line({0.26f, 0.26f}, {0.74f, 0.74f}, 0.1f, Rgb(0x8a8fa8));
    } else if (Has(key, {"coin"})) {
        // From here on the key is searched for substrings and the first hit wins, so the order of
        // branches matters: "cases/gem" draws a gem, not a chest.
        Coin(p);
    } else if (Has(key, {"gem", "crystal"})) {
        Gem(p);
    } else if (Has(key, {"trophy"})) {
        Trophy(p);
    } else if (Has(key, {"random"})) {
        Question(p);
    } else if (Has(key, {"cases/"})) {
        Chest(p, Has(key, {"epic"}) ? Rgb(0x8a3ad8) : Rgb(0x3a6fd8));
    } else if (Has(key, {"trail"})) {
        Trail(p, key);
    } else if (Has(key, {"flags/"})) {
        Flag(p, key);
    } else if (Has(key, {"previews/"})) {
        // The last match sets the colour, so a key with both "ninja" and "demon" is red.
        glm::vec4 c = Rgb(0xf2b705);
        if (Has(key, {"ninja"})) c = Rgb(0x2a2d3a);
        if (Has(key, {"cat", "fox"})) c = Rgb(0xf27fb5);
        if (Has(key, {"demon", "herobrine"})) c = Rgb(0xd83a3a);
        Figure(p, c);
    } else if (Has(key, {"effect-", "booster-", "warning"})) {
        Effect(p, key);
    } else if (Has(key, {"skins/"})) {
        // The first matching word picks the shape, and NamedColor then picks the colour on its
        // own: "sunnyhat" is a hat, but in gold. A skin that matches none of the words gets a
        // face, so "skins/" keys never give null.
        if (Has(key, {"cape"})) Cape(p, NamedColor(key, Rgb(0x3a6fd8)));  // before "cap"
        else if (Has(key, {"crown"})) Crown(p, NamedColor(key, Rgb(0xf2b705)));
        else if (Has(key, {"hat", "cap"})) Hat(p, NamedColor(key, Rgb(0xd8603a)));
        else if (Has(key, {"mohawk"})) Hair(p, NamedColor(key, Rgb(0x8a3ad8)), true);
        else if (Has(key, {"hair"})) Hair(p, NamedColor(key, Rgb(0x6a3f1e)), false);
        else if (Has(key, {"glasses", "sunny"})) Glasses(p, NamedColor(key, Rgb(0x3a6fd8)), Has(key, {"star"}));
        else if (Has(key, {"hoodie"})) Shirt(p, NamedColor(key, Rgb(0x4a8a5a)), true);
        else if (Has(key, {"shirt"})) Shirt(p, NamedColor(key, Rgb(0x3ac24a)), false);
        else if (Has(key, {"jeans", "pants", "trousers"})) Trousers(p, NamedColor(key, Rgb(0x3a6fd8)));
        else if (Has(key, {"boot"})) Shoe(p, NamedColor(key, Rgb(0x8a5a2a)), true);
        else if (Has(key, {"sneaker", "shoe"})) Shoe(p, NamedColor(key, Rgb(0xe23a3a)), false);
        else if (Has(key, {"kitty", "cat", "pet"})) Cat(p);
        else Face(p, NamedColor(key, Rgb(0xf1c27d)));
    } else {
        return nullptr;
    }
    // The art is moved out of the painter, which is finished with, and becomes read-only and
    // shared.
    return std::make_shared<const IconArt>(std::move(p.art));
}

}  // namespace

// The cache lasts as long as the program and drops nothing, so callers with the same key share one
// object. std::less<> lets the lookup use the string_view without building a string. Keys are
// stored as given: two that differ only in case get separate entries with equal drawings.
std::shared_ptr<const IconArt> IconArtFor(std::string_view spriteKey) {
    static std::map<std::string, std::shared_ptr<const IconArt>, std::less<>> cache;
    if (auto it = cache.find(spriteKey); it != cache.end()) return it->second;
    auto art = Make(std::string(spriteKey));
    // A null result is stored too, so an unknown key goes through Make only once.
    cache.emplace(std::string(spriteKey), art);
    return art;
}

}  // namespace engine::render
