#pragma once

#include "foundation/GameOption.h"
#include "game/result/ResultAllScene.h"
#include "repository/InfoRepository.h"
#include "tests/support/Game.h"

namespace orbit::test {

/// What the play hands to the result, for a signed-in player on the first song's first chart.
struct Outcome {
    sSongInfo song = repository().GetSongList().at(0);
    sChartInfo chart = song.charts.at(0);
    bool single = true;
    bool won = true;
    bool firstClear = false;
    sMatingEndData mine{.perfect = 120, .great = 14, .good = 3, .miss = 2, .combo = 77, .score = 9350, .rate = 93.5f};
    sMatingEndData rival;
    int firstRpBefore = repository().GetUserInfo().first_rp;

    /// Lets the numbers count up and the stamps land.
    void showIn(Game& game, float seconds = 4) const {
        CGameOption::getInstance()->firstRpSnapshot = firstRpBefore;
        game.show(
            make<CResultAllScene>(song, chart, CResultAllScene::songData{}, single, won, mine, rival, firstClear));
        game.run(seconds);
    }
};

}  // namespace orbit::test
