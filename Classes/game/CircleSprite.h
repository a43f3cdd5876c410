#pragma once

#include <string>

#include "game/NoteNode.h"
#include "platform/scene/Sprite.h"

namespace orbit {

/// A note that flies from a corner to the ring: a head, a spinning ring and, if it is long, a body with two tails.
/// It calls its miss handler when it is overdue, when a tap note passes the centre and when a long note's hold runs
/// out; what that means is for the note field to say.
class CCircleSprite : public NoteNode {
public:
    /// The length of the body's picture.
    static constexpr float kBodyLength = 80;

    CCircleSprite(const std::string& headFile, float perfectTime, float chartOffset, std::string color, bool isLong);

    /// Sets the note moving.
    bool init() override;
    void setDir(Vec2 direction) { m_direction = direction.normalized(); }
    void setMoveSpeed(float speed) { m_moveSpeed = speed; }
    /// Along its path, as far as it flies in that time.
    void fly(float seconds) { setPosition(position() + m_direction * (seconds * m_moveSpeed)); }

    void addRing(const std::string& file);
    void changeHeader(Sprite* head);
    /// The body's horizontal scale gives the note's length. Without a body nothing is attached.
    void addLongLine(Sprite* body, Sprite* tailFront, Sprite* tailBack, float endTime);
    void goFadeOut(float seconds);

    /// A long note is taken: it stops where it is and its hold begins.
    void touchOn();
    bool isTouching() const { return m_touching; }
    bool isLongNote() const { return m_body != nullptr; }
    float getLongEndTime() const { return m_longEndTime; }
    /// How far from its time a long note's head was taken.
    void setSaveData(float offset) { m_headOffset = offset; }
    float getSaveData() const { return m_headOffset; }
    /// Whether a tap note has entered the ring.
    bool isPathCenter() const { return m_crossedRing; }
    const std::string& getNoteColor() const { return m_color; }

    Size size() const override { return m_head->size(); }
    void setAnchorPoint(Vec2 anchor) { m_head->setAnchor(anchor); }

private:
    void advance(float seconds) override;
    void moveBack(float points) override { setPosition(position() - m_direction * points); }
    void travel(float seconds);
    void hold(float seconds);
    void startHold();
    float holdTime() const { return m_lengthScale * kBodyLength / m_moveSpeed; }
    void dimByDistance(float distance);
    void hideHead();
    void reportMissOnce();

    Sprite* m_head = nullptr;
    Sprite* m_body = nullptr;
    Sprite* m_tailFront = nullptr;
    Sprite* m_tailBack = nullptr;
    Sprite* m_ring = nullptr;
    Vec2 m_direction;
    float m_moveSpeed = 0;
    float m_lengthScale = 0;
    float m_holdRemaining = 0;
    float m_longEndTime = 0;
    float m_headOffset = 0;
    const float m_perfectTime;
    const float m_chartOffset;
    const std::string m_color;
    const bool m_long;
    bool m_moving = false;
    bool m_missReported = false;
    bool m_touching = false;
    bool m_crossedRing = false;
};

}  // namespace orbit
