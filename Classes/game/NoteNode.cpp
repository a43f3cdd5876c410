/*
 * Turns the play clock's progress since the last frame into note movement, falling back on frame
 * time when the parent is no note field.
 */
#include "game/NoteNode.h"

#include "game/GameLayer.h"

namespace orbit {

void NoteNode::chageSync(float speed, float sync) { moveBack((sync - std::exchange(m_sync, sync)) * speed); }

void NoteNode::update(float dt) {
    const CGameLayer* layer = noteField();
    const float before = std::exchange(m_clock, layer ? layer->getNowTime() : m_clock + dt);
    advance(m_clock - before);
}

void NoteNode::onEnter() {
    // Starting from the present clock keeps the first update from advancing the note by all the
    // time already played.
    if (const CGameLayer* layer = noteField()) m_clock = layer->getNowTime();
    scheduleUpdate();
}

CGameLayer* NoteNode::noteField() const { return dynamic_cast<CGameLayer*>(parent()); }

}  // namespace orbit
