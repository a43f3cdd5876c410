#pragma once

#include <span>

#include "platform/render/DrawList.h"
#include "platform/scene/Node.h"

namespace orbit {

/// Plain shapes, kept until clear().
class DrawNode : public Node {
public:
    void clear() { m_corners.clear(); }
    /// A line with soft edges that reaches `radius` to either side.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// The outline has to be convex.
    void addPolygon(std::span<const Vec2> outline, Color color);
    void addRect(const Rect& rect, Color color);
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(DrawList& list, const Paint& paint) override;

private:
    std::vector<Corner> m_corners;
    Blend m_blend = Blend::Normal;
};

/// Shows its children only where the stencil's shapes are or, inverted, only where they are not.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil, bool inverted = false) : m_stencil(stencil), m_inverted(inverted) {}

    bool init() override { return m_stencil != nullptr; }

protected:
    void drawSubtree(DrawList& list, const Paint& paint) override;

private:
    Ref<Node> m_stencil;
    bool m_inverted;
};

}  // namespace orbit
