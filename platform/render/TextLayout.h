#pragma once

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"

namespace orbit {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = kTextFont;
    float fontSize = 20;
    Color color = kWhite;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    float spacing = 0;     // Points added between letters.
    float lineHeight = 0;  // Points; 0 for the font size's own.
    Size box;              // A side of 0 follows the text.
    bool wrap = true;      // Within the box's width.
    bool shrink = false;   // Until the text fits the box.
    float maxWidth = 0;    // For a text without a box: shrinks until it is no wider.
};

/// A text set in lines. Latin and Korean wrap between words, Japanese between letters.
class TextLayout {
public:
    struct Letter {
        Font::Glyph glyph;  // Without a font for a space or a line break.
        Vec2 pen;           // On the baseline, from the bottom left of size().
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    Size size() const { return m_size; }
    /// One for each code point of the text.
    const std::vector<Letter>& letters() const { return m_letters; }
    Rect boxOf(const Letter& letter) const;
    void draw(DrawList& list, const Letter& letter, const Paint& paint) const;

private:
    /// Returns the size that the lines take up.
    Size arrange(std::u32string_view text, Font& font, const TextStyle& style, float scale);

    std::vector<Letter> m_letters;
    Size m_size;
    float m_fontSize = 0;
};

}  // namespace orbit
