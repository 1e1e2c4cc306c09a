/*
 * Estimates a label's size from glyph counts and the font size, without font data. For the height,
 * the visible text is split at its line breaks, each paragraph is wrapped greedily at the
 * rectangle's current width, and the lines are added up. Setters mark the canvas layout dirty, so
 * it can pick up the new estimate; setting an equal text does not.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/RichText.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Code points, not bytes: a Cyrillic letter is one glyph.
std::size_t Glyphs(const std::string& s) {
    std::size_t n = 0;
    // In UTF-8 the bytes after the first of a code point look like 10xxxxxx, so counting the
    // others counts code points.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> SplitLines(const std::string& s) {
    // Starting with one empty line means an empty string is one line, and "a\n" is two.
    std::vector<std::string> lines(1);
    for (char c : s) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// Lines one paragraph takes when wrapped at `maxGlyphs` per line (words
// longer than a line are broken).
int WrappedLines(const std::string& line, std::size_t maxGlyphs) {
    if (maxGlyphs == 0) return 1;
    int lines = 1;
    std::size_t used = 0;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        std::size_t word = Glyphs(line.substr(start, end - start));
        // The extra 1 is the space before the word. At 5 per line, "ab cd" needs 2 + 1 + 2 = 5 and
        // fits; a further "efg" would need 9 and wraps.
        const std::size_t needed = used == 0 ? word : used + 1 + word;
        if (needed <= maxGlyphs) {
            used = needed;
        } else {
            // An empty line is not left behind: a first word of 12 at 5 per line adds two lines in
            // the loop and leaves 2 glyphs on the third.
            if (used > 0) ++lines;
            while (word > maxGlyphs) {
                ++lines;
                word -= maxGlyphs;
            }
            used = word;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

void TextLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Canvas::SetLayoutDirty();
}

void TextLabel::SetFontSize(float size) {
    fontSize_ = std::max(size, 0.f);
    Canvas::SetLayoutDirty();
}

void TextLabel::SetWordWrapping(bool value) {
    wordWrap_ = value;
    Canvas::SetLayoutDirty();
}

void TextLabel::SetRichText(bool value) {
    richText_ = value;
    Canvas::SetLayoutDirty();
}

std::string TextLabel::visibleText() const { return richText_ ? StripRichText(text_) : text_; }

float TextLabel::preferredWidth() const {
    std::size_t longest = 0;
    for (const std::string& line : SplitLines(visibleText())) longest = std::max(longest, Glyphs(line));
    return static_cast<float>(longest) * fontSize_ * kGlyphWidth;
}

int TextLabel::LineCount(float width) const {
    const float glyph = fontSize_ * kGlyphWidth;
    const bool wrap = wordWrap_ && width > 0.f && glyph > 0.f;
    // The small addition keeps a width of exact glyphs from being floored to one fewer. Font size
    // 36 gives glyphs of 18, so a width of 100 holds 5. At least one glyph is kept per line, since
    // 0 would switch wrapping off.
    const std::size_t perLine =
        wrap ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(width / glyph + 1e-4f))) : 0;
    int lines = 0;
    for (const std::string& line : SplitLines(visibleText())) lines += wrap ? WrappedLines(line, perLine) : 1;
    return lines;
}

float TextLabel::preferredHeight() const {
    // LineCount would give an empty text one line of height.
    if (text_.empty()) return 0.f;
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.f;
    return static_cast<float>(LineCount(width)) * fontSize_ * kLineHeight;
}

}  // namespace engine
