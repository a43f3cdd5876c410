// The shipped charts, played by real touches against the real server.

#include "platform/core/Files.h"
#include "platform/sound/Mixer.h"
#include "tests/play/Play.h"

namespace orbit::test {
namespace {

// The counts are compared with the notes the player knows, so a note that is lost or judged twice
// shows up as well.
class WholeSong : public Play {
protected:
    /// Plays on time, and holds the play's score against the server's.
    void expectAllPerfect(int chart, AutoPlayer& player) {
        ASSERT_TRUE(player.playToEnd());
        EXPECT_EQ(counts(), (Counts{static_cast<int>(player.noteCount()), 0, 0, 0}));
        EXPECT_EQ(scene().accuracy(), 100);
        EXPECT_TRUE(game.isShown("fc_main.csb"));
        // Must be read before the change of scene: scene() casts the running scene and would throw
        // once the result is showing.
        const int score = scene().score();
        ASSERT_TRUE(game.awaitScene("ResultScene"));
        EXPECT_EQ(repository().GetChartInfo(chart).my.score, score);
    }
};

// The parameter is a position in the song list, not a chart number. One test plays all charts of
// that song in turn.
class EverySong : public WholeSong, public testing::WithParamInterface<int> {
protected:
    std::vector<sChartInfo> charts() const { return repository().GetSongList().at(GetParam()).charts; }
};

/// The loudest sample that comes out of the mixer while it lives.
class LoudestSample {
public:
    // The mixer keeps a function that points to this object, so the destructor has to take it out
    // again.
    LoudestSample() {
        Mixer::get().setTap([this](std::span<const std::int16_t> block) {
            // The sample is widened to int first, because the absolute value of -32768 does not
            // fit into 16 bits.
            for (const std::int16_t sample : block) m_loudest = std::max(m_loudest, std::abs(int{sample}));
        });
    }
    ~LoudestSample() { Mixer::get().setTap(nullptr); }
    int value() const { return m_loudest; }

private:
    int m_loudest = 0;
};

TEST_P(EverySong, OnTimeIsAllPerfectAndEveryHitSoundsWithoutBendingTheMix) {
    for (const sChartInfo& chart : charts()) {
        SCOPED_TRACE(chart.chartidx);
        ASSERT_TRUE(startPlay(game, chart.chartidx));
        AutoPlayer player(game, chart.chartidx);
        // Made anew for each chart, so a loud chart does not spoil the value of the next one.
        const LoudestSample loudest;
        expectAllPerfect(chart.chartidx, player);
        EXPECT_LE(loudest.value(), Mixer::kKnee);
        RecordProperty("loudest_" + std::to_string(chart.chartidx), loudest.value());
    }
}

TEST_P(EverySong, UntouchedIsAllMisses) {
    for (const sChartInfo& chart : charts()) {
        ASSERT_TRUE(startPlay(game, chart.chartidx));
        // With no strokes at all, the song runs to its end and the notes pass by on their own.
        ASSERT_TRUE(AutoPlayer(game, std::vector<AutoPlayer::Stroke>{}).playToEnd());
        EXPECT_EQ(counts(), (Counts{0, 0, 0, repository().GetUserInfo().noteNum})) << chart.chartidx;
        EXPECT_FALSE(game.isShown("fc_main.csb"));
    }
}

// The upper bound is not included, so this covers songs 0 to 5. A seventh song would need a higher
// bound.
INSTANTIATE_TEST_SUITE_P(Shipped, EverySong, testing::Range(0, 6));

// One combination of note speed, sync in milliseconds and frame rate.
struct Conditions {
    float speed;
    int sync;
    float framesPerSecond;
};

class AnyConditions : public WholeSong, public testing::WithParamInterface<Conditions> {};

TEST_P(AnyConditions, OnTimeIsAllPerfectAcrossAPause) {
    options().speed = GetParam().speed;
    options().sync = GetParam().sync;
    game.setFrameTime(1 / GetParam().framesPerSecond);
    ASSERT_TRUE(startPlay(game, kExtraChart));
    AutoPlayer player(game, kExtraChart);
    ASSERT_TRUE(player.playUntil(30));
    scene().forcePause();
    // The pause lasts three seconds, but clock and song must go on from the same place. If they
    // drifted apart, the remaining notes would no longer all be perfect.
    game.run(3);
    game.touch(TouchEvent::Began, 99, game.node("Button_1")->worldBox().centre());
    game.touch(TouchEvent::Ended, 99, game.node("Button_1")->worldBox().centre());
    expectAllPerfect(kExtraChart, player);
}

INSTANTIATE_TEST_SUITE_P(Play, AnyConditions,
                         testing::Values(Conditions{0.5f, 0, 60}, Conditions{10, 0, 60}, Conditions{1, 150, 60},
                                         Conditions{1, -250, 30}, Conditions{10, 0, 30}, Conditions{2, 0, 144}));

TEST_F(WholeSong, NoFileIsReadAndFewCallsDrawWhileTheNotesFly) {
    constexpr int kDensest = 603;
    ASSERT_TRUE(startPlay(game, kDensest));
    AutoPlayer player(game, kDensest, 0.05f);
    // The clock starts at -2, so the files read while loading are not part of the number taken
    // next.
    ASSERT_TRUE(player.playUntil(-1.9f));
    const size_t lookups = files::lookupCount();
    // The loop samples the number of draw batches every quarter of a second and ends when the
    // player can go no further.
    size_t mostCalls = 0;
    while (player.playUntil(clock() + 0.25f)) mostCalls = std::max(mostCalls, game.host().list().batches().size());
    EXPECT_EQ(files::lookupCount(), lookups);
    EXPECT_LE(mostCalls, 60u);
    RecordProperty("draw_calls", static_cast<int>(mostCalls));
}

}  // namespace
}  // namespace orbit::test
