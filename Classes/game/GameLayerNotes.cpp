// Turning the chart's entries into notes on screen.

#include "foundation/GameOption.h"
#include "game/CircleNode.h"
#include "game/CircleSprite.h"
#include "game/GameLayer.h"
#include "game/Pictures.h"
#include "platform/core/Log.h"

namespace orbit {
namespace {

using pictures::NotePart;

// Moves entries that are due from m_pending to the screen. makeNotes() walks from the front with a
// maker, which launches a note and returns where to go on, or hands back its argument to stop. A
// corner note becomes a moving CCircleSprite and a centre note a CCircleNode; each gets a tag and
// an entry in m_spawned that ties the node to its chart data. addSameNote() then launches a
// simultaneous note in the same step. Lateness is passed along, so that a note made after its
// moment can catch up.
constexpr int kArcZ = 4, kCornerNoteZ = 5, kGuideZ = 15, kCentreNoteZ = 100;
constexpr int kPartnerLookAhead = 7;
/// A ring is drawn before it shrinks; setting out this many points further in, at a "Speed" of 1, makes up for that.
constexpr float kRingHeadStart = 4.5f;
constexpr Color kRingColor = Color::fromFloats(0.16f, 0.92f, 0.98f);

constexpr auto kGuideName = "CenterTouch";
constexpr float kGuidePulseSeconds = 0.25f;
constexpr int kGuideDimOpacity = 128;

Sprite* makeLongPart(NotePart part, const std::string& color, Vec2 anchor, float rotation, Vec2 position = {}) {
    auto* sprite = make<Sprite>(pictures::note(part, color));
    if (!sprite) return nullptr;
    sprite->setAnchor(anchor);
    sprite->setRotation(rotation);
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

float CGameLayer::isStart(const sChartNoteInfo& note) const {
    // The result is a time, not a yes or no. With a travel time of 1.5 s, a note due in 1.4 s is
    // 0.1 s late and one due in 2 s is kNotDue, which callers recognise by its being below zero.
    const float lateness = travelTime() - timeUntil(getPerfectTime(note));
    return lateness >= 0 ? lateness : kNotDue;
}

float CGameLayer::getLengthRatio(Vec2 point) const {
    const float distance = (point - field::kCentre).length();
    // The part of the way to the centre that lies outside the ring: 400 away with a radius of 100
    // gives 0.75, and a point on the ring gives 0.
    return (distance - field::ringRadius()) / distance;
}

// The entries are in the chart's order, so the first that the maker leaves alone ends the walk.
void CGameLayer::makeNotes(Maker maker) {
    for (auto at = m_pending.begin(); at != m_pending.end();) {
        const size_t waiting = m_pending.size();
        at = (this->*maker)(at);
        // A maker may take several entries at once, such as a long note's head and end or a
        // simultaneous pair, so the size shows whether it did anything.
        if (m_pending.size() == waiting) return;
    }
}

CGameLayer::Notes::iterator CGameLayer::checkPrePosition(Notes::iterator at) {
    if (at == m_pending.end()) return at;
    const bool knownLine = field::isCornerLine(at->line) || field::laneTakesLine(field::kCentreLane, at->line);
    const float lateness = isStart(*at);
    return knownLine && lateness > 0 ? makeNote(at, true, lateness) : at;
}

CGameLayer::Notes::iterator CGameLayer::makeNote(Notes::iterator at, bool forced, float advance) {
    // Tested before the long head, so an entry on a centre line becomes a ring even if it is
    // marked long.
    if (field::isCentreLine(at->line)) return UpdateCenterCircle(at, forced, advance);
    return field::isLongHead(*at) ? UpdateLongCircle(at, forced, advance) : UpdateCircle(at, forced, advance);
}

CGameLayer::Notes::iterator CGameLayer::UpdateCircle(Notes::iterator at, bool forced, float advance) {
    return makeCornerNote(at, forced, advance);
}

CGameLayer::Notes::iterator CGameLayer::UpdateLongCircle(Notes::iterator at, bool forced, float advance) {
    return makeCornerNote(at, forced, advance);
}

CGameLayer::Notes::iterator CGameLayer::makeCornerNote(Notes::iterator at, bool forced, float advance) {
    if (at == m_pending.end() || (!forced && isStart(*at) < 0)) return at;
    // Copied because launch() erases the entry and moves "at" on, while addSameNote() still needs
    // the note's time.
    const sChartNoteInfo note = *at;
    CCircleSprite* sprite = launch(at, forced ? advance : isStart(note));
    return addSameNote(sprite, note, at);
}

CCircleSprite* CGameLayer::launch(Notes::iterator& at, float lateness) {
    sChartNoteInfo note = *at;
    at = m_pending.erase(at);
    // A head whose end is missing is played as a tap.
    if (at == m_pending.end()) note.linelong = 0;

    const bool isLong = field::isLongHead(note);
    CCircleSprite* sprite = MakeNoteSpriteAndData(note, kCornerNoteZ, isLong);
    StartMove(sprite);
    sprite->fly(lateness);
    if (isLong) {
        // The entry right behind a head is taken as its end. From head, end, tap, the first erase
        // leaves "at" on the end and the next one on the tap.
        MakeLongCircle(note, sprite, *at);
        at = m_pending.erase(at);
    }
    return sprite;
}

CCircleSprite* CGameLayer::MakeNoteSprite(const sChartNoteInfo& note, int z, bool isLong) {
    const std::string color = getNodeColor(note);
    auto* sprite = make<CCircleSprite>(pictures::note(NotePart::Head, color), note.time, m_chartOffset, color, isLong);
    sprite->setSync(field::syncOffset());
    sprite->setPosition(getStartPosition(note));
    sprite->setAnchorPoint(kAnchorCentre);
    if (!CGameOption::getInstance()->optimize) sprite->addRing(pictures::note(NotePart::Ring, color));
    return addChild(sprite, z, m_nextTag++);
}

CCircleSprite* CGameLayer::MakeNoteSpriteAndData(const sChartNoteInfo& note, int z, bool isLong) {
    CCircleSprite* sprite = MakeNoteSprite(note, z, isLong);
    // The stored note is launch()'s copy, so a head that lost its end is a tap here too, and a
    // touch takes it as one.
    m_spawned.push_back({sprite->tag(), {}, note});
    sprite->setMissHandler(addMiss);
    return sprite;
}

void CGameLayer::StartMove(CCircleSprite* sprite) {
    // The direction comes from the sprite's position, so MakeNoteSprite() must have placed it
    // first.
    sprite->setDir(field::kCentre - sprite->position());
    sprite->setMoveSpeed(m_moveSpeed);
    sprite->init();
}

void CGameLayer::MakeLongCircle(const sChartNoteInfo& head, CCircleSprite* sprite, const sChartNoteInfo& end) {
    const std::string& color = sprite->getNoteColor();
    // The distance flown between head and end: at a speed of 400, a hold of 0.5 s is 200 long. An
    // end before its head gives 0, not a negative length.
    const float length = m_moveSpeed * std::max(end.time - head.time, 0.f);
    const Vec2 outward = (getStartPosition(head) - field::kCentre).normalized();
    // Dividing by radians(1) turns radians into degrees. For an outward direction of 45 degrees
    // this gives -45 towards the corner and 135 towards the centre.
    const float towardsCorner = -std::atan2(outward.y, outward.x) / radians(1), towardsCentre = towardsCorner + 180;
    const auto tail = [&](NotePart part) {
        return makeLongPart(part, color, {1, 0.5f}, towardsCentre, outward * length);
    };

    sprite->changeHeader(makeLongPart(NotePart::LongHead, color, kAnchorCentre, towardsCentre));
    Sprite* body = makeLongPart(NotePart::LongBody, color, {0, 0.5f}, towardsCorner);
    if (body) body->setScale({length / CCircleSprite::kBodyLength, 1});
    sprite->addLongLine(body, tail(NotePart::TailFront), tail(NotePart::TailBack), end.time);
}

CGameLayer::Notes::iterator CGameLayer::UpdateCenterCircle(Notes::iterator at, bool forced, float advance, float) {
    if (at == m_pending.end() || (!forced && isStart(*at) < 0)) return at;
    const sChartNoteInfo note = *at;

    auto* ring = make<CCircleNode>();
    ring->setSync(field::syncOffset());
    ring->setOffset(m_chartOffset);
    ring->Start(field::cornerDistance() - CGameOption::getInstance()->speed * kRingHeadStart, m_moveSpeed, kRingColor);
    ring->setMissHandler(addMiss);
    ring->addTime(-(forced ? advance : isStart(note)));
    // Adds one to the guide's count for this ring; hitTapNote() and miss() each take one off when
    // a ring ends.
    showCenterTouch(true);

    // The ring gets its tag here, and the entry below must store that tag or the two could not be
    // matched.
    addChild(ring, kCentreNoteZ, m_nextTag++);
    m_spawned.push_back({ring->tag(), {}, note});
    return addSameNote(ring, note, m_pending.erase(at));
}

CGameLayer::Notes::iterator CGameLayer::findPartner(const sChartNoteInfo& note, Notes::iterator from) {
    bool isEnd = false;
    for (int seen = 0; seen < kPartnerLookAhead && from != m_pending.end(); ++seen, ++from) {
        if (!isEnd && field::areSimultaneous(note, *from)) return from;
        // The entry after a corner long head is its end and must not be taken for a partner. With
        // head, end, tap, the head sets the flag, the end is passed over and clears it, and the
        // tap is compared again. Passed ends use up the look-ahead too.
        isEnd = !isEnd && field::isLongHead(*from) && !field::isCentreLine(from->line);
    }
    return m_pending.end();
}

CGameLayer::Notes::iterator CGameLayer::addSameNote(Node* node, const sChartNoteInfo& note, Notes::iterator at) {
    auto partner = findPartner(note, at);
    if (partner == m_pending.end() || isStart(*partner) < 0) return at;
    if (field::isCentreLine(partner->line)) return UpdateCenterCircle(partner, false, 0);

    const CCircleSprite* sprite = launch(partner, isStart(*partner));
    if (auto* ring = dynamic_cast<CCircleNode*>(node)) {
        // Sets the ring to the corner note's present distance from the centre, so that the two
        // close in together.
        ring->setLength((sprite->position() - field::kCentre).length());
    } else {
        joinByArc(*node, *sprite);
    }
    return partner;
}

void CGameLayer::joinByArc(const Node& first, const Node& second) {
    auto* arc = addChild(make<CArcCircleNode>(), kArcZ, m_nextTag++);
    arc->SetData(first.tag(), second.tag());
    for (NoteData& entry : m_spawned) {
        // Both entries get the arc's tag, so whichever note is taken or missed first removes the
        // arc.
        if (entry.tag == first.tag() || entry.tag == second.tag()) entry.arcTag = arc->tag();
    }
}

void CGameLayer::showCenterTouch(bool show) {
    // The guide stays while any ring needs it. With two rings the count is 2; the first to end
    // leaves 1 and the guide, the second brings it to 0 and removes it.
    m_centreGuideCount += show ? 1 : -1;
    Node* guide = findChild(kGuideName);
    if (show && !guide) {
        guide = addChild(make<Sprite>(pictures::kCentreGuide), kGuideZ, kGuideName);
        if (!guide) return;
        guide->setPosition(field::kCentre);
        guide->runAction(act::forever(
            act::sequence({act::fadeTo(kGuidePulseSeconds, kGuideDimOpacity), act::fadeTo(kGuidePulseSeconds, 255)})));
        traceLine("%s", "센터터치 보이기");
    } else if (!show && guide && m_centreGuideCount < 1) {
        guide->removeFromParent();
        traceLine("%s", "센터터치 삭제");
    }
}

}  // namespace orbit
