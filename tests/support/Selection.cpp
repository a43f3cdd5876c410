/*
 * Drives the game from the song list into a play by taps, letting game time pass after each step
 * and clearing tutorials before the next tap. The steps build on each other: a chart has to be
 * chosen before the launch, and the loading panel has to be up before the taps that start a play
 * alone.
 */
#include "tests/support/Selection.h"

#include <gtest/gtest.h>

#include "foundation/Screen.h"

namespace orbit::test {
namespace {

void settle(Game& game, float seconds) {
    game.run(seconds);
    game.finishTutorials();
}

}  // namespace

void chooseSong(Game& game, const std::string& title, int chartidx) {
    ASSERT_TRUE(game.awaitScene("MusicSelectScene"));
    settle(game, 1);
    game.press("AllSongs/Button");
    settle(game, 0.6f);
    const Node* row = game.node("SelectMusicList/" + title);
    ASSERT_NE(row, nullptr) << title << " is not listed";
    const Rect list = row->parent()->worldBox();
    // Scrolls by the distance between the two centres, which brings the row to the middle of the
    // list: with the list at 300 and the row at 100, by 200.
    input::wheel(list.centre(), {0, list.centre().y - row->worldBox().centre().y});
    game.press("SelectMusicList/" + title);
    settle(game, 0.3f);
    if (chartidx == 0) return;
    game.press("LevelListView/Chart" + std::to_string(chartidx));
    settle(game, 0.3f);
}

void launchAlone(Game& game) {
    game.press("launch_button");
    ASSERT_TRUE(game.await("LoadingPanel"));
    game.finishTutorials();
    const auto tapUntilAlone = [&] {
        game.tapAt(kScreenCentre);
        // The panel may be gone before match_loading is ever seen, so either one ends the tapping.
        return game.isShown("match_loading") || !game.isShown("LoadingPanel");
    };
    ASSERT_TRUE(game.runUntil(tapUntilAlone));
}

void startSinglePlay(Game& game, const std::string& title, int chartidx) {
    chooseSong(game, title, chartidx);
    launchAlone(game);
    ASSERT_TRUE(game.awaitScene("GameScene"));
}

}  // namespace orbit::test
