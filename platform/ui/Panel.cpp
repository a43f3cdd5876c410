/*
 * Paints fill, then picture; clipping, when on, encloses the panel and its children.
 */
#include "platform/ui/Panel.h"

namespace orbit {

Panel::Panel(Size size) {
    setAnchor({0, 0});
    // Qualified, since overrides in derived classes cannot run during construction.
    Node::setSize(size);
}

void Panel::draw(DrawList& list, const Paint& paint) {
    list.fill(Rect::of(size()), {paint.transform, paint.tint * m_fill});
    m_skin.draw(list, Rect::of(size()), paint);
}

void Panel::drawSubtree(DrawList& list, const Paint& paint) {
    if (!m_clipping) return Widget::drawSubtree(list, paint);
    list.clipped(Rect::of(size()), paint.transform, [&] { Widget::drawSubtree(list, paint); });
}

}  // namespace orbit
