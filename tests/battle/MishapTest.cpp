// Battles in which a game dies or a socket is cut. Whoever is left must come to a screen with a way on.

#include "tests/battle/Arena.h"

namespace orbit::test {
namespace {

// The list holds every message so far, so this also says that there was no other. The new search
// at the end proves that music selection is usable again.
void expectMatchingFailed(Contender& player) {
    EXPECT_EQ(player.game().tell("boxes"), R"([{"text":"Matching Failed","title":"Error"}])");
    player.game().tell("key back");
    player.search();
}

// Expects the matching to be on the screen still, as search() leaves it.
void playAlone(Contender& player) {
    player.game().tell("tap match_anim");
    player.awaitScene("GameScene");
    player.awaitScene("ResultScene");
    EXPECT_FALSE(player.sees("button_rival"));
    player.leaveResult();
}

class ARivalKilled : public Arena {
protected:
    // With zero seconds for a cut socket, the server gives up a killed game's seat at once.
    ARivalKilled() : Arena("0") {}
};

TEST_F(ARivalKilled, WhileSearchingIsNotMatched) {
    bob.search();
    bob.game().kill();
    ann.search();
    EXPECT_TRUE(ann.sees("singleplay_02"));
    playAlone(ann);
}

TEST_F(ARivalKilled, WhileLoadingLeadsBackToTheSongs) {
    match();
    // Ann is ready and Bob is not when he dies, so the battle has not begun and no play may be
    // counted.
    ann.load();
    bob.await("rival/me_pane");
    bob.game().kill();
    // Whether the server or the game's own patience gives up first.
    ann.run(31);
    expectMatchingFailed(ann);
    EXPECT_EQ(sql("SELECT count(*) FROM plays"), "0");
}

TEST_F(ARivalKilled, InMidSongLosesThoughAhead) {
    start();
    bob.hit(19);
    bob.game().kill();
    ann.hit(8);
    ann.await("waiting_popup");
    // The server settles in real time while Ann's clock stands still, so her waiting does not run
    // out meanwhile.
    awaitSettlement();
    ann.await("win_node.csb");
    ann.awaitScene("ResultScene");
    EXPECT_EQ(ann.text("rp_recent_add"), "(+50)");
    EXPECT_EQ(stored(bob, "lose"), "1");
    ann.leaveResult();
}

using ACutSocket = Arena;

TEST_F(ACutSocket, InMidSongCostsNothing) {
    start();
    ann.hit(2);
    ann.line().cut();
    bob.hit(7);
    ann.hit(1);
    // Bob's seven notes were played after the cut, so none of them may show here. They all have to
    // arrive once the line is mended.
    EXPECT_EQ(ann.digits("panel_rival/perfect_node"), 0);
    ann.line().mend();
    ann.hit(6);
    EXPECT_EQ(ann.awaitDigits("panel_rival/perfect_node", 7), 7);
    bob.hit(1);
    // The nine are 2 + 1 + 6, so the note that Ann touched while cut off is among them.
    EXPECT_EQ(bob.awaitDigits("panel_rival/perfect_node", 9), 9);
    finish();
    EXPECT_TRUE(ann.sees("result_win_text"));
    EXPECT_TRUE(bob.sees("result_lose_text"));
}

TEST_F(ACutSocket, SwallowsNeitherTheEndOfTheLoadingNorTheFinalCounts) {
    match();
    bob.load();
    ann.await("me/text_complete");
    // Cut just before the 2.1 s in which Ann's game says that it is ready. The battle can start
    // only if that is said again on the mended line.
    ann.line().cut();
    ann.run(2.1f);
    ann.line().mend();
    for (Contender* each : both) each->awaitPlay();

    ann.hit(5);
    ann.line().cut();
    ann.hit(4);
    // Ann's song ends with the line still cut, so her last four notes can reach the server only
    // after mend().
    ann.await("waiting_popup");
    bob.await("waiting_popup");
    ann.line().mend();
    finish();
    EXPECT_TRUE(ann.sees("result_win_text"));
    // The two play different charts, so this finds Ann's play: 5 notes before the cut and 4 during
    // it.
    EXPECT_EQ(sql("SELECT perfect FROM plays WHERE chart = " + std::to_string(kShorterSong.chart)), "9");
}

class ASocketCutTooLong : public ARivalKilled {};

TEST_F(ASocketCutTooLong, LosesTheBattleAndLeadsBackToTheSongs) {
    start();
    ann.hit(2);
    ann.line().cut();
    bob.hit(19);
    bob.await("waiting_popup");
    awaitSettlement();
    bob.awaitScene("ResultScene");
    EXPECT_TRUE(bob.sees("result_win_text"));

    // Ann's game has stood still since the cut, and learns only now that the battle was decided
    // without her.
    ann.line().mend();
    ann.awaitScene("MusicSelectScene");
    expectMatchingFailed(ann);
    // The server counted the play as the battle began.
    EXPECT_EQ(stored(ann, "playcount"), "1");
    EXPECT_EQ(ann.text("DownNode/freeplay_numb"), "4") << "the trial plays left";
}

using AnOutageAtTheEnd = Arena;

// A result that got no answer goes again until the server has it. One whose answer alone was lost is answered as the
// first time, and the play is booked once.
TEST_F(AnOutageAtTheEnd, KeepsThePlayersResultUntilTheServerHasIt) {
    std::vector<std::string> formEarned;
    // In the first round no request gets through until mend(), in the second only the answer is
    // lost. Both must end with one booked play and the same reward.
    for (const Mishap mishap : {Mishap::EverLost, Mishap::Unanswered}) {
        const int formBefore = std::stoi(stored(ann, "form"));
        for (const char* step : {"AllSongs/Button", "SelectMusicList/First Light", "launch_button"}) ann.press(step);
        ann.await("match_anim");
        ann.run(3);
        ann.game().tell("tap match_anim");
        ann.awaitPlayAlone();
        ann.line().spoil("/GameEnd", mishap);
        ann.hit(kShorterSong.notes);
        ann.run(12);
        EXPECT_TRUE(ann.line().hasStruck());
        EXPECT_EQ(ann.game().tell("boxes"), "[]");
        // Asked in the first round only, where the game cannot have got its result yet.
        if (mishap == Mishap::EverLost) {
            EXPECT_EQ(ann.game().tell("scene"), "GameScene");
        }
        ann.line().mend();
        ann.awaitScene("ResultScene");
        formEarned.push_back(std::to_string(std::stoi(stored(ann, "form")) - formBefore));
        ann.run(4);
        // The same song is played twice, so the overlay need not open both times.
        if (ann.sees("FirstExc")) ann.dismiss("FirstExc");
        ann.leaveResult();
    }
    // One play for each round, however often its result was sent.
    EXPECT_EQ(sql("SELECT count(*) FROM plays"), "2");
    EXPECT_EQ(formEarned.front(), formEarned.back()) << "the same play, rewarded the same";
    EXPECT_EQ(ann.game().tell("boxes"), "[]");
}

}  // namespace
}  // namespace orbit::test
