#pragma once

#include "platform/scene/Node.h"

namespace orbit {

class CGameLayer;

/// What corner notes and centre rings share. They move by the play clock rather than by the frame time, so that a
/// note stays true to its time when the clock is set forward to the song.
class NoteNode : public Node {
public:
    /// Told when the note's life ends; `cornerNote` is false for a centre ring.
    using MissHandler = void (*)(Node* note, bool cornerNote);

    void setMissHandler(MissHandler handler) { m_missHandler = handler; }
    void setSync(float seconds) { m_sync = seconds; }
    /// Moves the note back along its path by what the sync offset has grown.
    void chageSync(float speed, float sync);

    void gamePause() { pause(); }
    void gameResume() { resume(); }

    void update(float dt) final;

protected:
    void onEnter() override;
    /// Null outside a note field.
    CGameLayer* noteField() const;

    virtual void advance(float seconds) = 0;
    virtual void moveBack(float points) = 0;

    MissHandler m_missHandler = nullptr;
    float m_sync = 0;
    float m_clock = 0;  ///< the play clock, as far as the note has followed it
};

}  // namespace orbit
