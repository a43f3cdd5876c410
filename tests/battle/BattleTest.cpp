// Battles that go as they should.

#include "tests/battle/Arena.h"

namespace orbit::test {
namespace {

using TwoGames = Arena;

// Each game's clock moves only while the test acts on that player, so the order of the calls
// decides what the other one can have heard. Where a value has to come across from the rival's
// game, awaitDigits() or awaitText() waits for it.
TEST_F(TwoGames, MeetPlayAndGetOppositeResults) {
    rankBoth(440);
    match();
    ann.load();
    EXPECT_EQ(ann.text("rival/me_name"), "Bob");
    EXPECT_EQ(ann.text("rival/songtitle"), kLongerSong.title);
    EXPECT_FALSE(ann.sees("rival/text_complete"));
    bob.load();
    EXPECT_EQ(bob.text("rival/me_name"), "Ann");
    EXPECT_TRUE(bob.hearUntil([&] { return bob.sees("rival/text_complete"); }));
    for (Contender* each : both) each->awaitPlay();

    // miss() touches nothing and moves no clock: it only skips the note's number. The note goes by
    // while hit(3) runs the clock on to the three after it.
    ann.miss(1);
    ann.hit(3);
    bob.hit(6);
    EXPECT_EQ(bob.awaitDigits("panel_rival/perfect_node", 3), 3);
    EXPECT_EQ(bob.digits("panel_rival/miss_node"), 1);
    ann.hit(1);
    EXPECT_EQ(ann.awaitDigits("panel_rival/perfect_node", 6), 6);
    EXPECT_EQ(ann.digits("panel_rival/score_node"), bob.digits("panel_me/score_node"));
    EXPECT_EQ(ann.text("parameter_percent"), "-20%");

    // With this Ann has passed 1 + 3 + 1 + 5 = 10 notes and waits, while Bob has 14 more to play.
    ann.hit(5);
    ann.await("waiting_popup");
    bob.hit(14);
    EXPECT_FALSE(bob.sees("waiting_popup"));
    const std::string bobsScore = std::to_string(bob.digits("panel_me/score_node"));
    EXPECT_EQ(ann.awaitText("rival_info/rival_score/score", bobsScore), bobsScore);
    EXPECT_EQ(ann.text("rival_time/time"), "00:06");

    // Bob comes first, because his clock has to carry him past the end of his song. While Ann
    // waits, his game stands still.
    bob.await("win_node.csb");
    ann.await("lose_node.csb");
    finish();
    bob.dismiss("FirstExc");
    ann.run(4);
    EXPECT_TRUE(bob.sees("result_win_text"));
    EXPECT_TRUE(ann.sees("result_lose_text"));
    // Both set out from 440, so the winner has 440 + 25 = 465 and the loser 440 - 15 = 425, on the
    // screen and in the database alike.
    EXPECT_EQ(bob.text("rp_recent") + bob.text("rp_recent_add"), "465(+25)");
    EXPECT_EQ(ann.text("rp_recent") + ann.text("rp_recent_add"), "425(-15)");
    EXPECT_EQ(stored(bob, "rp") + " " + stored(ann, "rp"), "465 425");
    EXPECT_EQ(stored(bob, "score"), bobsScore);

    // While the finger is down the result screen shows the rival's side, so Ann, who lost, reads a
    // win and Bob's figures until lift().
    ann.hold("button_rival");
    EXPECT_TRUE(ann.sees("rival_panel") && ann.sees("result_win_text"));
    EXPECT_FALSE(ann.sees("score_panel"));
    EXPECT_EQ(ann.text("rival_panel/song_name"), kLongerSong.title);
    EXPECT_EQ(ann.game().tree("rival_panel/score_node")["children"][0]["text"], bobsScore);
    EXPECT_EQ(ann.text("rp_recent") + ann.text("rp_recent_add"), "465(+25)");
    ann.lift();
    EXPECT_TRUE(ann.sees("score_panel"));

    for (Contender* each : both) {
        each->leaveResult();
        EXPECT_EQ(each->game().tell("boxes"), "[]");
        EXPECT_EQ(each->game().tell("missing"), "[]");
    }
    bob.press("dashboard_button");
    bob.awaitScene("DashBoard");
    EXPECT_EQ(bob.text("played_tunes"), stored(bob, "playcount"));
    EXPECT_EQ(bob.text("total_score"), bobsScore);
}

// Ann touches five notes and Bob none. Both screens say defeat, but the points still differ: Ann
// keeps her 440 and Bob falls by 15 to 425.
TEST_F(TwoGames, AWinBelowSeventyPercentIsADefeatForBoth) {
    rankBoth(440);
    start();
    ann.hit(5);
    finish();
    for (Contender* each : both) EXPECT_TRUE(each->sees("result_lose_text"));
    EXPECT_EQ(stored(ann, "rp") + " " + stored(bob, "rp"), "440 425");
    EXPECT_EQ(ann.text("rival_panel/reward_rp_add"), "(-15)");
}

class TheLadder : public Arena {
protected:
    void annWins() {
        start();
        ann.hit(kShorterSong.notes - 1);
        finish();
    }

    // annWins() ends on the result and begins at music selection, so this has to come between two
    // battles.
    void goOn() {
        for (Contender* each : both) each->leaveResult();
    }
};

TEST_F(TheLadder, FiveBattlesPlaceBoth) {
    for (const char* points : {"50", "100", "150", "200"}) {
        annWins();
        EXPECT_EQ(ann.text("rank_name") + " " + ann.text("rp_recent"), std::string("Unranked ") + points);
        goOn();
    }
    // The fifth win makes 5 * 50 = 250 and ends the placing. Bob is placed too, with 0 points, so
    // both have the overlay to tap away.
    annWins();
    for (Contender* each : both) each->dismiss("RankUp");
    EXPECT_EQ(ann.text("rank_name") + ", " + ann.text("rp_recent"), "Bronze 1, 250");
    EXPECT_EQ(bob.text("rank_name") + ", " + bob.text("rp_recent"), "Bronze 3, 0");
    goOn();
}

TEST_F(TheLadder, TwoWinsAtTheTopOfAStepPromote) {
    rankBoth(275);
    for (const char* battlesLeft : {"3", "2"}) {
        annWins();
        EXPECT_TRUE(ann.sees("rp_promotion"));
        EXPECT_EQ(ann.text("remain_numb"), battlesLeft);
        goOn();
    }
    // The first win only opened the promotion, with three battles left. The second left two, and
    // this one is the second win within it.
    annWins();
    EXPECT_FALSE(bob.sees("RankUp"));
    ann.dismiss("RankUp");
    EXPECT_EQ(ann.text("rank_name") + ", " + ann.text("rp_recent"), "Silver 3, 300");
    goOn();
}

}  // namespace
}  // namespace orbit::test
