// Which note a touch takes, and how every note ends.

#include "game/CircleSprite.h"
#include "game/GameLayer.h"
#include "game/GameScene.h"

namespace orbit {
namespace {

// Matches touches to the notes on screen and settles taps, holds and misses. onTouchesBegan()
// looks for the first note within reach in the touched lane: a tap is counted and leaves m_spawned
// at once, while a long note is copied into m_holdSlots and counted when it ends. That end comes
// from releaseLane() if the finger lifts too soon, or from miss() when the sprite reports. The
// totals go to the scene through reportScores().
constexpr float kDroppedFadeSeconds = 0.2f;

}  // namespace

void CGameLayer::onTouchesBegan(const Touches& touches) {
    if (!m_started || m_paused) return;
    // Fingers that come down together take one note of a lane between them.
    std::array<bool, field::kCentreLane + 1> taken{};
    for (const Touch& touch : touches) {
        const int lane = getTouchPosition(touch.location);
        m_touchStarts[touch.id] = touch.location;
        LaneTouch(lane);
        TouchDownEffect(touch.location, touch.id);

        // Drops entries whose node has already gone, so that the notes taken below still have a
        // sprite to work on.
        std::erase_if(m_spawned, [this](const NoteData& entry) { return !findChild(entry.tag); });
        const auto isInLane = [lane](const NoteData& entry) { return field::laneTakesLine(lane, entry.note.line); };
        if (std::ranges::none_of(m_spawned, isInLane)) continue;
        if (!taken[lane]) taken[lane] = takeNoteIn(lane);
        reportScores();
    }
}

bool CGameLayer::takeNoteIn(int lane) {
    for (auto entry = m_spawned.begin(); entry != m_spawned.end(); ++entry) {
        const float early = timeUntil(entry->note.time);
        if (!field::laneTakesLine(lane, entry->note.line) || std::abs(early) >= m_windows.reach(m_difficulty)) continue;
        if (!field::isLongHead(entry->note)) {
            hitTapNote(entry, early);
            return true;
        }
        // A held note stays in m_spawned until it ends. Its filled slot keeps a second finger from
        // taking it again, and the search moves on to the next note.
        if (field::isCornerLine(lane) && !m_holdSlots[lane]) {
            takeLongNote(*entry, std::abs(early));
            return true;
        }
    }
    return false;
}

void CGameLayer::hitTapNote(Spawned::iterator entry, float early) {
    const int line = entry->note.line;
    addTouchLabel(line, std::abs(early), false);
    // Must run while the note's node exists, as the explosion is placed on it. Judging uses the
    // size of the offset; only the timing mark needs its sign.
    TouchEffect(*entry, std::abs(early), false);
    removeArc(*entry);
    removeEffect(findChild(entry->tag));
    m_spawned.erase(entry);
    addTimingSprite(line, early);
    if (field::isCentreLine(line)) showCenterTouch(false);
}

// It is counted only when it ends, by this offset.
void CGameLayer::takeLongNote(NoteData& entry, float offset) {
    auto* sprite = static_cast<CCircleSprite*>(findChild(entry.tag));
    // Comes before the copy into the slot, so that the copy carries the looping explosion that
    // freeHoldSlot() has to remove.
    TouchEffect(entry, offset, true);
    sprite->touchOn();
    sprite->setSaveData(offset);
    m_holdSlots[entry.note.line] = entry;
    removeArc(entry);
}

// A finger that lifts after the song's end must still take its glow and its animation with it.
void CGameLayer::touchUp(const Touches& touches) {
    for (const Touch& touch : touches) {
        const auto start = m_touchStarts.extract(touch.id);
        if (!start) continue;
        // The lane is the one where the finger came down, so sliding away before lifting still
        // releases the right note.
        const int lane = getTouchPosition(start.mapped());
        TouchUpEffect(touch.location, touch.id);
        UnLaneTouch(lane);
        if (m_started && field::isCornerLine(lane)) releaseLane(lane);
    }
}

void CGameLayer::releaseLane(int lane) {
    std::optional<NoteData>& slot = m_holdSlots[lane];
    auto* sprite = slot ? static_cast<CCircleSprite*>(findChild(slot->tag)) : nullptr;
    if (!sprite) return;
    const float early = timeUntil(sprite->getLongEndTime());
    addTimingSprite(lane, early);
    // A release this close to the end leaves the note and its slot to miss(). An earlier one drops
    // the note, and remove() decides how it counts: with a perfect window of 0.05 s and a good one
    // of 0.15 s, 0.1 s early keeps the head's result and 0.2 s early is a miss.
    if (early <= m_windows.perfect) return;

    remove(sprite, sprite);
    sprite->goFadeOut(kDroppedFadeSeconds);
    sprite->gamePause();
    // Keeps the tag and not the pointer, since the sprite may be gone when the fade is over.
    after(kDroppedFadeSeconds, [this, tag = sprite->tag()] { removeChild(tag); });
    freeHoldSlot(slot);
    reportScores();
}

void CGameLayer::remove(Node* node, CCircleSprite* sprite) {
    const auto entry = spawnedWithTag(node->tag());
    // An entry is erased when its note ends, so a second report of the same note stops here and is
    // not counted again.
    if (entry == m_spawned.end()) return;
    const int line = entry->note.line;
    if (sprite->isLongNote() && sprite->isTouching()) {
        const float early = timeUntil(sprite->getLongEndTime());
        const bool heldToEnd = std::abs(early) < m_windows.good;
        addTouchLabel(line, sprite->getSaveData(), !heldToEnd);
        if (heldToEnd) makeExplosion(resultJustice(std::abs(early)), entry->tag, false, false);
        addTimingSprite(line, early);
    } else {
        addTouchLabel(line, kNeverHit, true);
    }
    removeArc(*entry);
    m_spawned.erase(entry);
}

void CGameLayer::addMiss(Node* node, bool cornerNote) {
    // The notes hold this as a bare function without an object, so it reaches the layer through
    // the global pointer.
    if (!g_PGlobalThis) return;
    g_PGlobalThis->miss(node, cornerNote);
    g_PGlobalThis->reportScores();
}

void CGameLayer::miss(Node* node, bool cornerNote) {
    if (cornerNote) {
        remove(node, static_cast<CCircleSprite*>(node));
        for (std::optional<NoteData>& slot : m_holdSlots) {
            if (slot && slot->tag == node->tag()) freeHoldSlot(slot);
        }
    } else if (const auto entry = spawnedWithTag(node->tag()); entry != m_spawned.end()) {
        showCenterTouch(false);
        m_spawned.erase(entry);
    }
}

RESULT_TYPE CGameLayer::resultJustice(float offset) {
    // Once no notes are pending, each judgement also tells the scene, so this call can come
    // several times in a play.
    if (CGameScene* play = scene(); play && m_pending.empty()) play->touchLastNote();
    return m_windows.judge(offset, m_difficulty);
}

void CGameLayer::count(RESULT_TYPE result) {
    // The array must follow the order of RESULT_TYPE. A good keeps the combo going; only a miss
    // sets it to 0.
    ++*std::array{&m_counts.perfect, &m_counts.great, &m_counts.good, &m_counts.miss}[result];
    m_combo = result == RESULT_MISS ? 0 : m_combo + 1;
    m_maxCombo = std::max(m_maxCombo, m_combo);
}

void CGameLayer::reportScores() {
    if (CGameScene* play = scene()) {
        play->setScores(m_counts.perfect, m_counts.great, m_counts.good, m_counts.miss, m_combo, m_clock);
    }
}

CGameLayer::Spawned::iterator CGameLayer::spawnedWithTag(int tag) {
    return std::ranges::find(m_spawned, tag, &NoteData::tag);
}

void CGameLayer::freeHoldSlot(std::optional<NoteData>& slot) {
    removeEffect(slot->effect);
    slot.reset();
}

void CGameLayer::removeArc(const NoteData& entry) {
    if (entry.arcTag != 0) removeChild(entry.arcTag);
}

void CGameLayer::removeEffect(Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace orbit
