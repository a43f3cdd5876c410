// Single notes and the clock, on charts of a few entries.

#include "audio/PlatformAudio.h"
#include "game/CircleNode.h"
#include "game/CircleSprite.h"
#include "tests/play/Play.h"

namespace orbit::test {
namespace {

class Notes : public Play {
protected:
    // Looks at direct children of the field, in their order there; the cast accepts subclasses of
    // T too.
    template <class T>
    static std::vector<T*> onField() {
        std::vector<T*> found;
        for (Node* child : noteField().children()) {
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }
    // Where the audio source stands in the song. It is read apart from the field's clock, so the
    // two can be compared for drift.
    static float songPosition() { return PlatformAudio::GetPlatformAudio()->GetSourceOffset(options().playSongSource); }
    void play(std::vector<AutoPlayer::Stroke> strokes, float until) {
        ASSERT_TRUE(AutoPlayer(game, std::move(strokes)).playUntil(until));
    }
};

TEST(Field, ColorsTellTheSubdivision) {
    // The colour goes by the reduced fraction of the beat. Step 2 of 6 is a third and green like
    // step 1 of 3; step 4 of 8 is a half and pink like step 3 of 6. Fifths have no colour of their
    // own and stay blue.
    const std::pair<int, std::vector<std::string_view>> beats[] = {
        {3, {"blue", "green", "green"}},
        {5, {"blue", "blue", "blue", "blue", "blue"}},
        {6, {"blue", "purple", "green", "pink", "green", "purple"}},
        {8, {"blue", "gray", "yellow", "gray", "pink", "gray", "yellow", "gray"}}};
    for (const auto& [steps, colors] : beats) {
        for (int step = 0; step < steps; ++step) {
            EXPECT_EQ(field::colorOf({.subbeatnum = steps, .subbeatposition = step}), colors[step]);
        }
    }
}

TEST(Field, BordersBelongToTheFirstLane) {
    // At y 240, x 648 still belongs to lane 4, and one unit further right lane 3 begins.
    for (const auto& [point, lane] :
         {std::pair{Vec2{568, 500}, 0}, {{568, 100}, 1}, {{900, 320}, 2}, {{648, 240}, 4}, {{649, 240}, 3}}) {
        EXPECT_EQ(field::laneAt(point), lane);
    }
}

// The windows are 55, 100 and 150 ms on CORE.
TEST_F(Notes, OffsetsLandInTheWindowsOfTheDifficulty) {
    constexpr auto P = RESULT_PERFECT, G = RESULT_GREAT, D = RESULT_GOOD, M = RESULT_MISS;
    constexpr std::array kOffsets{0.045f, 0.0525f, 0.058f, 0.095f, 0.105f, 0.13f, 0.143f};
    // The offsets lie on both sides of the window edges. 58 ms is still perfect on the easy chart
    // but great on CORE; 52.5 ms is perfect on CORE but great on the extra chart, where 143 ms is
    // already a miss.
    const std::pair<int, std::array<RESULT_TYPE, kOffsets.size()>> charts[] = {
        {kEasyChart, {P, P, P, G, G, D, D}}, {kCoreChart, {P, P, G, G, D, D, D}}, {kExtraChart, {P, G, G, D, D, D, M}}};
    for (const auto& [chart, results] : charts) {
        CGameLayer::Notes notes;
        // Two notes for each offset, the even one touched early and the odd one late. At half a
        // second apart their windows do not overlap.
        for (size_t i = 0; i < 2 * kOffsets.size(); ++i) notes.push_back(tap(i % 6, 1 + 0.5f * i));
        game.setFrameTime(1.f / 60);
        start(notes, chart);
        // Loading can run in coarse frames, but the touches cannot: 52.5 ms is just 2.5 ms inside
        // the CORE window of 55.
        game.setFrameTime(0.002f);
        Counts expected{};
        for (size_t i = 0; const sChartNoteInfo& note : notes) {
            const float at = note.time + (i % 2 ? 1 : -1) * kOffsets[i / 2];
            // Running 250 ms past the note closes its window, so a miss is in the counts as well.
            play({{note.line, at, at}}, note.time + 0.25f);
            // The result is looked up before i goes up, and the message below prints it
            // afterwards, so it numbers the notes from 1.
            ++expected[results[i++ / 2]];
            EXPECT_EQ(counts(), expected) << "chart " << chart << ", note " << i;
        }
    }
}

TEST_F(Notes, EarlyOffsetsCountAlikeAtAnySpeedSyncAndFrameRate) {
    options().sync = 120;
    for (const auto& [speed, framesPerSecond] : {std::pair{0.5f, 30.f}, {10.f, 30.f}, {10.f, 144.f}}) {
        options().speed = speed;
        game.setFrameTime(1 / framesPerSecond);
        start({tap(0, 1), tap(1, 2), tap(4, 3)});
        // The touches come 20, 78 and 118 ms early, which is one perfect, one great and one good
        // on CORE.
        play({{0, 0.98f, 0.98f}, {1, 1.922f, 1.922f}, {4, 2.882f, 2.882f}}, 4);
        EXPECT_EQ(counts(), (Counts{1, 1, 1, 0})) << speed << " at " << framesPerSecond;
    }
}

TEST_F(Notes, ALongNoteCountsOnceByItsHeadIfItIsHeld) {
    // Three long notes, each a head and the tap that ends it in the same lane. One is held to its
    // end, one let go too soon and one never touched.
    start({head(0, 1), tap(0, 2), head(1, 3), tap(1, 4), head(2, 5), tap(2, 6)});
    play({{0, 0.92f, 2}}, 2.3f);
    EXPECT_EQ(counts(), (Counts{0, 1, 0, 0}));

    // The head is met exactly, but the release at 3.5 comes before the end at 4, so the whole note
    // becomes a miss and no perfect is counted.
    play({{1, 3, 3.5f}}, 3.55f);
    EXPECT_EQ(counts(), (Counts{0, 1, 0, 1}));
    // One great worth 70 and one miss worth 0, averaged over the two notes judged so far.
    EXPECT_FLOAT_EQ(scene().accuracy(), 35);
    EXPECT_EQ(game.node("LeftTiming")->image(), "play_judge_fast.png");

    // The untouched long note adds one miss, not one for its head and another for its end.
    runTo(8);
    EXPECT_EQ(counts(), (Counts{0, 1, 0, 2}));
    EXPECT_THAT(onField<CCircleSprite>(), testing::IsEmpty());
    EXPECT_FALSE(noteField().findChild(1)) << "an explosion is still looping";
}

TEST_F(Notes, AChordIsJoinedAndABatchTakesOneNoteOfALane) {
    start({tap(0, 2), tap(2, 2), tap(0, 2.05f)});
    runTo(2);
    EXPECT_EQ(onField<CArcCircleNode>().size(), 1u);
    // The first two touches both fall in lane 0, the third in lane 2. The note at 2.05 is within
    // reach too, but the batch takes a single note from lane 0, so that one stays on the field.
    // Sent straight to the input, the touches are judged without another frame.
    input::touch(TouchEvent::Began, {{0, {100, 500}}, {1, {200, 500}}, {2, {1000, 500}}});
    EXPECT_EQ(counts(), (Counts{2, 0, 0, 0}));
    EXPECT_THAT(onField<CArcCircleNode>(), testing::IsEmpty());
    EXPECT_EQ(onField<CCircleSprite>().size(), 1u);
}

TEST_F(Notes, TheCentreGuideStaysUntilTheLastRingEnds) {
    start({tap(4, 2), tap(5, 2.5f)});
    // The first ring is hit at 2, while the one for 2.5 is still on its way and keeps the guide
    // up. Its window closes at 2.65, so at 3 both are gone.
    play({{4, 2, 2}}, 2.3f);
    EXPECT_TRUE(game.isShown("CenterTouch"));
    runTo(3);
    EXPECT_FALSE(game.isShown("CenterTouch"));
    EXPECT_EQ(counts(), (Counts{1, 0, 0, 1}));
}

TEST_F(Notes, NotesPlacedBeforeTheStartArriveOnTime) {
    options().speed = 0.5f;
    start({tap(4, 0.2f), tap(1, 0.5f)});
    runTo(0.2f);
    // runTo stops at the first frame at or after the time, so the tolerance covers what a note
    // travels in that frame. A centre note is measured by its ring, an outer one by its distance
    // from the centre.
    EXPECT_NEAR(onField<CCircleNode>().at(0)->getLength(), field::ringRadius(), 6);
    runTo(0.5f);
    EXPECT_NEAR((onField<CCircleSprite>().at(0)->position() - field::kCentre).length(), field::ringRadius(), 4);
}

TEST_F(Notes, AChangeOfSyncInAPauseMovesTheNotes) {
    start({tap(3, 2)});
    runTo(1);
    const Node* note = onField<CCircleSprite>().at(0);
    const float before = (note->position() - field::kCentre).length();
    scene().forcePause();
    // If the clock ran on during the pause, the note would have travelled and the distance below
    // would be wrong.
    game.run(2);
    options().sync = 50;
    scene().gameResumeButton();
    // No frame passes after the resume, so the whole difference comes from the sync: 50 ms are
    // 0.05 s of travel.
    EXPECT_NEAR((note->position() - field::kCentre).length(), before + 0.05f * field::kBaseSpeed, 0.01f);
}

TEST_F(Notes, SlowFramesLeaveClockAndSongTogether) {
    start({});
    runTo(-0.05f);
    // One long frame that carries the clock across 0, where the song has to start.
    game.host().frame(0.3f);
    EXPECT_NEAR(clock(), songPosition(), 0.035f);
    for (int i = 0; i < 60; ++i) game.host().frame(0.1f);
    game.run(2);
    EXPECT_NEAR(clock(), songPosition(), 0.035f);
}

// The clock stands at the song's end, and with it every note that is still on its way or not yet made. What the
// field counts then is what it sends.
TEST_F(Notes, NotesLeftAtTheSongsEndAreMissedBeforeTheResult) {
    const float end = repository().GetSongInfoFromChartId(kCoreChart).total;
    // The tap at 1 is hit. The long note is held past the end, but its end at one second after the
    // song never comes, so it is one miss; the other three taps make it four.
    start({tap(0, 1), head(3, end - 0.5f), tap(3, end + 1), tap(1, end - 0.1f), tap(4, end - 0.05f), tap(2, end + 3)});
    ASSERT_TRUE(AutoPlayer(game, {{0, 1, 1}, {3, end - 0.5f, end + 2}}).playToEnd());
    EXPECT_EQ(counts(), (Counts{1, 0, 0, 4}));
    EXPECT_THAT(onField<CCircleSprite>(), testing::IsEmpty());
    EXPECT_THAT(onField<CCircleNode>(), testing::IsEmpty());
    EXPECT_FALSE(noteField().findChild(1)) << "an explosion is still looping";
    game.run(0.5f);
    EXPECT_FALSE(game.isShown("fc_main.csb"));
}

TEST_F(Notes, AnOddChartPlaysToItsEnd) {
    sChartNoteInfo latePartner = tap(1, 3);
    // Shares its beat position with the note at 1 but comes two seconds later, so the two look
    // like a chord without being one.
    latePartner.beatposition = tap(0, 1).beatposition;
    // Lines -7 and 99 are no lanes and no touch can reach them; they are the two misses below. The
    // head at 6 has no end and still counts as a perfect.
    start({tap(0, 1), latePartner, tap(-7, 4), tap(99, 5), head(2, 6)});
    // The zeros for the note total, the beat value and later the tempo must not stop the play;
    // with no total the accuracy stays 0.
    scene().setTotalNote(0);
    noteField().setChartInfo({.bpm = 120, .beatvalue = 0}, 0, 0);
    play({{0, 1, 1}, {1, 3, 3}, {2, 6, 6}}, 7);
    noteField().setChartInfo({.bpm = 0, .beatvalue = 1}, 0, 0);
    runTo(8);
    EXPECT_EQ(counts(), (Counts{3, 0, 0, 2}));
    EXPECT_EQ(scene().accuracy(), 0);
}

}  // namespace
}  // namespace orbit::test
