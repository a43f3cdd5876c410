/*
 * Drives the result scene as a player would and reads back its texts, images, bars and visible
 * nodes. A test first puts the player's standing into the shared repository, then makes an
 * Outcome, changes it and shows it. That order matters, because an Outcome copies the song, the
 * chart and the first RP from the repository when it is made. Battles add a rival, whose side
 * appears while a button is held. The language tests at the end start a game of their own, with
 * the tutorial still unseen.
 */
#include <gmock/gmock.h>

#include "foundation/Screen.h"
#include "platform/ui/Controls.h"
#include "repository/Tiers.h"
#include "tests/result/Outcome.h"

namespace orbit {
namespace {

using test::Outcome;

// The tutorials are skipped here, so that none covers the board or takes the touches meant for it.
class Result : public testing::Test {
protected:
    Result() {
        game.signIn();
        game.skipTutorials();
    }

    // The tier comes from firstRp, and the distance from there to rp fills the bar; -1 for both is
    // an unranked player. Call it before making an Outcome: one made earlier keeps the old first
    // RP, and the scene would take the difference for a promotion or a demotion.
    static void setStanding(int firstRp, int rp, int plays = 0, int wins = 0) {
        repository().SetUserInfoFirstExp(firstRp);
        repository().SetUserInfoExp(rp);
        repository().SetUserInfoUpPlay(plays);
        repository().SetUserInfoUpWin(wins);
    }

    /// Won against a rival who played another song.
    static Outcome battle() {
        // The account and the outcome hold the same 1400 and 1437, so a plain battle opens no
        // promotion.
        setStanding(1400, 1437);
        // The matching told the rival's standing before this battle, which promoted the rival.
        repository().SetOtherUserInfo({.nick = "Rival", .rp = 1790, .first_rp = 1700, .chartidx = rivalChart()});
        Outcome outcome;
        outcome.single = false;
        outcome.mine.first_rp = 1400;
        outcome.mine.rp = 1437;
        outcome.mine.addrp = 21;
        // The first_rp of 2200 differs from the 1700 told by the matching, so a test can see which
        // of the two the header uses.
        outcome.rival = {.miss = 9, .score = 7000, .rate = 81, .first_rp = 2200, .rp = 2250, .addrp = 18, .exp = 7};
        return outcome;
    }

    // Both the song and the chart differ from the Outcome's, which takes the first of each, so the
    // two sides show different titles.
    static int rivalChart() { return repository().GetSongList().at(1).charts.at(1).chartidx; }

    // The named node is only a holder; the figure is its first child, which carries the text and
    // the opacity.
    const Node& inside(const std::string& host) const { return *game.node(host)->children().at(0); }
    std::string number(const std::string& host) const { return inside(host).text(); }
    float percent(const std::string& bar) const { return game.node<LoadingBar>(bar)->percent(); }
    std::string votes() const { return game.text("numb_like") + " " + game.text("numb_dislike"); }
    // Sends one phase of a touch instead of a whole press, so that the screen can be examined
    // while the button is still held.
    void touchRivalButton(TouchEvent event) { game.touch(event, 1, game.node("button_rival")->worldBox().centre()); }

    test::Game game;
};

TEST_F(Result, ASinglePlayShowsTheServersFiguresAndNothingOfABattle) {
    Outcome outcome;
    // Only the form gain is set; addrp stays 0 and must still be written, as "(+0)".
    outcome.mine.addform = 120;
    outcome.showIn(game);

    const std::pair<const char*, const char*> numbers[] = {
        {"perfect_node", "120"},  {"great_node", "14"},   {"good_node", "3"},    {"miss_node", "2"},
        {"max_combo_node", "77"}, {"accur_node", "93.5"}, {"score_node", "9350"}};
    for (const auto& [host, value] : numbers) {
        EXPECT_EQ(number(host), value) << host;
        // Full opacity shows that the fade-in has ended as well as the counting.
        EXPECT_EQ(inside(host).opacity(), 255) << host;
    }
    EXPECT_EQ(inside("rank_bin_node").children().at(0)->image(), "section-score-rank-a.png");
    EXPECT_EQ(game.node("status_bin_node/stamp")->image(), "result/stamp_clear.png");
    EXPECT_EQ(game.text("song_name"), outcome.song.name);
    EXPECT_EQ(game.text("reward_form_add"), "(+120)");
    EXPECT_EQ(game.text("reward_rp_add"), "(+0)");
    // Nothing here calls for an overlay: firstClear is false and the first RP is the same before
    // and after.
    for (const char* hidden : {"button_rival", "win_lose_node", "rival_panel", "TitleSub", "RankUp", "FirstExc"}) {
        EXPECT_FALSE(game.isShown(hidden)) << hidden;
    }
}

TEST_F(Result, TheVoteIsTheServersCountsPlusThePlayersOwnAndIsSentOnLeaving) {
    Outcome outcome;
    // Only the Outcome's copy of the chart gets the 7 likes. The server's own count stays 0, which
    // is why the last lines expect 0 and 1 and not 7 and 1.
    outcome.chart.good = 7;
    outcome.showIn(game);

    // A touch that begins on the button but ends elsewhere is no vote.
    game.touch(TouchEvent::Began, 1, game.node("vote_like")->worldBox().centre());
    game.touch(TouchEvent::Ended, 1, kScreenCentre);
    EXPECT_EQ(votes(), "00007 00000");
    game.press("vote_like");
    EXPECT_EQ(votes(), "00008 00000");
    // The player has one vote, so a dislike takes the like back: 8 returns to 7 while the other
    // count becomes 1.
    game.press("vote_dislike");
    EXPECT_EQ(votes(), "00007 00001");

    game.press("button_return");
    game.run(0.5f);
    // Reloading replaces the local figures with the server's, so the checks below prove that the
    // vote was sent.
    game.reloadAccount();
    EXPECT_EQ(repository().GetChartInfo(outcome.chart.chartidx).good, 0);
    EXPECT_EQ(repository().GetChartInfo(outcome.chart.chartidx).lose, 1);
}

TEST_F(Result, TheHeaderShowsPlacementProgressOrASeries) {
    setStanding(-1, -1, 3, 2);
    // No time needs to pass, for the header is complete as soon as the scene is shown.
    Outcome().showIn(game, 0);
    EXPECT_EQ(game.text("rank_name"), "Unranked");
    EXPECT_EQ(game.text("rp_recent"), "100");
    EXPECT_EQ(percent("rank_bar_result"), 0);

    setStanding(1500, 1537);
    Outcome().showIn(game, 0);
    EXPECT_TRUE(game.isShown("rank_node/" + tierOf(1500).name));
    // 1537 lies 37 points above 1500, which fills 37 percent.
    EXPECT_EQ(percent("rank_bar_result"), 37);

    // A full 100 points above the first RP turns the bar into a series of three. Two plays with
    // one win mark the first slot as won and the second as lost, and leave one to play.
    setStanding(1400, 1500, 2, 1);
    Outcome().showIn(game, 0);
    EXPECT_FALSE(game.isShown("rp_inprogress"));
    EXPECT_TRUE(game.isShown("battle_progress_1st/tiercheck_o"));
    EXPECT_TRUE(game.isShown("battle_progress_2nd/tiercheck_x"));
    EXPECT_FALSE(game.isShown("battle_progress_3rd/tiercheck_x"));
    EXPECT_EQ(game.text("remain_numb"), "1");
}

TEST_F(Result, HoldingTheRivalButtonShowsTheOtherSide) {
    battle().showIn(game);
    // A cancelled touch must bring the player's own side back just as a normal release does.
    for (const TouchEvent release : {TouchEvent::Ended, TouchEvent::Cancelled}) {
        touchRivalButton(TouchEvent::Began);
        EXPECT_TRUE(game.isShown("result_lose_text"));
        EXPECT_EQ(game.text("song_name"), repository().GetSongInfoFromChartId(rivalChart()).name);
        EXPECT_EQ(number("score_node"), "7000");
        // The rival's addrp is 18 without a sign; it is shown as a loss because the rival lost.
        EXPECT_EQ(game.text("reward_rp_add"), "(-18)");
        EXPECT_EQ(game.text("rank_name"), tierOf(2200).name);
        EXPECT_THAT(game.text("operation_point_numb"), testing::StartsWith("7 / "));

        touchRivalButton(release);
        EXPECT_TRUE(game.isShown("result_win_text"));
        EXPECT_FALSE(game.isShown("rival_panel"));
        EXPECT_EQ(game.text("rp_recent_add"), "(+21)");
    }
}

TEST_F(Result, NobodyWinsBelowSeventyPercent) {
    Outcome outcome = battle();
    // The outcome still says won, and 69.9 beats the rival's 60, but both sides are under 70 and
    // so both read as lost.
    outcome.mine.rate = 69.9f;
    outcome.rival.rate = 60;
    outcome.showIn(game);
    EXPECT_TRUE(game.isShown("result_lose_text"));
    touchRivalButton(TouchEvent::Began);
    EXPECT_TRUE(game.isShown("result_lose_text"));
}

TEST_F(Result, AGaugeWithoutCapacityIsEmpty) {
    repository().SetAvatarInvenExp(repository().GetUserInfo().user_avatar, 5);
    // The avatar has 5 points, but without the list there is no capacity to divide them by; the
    // bar must read 0 and not an undefined value.
    repository().DelAvatarList();
    Outcome().showIn(game, 0);
    EXPECT_EQ(percent("operation_point_bar"), 0);
}

TEST_F(Result, AFirstClearAndThenAPromotionEachWaitToOpenAndCloseOnATouch) {
    Outcome outcome = battle();
    outcome.firstClear = true;
    // The account stands at 1400, so a first RP of 1300 before the play makes a promotion, which
    // has to queue behind the first clear.
    outcome.firstRpBefore = 1300;
    outcome.showIn(game, 2);
    for (const char* overlay : {"FirstExc", "RankUp"}) {
        // This tap comes too early and must leave the overlay open; the one after 2.6 seconds
        // closes it and lets the next appear. Both land on the like button beneath, and the votes
        // at the end show that it got neither.
        game.tap("vote_like");
        EXPECT_TRUE(game.isShown(overlay));
        game.run(2.6f);
        game.tap("vote_like");
        EXPECT_FALSE(game.isShown(overlay));
    }
    EXPECT_EQ(votes(), "00000 00000");
}

TEST_F(Result, EveryTierHasItsPromotionAndDemotion) {
    std::set<std::string> seen;
    for (int rating = -kPointsPerSubStep; rating < 5000; rating += kPointsPerSubStep) {
        // Neighbouring ratings can share a tier, so a name that was already inserted is skipped
        // and each tier is shown once.
        if (!seen.insert(tierOf(rating).name).second) continue;
        setStanding(rating, rating);
        for (const auto& [change, textId] : {std::pair{1, 285}, std::pair{-1, 286}}) {
            Outcome outcome;
            // One point of difference is enough: a first RP that was lower by 1 is a promotion
            // with text 285, and one higher by 1 is a demotion with text 286.
            outcome.firstRpBefore = rating - change;
            outcome.showIn(game, 0);
            EXPECT_EQ(game.node("RankUp/emblem")->image(), "ui/tier/" + tierOf(rating).name + ".png");
            EXPECT_EQ(game.text("RankUp/Text_1"), repository().getLanguageID(textId));
        }
    }
    // Fails if the ratings walked through miss one of the named tiers.
    EXPECT_EQ(seen.size(), kTierNames.size());
}

// Not built on Result, whose constructor skips the tutorials and takes no language.
class ResultIn : public testing::TestWithParam<const char*> {};

TEST_P(ResultIn, TheTutorialPlaysOnceOverALabelledBoard) {
    test::Game game({.language = GetParam()});
    game.signIn();
    Outcome().showIn(game, 1);
    EXPECT_TRUE(game.isShown("Tutorial"));
    const std::string greeting = game.text("Tutorial/dialogue"), language = GetParam();
    // Both sides are truth values, so the word must be there in its own language and absent in the
    // others. For "ko" neither word may appear.
    EXPECT_EQ(greeting.find("Welcome") != std::string::npos, language == "en") << greeting;
    EXPECT_EQ(greeting.find("おつかれさま") != std::string::npos, language == "ja") << greeting;
    game.finishTutorials();
    for (const int id : {200, 202, 203, 213, 285, 286, 287, 288, 290}) EXPECT_NE(repository().getLanguageID(id), "");

    Outcome().showIn(game, 1);
    EXPECT_FALSE(game.isShown("Tutorial"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultIn, testing::Values("en", "ko", "ja"));

}  // namespace
}  // namespace orbit
