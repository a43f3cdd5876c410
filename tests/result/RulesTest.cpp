/*
 * Checks the result screen's rules as plain functions of a play, with no game or server started. A
 * play and its rate go in, and a stamp file, voice, face, shortened figure or time text comes out.
 * The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "game/result/ResultRules.h"
#include "game/result/ResultSharing.h"

namespace orbit::result {
namespace {

// A good without a miss keeps the full-combo stamp even at a rate of 50, yet the empty play, which
// has no miss either, gets the failed one.
TEST(Rules, APlayGetsItsStampVoiceAndFace) {
    const struct {
        Summary play;
        const char* stamp;
        Sound voice;
        Face face;
    } cases[] = {
        {{.perfect = 9, .rate = 100, .score = 900}, "excellent_node.csb", Sound::Voice98, kFaceLaugh},
        {{.perfect = 9, .great = 1, .rate = 99.9f, .score = 900}, "fc_node.csb", Sound::Voice102, kFaceSmile},
        {{.good = 1, .rate = 50, .score = 10}, "fc_node.csb", Sound::Voice96, kFaceSad},
        {{.miss = 1, .rate = 98.1f}, "clear_node.csb", Sound::Voice102, kFaceLaugh},
        {{.miss = 1, .rate = 95}, "clear_node.csb", Sound::Voice103, kFaceSmile},
        {{.miss = 1, .rate = 90}, "clear_node.csb", Sound::Voice92, kFaceNeutral},
        {{.miss = 1, .rate = 80}, "clear_node.csb", Sound::Voice101, kFaceNeutral},
        {{.miss = 1, .rate = 70}, "failed_node.csb", Sound::Voice79, kFaceSad},
        {{}, "failed_node.csb", Sound::Voice96, kFaceSpecial},
    };
    for (const auto& [play, stamp, voice, face] : cases) {
        SCOPED_TRACE(play.rate);
        EXPECT_EQ(stampFile(play), stamp);
        EXPECT_EQ(voiceFor(play.rate), voice);
        EXPECT_EQ(faceFor(play, false), face);
    }
    // The flag alone lifts the 99.9 play from a smile to a laugh.
    EXPECT_EQ(faceFor(cases[1].play, true), kFaceLaugh);
}

TEST(Rules, DropCutsTowardZero) {
    // Rounding would give 98.77 here, and flooring would turn -1.99 into -2.0.
    EXPECT_FLOAT_EQ(CResultAllScene::drop(98.769f, 2), 98.76f);
    EXPECT_FLOAT_EQ(CResultAllScene::drop(98.7f, 1), 98.7f);
    EXPECT_FLOAT_EQ(CResultAllScene::drop(-1.99f, 1), -1.9f);
}

TEST(Rules, TheShareTimeIsWrittenWhole) {
    // tm_mon counts from 0 and tm_year from 1900, so 7 and 126 mean August 2026.
    EXPECT_EQ(shareTimeText({.tm_min = 5, .tm_hour = 13, .tm_mday = 31, .tm_mon = 7, .tm_year = 126}),
              "2026-08-31 PM 01:05");
}

}  // namespace
}  // namespace orbit::result
