/*
 * Draws the centre note as a shrinking ring, and the arc that joins two notes. Each advance()
 * draws the ring and then shrinks it; once the radius is down to the limit, drawing turns into a
 * collapse that reports the miss and takes the note away. The arc keeps only the tags of its notes
 * and looks them up among its siblings on every update, so it holds no pointer to a note that has
 * gone.
 */
#include "game/CircleNode.h"

#include "game/GameLayer.h"

namespace orbit {
namespace {

constexpr float kHalfWidth = 2;
constexpr int kRingSegments = 50, kArcSegments = 16;
constexpr float kCollapsedRadius = 1;
constexpr float kDegreesPerFrame = 3;
constexpr Color kArcColor = Color::fromFloats(0.156f, 0.922f, 0.929f);

Vec2 polar(float radius, float angle) { return Vec2{std::cos(angle), std::sin(angle)} * radius; }

constexpr Color ringColor(int segment) {
    constexpr int kHalf = kRingSegments / 2;
    // Rises from 0 at segment 0 to 1 at segment 25 and falls again, so segment 40 gives 10 / 25 =
    // 0.4. The last segment is almost back at 0, which hides the seam.
    const float pinkness = static_cast<float>(segment <= kHalf ? segment : kRingSegments - segment) / kHalf;
    return Color::fromFloats(colorLerp(0.113f, 0.972f, pinkness), colorLerp(0.866f, 0.486f, pinkness), 1);
}

}  // namespace

bool CCircleNode::init() {
    m_shape = addChild(make<DrawNode>());
    m_shape->setPosition(field::kCentre);
    return true;
}

void CCircleNode::Start(float radius, float speed, Color color) {
    m_radius = radius;
    m_speed = speed;
    m_color = color;
}

void CCircleNode::advance(float seconds) {
    DrawCircle();
    addTime(-seconds);
}

void CCircleNode::DrawCircle() {
    if (m_radius <= kCollapsedRadius) return collapse();
    constexpr float kStep = radians(360) / kRingSegments;
    m_shape->clear();
    // The turn is a fixed step per drawn frame and does not depend on the time passed.
    m_shape->setRotation(m_shape->rotation() + kDegreesPerFrame);
    for (int i = 0; i < kRingSegments; ++i) {
        m_shape->addSegment(polar(m_radius, i * kStep), polar(m_radius, (i + 1) * kStep), kHalfWidth, ringColor(i));
    }
}

void CCircleNode::collapse() {
    // A ring that has already been removed has no parent, so it cannot report a second miss.
    // Removal comes last because the handler is still given this node.
    if (!parent()) return;
    if (CGameLayer* layer = noteField()) layer->addTouchLabel(field::kCentreLane, CGameLayer::kNeverHit, true);
    if (m_missHandler) m_missHandler(this, false);
    removeFromParent();
}

bool CArcCircleNode::init() {
    m_shape = addChild(make<DrawNode>());
    m_shape->setPosition(field::kCentre);
    scheduleUpdate();
    return true;
}

void CArcCircleNode::SetData(int firstTag, int secondTag) {
    m_firstTag = firstTag;
    m_secondTag = secondTag;
}

void CArcCircleNode::update(float) {
    if (!parent()) return;
    const Node* first = parent()->findChild(m_firstTag);
    const Node* second = parent()->findChild(m_secondTag);
    if (!first || !second) return removeFromParent();
    DrawLines(first->position(), second->position(), kArcSegments);
}

void CArcCircleNode::DrawLines(Vec2 a, Vec2 b, int steps) {
    const Vec2 toA = a - field::kCentre, toB = b - field::kCentre;
    const float radius = toA.length();
    const float from = std::atan2(toB.y, toB.x);
    // Both angles lie between -180 and 180 degrees and the difference is not wrapped. With b at
    // 170 and a at -170 the sweep is -340 degrees, or 16 steps of -21.25, by way of due right.
    const float step = (std::atan2(toA.y, toA.x) - from) / static_cast<float>(steps);
    m_shape->clear();
    Vec2 start = polar(radius, from);
    for (int i = 1; i <= steps; ++i) {
        const Vec2 end = polar(radius, from + i * step);
        m_shape->addSegment(start, end, kHalfWidth, kArcColor);
        start = end;
    }
}

}  // namespace orbit
