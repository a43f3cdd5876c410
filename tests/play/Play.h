/*
 * Gives the play tests a signed-in game, short ways to the running scene with its note field and
 * clock, and notes built by hand. A test calls start, which opens a chart and puts its own notes
 * in, then moves the clock with runTo or an AutoPlayer and reads the counts. Scene and field are
 * looked up at each call, so they follow a restart; while another kind of scene is running, the
 * cast throws.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/GameOption.h"
#include "game/GameLayer.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Game.h"

namespace orbit::test {

inline constexpr int kEasyChart = 101, kCoreChart = 102, kExtraChart = 103;

/// Perfect, great, good and miss.
using Counts = std::array<int, 4>;

/// A signed-in player who has seen the tutorials.
class Play : public testing::Test {
protected:
    Play() {
        game.signIn();
        game.skipTutorials();
    }

    static CGameOption& options() { return *CGameOption::getInstance(); }
    static CGameScene& scene() { return dynamic_cast<CGameScene&>(*Director::get().runningScene()); }
    static CGameLayer& noteField() { return *scene().noteField(); }
    static float clock() { return noteField().getNowTime(); }
    static Counts counts() {
        const auto [perfect, great, good, miss] = noteField().counts();
        return {perfect, great, good, miss};
    }

    static sChartNoteInfo tap(int line, float time) {
        // Notes of equal time get the same beat position, 200 for a time of 2, and so can form a
        // chord.
        return {.beatposition = static_cast<int>(time * 100), .line = line, .time = time};
    }
    static sChartNoteInfo head(int line, float time) {
        sChartNoteInfo note = tap(line, time);
        // Marks the start of a long note; a later tap in the same lane ends it.
        note.linelong = 1;
        return note;
    }

    /// Plays these notes in place of the chart's own; returns as the clock starts.
    void start(CGameLayer::Notes notes, int chart = kCoreChart, const std::string& rival = {}) {
        ASSERT_TRUE(startPlay(game, chart, rival));
        // The field must exist before its notes can be replaced, and the clock must not have
        // started yet.
        game.run(1);
        noteField().SetNoteData(std::move(notes));
        ASSERT_TRUE(game.runUntil([] { return noteField().isStart(); }));
    }
    void runTo(float time) {
        // Stops at the first frame at or past the time, so the clock can be slightly beyond it.
        ASSERT_TRUE(game.runUntil([time] { return clock() >= time; }, 300));
    }

    Game game;
};

}  // namespace orbit::test
