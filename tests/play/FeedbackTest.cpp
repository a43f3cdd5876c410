// What a judgement sounds like, and what it does to the characters' faces.

#include "audio/PlatformAudio.h"
#include "foundation/FaceSystem.h"
#include "tests/play/Play.h"

namespace orbit::test {
namespace {

// Reads sounds and faces from outside the game: from the playback offsets of the two hit sources
// and from the image names of the character nodes.
class Feedback : public Play {
protected:
    // The touch goes down and up at the same moment; the 15 ms after it leave room for the frame
    // that judges it and updates sound and face.
    void hit(int line, float time) { ASSERT_TRUE(AutoPlayer(game, {{line, time, time}}).playUntil(time + 0.015f)); }

    /// Which of the two hit sources have started since the last call: "A", "B", both or none.
    static std::string hitSounds() {
        PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
        const PreloadedSounds& ids = options().preloaded;
        std::string started;
        for (const auto& [source, name] : {std::pair{ids.firstNoteHit, 'A'}, {ids.secondNoteHit, 'B'}}) {
            if (audio.GetSourceOffset(source) > 0) started += name;
            // Without the stop, a sound still playing would be reported again by the next call.
            audio.StopSource(source);
        }
        return started;
    }

    /// `side` is "me" or "rival". A character that has not had a face put on looks neutral.
    int face(const std::string& side = "me") const {
        const auto parts = game.node("cha_" + side + "_node")->children().at(0)->children();
        // The fifth character from the end stands just before an extension such as ".png", so a
        // name ending in "3.png" gives 3. This holds for one-digit faces.
        return parts.empty() ? kFaceNeutral : parts.front()->image().end()[-5] - '0';
    }
};

TEST_F(Feedback, HitSoundsTakeTurnsAndACloseHitStaysSilent) {
    // 1.44 and 1.48 follow the hit before them by 40 ms and are silent. They do not use up a turn:
    // after the A at 1.4 the next sound, at 1.6, is B.
    const std::pair<float, std::string> hits[] = {{1, "A"},    {1.2f, "B"}, {1.4f, "A"},
                                                  {1.44f, ""}, {1.48f, ""}, {1.6f, "B"}};
    CGameLayer::Notes notes;
    for (const auto& [time, sound] : hits) notes.push_back(tap(notes.size() % 4, time));
    start(notes);
    game.setFrameTime(0.002f);
    for (int line = 0; const auto& [time, sound] : hits) {
        hit(line++ % 4, time);
        EXPECT_EQ(hitSounds(), sound) << time;
    }
    hit(0, 2);
    EXPECT_EQ(hitSounds(), "") << "a touch that takes no note";
    EXPECT_EQ(counts(), (Counts{6, 0, 0, 0}));
}

TEST_F(Feedback, AFaceFollowsEachJudgementUnlessASetbackHoldsIt) {
    // The test ends long before the note at 60, so a note is still to come at each check.
    start({tap(0, 1), tap(0, 2), tap(0, 3), tap(0, 8), tap(0, 9), tap(0, 15), tap(0, 60)});
    hit(0, 1);
    EXPECT_EQ(face(), kFaceLaugh);
    // 80 ms late lies between the CORE windows of 55 and 100 ms, which makes it a great.
    hit(0, 2.08f);
    EXPECT_EQ(face(), kFaceSad) << "the first that is not perfect";
    // A perfect would normally bring the laugh, but the sad face from 2.08 is still held; by 7.2,
    // more than five seconds after it, the face is neutral again.
    hit(0, 3);
    EXPECT_EQ(face(), kFaceSad);
    runTo(7.2f);
    EXPECT_EQ(face(), kFaceNeutral);
    hit(0, 8.08f);
    EXPECT_EQ(face(), kFaceSmile) << "the second great";
    // The note at 9 is left alone and its window closes at 9.15, so the miss has been counted by
    // 9.3. The note at 15 goes the same way.
    runTo(9.3f);
    EXPECT_EQ(face(), kFaceSad) << "the first miss";
    runTo(15.3f);
    EXPECT_EQ(face(), kFaceAngry) << "the second miss";
}

TEST_F(Feedback, PassingTheBestScoreBringsOneLaugh) {
    repository().SetChartMyRankData(kCoreChart, 0, 0, 0, 0, 1, 1, 1);
    start({});
    const auto faceAfter = [&](int perfects) {
        scene().setScores(perfects, 0, 0, 0, perfects, clock());
        return face();
    };
    EXPECT_EQ(faceAfter(1), kFaceNeutral);
    EXPECT_EQ(faceAfter(2), kFaceLaugh);
    // Outlasts the laugh, so a second one at the third call would show.
    game.run(5.1f);
    EXPECT_EQ(faceAfter(3), kFaceNeutral);
}

TEST_F(Feedback, InABattleBothFacesTellTheGap) {
    // With 100 notes in the chart, the counts passed below can be read as percentages.
    repository().SetOtherUserInfo({.nick = "Rival", .chartidx = kEasyChart, .totalnote = 100});
    start({}, kEasyChart, "Rival");
    // Whatever a first miss does to a face is over before the table begins.
    for (int call = 0; call < 2; ++call) {
        scene().setScores(75, 0, 0, 25, 0, 0);
        scene().OnGamePlayMatingGameData(75, 0, 0, 25, 0, 0);
    }
    const auto facesAgainst = [&](int rivalRate) {
        scene().OnGamePlayMatingGameData(rivalRate, 0, 0, 100 - rivalRate, 0, 0);
        return std::pair{face(), face("rival")};
    };
    // The player stays at 75, so the gaps are 25, 15, 7, -7 and -25. The faces mirror each other:
    // what one side shows at 25, the other shows at -25.
    const std::tuple<int, int, int> moods[] = {{50, kFaceLaugh, kFaceSad},
                                               {60, kFaceSmile, kFaceAngry},
                                               {68, kFaceNeutral, kFaceSpecial},
                                               {82, kFaceSpecial, kFaceNeutral},
                                               {100, kFaceSad, kFaceLaugh}};
    for (const auto& [rivalRate, mine, rivals] : moods) {
        game.run(10.1f);
        EXPECT_EQ(facesAgainst(rivalRate), std::pair(mine, rivals)) << rivalRate;
    }
    // Nine seconds are too short for a change: a rival at 50 would be sad, as in the first row,
    // but still laughs from the row with 100.
    game.run(9);
    EXPECT_EQ(facesAgainst(50).second, kFaceLaugh) << "a mood lasts ten seconds";
}

}  // namespace
}  // namespace orbit::test
