#pragma once

#include <map>

#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"

namespace orbit {

/// A text, anchored at its centre. Its size is its style's box or, without one, what the letters take up.
class Label : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    /// False when the font does not load.
    bool init() override { return Font::load(m_style.font) != nullptr; }

    std::string text() const override { return m_text; }
    void setText(const std::string& text) override;
    const TextStyle& style() const { return m_style; }
    void setTextColor(Color color) { m_style.color = color; }

    Size size() const override { return layout().size(); }
    void setSize(Size box) override;

    /// Letters are code points, spaces and line breaks included.
    size_t letterCount() const { return layout().letters().size(); }
    /// In the label's own points; nothing for a space, a line break or an index past the end.
    std::optional<Rect> letterBox(size_t index) const;
    /// Takes the place of the label's opacity for that letter, also after the text has changed.
    void setLetterOpacity(size_t index, uint8_t opacity) { m_letterOpacity[index] = opacity; }

protected:
    void draw(DrawList& list, const Paint& paint) override;

private:
    const TextLayout& layout() const;

    std::string m_text;
    TextStyle m_style;
    std::map<size_t, uint8_t> m_letterOpacity;
    mutable std::optional<TextLayout> m_layout;
};

}  // namespace orbit
