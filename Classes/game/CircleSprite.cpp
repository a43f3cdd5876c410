/*
 * Moves a flying note through two phases, flight and hold, with m_moving telling which one
 * advance() runs. A tap note that passes the centre is removed; a long note stops there and begins
 * its hold, unless touchOn() has begun it earlier. During the hold the note stays put while its
 * body shrinks, and it is removed when the time is up. The speed must be set before a hold begins,
 * since the hold time is divided by it.
 */
#include "game/CircleSprite.h"

#include "foundation/GameOption.h"
#include "game/Field.h"

namespace orbit {
namespace {

constexpr int kTailBackZ = 4, kBodyZ = 5, kTailFrontZ = 6, kHeadZ = 10, kRingZ = 15;
constexpr int kRingTag = 15;
constexpr float kRingHalfTurnSeconds = 0.5f;
constexpr float kOverdueSeconds = 0.17f;
constexpr float kDimmest = 0.5f, kBrighteningRate = 1.25f;

}  // namespace

CCircleSprite::CCircleSprite(const std::string& headFile, float perfectTime, float chartOffset, std::string color,
                             bool isLong)
    : m_perfectTime(perfectTime), m_chartOffset(chartOffset), m_color(std::move(color)), m_long(isLong) {
    // A note whose picture is missing flies unseen, and still counts.
    m_head = addChild(make<Sprite>(), kHeadZ);
    // The head is made empty and given its picture afterwards, because size(), setAnchorPoint()
    // and hideHead() use m_head without a check.
    m_head->setImage(headFile);
    // dimByDistance() colours only this node; the cascade carries the colour on to the parts.
    setCascadeColor(true);
}

bool CCircleSprite::init() {
    m_moving = true;
    return true;
}

void CCircleSprite::addRing(const std::string& file) {
    m_ring = addChild(make<Sprite>(file), kRingZ, kRingTag);
    if (m_ring) m_ring->runAction(act::forever(act::rotateBy(kRingHalfTurnSeconds, 180)));
}

void CCircleSprite::changeHeader(Sprite* head) {
    if (!head) return;
    m_head->removeFromParent();
    m_head = addChild(head, kHeadZ);
    m_head->setBlend(Blend::Additive);
}

void CCircleSprite::addLongLine(Sprite* body, Sprite* tailFront, Sprite* tailBack, float endTime) {
    if (!body) return;
    m_tailBack = addChild(tailBack, kTailBackZ);
    m_body = addChild(body, kBodyZ);
    m_tailFront = addChild(tailFront, kTailFrontZ);
    for (Sprite* part : {m_head, m_body, m_tailFront, m_tailBack}) {
        if (part) part->setBlend(Blend::Additive);
    }
    // Read before the hold starts to shrink the body. A scale of 3 means 3 * 80 = 240 points,
    // which at a speed of 480 is a hold of 0.5 seconds.
    m_lengthScale = body->scale().x;
    m_longEndTime = endTime;
}

void CCircleSprite::goFadeOut(float seconds) {
    for (Node* part : children()) part->runAction(act::fadeOut(seconds));
}

void CCircleSprite::touchOn() {
    startHold();
    m_touching = true;
}

void CCircleSprite::advance(float seconds) { m_moving ? travel(seconds) : hold(seconds); }

void CCircleSprite::travel(float seconds) {
    fly(seconds);
    const Vec2 fromCentre = position() - field::kCentre;
    const float distance = fromCentre.length();
    if (CGameOption::getInstance()->fade) dimByDistance(distance);
    // With both offsets at 0, a note due at 10 seconds is reported after 10.17. It flies on all
    // the same.
    if (m_clock - m_chartOffset - m_sync > m_perfectTime + kOverdueSeconds) reportMissOnce();

    // The direction points to the centre, so the product is negative on the way in, zero on the
    // centre and positive beyond it.
    const bool pastCentre = fromCentre.dot(m_direction) > 0;
    if (pastCentre && m_long) {
        // The last step may have overshot, so the note is put back on the centre for its hold.
        setPosition(field::kCentre);
        startHold();
    } else if (pastCentre) {
        hideHead();
        reportMissOnce();
        removeFromParent();
    } else if (!m_long && !m_crossedRing && distance < field::ringRadius()) {
        m_crossedRing = true;
        // The fade lasts as long as the rest of the way: 120 points at a speed of 480 take 0.25
        // seconds. m_crossedRing keeps it from starting again on the next frame.
        goFadeOut(distance / m_moveSpeed);
    }
}

void CCircleSprite::startHold() {
    m_moving = false;
    m_holdRemaining = holdTime();
}

void CCircleSprite::hold(float seconds) {
    if (!m_missHandler || m_holdRemaining <= 0) hideHead();
    m_holdRemaining -= seconds;
    // Continuing the example of scale 3, 0.25 seconds left give 0.25 * 480 / 80 = 1.5, half the
    // length. The lower bound keeps the last frame from mirroring the body with a negative scale.
    if (m_body) m_body->setScale({std::max(m_holdRemaining, 0.f) * m_moveSpeed / kBodyLength, 1});
    for (Sprite* tail : {m_tailFront, m_tailBack}) {
        if (tail) tail->setPosition(tail->position() + m_direction * (seconds * m_moveSpeed));
    }
    if (m_holdRemaining > 0) return;
    // This call does not go through reportMissOnce(), so a long note already reported as overdue
    // calls the handler again here.
    if (m_missHandler) m_missHandler(this, true);
    removeFromParent();
}

void CCircleSprite::dimByDistance(float distance) {
    const float nearness = 1 - (distance - field::ringRadius()) / field::cornerDistance();
    // Nearness is 1 at the ring. The light stays at 0.5 up to a nearness of 0.4 and is full from
    // 0.8 on.
    const float light = std::clamp(nearness * kBrighteningRate, kDimmest, 1.f);
    setColor(Color::fromFloats(light, light, light));
}

void CCircleSprite::hideHead() {
    m_head->setVisible(false);
    if (m_ring) m_ring->setVisible(false);
}

void CCircleSprite::reportMissOnce() {
    // The handler is tested first, so without one the flag stays unset and a handler set later
    // still gets the report.
    if (m_missHandler && !std::exchange(m_missReported, true)) m_missHandler(this, true);
}

}  // namespace orbit
