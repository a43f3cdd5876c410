#pragma once

#include "game/NoteNode.h"
#include "platform/scene/DrawNode.h"

namespace orbit {

constexpr float colorLerp(float a, float b, float t) { return mix(a, b, t); }

/// A centre note: a ring that shrinks at the note speed. If it shrinks to nothing it is a miss, and removes itself.
class CCircleNode : public NoteNode {
public:
    bool init() override;

    /// The colour is only kept: the ring always runs from cyan to pink and back.
    void Start(float radius, float speed, Color color);
    void setOffset(float seconds) { m_chartOffset = seconds; }
    /// Makes the ring arrive that much later.
    void addTime(float seconds) { m_radius += m_speed * seconds; }
    void setLength(float radius) { m_radius = radius; }
    float getLength() const { return m_radius; }

    /// Draws one frame of the ring, or collapses it.
    void DrawCircle();

private:
    void advance(float seconds) override;
    void moveBack(float points) override { m_radius += points; }
    void collapse();

    DrawNode* m_shape = nullptr;
    float m_radius = 0;
    float m_speed = 0;
    float m_chartOffset = 0;
    Color m_color;
};

/// Joins two of its siblings, notes that are due together, by an arc around the centre. It goes when either does.
class CArcCircleNode : public Node {
public:
    bool init() override;
    void update(float dt) override;

    void SetData(int firstTag, int secondTag);
    /// From b's direction to a's at a's distance, never across the direction due left.
    void DrawLines(Vec2 a, Vec2 b, int steps);
    /// Nothing to do: the arc follows its notes.
    void chageSync(float /*speed*/, float /*sync*/) {}

private:
    int m_firstTag = 0;
    int m_secondTag = 0;
    DrawNode* m_shape = nullptr;
};

}  // namespace orbit
