#pragma once
// A text label. Nothing is drawn; the text is kept as given (rich-text tags
// included) and its size is estimated from the characters so layout works:
// a glyph is half the font size wide, a line 1.2 font sizes high, and tags
// (<b>, <color=#fff>, ...) take no room when rich text is on.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLabel : public Graphic, public ILayoutElement {
public:
    static constexpr float kGlyphWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool enableWordWrapping() const { return wordWrap_; }
    void SetWordWrapping(bool value);
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    TextAlignment alignment = TextAlignment::TopLeft;

    // The text without its rich-text tags (when rich text is on).
    std::string visibleText() const;
    // Width of the longest line; height of all lines, wrapped at the current
    // width when word wrapping is on.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Lines at `width` (0 or no wrapping: only the line breaks count).
    int LineCount(float width) const;

private:
    std::string text_;
    float fontSize_ = 36.f;
    bool wordWrap_ = true;
    bool richText_ = true;
};

}  // namespace engine
