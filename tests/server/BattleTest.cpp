/*
 * Plays battles between two guests over real sockets and HTTP, and checks what each player hears,
 * who wins and who is put out; the last test checks the ladder's arithmetic alone. A ticket
 * fetched over HTTP opens a socket, which is answered 5001, or 5002 when refused. Then 500
 * searches (6000, and 7001 once matched), 502 from both starts the song (7201), 503 and 504 send
 * live and final counts that reach the rival as 7301, and 7401 tells that the result can be
 * fetched with MatingEnd. Messages come in order, so a test has to read those it causes before it
 * can check a later one.
 */
#include <atomic>
#include <deque>
#include <thread>

#include "Fixture.h"
#include "SlowLink.h"
#include "server/rules/Ladder.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Gives the members of a JSON object without its braces, so that a flag can be put in front of
// them.
std::string counts(int perfect, int miss) {
    return R"("perfect": )" + std::to_string(perfect) + R"(, "great": 0, "good": 0, "miss": )" + std::to_string(miss) +
           R"(, "combo": 1, "playtime": 7.0)";
}

/// Keeps the socket alive for up to 3 s, and returns the first message that answers something else; null once closed.
Json::Value keptAlive(BattleSocket& socket) {
    for (int beat = 0; beat < 30; ++beat, std::this_thread::sleep_for(100ms)) {
        socket.send(200);
        const Json::Value message = socket.receive();
        // 8000 answers the 200 just sent. A closed socket gives null, whose flag is not 8000
        // either, so it returns at once.
        if (message["flag"] != 8000) return message;
    }
    // Thirty beats of 100 ms have passed. This text equals neither a numeric flag nor null, so the
    // caller's comparison fails.
    return json(R"({"flag": "still open"})");
}

struct Fighter : Client {
    // GamePlay comes first because it sets the chart that the rival is told of in 7001; Mating
    // then gives the ticket, which is kept so that connect() can present it again.
    void enter(int chart) {
        ask("GamePlay", R"({"chartidx": )" + std::to_string(chart) + "}");
        const Json::Value mating = ask("Mating", R"({"private": false})");
        EXPECT_THAT(mating, Has(R"({"url": "game.test", "project": "ORBITUNE"})"));
        EXPECT_EQ(mating["port"], std::to_string(port));
        ticket = mating["uuid"].asString();
        connect();
    }

    // Also serves to come back: emplace() destroys the socket held so far before it opens the new
    // one with the same ticket.
    void connect() {
        socket.emplace(port, ticket);
        EXPECT_EQ(socket->nextFlag(), 5001);
    }

    // Waiting for 6000 makes sure that the server knows of this search before the test goes on.
    void search() {
        socket->send(500);
        EXPECT_EQ(socket->nextFlag(), 6000);
    }

    std::string ticket;
    std::optional<BattleSocket> socket;
};

class Battles : public ServerTest {
protected:
    // Patience left out of the braces keeps its defaults. The two guests signed up before this
    // restart and still hold the old port, so both are given the new one. Call it before enter(),
    // as sockets do not outlast the server.
    void useThisPatience(const Patience& patience) {
        options.patience = patience;
        restart();
        ann.port = bob.port = running->port();
    }

    /// Few, so that they are soon taken, and none kept for a newcomer.
    void useFewPlaces() {
        options.socketPlaces = 32;
        Patience patience;
        patience.grace = 0ms;
        useThisPatience(patience);
    }

    /// Ann on chart 1 (10 notes), Bob on chart 2 (20 notes).
    void match() {
        ann.enter(1);
        bob.enter(2);
        ann.search();
        EXPECT_TRUE(ann.socket->isQuiet()) << "Bob has a socket but is not searching yet";
        bob.search();
        // Each is told the other's nick and chart, not his own.
        EXPECT_THAT(ann.socket->receive(), Has(R"({"flag": 7001, "nick": "Bob", "chartidx": 2, "totalnote": 20})"));
        EXPECT_THAT(bob.socket->receive(), Has(R"({"flag": 7001, "nick": "Ann", "chartidx": 1, "plus": false})"));
    }

    void start() {
        match();
        ann.socket->send(502);
        // One player who has loaded is not enough: 7201 goes out only after the second 502.
        EXPECT_TRUE(ann.socket->isQuiet());
        bob.socket->send(502);
        EXPECT_EQ(ann.socket->nextFlag(), 7201);
        EXPECT_EQ(bob.socket->nextFlag(), 7201);
    }

    /// Both play to the end, and Ann wins.
    void finish() {
        // Ann has 10 of 10 and Bob 15 of 20, so 100 % beats 75 %. Only Ann's messages are read
        // here; Bob's 7301 and 7401 are still waiting on his socket afterwards.
        ann.socket->send(504, counts(10, 0));
        bob.socket->send(504, counts(15, 5));
        EXPECT_EQ(ann.socket->nextFlag(), 7301);
        EXPECT_EQ(ann.socket->nextFlag(), 7401);
    }

    Fighter ann{guest("Ann")};
    Fighter bob{guest("Bob")};
};

// Ann hits 10 of 10 for a score of 52000, Bob 19 of 20 for 62700: 100 % beats 95 % although his
// score is higher.
TEST_F(Battles, TheMoreAccuratePlayerWinsWhateverTheScores) {
    sql("UPDATE players SET rp = 140, first_rp = 100");
    start();
    // The play scene asks for the notes of a play that the battle has counted already.
    ann.ask("Charts", R"({"chartidx": 1})");
    // Of these four messages only the last may reach Ann. The first is no JSON, the second has a
    // comment in it, and the third counts 21 notes on a chart of 20. Her next message therefore
    // has to show 3 and 1.
    bob.socket->send("not JSON");
    bob.socket->send(R"({"flag": 503, /*c*/ )" + counts(2, 0) + "}");
    bob.socket->send(503, counts(21, 0));
    bob.socket->send(503, counts(3, 1));
    EXPECT_THAT(ann.socket->receive(), Has(R"({"flag": 7301, "perfect": 3, "miss": 1, "playtime": 7})"));

    ann.socket->send(504, counts(10, 0));
    EXPECT_EQ(bob.socket->nextFlag(), 7301);
    // There is no result to fetch while Bob still plays, even for a player who has finished.
    EXPECT_EQ(ann.resultOf("MatingEnd"), kFailed);
    bob.socket->send(504, counts(19, 1));
    EXPECT_EQ(bob.socket->nextFlag(), 7401);
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    EXPECT_EQ(ann.socket->nextFlag(), 7401);

    // From 140 points each, the winner gains 25 to reach 165 and the loser drops 15 to 125; the
    // loser's addrp is given without a sign.
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true,
        "my": {"chartidx": 1, "score": 52000, "rp": 165, "addrp": 25, "first_exc": true, "exp": 40, "rank": 1},
        "you": {"chartidx": 2, "score": 62700, "max_score": 66000, "rp": 125, "addrp": 15, "first_exc": false}})"));
    EXPECT_TRUE(ann.socket->receive().isNull());
    EXPECT_THAT(bob.ask("MatingEnd"), Has(R"({"win": false, "my": {"rp": 125}})"));
    // The battle has counted this play already, so it cannot be handed in again with better
    // counts.
    EXPECT_EQ(bob.resultOf("GameEnd", R"({"prfect": 20, "great": 0, "good": 0, "miss": 0, "combo": 20})"), kFailed);
    EXPECT_THAT(ann.signInAgain(), Has(R"({"rp": 165, "win": 1, "lose": 0, "playcount": 1, "form": 5100})"));
    // The loser's score still enters the ranking of the chart he played.
    EXPECT_THAT(ann.page("ChartsRankMulti.php", 2), Has(R"({"ranklist": [{"nick": "Bob"}]})"));
}

TEST_F(Battles, AMadeUpCancelledOrLeftBehindTicketIsRefused) {
    ann.enter(1);
    ann.search();
    EXPECT_EQ(ann.resultOf("MatingCancel"), kOk);
    EXPECT_TRUE(ann.socket->receive().isNull());
    bob.enter(2);
    // Starting another play leaves the ticket of the first one behind.
    EXPECT_EQ(bob.resultOf("GamePlay", R"({"chartidx": 1})"), kOk);
    for (const std::string& ticket : {ann.ticket, bob.ticket, ann.uuid, std::string()}) {
        BattleSocket socket(ann.port, ticket);
        EXPECT_EQ(socket.nextFlag(), 5002);
        EXPECT_TRUE(socket.receive().isNull());
    }
}

TEST_F(Battles, OneWhoPlaysAloneKeepsAnIdleSocketAndIsNotMatched) {
    ann.enter(1);
    ann.search();
    // Playing alone takes Ann out of the search without closing her socket, so Bob finds nobody.
    EXPECT_THAT(ann.play(1, 5), Has(R"({"result": 2000})"));
    bob.enter(2);
    bob.search();
    EXPECT_TRUE(bob.socket->isQuiet());
    EXPECT_TRUE(ann.socket->isQuiet());
    // Both enter anew. Bob's earlier search must not pair him with Ann before he searches again,
    // which match() checks.
    match();
}

TEST_F(Battles, LeavingBeforeTheStartCallsItOff) {
    // With no time to reconnect, the cut socket further down counts as leaving at once.
    useThisPatience({.reconnection = 0ms});
    match();
    // Loading progress is passed on to the rival as it is, under 7101.
    bob.socket->send(501, R"("persent": 37.5)");
    EXPECT_THAT(ann.socket->receive(), Has(R"({"flag": 7101, "persent": 37.5})"));
    bob.ask("MatingCancel");
    EXPECT_EQ(ann.socket->nextFlag(), 7102);

    match();
    bob.socket.reset();
    EXPECT_EQ(ann.socket->nextFlag(), 7102);
    // Neither way of leaving before the song counts as a win, a loss or a play.
    EXPECT_EQ(sql("SELECT sum(win + lose + playcount) FROM players"), "0");
}

TEST_F(Battles, OneWhoNeverLoadsIsGivenUpAndHungUpOn) {
    // Neither sends 502, and with overdue at 0 the wait for it ends at once. The 200 ms of over is
    // well within the 3 s for which keptAlive() goes on.
    useThisPatience({.overdue = 0ms, .over = 200ms});
    match();
    EXPECT_EQ(ann.socket->nextFlag(), 5002);
    EXPECT_TRUE(ann.socket->hangsUp());
    EXPECT_EQ(bob.socket->nextFlag(), 7102);
    EXPECT_EQ(keptAlive(*bob.socket)["flag"], 5002) << "nor does the other stay in a battle called off";
    EXPECT_TRUE(bob.socket->hangsUp());
}

TEST_F(Battles, NobodyStaysOnOnceTheBattleIsOverThoughHeKeepsAlive) {
    useThisPatience({.over = 300ms});
    match();
    ann.socket->send(502);
    bob.ask("MatingCancel");
    EXPECT_EQ(ann.socket->nextFlag(), 7102);
    // A battle called off ends in a refusal, while one played to its end, below, just closes the
    // socket.
    EXPECT_EQ(keptAlive(*ann.socket)["flag"], 5002);
    EXPECT_TRUE(ann.socket->hangsUp());

    start();
    ann.socket->send(504, counts(10, 0));
    EXPECT_EQ(bob.socket->nextFlag(), 7301);
    bob.socket->send(504, counts(15, 5));
    EXPECT_EQ(bob.socket->nextFlag(), 7401);
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    for (Fighter* each : {&ann, &bob}) EXPECT_EQ(keptAlive(*each->socket), Json::Value()) << "closed, and not refused";
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true})"));
    // The ticket still works after the socket was closed, as Bob has not fetched his result yet,
    // and he is told 7401 again.
    bob.connect();
    EXPECT_EQ(bob.socket->nextFlag(), 7401);
    EXPECT_THAT(bob.ask("MatingEnd"), Has(R"({"win": false})"));
}

TEST_F(Battles, ATicketWhoseSocketStaysCutIsRefusedWhereverItsPlayerIs) {
    useThisPatience({.reconnection = 0ms});
    // Ann has a socket but does not search, while Bob does: the two places a player can be in
    // before a match.
    ann.enter(1);
    bob.enter(2);
    bob.search();
    for (Fighter* each : {&ann, &bob}) each->socket.reset();
    // Gives the server time to notice both cuts before the tickets are tried.
    std::this_thread::sleep_for(300ms);
    for (Fighter* each : {&ann, &bob}) EXPECT_EQ(BattleSocket(each->port, each->ticket).nextFlag(), 5002);
}

TEST_F(Battles, OneWhoLeavesInMidSongLosesEvenWhenAhead) {
    useThisPatience({.reconnection = 0ms});
    start();
    bob.socket->send(503, counts(19, 0));
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    bob.socket.reset();
    ann.socket->send(504, counts(8, 2));
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    // Bob had 19 of 20 when he left, and the note he never played is counted as a miss. Ann wins
    // with 8 of 10; her rp stays -1 while she is still being placed.
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true, "my": {"rp": -1, "up_play": 1, "up_win": 1, "addrp": 50},
        "you": {"perfect": 19, "miss": 1, "up_play": 1, "up_win": 0, "addrp": 0}})"));
    EXPECT_EQ(BattleSocket(bob.port, bob.ticket).nextFlag(), 5002);
}

TEST_F(Battles, StrangersWhoTakeEveryPlaceGiveWayToAPlayerWhoComesBack) {
    useFewPlaces();
    start();
    // Thirty strangers with Ann and Bob fill the 32 places, so Bob's new socket needs one to be
    // given up.
    std::deque<BattleSocket> strangers;
    // From addresses that hold as many as each may, but for two.
    for (int one = 0; one < 30; ++one) strangers.emplace_back(ann.port, 0, "127.0.3." + std::to_string(one % 4));
    // His link was down, so his old socket still holds its place.
    BattleSocket back(bob.port, bob.ticket);
    EXPECT_EQ(back.nextFlag(), 5001);
    // He is told at once that the song has started, without sending 500 or 502 again.
    EXPECT_EQ(back.nextFlag(), 7201);
    EXPECT_TRUE(bob.socket->receive().isNull());
    EXPECT_TRUE(strangers.front().isCut(1s)) << "the one that waited longest";
    EXPECT_FALSE(strangers[1].isCut(100ms));

    ann.socket->send(504, counts(10, 0));
    EXPECT_EQ(back.nextFlag(), 7301);
    back.send(504, counts(15, 5));
    EXPECT_EQ(back.nextFlag(), 7401);
    EXPECT_THAT(bob.ask("MatingEnd"), Has(R"({"win": false, "my": {"perfect": 15}})"));
}

TEST_F(Battles, ABattleThatIsOverGivesItsPlacesUpToThoseWhoNeedThem) {
    useFewPlaces();
    start();
    finish();
    // These thirty with Ann and Bob take all 32 places, and each holds a ticket. Cyd can be seated
    // only if the finished battle yields.
    std::deque<Fighter> seated;
    for (int one = 0; one < 30; ++one) seated.emplace_back(guest("Seated" + std::to_string(one))).enter(1);
    Fighter cyd{guest("Cyd")};
    cyd.enter(1);
    // Whichever of the two became a stranger first, once it had written its last word.
    const auto isCut = [&] { return ann.socket->isCut(0ms) || bob.socket->isCut(0ms); };
    // Polls for up to 1 s, since the cut may come a little after Cyd is seated.
    for (int wait = 0; wait < 100 && !isCut(); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(isCut());
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true})"));
}

TEST_F(Battles, AResultWhoseAnswerCouldNotBeStoredIsStillThereWhenAskedAgain) {
    start();
    finish();
    // RAISE(FAIL) stops the insert but neither undoes earlier changes nor ends the transaction, so
    // that is left to the server. The result has to survive for the next request.
    sql("CREATE TRIGGER full BEFORE INSERT ON answered_results BEGIN SELECT RAISE(FAIL, 'the disk is full'); END");
    EXPECT_NE(http(ann.port, "POST /ORBITUNE/MatingEnd", "msg=null\n", ann.cookie).status, 200);
    sql("DROP TRIGGER full");
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true, "my": {"perfect": 10}})"));
    // An answer that was stored is given once more and marked as a repeat.
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true, "again": true})"));
}

// The player is on a 25 ms link of 128 KB/s, which carries about 1,000 counts a second.
TEST_F(Battles, ARivalsFloodOfCountsCostsThePlayerNothingAndSendsTheRivalAway) {
    start();
    const SlowLink slow(ann.port, 25ms, 128 * 1024);
    // Ann moves to the slow link in mid-battle, so she is seated anew and told again that the song
    // has started.
    ann.socket.emplace(slow.port(), ann.ticket);
    EXPECT_EQ(ann.socket->nextFlag(), 5001);
    EXPECT_EQ(ann.socket->nextFlag(), 7201);
    const std::string live = R"({"flag": 503, )" + counts(3, 1) + "}";
    // What a link held back for 30 s comes at once when it is up again.
    EXPECT_TRUE(bob.socket->repeat(live, 600));
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(bob.socket->isQuiet()) << "not sent away";

    std::jthread flood([&] {
        // 120 counts every 50 ms are 2,400 a second, more than twice what Ann's link carries. The
        // loop ends early once Bob's socket takes no more.
        for (const auto end = Clock::now() + 20s; Clock::now() < end && bob.socket->repeat(live, 120);)
            std::this_thread::sleep_for(50ms);
    });
    while (ann.socket->hasMessage(2s)) ASSERT_EQ(ann.socket->nextFlag(), 7301);
    // The flood writes to Bob's socket, so it has to end before this thread reads from it.
    flood.join();
    EXPECT_EQ(bob.socket->nextFlag(), 5002);
    ann.socket->send(504, counts(10, 0));
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    // The last counts Bob sent still stand in the result, although he was sent away.
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true, "you": {"perfect": 3}})"));
    EXPECT_THAT(bob.signInAgain(), Has(R"({"win": 0, "lose": 1})"));
}

TEST_F(Battles, AWinBelowTheClearRateBringsNoPoints) {
    sql("UPDATE players SET rp = 140, first_rp = 100");
    start();
    bob.ask("MatingCancel");
    // 6 of 10 is 60 %. Ann wins because Bob left, yet stays at 140, while he still loses his 15.
    ann.socket->send(504, counts(6, 4));
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true, "my": {"rp": 140, "addrp": 0}, "you": {"rp": 125}})"));
}

// The game may find its socket ended only once its link is back, and then waits a few seconds before it tries again.
TEST_F(Battles, OneWhoseSocketEndsMayComeBackForAsLongAsHeMayBeSilent) {
    start();
    bob.socket->send(503, counts(3, 0));
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    ann.socket.reset();
    // Ann is away for 7 s. Bob sends 200 each second so that he does not fall silent himself.
    for (int second = 0; second < 7; ++second, std::this_thread::sleep_for(1s)) bob.socket->send(200);
    ann.connect();
    EXPECT_EQ(ann.socket->nextFlag(), 7201);
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    ann.socket->send(504, counts(10, 0));
    bob.socket->send(504, counts(15, 5));
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true})"));
}

TEST_F(Battles, ACutSocketMissesNothingAtAnyStage) {
    useThisPatience({.reconnection = 1min});
    match();
    ann.connect();
    // A repeated search on the new socket is answered with the match already made, not with 6000.
    ann.socket->send(500);
    EXPECT_EQ(ann.socket->nextFlag(), 7001);

    ann.socket->send(502);
    bob.socket->send(502);
    // Bob's 7201 proves that the song has started before Ann, who has not read hers, changes
    // sockets.
    EXPECT_EQ(bob.socket->nextFlag(), 7201);
    ann.connect();
    EXPECT_EQ(ann.socket->nextFlag(), 7201);
    ann.socket->send(504, counts(10, 0));
    EXPECT_EQ(bob.socket->nextFlag(), 7301);
    bob.connect();
    EXPECT_EQ(bob.socket->nextFlag(), 7201);
    EXPECT_EQ(bob.socket->nextFlag(), 7301);
    ann.socket.reset();

    bob.socket->send(504, counts(15, 5));
    EXPECT_EQ(bob.socket->nextFlag(), 7401);
    ann.connect();
    // A player who was away when the battle ended hears only the end, not the steps before it.
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true, "my": {"perfect": 10}})"));
}

TEST_F(Battles, OneWhoFallsSilentAfterTheSongMayComeBackForTheResult) {
    useThisPatience({.silence = 1s});
    start();
    ann.socket->send(504, counts(10, 0));
    EXPECT_EQ(bob.socket->nextFlag(), 7301);
    {
        std::atomic<bool> waiting = true;
        std::jthread keepingAlive([&] {
            // Bob's socket is used every 200 ms, well within the 1 s of silence allowed, so only
            // Ann falls silent.
            for (; waiting; std::this_thread::sleep_for(200ms)) EXPECT_TRUE(bob.socket->isQuiet());
        });
        EXPECT_EQ(ann.socket->receive(), Json::Value()) << "closed, and not refused";
        ann.connect();
        // Has to be cleared before the block ends: the thread's destructor joins it, and the loop
        // watches nothing but this flag.
        waiting = false;
    }
    bob.socket->send(504, counts(15, 5));
    EXPECT_EQ(bob.socket->nextFlag(), 7401);
    EXPECT_EQ(ann.socket->nextFlag(), 7301);
    EXPECT_EQ(ann.socket->nextFlag(), 7401);
    EXPECT_THAT(ann.ask("MatingEnd"), Has(R"({"win": true})"));
}

TEST(Ladder, PlacesPromotesAndDemotes) {
    // Each letter is one battle, won or lost. Five battles place a player at 50 points a win, so
    // three wins give 150; until then points are -1 and the last two numbers count battles and
    // wins. A win from 190 stops at 200, where a series begins: two wins raise the second number
    // to 200, two losses cost 25 points. A loss from 310 stops at 300, and only one from 300
    // itself drops to 275 and the level below. Points never go under 0.
    const struct {
        Standing from;
        std::string_view battles;
        Standing to;
    } cases[] = {
        {{}, "WLWW", {-1, -1, 4, 3}},    {{}, "WLWWL", {150, 100}},      {{}, "LLLLL", {0, 0}},
        {{0, 0}, "L", {0, 0}},           {{190, 100}, "W", {200, 100}},  {{200, 100}, "WL", {200, 100, 2, 1}},
        {{200, 100}, "WLW", {200, 200}}, {{200, 100}, "LL", {175, 100}}, {{310, 300}, "L", {300, 300}},
        {{300, 300}, "L", {275, 200}},
    };
    for (const auto& [from, battles, to] : cases) {
        Standing standing = from;
        for (const char battle : battles) standing = standing.after(battle == 'W');
        EXPECT_EQ(standing, to) << from.points << " after " << battles;
    }
}

}  // namespace
}  // namespace server::test
