#pragma once

#include <functional>
#include <vector>

#include "game/GameScene.h"
#include "tools/drive/Driver.h"

namespace orbit::test {

/// The "chartidx" of every chart in the song list; someone has to be signed in.
std::vector<int> shippedCharts();

/// Does for a signed-in player what music selection does: decodes the song, announces the play to the server and
/// shows the play scene, which is still loading. For a battle, store the rival and pass the nickname.
CGameScene* startPlay(Driver& game, int chartIndex, const std::string& rivalNick = {});

/// Plays a baked chart by real touches, each in the frame that is nearest to its time, at any frame rate.
class AutoPlayer {
public:
    struct Stroke {
        int line;
        float down, up;  ///< in seconds of the chart; the same for a tap
    };

    /// It touches `offset` seconds late, and follows the sync setting.
    AutoPlayer(Driver& game, int chartIndex, float offset = 0);
    AutoPlayer(Driver& game, std::vector<Stroke> strokes, float offset = 0);

    /// One for each note.
    size_t noteCount() const { return m_strokes.size(); }

    /// Makes the touches that are due, for a caller that runs the frames itself. Call it before each.
    void touch();
    /// Runs frames, through the loading too, until the play clock reads `clock`. False when the song ends first.
    bool playUntil(float clock);
    /// Until the song is over. False when it does not come to that.
    bool playToEnd();

private:
    bool playWhile(const std::function<bool()>& goOn);

    Driver& m_game;
    std::vector<Stroke> m_strokes;
    float m_offset;
    size_t m_next = 0;
    std::vector<size_t> m_down;
    float m_lastClock = 0;
};

}  // namespace orbit::test
