// A single play in real time, through the real server, in a network of its own, whose result meets trouble at the
// song's end: a cut line, a server that answers 503, a game that is killed. Once the player is signed in again the
// server books the play once, and rewards it once, as it rewards any play.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/battle/Contender.h"
#include "tests/support/Game.h"
#include "tests/support/NetworkOfItsOwn.h"

namespace orbit::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr ShortSong kSong = kShorterSong;
/// The play clock stands once the song is over, and the result goes a second later.
constexpr auto kResultAfterTheEnd = 1s;
constexpr auto kServerError = R"({"text":"Server disconnected","title":"Server Error"})";

/// One server, and one player on the real clock, in a network of their own.
class Solo {
public:
    Solo()
        : m_server(m_folder.path() + "/data", 0, {"--content", content()}),
          m_player(m_server.port(), "Ann", kSong, "en", Contender::Clock::Real) {}

    Contender& player() { return m_player; }

    std::string stored(const std::string& column) const {
        return queryServer(m_folder.path() + "/data", "SELECT " + column + " FROM players WHERE nick = 'Ann'");
    }
    std::string plays() const { return queryServer(m_folder.path() + "/data", "SELECT count(*) FROM plays"); }

    /// From music selection until the play clock runs.
    void launch() {
        for (const char* step : {"AllSongs/Button", "SelectMusicList/First Light", "launch_button"})
            m_player.press(step);
        m_player.await("match_anim");
        m_player.run(3);
        m_player.game().tell("tap match_anim");
        m_player.awaitPlayAlone();
    }

    /// All notes but the last, which would make the play a first clear.
    void play() {
        m_player.hit(kSong.notes - 1);
        m_player.miss(1);
    }

    /// Launches and plays the song; the player's Form before it.
    int launchAndPlay() {
        const int formBefore = std::stoi(stored("form"));
        launch();
        play();
        return formBefore;
    }

    void awaitClock(float seconds) {
        while (std::stof(m_player.game().tell("clock")) < seconds) std::this_thread::sleep_for(10ms);
    }

    /// What the server's answer to the latest result gave, as it keeps it; empty when it has answered none.
    std::string awardedForm() const {
        return queryServer(m_folder.path() + "/data", R"(SELECT json_extract(reply, '$.addform') FROM answered_results
                                                         WHERE command = 'GameEnd' AND player =
                                                             (SELECT id FROM players WHERE nick = 'Ann'))");
    }

    /// The play is booked once, and rewarded once, as the server rewards any play.
    void expectBookedOnce(int formBefore) {
        for (int tenths = 0; tenths < 100 && plays() != "1"; ++tenths) m_player.run(0.1f);
        // Long enough for a second booking to show.
        m_player.run(3);
        EXPECT_EQ(plays(), "1");
        EXPECT_EQ(stored("playing"), "") << "still in progress";
        EXPECT_EQ(std::to_string(std::stoi(stored("form")) - formBefore), awardedForm());
        EXPECT_GT(std::stoi("0" + awardedForm()), 0);
    }

    /// From the title with whatever it shows, by the taps that a player would make.
    void signInAgain() {
        for (int taps = 0; taps < 8 && m_player.game().tell("scene") != "MusicSelectScene"; ++taps) {
            for (const char* way : {"MessageBox/OK", "RetryLayer/retry", "CircleStart"}) {
                if (!m_player.sees(way)) continue;
                m_player.run(1);
                m_player.game().tell(std::string("tap ") + way);
                break;
            }
            m_player.run(2);
        }
        m_player.awaitScene("MusicSelectScene");
    }

private:
    std::string content() const {
        writeShortContent(m_folder.path() + "/content");
        return m_folder.path() + "/content";
    }

    TempFolder m_folder;
    ServerProcess m_server;
    Contender m_player;
};

void inANetworkOrSkip(const std::function<void()>& work) {
    if (!inANetworkOfItsOwn(work))
        GTEST_SKIP() << "this machine lets the test make no network namespace, or has no nft";
}

struct Trouble {
    const char* name;
    enum { Cut, Unavailable } kind;
    std::chrono::seconds length;
};

class TroubleAtTheEnd : public testing::TestWithParam<Trouble> {};

TEST_P(TroubleAtTheEnd, CostsThePlayNothingOnceThePlayerIsSignedInAgain) {
    const Trouble trouble = GetParam();
    inANetworkOrSkip([&] {
        Solo solo;
        Contender& ann = solo.player();
        const int formBefore = solo.launchAndPlay();
        if (trouble.kind == Trouble::Cut) {
            solo.awaitClock(kSong.seconds - 0.35f);
            const auto cutAt = Clock::now();
            const Outage down({ann.line().port()});
            std::this_thread::sleep_for(trouble.length);
            EXPECT_LT(ann.line().lastAsked("/GameEnd"), cutAt) << "the result went before the cut";
        } else {
            ann.line().spoil("/GameEnd", Mishap::Unavailable);
            while (!ann.line().hasStruck()) std::this_thread::sleep_for(10ms);
            std::this_thread::sleep_for(trouble.length);
            ann.line().mend();
        }
        EXPECT_EQ(ann.game().tell("scene"), "StartScene");
        // Every message so far: one for the whole loss.
        EXPECT_EQ(ann.game().tell("boxes"), std::string("[") + kServerError + "]");

        solo.signInAgain();
        solo.expectBookedOnce(formBefore);
        EXPECT_EQ(ann.game().tell("boxes"), std::string("[") + kServerError + "]");
    });
}

INSTANTIATE_TEST_SUITE_P(Of, TroubleAtTheEnd,
                         testing::Values(Trouble{"ACutOf60s", Trouble::Cut, 60s},
                                         Trouble{"ACutOf90s", Trouble::Cut, 90s},
                                         Trouble{"Unavailable12s", Trouble::Unavailable, 12s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AGameKilledAfterTheSong, WhileTheLineIsCutHasItsPlayBookedOnceWhenStartedAgain) {
    inANetworkOrSkip([&] {
        Solo solo;
        Contender& ann = solo.player();
        const int formBefore = solo.launchAndPlay();
        solo.awaitClock(kSong.seconds - 0.35f);
        const auto cutAt = Clock::now();
        {
            const Outage down({ann.line().port()});
            std::this_thread::sleep_for(350ms + kResultAfterTheEnd + 1s);
            ann.game().kill();
        }
        EXPECT_LT(ann.line().lastAsked("/GameEnd"), cutAt) << "the result went before the cut";
        ann.restart();
        solo.expectBookedOnce(formBefore);
    });
}

// Notes that do not come while the server answers all else: the play gives up, as the server would give up on a
// silent player, and says so on music selection.
TEST(NotesWithheld, LeadBackToTheSongsWithAMessage) {
    inANetworkOrSkip([&] {
        Solo solo;
        Contender& ann = solo.player();
        ann.line().spoil("/Charts", Mishap::Withheld);
        for (const char* step : {"AllSongs/Button", "SelectMusicList/First Light", "launch_button"}) ann.press(step);
        ann.await("match_anim");
        ann.run(3);
        ann.game().tell("tap match_anim");
        ann.awaitScene("GameScene");
        std::this_thread::sleep_for(40s);
        ann.line().mend();
        ann.run(2);
        EXPECT_EQ(ann.game().tell("scene"), "MusicSelectScene");
        EXPECT_TRUE(ann.sees("MessageBox/OK")) << ann.game().tell("boxes");
        EXPECT_EQ(solo.plays(), "0");
        // The way on is open.
        ann.game().tell("tap MessageBox/OK");
        solo.launch();
        solo.play();
        ann.awaitScene("ResultScene");
        EXPECT_EQ(solo.plays(), "1");
    });
}

}  // namespace
}  // namespace orbit::test
