// The UI canvases: images (with their fill), raw images and text labels in
// hierarchy order, screen-space canvases by sorting order on top of the
// world, world-space ones inside it. Widget states reach the picture through
// the tints the widgets put on their graphics.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/render/IconArt.h"
#include "engine/render/RendererImpl.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace engine::render {
namespace {

// An inactive clip means no limit at all, which differs from an active one with an empty
// rectangle.
struct Clip {
    bool active = false;
    Rect rect;  // screen pixels
};

// Rectangles that do not meet give a zero size instead of a negative one: 0 to 10 against 20 to 30
// has lo 20 and hi 10, and hi is raised to 20.
Clip Intersect(const Clip& a, const Rect& r) {
    if (!a.active) return {true, r};
    const glm::vec2 lo = glm::max(a.rect.min(), r.min()), hi = glm::min(a.rect.max(), r.max());
    return {true, Rect::MinMax(lo, glm::max(lo, hi))};
}

// Appends two triangles that share the diagonal from a to c. Corners are transformed here, on the
// CPU, so quads of different objects could share one vertex list. uv0 belongs to the lower left
// corner and uv1 to the upper right.
void AddQuad(std::vector<ColorVertex>& out, const glm::mat4& toTarget, Rect r, glm::vec4 color, glm::vec2 uv0 = {0, 0},
             glm::vec2 uv1 = {1, 1}) {
    auto at = [&](float x, float y) { return glm::vec3(toTarget * glm::vec4(x, y, 0.f, 1.f)); };
    const ColorVertex a{at(r.xMin(), r.yMin()), color, {uv0.x, uv0.y}};
    const ColorVertex b{at(r.xMax(), r.yMin()), color, {uv1.x, uv0.y}};
    const ColorVertex c{at(r.xMax(), r.yMax()), color, {uv1.x, uv1.y}};
    const ColorVertex d{at(r.xMin(), r.yMax()), color, {uv0.x, uv1.y}};
    for (const ColorVertex& v : {a, b, c, a, c, d}) out.push_back(v);
}

// The part of an image's rectangle its fill shows (straight fills; the
// radial ones show a matching share of the width from the origin side).
Rect Filled(const engine::Image& image, Rect r) {
    if (image.type != engine::Image::Type::Filled) return r;
    const float f = std::clamp(image.fillAmount(), 0.f, 1.f);
    if (image.fillMethod == engine::Image::FillMethod::Vertical) {
        const float h = r.height * f;
        if (image.fillOrigin == 1) r.y += r.height - h;
        r.height = h;
    } else {
        const float w = r.width * f;
        // The shift needs the full width, so it comes before the width is cut: 200 wide at x 0,
        // filled 0.25 from origin 1, ends up at x 150 with width 50.
        if (image.fillOrigin == 1) r.x += r.width - w;
        r.width = w;
    }
    return r;
}

// A frame just outside `r`, a few screen pixels thick whatever the
// canvas's scale: light with a dark edge, so it shows on any button colour.
void AddFocusFrame(std::vector<ColorVertex>& out, const glm::mat4& toTarget, const Rect& r, glm::vec3 scale) {
    // toTarget will apply the scale again, so sizes are divided by it first: at scale 2 an outset
    // of 9 becomes 4.5 units and lands as 9 pixels. A scale of zero or less counts as 1, which
    // avoids dividing by zero.
    const float sx = scale.x > 0.f ? 1.f / scale.x : 1.f, sy = scale.y > 0.f ? 1.f / scale.y : 1.f;
    const auto ring = [&](float outset, float thickness, glm::vec4 color) {
        const float ox = outset * sx, oy = outset * sy, tx = thickness * sx, ty = thickness * sy;
        const Rect o{r.x - ox, r.y - oy, r.width + 2.f * ox, r.height + 2.f * oy};
        AddQuad(out, toTarget, {o.x, o.y, o.width, ty}, color);
        AddQuad(out, toTarget, {o.x, o.yMax() - ty, o.width, ty}, color);
        // The side strips stop short of the top and bottom ones, so no corner is painted twice.
        AddQuad(out, toTarget, {o.x, o.y + ty, tx, o.height - 2.f * ty}, color);
        AddQuad(out, toTarget, {o.xMax() - tx, o.y + ty, tx, o.height - 2.f * ty}, color);
    };
    const glm::vec4 dark{0.08f, 0.08f, 0.1f, 1.f}, light{1.f, 0.85f, 0.1f, 1.f};
    // The three rings meet without gaps: dark from 9 to 7 pixels outside the rectangle, light from
    // 7 to 2, dark from 2 to its edge. Changing one outset or thickness means adjusting its
    // neighbour.
    ring(9.f, 2.f, dark);
    ring(7.f, 5.f, light);
    ring(2.f, 2.f, dark);
}

// 0 is left, 1 centre and 2 right; an alignment not listed here falls to the left.
int HorizontalAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom: return 1;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight: return 2;
        default: return 0;
    }
}

int VerticalAlign(TextAlignment a) {  // 0 top, 1 middle, 2 bottom
    switch (a) {
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right: return 1;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight: return 2;
        default: return 0;
    }
}

// Lines of the text, wrapped at `width` (atlas pixels) on spaces.
std::vector<std::u32string> WrapLines(const BitmapFont& font, const std::u32string& text, float width, bool wrap) {
    std::vector<std::u32string> lines;
    std::u32string line;
    // Runs one step past the end so that the last line is stored too. Empty text therefore gives
    // one empty line, and a closing newline adds one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back(line);
            line.clear();
            continue;
        }
        line.push_back(text[i]);
        // Checked after each added character. When "to the s" gets too wide, "to the" is stored,
        // the space is dropped and "s" starts the next line. A single word wider than the box is
        // not split, and a space at the very start is no break point, as it would store an empty
        // line.
        if (wrap && width > 0.f && font.Measure(line) > width) {
            const std::size_t space = line.find_last_of(U' ');
            if (space != std::u32string::npos && space > 0) {
                lines.push_back(line.substr(0, space));
                line = line.substr(space + 1);
            }
        }
    }
    return lines;
}

// The font scale at which the text fits its box (wrapped where it wraps):
// the label's own size, or smaller, down to half of it, when a word or a
// line would stand out of the box (a longer translation, say). Boxes of no
// size set no bound.
float FittedScale(const BitmapFont& font, const std::u32string& text, const TextLabel& label, const Rect& r) {
    // Layout pixels per atlas pixel: size 24 from a font rasterized at 48 gives 0.5.
    const float full = label.fontSize() / static_cast<float>(font.pixelSize());
    if (full <= 0.f || r.width <= 0.f || r.height <= 0.f) return full;
    // Tries at most seven sizes, from 1 down to about 0.53 of the full one. The next step, 0.48,
    // falls below half, so half is returned without a test and the text may still stand out of its
    // box.
    for (float scale = full;; scale *= 0.9f) {
        if (scale < full * 0.5f) return full * 0.5f;
        // Text is measured in atlas pixels, so the box is converted to them: 100 wide at scale 0.5
        // holds 200. The text is wrapped anew at each size because smaller letters fit more to a
        // line.
        const std::vector<std::u32string> lines = WrapLines(font, text, r.width / scale, label.enableWordWrapping());
        float widest = 0.f;
        for (const std::u32string& line : lines) widest = std::max(widest, font.Measure(line) * scale);
        const float height =
            static_cast<float>(lines.size()) * scale * static_cast<float>(font.pixelSize()) * TextLabel::kLineHeight;
        // Half a pixel of slack absorbs rounding. A single line is not shrunk for its height, just
        // for its width.
        if (widest <= r.width + 0.5f && (height <= r.height + 0.5f || lines.size() <= 1)) return scale;
    }
}

void AddText(std::vector<ColorVertex>& out, const BitmapFont& font, const TextLabel& label, const glm::mat4& toTarget,
             const Rect& r, glm::vec4 color) {
    const std::u32string text = DecodeUtf8(label.visibleText());
    const float scale = FittedScale(font, text, label, r);
    // A font size of zero or less comes back from FittedScale as it is, and the division by scale
    // below must not see it.
    if (scale <= 0.f) return;
    // Has to wrap with the same arguments as FittedScale, or the lines drawn would not be those
    // that were found to fit.
    const std::vector<std::u32string> lines = WrapLines(font, text, r.width / scale, label.enableWordWrapping());
    const float lineHeight = scale * static_cast<float>(font.pixelSize()) * TextLabel::kLineHeight;
    const float total = lineHeight * static_cast<float>(lines.size());
    const int v = VerticalAlign(label.alignment), h = HorizontalAlign(label.alignment);
    float top = r.yMax();
    // y runs upwards, and top is the upper edge of the first line. Text 40 high in a box from 0 to
    // 100 starts at 70 and ends at 30; text taller than the box stands out equally above and
    // below.
    if (v == 1) top = r.y + (r.height + total) * 0.5f;
    if (v == 2) top = r.y + total;
    const float aw = static_cast<float>(font.atlasWidth()), ah = static_cast<float>(font.atlasHeight());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = font.Measure(lines[i]) * scale;
        float pen = r.x;
        if (h == 1) pen = r.x + (r.width - width) * 0.5f;
        if (h == 2) pen = r.xMax() - width;
        const float baseline = top - lineHeight * static_cast<float>(i) - font.ascender() * scale;
        for (char32_t c : lines[i]) {
            const Glyph* g = font.Find(c);
            // A character without a glyph draws nothing and does not move the pen, whereas a glyph
            // without pixels still advances it below.
            if (!g) continue;
            if (g->width > 0 && g->height > 0) {
                // bearingY is the glyph's top above the baseline, so with bearingY 10 and height
                // 14 the quad begins 4 atlas pixels below it.
                const Rect quad{pen + g->bearingX * scale, baseline + (g->bearingY - g->height) * scale,
                                g->width * scale, g->height * scale};
                // Atlas rows run from the top: the glyph's bottom is its last row.
                AddQuad(out, toTarget, quad, color, {g->x / aw, (g->y + g->height) / ah},
                        {(g->x + g->width) / aw, g->y / ah});
            }
            pen += g->advance * scale;
        }
    }
}

// The square the art of an image takes: centred in its rectangle, `share` of
// its shorter side.
Rect ArtSquare(const Rect& r, float share) {
    // A rectangle of 100 by 40 with share 0.7 gives a side of 28, set in by 36 from the left and 6
    // from the bottom.
    const float side = std::min(r.width, r.height) * share;
    return {r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side};
}

// Points are fractions of the square, with (0, 0) at its lower left, and are taken in order, three
// to a triangle. The texture coordinates stay zero because these vertices are drawn in colour
// mode.
void AddArtPiece(std::vector<ColorVertex>& out, const glm::mat4& toTarget, const Rect& square, const IconPiece& piece,
                 glm::vec4 tint) {
    const glm::vec4 color = glm::clamp(piece.color * tint, glm::vec4(0.f), glm::vec4(1.f));
    for (const glm::vec2& p : piece.triangles) {
        const glm::vec4 at =
            toTarget * glm::vec4(square.x + p.x * square.width, square.y + p.y * square.height, 0.f, 1.f);
        out.push_back({glm::vec3(at), color, {0.f, 0.f}});
    }
}

void AddArtGlyph(std::vector<ColorVertex>& out, const BitmapFont& font, const glm::mat4& toTarget, const Rect& square,
                 const IconGlyph& glyph, glm::vec4 tint) {
    const Glyph* g = font.Find(glyph.code);
    if (!g || g->width <= 0 || g->height <= 0) return;
    // The glyph's size is a share of the square's height: 0.5 in a square of 40 with a 20-pixel
    // font gives scale 1. The quad is centred by the glyph's pixel box, not by its baseline or
    // advance.
    const float scale = glyph.size * square.height / static_cast<float>(font.pixelSize());
    const float w = g->width * scale, h = g->height * scale;
    const Rect quad{square.x + glyph.center.x * square.width - w * 0.5f,
                    square.y + glyph.center.y * square.height - h * 0.5f, w, h};
    const float aw = static_cast<float>(font.atlasWidth()), ah = static_cast<float>(font.atlasHeight());
    AddQuad(out, toTarget, quad, glm::clamp(glyph.color * tint, glm::vec4(0.f), glm::vec4(1.f)),
            {g->x / aw, (g->y + g->height) / ah}, {(g->x + g->width) / aw, g->y / ah});
}

// Whether a label shows on the image's own object or a child of it (a
// button's mark would collide with it).
bool HasLabel(GameObject* go) {
    std::vector<TextLabel*> labels;
    go->GetComponentsInChildren(labels);
    // A label that is disabled or shows no text does not count, so the mark still appears.
    return std::any_of(labels.begin(), labels.end(),
                       [](TextLabel* l) { return l->isActiveAndEnabled() && !l->visibleText().empty(); });
}

}  // namespace

// Shapes and glyphs need different modes and textures, so they take two draws, glyphs last to lie
// on top. Without a font the shapes are still drawn.
void SceneRenderer::Impl::DrawArt(const IconArt& art, const glm::mat4& toTarget, const Rect& square, glm::vec4 tint) {
    std::vector<ColorVertex> vertices;
    for (const IconPiece& piece : art.pieces) AddArtPiece(vertices, toTarget, square, piece, tint);
    DrawFlat(vertices, FlatMode::Color, 0);
    if (!font || art.glyphs.empty()) return;
    vertices.clear();
    for (const IconGlyph& glyph : art.glyphs) AddArtGlyph(vertices, *font, toTarget, square, glyph, tint);
    DrawFlat(vertices, FlatMode::Glyphs, fontTexture);
}

// Walks the hierarchy depth first, drawing a parent before its children, so children and later
// siblings cover what came before. The caller must have called BeginFlat with the projection that
// suits the canvas.
void SceneRenderer::Impl::DrawCanvasTree(Transform* root, bool screenSpace) {
    // Screen pixels of the layout to pixels of the target, for clipping.
    const float sx = static_cast<float>(width) / static_cast<float>(Screen::width());
    // With a target 1080 high and a Screen 540 high, sy is 2.
    const float sy = static_cast<float>(height) / static_cast<float>(Screen::height());
    std::vector<ColorVertex> vertices;
    // The keyboard's or gamepad's focus, framed so a player sees where Tab went.
    GameObject* focus = nullptr;
    if (Scene* scene = root->gameObject()->scene())
        if (EventSystem* events = EventSystem::Find(*scene)) focus = events->focusHighlighted();
    // The lambda receives itself as an argument in order to recurse. The clip is passed by value,
    // so a mask narrows it for its own subtree and leaves siblings alone.
    auto visit = [&](auto& self, Transform* t, Clip clip) -> void {
        GameObject* go = t->gameObject();
        if (!go->activeSelf()) return;
        // A disabled nested canvas hides its whole subtree. One that overrides sorting is left out
        // here in the screen pass, as it would otherwise be drawn twice; in the world pass it is
        // drawn in place.
        if (const Canvas* nested = go->GetComponent<Canvas>(); nested && t != root) {
            if (!nested->enabled()) return;
            // It draws in its own order, from the screen pass.
            if (screenSpace && nested->overrideSorting()) return;
        }
        const RectTransform* rt = go->GetComponent<RectTransform>();
        if (rt && screenSpace) {
            // Set again for each object with a rectangle, because a subtree visited earlier may
            // have left another scissor behind.
            if (clip.active) {
                glEnable(GL_SCISSOR_TEST);
                // Rounds outwards so that partly covered pixels are kept: edges at 10.4 and 20.2
                // become 10 and 21, a width of 11. The size is held at zero or more because
                // glScissor rejects negative ones.
                const int x = static_cast<int>(std::floor(clip.rect.x * sx));
                const int y = static_cast<int>(std::floor(clip.rect.y * sy));
                glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip.rect.xMax() * sx)) - x),
                          std::max(0, static_cast<int>(std::ceil(clip.rect.yMax() * sy)) - y));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        std::vector<Graphic*> graphics;
        go->GetComponents(graphics);
        const glm::mat4 toTarget = t->localToWorldMatrix();
        for (Graphic* graphic : graphics) {
            if (!graphic->enabled() || !rt) continue;
            const Color c = graphic->finalColor();
            // Fully transparent graphics are skipped and do not count in the stats.
            if (c.a <= 0.f) continue;
            const Rect r = rt->rect();
            vertices.clear();
            if (auto* label = dynamic_cast<TextLabel*>(graphic)) {
                if (!font) continue;
                AddText(vertices, *font, *label, toTarget, r, ToVec4(c));
                // Must run before the label is drawn, since it reads back what lies under the
                // glyphs. It is limited to screen space because sx and sy turn layout pixels, not
                // world units, into target pixels.
                if (sampleLabels && screenSpace) {
                    const glm::vec3 a(toTarget * glm::vec4(r.xMin(), r.yMin(), 0.f, 1.f));
                    const glm::vec3 b(toTarget * glm::vec4(r.xMax(), r.yMax(), 0.f, 1.f));
                    SampleLabel(vertices, label->visibleText(), c, sx, sy, glm::min(a, b), glm::max(a, b));
                }
                DrawFlat(vertices, FlatMode::Glyphs, fontTexture);
            } else if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
                // A filled image gets no art, since its rectangle shows the fill amount.
                const std::shared_ptr<const IconArt> art = image->sprite() && image->type != engine::Image::Type::Filled
                                                               ? IconArtFor(image->sprite()->key)
                                                               : nullptr;
                if (art && !art->overButton) {
                    // The art stands for the picture: the image's colour tints it.
                    DrawArt(*art, toTarget, ArtSquare(r, 1.f), ToVec4(c));
                } else {
                    AddQuad(vertices, toTarget, Filled(*image, r), ToVec4(c));
                    DrawFlat(vertices, FlatMode::Color, 0);
                    // The mark is white, or dark on a light button.
                    const float light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
                    // Green weighs most: pure green scores 0.7152 and gets the dark mark, pure red
                    // 0.2126 and gets the white one. The mark takes the image's alpha, so both
                    // fade together.
                    const glm::vec4 mark =
                        light > 0.6f ? glm::vec4(0.12f, 0.13f, 0.19f, c.a) : glm::vec4(1.f, 1.f, 1.f, c.a);
                    if (art && !HasLabel(go)) DrawArt(*art, toTarget, ArtSquare(r, 0.7f), mark);
                }
            } else {
                // Other graphics are drawn as a plain rectangle in their final colour.
                AddQuad(vertices, toTarget, r, ToVec4(c));
                DrawFlat(vertices, FlatMode::Color, 0);
            }
            ++stats.graphics;
        }
        // Drawn before the object's own mask narrows the clip, as the frame lies outside the
        // rectangle and that mask would cut it away. Masks of its ancestors still apply, and its
        // children can cover it.
        if (go == focus && rt && screenSpace) {
            vertices.clear();
            AddFocusFrame(vertices, toTarget, rt->rect(), t->lossyScale());
            DrawFlat(vertices, FlatMode::Color, 0);
        }
        // Comes after the object's own graphics, so a mask limits its descendants and not itself.
        // Nested masks intersect, leaving just the area they share. World-space canvases are not
        // clipped.
        if (screenSpace && rt) {
            std::vector<Mask*> masks;
            go->GetComponents(masks);
            for (Mask* mask : masks)
                if (mask->enabled()) clip = Intersect(clip, rt->screenRect());
        }
        for (Transform* child : t->children()) self(self, child, clip);
    };
    visit(visit, root, {});
    // Turned off so that the last clip does not cut what is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// Expects the vertices in layout pixels and the label not yet drawn. The pixels come from the
// framebuffer currently bound for reading.
void SceneRenderer::Impl::SampleLabel(const std::vector<ColorVertex>& vertices, const std::string& text,
                                      const Color& color, float sx, float sy, glm::vec2 boxMin, glm::vec2 boxMax) {
    if (vertices.empty()) return;
    glm::vec2 lo(vertices.front().position), hi = lo;
    for (const ColorVertex& v : vertices) {
        lo = glm::min(lo, glm::vec2(v.position));
        hi = glm::max(hi, glm::vec2(v.position));
    }
    // Clamped to the target so the read stays inside it: glyphs from -5 to 20 are read from 0.
    // textMin and textMax below keep the unclamped layout values, so an overflow can still be
    // detected.
    const int x0 = std::clamp(static_cast<int>(std::floor(lo.x * sx)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(lo.y * sy)), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(hi.x * sx)), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(hi.y * sy)), 0, height);
    if (x1 <= x0 || y1 <= y0) return;  // off the picture
    std::vector<std::uint8_t> under(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0) * 4);
    // Rows are packed without padding, which matches the size of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, under.data());
    double sum[3] = {0, 0, 0};
    for (std::size_t i = 0; i < under.size(); i += 4)
        for (int k = 0; k < 3; ++k) sum[k] += under[i + static_cast<std::size_t>(k)];
    const std::size_t pixels = under.size() / 4;
    // Includes the factor 255, so the mean lands between 0 and 1: two pixels with red 255 and 0
    // give 255 / 510 = 0.5.
    const double n = static_cast<double>(pixels) * 255.0;
    LabelSample sample;
    sample.text = text;
    sample.x = x0;
    sample.y = y0;
    sample.width = x1 - x0;
    sample.height = y1 - y0;
    sample.color = color;
    sample.textMin = lo;
    sample.textMax = hi;
    sample.boxMin = boxMin;
    sample.boxMax = boxMax;
    sample.background = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n),
                         1.f};
    stats.labels.push_back(std::move(sample));
}

void SceneRenderer::Impl::DrawScreenCanvases() {
    // Drawn as they take pointer hits: by their order, a nested canvas that
    // overrides sorting by its own.
    std::vector<Canvas*> canvases = Canvas::SortingCanvases();
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(), [](Canvas* c) { return !c->isScreenSpace(); }),
                   canvases.end());
    if (canvases.empty()) return;
    // Lower orders are drawn first and end up underneath. The stable sort keeps canvases of equal
    // order in the sequence SortingCanvases gave them, so they do not swap between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    // Maps layout pixels with the origin at the bottom left. The very deep range keeps elements
    // with a z offset from being cut off.
    const glm::mat4 ortho =
        glm::ortho(0.f, static_cast<float>(Screen::width()), 0.f, static_cast<float>(Screen::height()), -1e6f, 1e6f);
    // Paint order alone decides what covers what. The depth test is still off on return, while
    // blending is switched off again.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target collects true coverage: a half transparent
    // image over alpha 0 leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    BeginFlat(ortho, glm::vec3(0.f), false);
    for (Canvas* canvas : canvases) DrawCanvasTree(canvas->transform(), true);
    glDisable(GL_BLEND);
}

void SceneRenderer::Impl::DrawWorldCanvases(Camera& camera, const glm::mat4& viewProj) {
    bool begun = false;
    // Starts from root canvases alone, as DrawCanvasTree reaches the nested ones itself.
    for (Canvas* canvas : Canvas::RootCanvases()) {
        if (canvas->renderMode() != RenderMode::WorldSpace) continue;
        if (!camera.Renders(canvas->gameObject()->layer())) continue;
        // Set up on the first canvas this camera renders, so a scene without one costs no state
        // change.
        if (!begun) {
            BeginFlat(viewProj, camera.transform()->position(), true);
            begun = true;
        }
        // With false there are no masks, focus frame or label samples.
        DrawCanvasTree(canvas->transform(), false);
    }
}

}  // namespace engine::render
