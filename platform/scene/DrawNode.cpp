/*
 * Collects coloured triangles in the node's own points and hands them to the draw list on every
 * draw; a clipping node instead wraps the drawing of its children in a mask.
 */
#include "platform/scene/DrawNode.h"

#include <array>

namespace orbit {

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    constexpr float kFeather = 0.5f;
    const Vec2 along = (to - from).normalized(), side{-along.y, along.x};
    // The edge fades over one point, half of it on each side of the radius: radius 3 is solid to
    // 2.5 and clear at 3.5. Below 0.5 the solid part shrinks to nothing.
    const float solid = std::max(radius - kFeather, 0.f), outer = radius + kFeather;
    const std::array<Corner, 4> profile{{{side * -outer, color.withAlpha(0)},
                                         {side * -solid, color},
                                         {side * solid, color},
                                         {side * outer, color.withAlpha(0)}}};
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const auto at = [&](Vec2 end, size_t k) { return Corner{end + profile[k].position, profile[k].color}; };
        m_corners.insert(m_corners.end(),
                         {at(from, i), at(to, i), at(from, i + 1), at(to, i), at(from, i + 1), at(to, i + 1)});
    }
}

void DrawNode::addPolygon(std::span<const Vec2> outline, Color color) {
    // A fan from the first point: four points give 0-1-2 and 0-2-3, fewer than three give nothing.
    for (size_t i = 2; i < outline.size(); ++i) {
        m_corners.insert(m_corners.end(), {{outline[0], color}, {outline[i - 1], color}, {outline[i], color}});
    }
}

void DrawNode::addRect(const Rect& r, Color color) {
    addPolygon(std::array<Vec2, 4>{{{r.x, r.y}, {r.maxX(), r.y}, {r.maxX(), r.maxY()}, {r.x, r.maxY()}}}, color);
}

void DrawNode::draw(DrawList& list, const Paint& paint) {
    list.triangles(m_corners, {paint.transform, paint.tint, m_blend});
}

void ClippingNode::drawSubtree(DrawList& list, const Paint& paint) {
    // The stencil gets this node's transform but not its tint, so fading the node leaves the mask
    // as it was.
    list.masked([&] { m_stencil->render(list, {paint.transform}); }, m_inverted,
                [&] { Node::drawSubtree(list, paint); });
}

}  // namespace orbit
