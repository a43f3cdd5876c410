/*
 * Plays charts through the server's commands and checks what each play earns, how it is counted
 * and ranked, and what opens a chart. A play runs from GamePlay, which gives the note count,
 * through Charts, which gives the notes, to GameEnd, which books the result. Signing in again
 * serves as the way to read a player's stored state, and direct SQL sets up cards, play counts and
 * expired passes that would take many requests to reach.
 */
#include <fstream>

#include "Fixture.h"

namespace server::test {
namespace {

using Plays = ServerTest;

TEST_F(Plays, TheScoreComesFromCountsChartAndCardAndCountsOnce) {
    Client ann = guest("Ann");
    sql("UPDATE cards SET avatar_idx = 1, grade = 2, plus = 1, exp = 110");
    EXPECT_THAT(ann.ask("GamePlay", R"({"chartidx": 1})"), Has(R"({"totalnote": 10})"));
    EXPECT_THAT(ann.ask("Charts", R"({"chartidx": 1})"), Has(R"({"charts": [{"line": 3, "time": 1.5}]})"));

    // Worth 50000 + 2 × 1000 + 2 × 1000 + 2 × 500. The tenth note was never judged; the card has room for 10.
    const std::string counts = R"({"prfect": 5, "great": 2, "good": 2, "miss": 0, "combo": 9})";
    // 5 perfect, 2 great and 2 good weigh 5 + 1.5 + 1 = 7.5 of 10 notes, so the rate is 75 and the
    // score 55000 × 0.75 = 41250. The counts add up to 9, and the note left over becomes the one
    // miss. Form is 75% of the base of 100; experience would be 75% of 40, but is held to the
    // card's room.
    EXPECT_THAT(ann.ask("GameEnd", counts), Has(R"({
        "perfect": 5, "miss": 1, "score": 41250, "maxscore": 55000, "rate": 75, "rank": 1, "playcount": 1,
        "addform": 75, "addoperation": 10, "first_exp": 0, "avatar": null})"));
    // The same result again, as from a game whose answer was lost: answered as before, and booked once.
    EXPECT_THAT(ann.ask("GameEnd", counts), Has(R"({"score": 41250, "addform": 75, "again": true})"));
    EXPECT_THAT(ann.signInAgain(), Has(R"({"form": 5075, "score": 41250, "playcount": 1, "playtime": 60,
        "completion": 1, "fullcombocount": 0, "avatar_inven": [{"invenExp": 120}]})"));
}

// The game counts a play that the player leaves before its end, and tells the server nothing of it; it counts none that
// a failed matching or download ends before the play scene asks for the notes.
TEST_F(Plays, APlayCountsOnceAsItsNotesAreFirstAskedFor) {
    Client ann = guest("Ann");
    // Signing in between the requests does not end the play that is under way.
    const auto plays = [&] { return ann.signInAgain()["playcount"].asInt(); };
    ann.ask("GamePlay", R"({"chartidx": 1})");
    EXPECT_EQ(plays(), 0);
    for (int restart = 0; restart < 2; ++restart) ann.ask("Charts", R"({"chartidx": 1})");
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(ann.resultOf("GamePlay", R"({"chartidx": 2})"), kFailed) << "the one trial play is spent";
    // play() skips Charts, so here the result itself has to count the play.
    EXPECT_THAT(ann.play(1, 5), Has(R"({"playcount": 2, "career": {"playcount": 2}})"))
        << "a result whose notes were never asked for";
    EXPECT_EQ(plays(), 2);
}

// Nothing changes a chart's notes while the server runs, so their file is read once.
TEST_F(Plays, AChartsNotesAreReadOnceForAsLongAsTheServerRuns) {
    Client ann = guest("Ann");
    const std::string first = R"({"charts": [{"line": 3, "time": 1.5}], "playcount": 0, "result": 2000})";
    // Compared with EXPECT_EQ and not Has, so no further member may appear. The playcount stays 0
    // because no GamePlay came before.
    EXPECT_EQ(ann.ask("Charts", R"({"chartidx": 1})"), json(first));
    std::ofstream(options.contentFolder / "charts/1.json") << R"([{"line": 1, "time": 9}])";
    EXPECT_EQ(ann.ask("Charts", R"({"chartidx": 1})"), json(first));
    restart();
    ann.port = running->port();
    EXPECT_THAT(ann.ask("Charts", R"({"chartidx": 1})"), Has(R"({"charts": [{"line": 1, "time": 9}]})"));
}

TEST_F(Plays, BestsRankingsHistoryAndTheFirstClear) {
    Client ann = guest("Ann");
    Client bob = guest("Bob");
    EXPECT_THAT(ann.page("ChartsRank.php", 1), Has(R"({"result": 2000, "count": 0, "ranklist": [], "my": null})"));
    // Half the notes good gives 52000 × 0.75 = 39000 and is no first clear; Bob's all-perfect run
    // takes that. Ann later reaches the same 52000 but ranks second, since Bob had it first.
    EXPECT_THAT(ann.play(1, 5), Has(R"({"first_exp": 0})"));
    EXPECT_THAT(bob.play(1, 10), Has(R"({"first_exp": 1, "rank": 1})"));
    EXPECT_THAT(ann.play(1, 10), Has(R"({"first_exp": 0, "rank": 2})"));
    // All good gives 26000, which adds to the play count and the history but leaves her best at
    // 52000.
    ann.play(1, 0);

    EXPECT_THAT(ann.ask("SongsList")["list"][0]["charts"], Has(R"([
        {"first_exc": "Bob", "chart_playcount": 4, "my": {"prfect": 10, "score": 52000, "rate": 100, "rank": 2}},
        {"first_exc": null, "my": null}, {}])"));
    EXPECT_THAT(ann.page("ChartsRankSingle.php", 1),
                Has(R"({"chartidx": 1, "count": 2, "my": {"perfect": 10, "rank": 2},
        "ranklist": [{"nick": "Bob", "rank": 1, "exp": -1, "avataridx": 0}, {"nick": "Ann", "score": 52000}]})"));
    EXPECT_THAT(ann.page("ChartsRankMulti.php", 1), Has(R"({"count": 2, "ranklist": []})"));
    // The history is ordered by score and not by time: 39000 was played before 52000. Its scores
    // are strings, unlike those of the rankings.
    EXPECT_THAT(ann.page("MyPlayCharts.php", 1),
                Has(R"({"charts": [{"score": "52000"}, {"score": "39000"}, {"score": "26000"}]})"));
    EXPECT_THAT(stranger().page("MyPlayCharts.php", 1), Has(R"({"result": 2001})"));
}

TEST_F(Plays, AFullStarterCardTurnsIntoAnAvatar) {
    Client ann = guest("Ann");
    sql("UPDATE cards SET exp = 90");
    // The card stands at 90 of 100, so the gain of 40 fills it. The new avatar then holds the
    // whole 40, not just the 30 left over.
    EXPECT_THAT(ann.play(1, 10),
                Has(R"({"addoperation": 40, "avatar": {"idx": 2, "avatar_idx": 1, "exp": 0, "plus": 0}})"));
    EXPECT_THAT(ann.signInAgain(), Has(R"({"user_avatar": 2, "avatar_inven": [{"idx": 2, "invenExp": 40}]})"));
}

TEST_F(Plays, APlayerHasOneVotePerChart) {
    Client ann = guest("Ann");
    guest("Bob").ask("ChartsGood", R"({"chartidx": 1})");
    EXPECT_THAT(ann.ask("ChartsGood", R"({"chartidx": 1})"), Has(R"({"chartidx": 1, "good": 2, "lose": 0})"));
    // Changing her mind moves Ann's vote: good falls from 2 to 1 while lose rises to 1.
    EXPECT_THAT(ann.ask("ChartsLose", R"({"chartidx": 1})"), Has(R"({"good": 1, "lose": 1})"));
}

TEST_F(Plays, ChartsOpenByTrialPassOrPayment) {
    Client ann = guest("Ann");
    // Lists the charts that GamePlay lets Ann start. Asking does not use up the trial, because a
    // play is counted only later, with its notes or its result.
    const auto openCharts = [&] {
        std::string open;
        for (const std::string chart : {"1", "2", "3"}) {
            if (ann.resultOf("GamePlay", R"({"chartidx": )" + chart + "}") == kOk) open += chart;
        }
        return open;
    };
    EXPECT_EQ(openCharts(), "123");
    sql("UPDATE players SET playcount = 1");
    EXPECT_EQ(openCharts(), "1");
    // Costs 80 of 1000 ZD. This pass opens chart 2, which is priced in Form, but not chart 3,
    // which is priced in ZD.
    EXPECT_THAT(ann.ask("BuyAllSongs", R"({"day": 7})"), Has(R"({"zd": 920})"));
    // 7 days × 86400 seconds.
    EXPECT_EQ(sql("SELECT unixepoch(freesong) - unixepoch(freestart) FROM players"), "604800");
    EXPECT_EQ(ann.resultOf("BuyAllSongs", R"({"day": 7})"), kFailed);
    EXPECT_EQ(openCharts(), "12");
    EXPECT_THAT(ann.ask("BuyAllCharts", R"({"day": 7})"), Has(R"({"zd": 770})"));
    EXPECT_EQ(openCharts(), "123");
    sql("UPDATE players SET freesong = '2000-01-01 00:00:00', freechart = '2000-01-01 00:00:00'");

    // Despite the command's name, chart 2 is paid in Form: 5000 − 300 = 4700. Payments add up
    // until the price of 1000 is met.
    EXPECT_THAT(ann.ask("ChartsAddZD", R"({"chartidx": 2, "zd": 300})"),
                Has(R"({"chart_idx": 2, "my_coin": 4700, "total_add_coin": 300})"));
    // Refused although 770 ZD would cover the price, because chart 2 is not yet paid off. Once it
    // is, 770 − 300 leaves 470.
    EXPECT_EQ(ann.resultOf("ChartsAddZD", R"({"chartidx": 3, "zd": 300})"), kFailed);
    EXPECT_EQ(openCharts(), "1");
    ann.ask("ChartsAddZD", R"({"chartidx": 2, "zd": 700})");
    EXPECT_THAT(ann.ask("ChartsAddZD", R"({"chartidx": 3, "zd": 300})"), Has(R"({"my_coin": 470})"));
    EXPECT_EQ(ann.resultOf("ChartsAddZD", R"({"chartidx": 3, "zd": 300})"), kFailed);
    EXPECT_EQ(openCharts(), "123");
}

}  // namespace
}  // namespace server::test
