/*
 * Lays its text out on first need and keeps the result until the text or the box changes. Both
 * size() and draw() go through layout(), so measuring and drawing agree.
 */
#include "platform/scene/Label.h"

namespace orbit {

Label::Label(std::string text, TextStyle style) : m_text(std::move(text)), m_style(std::move(style)) {
    setAnchor(kAnchorCentre);
}

void Label::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    m_layout.reset();
}

void Label::setSize(Size box) {
    m_style.box = box;
    m_layout.reset();
}

std::optional<Rect> Label::letterBox(size_t index) const {
    if (index >= letterCount() || !layout().letters()[index].glyph.font) return std::nullopt;
    return layout().boxOf(layout().letters()[index]);
}

const TextLayout& Label::layout() const {
    if (!m_layout) m_layout.emplace(m_text, m_style);
    return *m_layout;
}

void Label::draw(DrawList& list, const Paint& paint) {
    const TextLayout& text = layout();
    for (size_t i = 0; i < text.letters().size(); ++i) {
        const auto own = m_letterOpacity.find(i);
        // The letter's own opacity replaces the inherited alpha but is still multiplied by the
        // style colour's, which is applied here, so recolouring needs no new layout.
        const Color tint = own == m_letterOpacity.end() ? paint.tint : paint.tint.withAlpha(own->second);
        text.draw(list, text.letters()[i], {paint.transform, tint * m_style.color});
    }
}

}  // namespace orbit
