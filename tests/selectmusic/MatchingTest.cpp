#include "network/NetworkManager.h"
#include "tests/selectmusic/Fixture.h"
#include "tests/server/Wire.h"

namespace orbit::test {
namespace {

enum Flag {
    kKeepAlive = 200,
    kSearching = 500,
    kProgress = 501,
    kLoaded = 502,
    kRivalFound = 7001,
    kCalledOff = 7102,
    kStart = 7201,
    kKeepAliveAnswer = 8000
};

/// A second player, who speaks to the server over bare sockets.
class Rival {
public:
    explicit Rival(int port) : m_port(port) {
        ask("GuestLogin", R"({"nick": "Nova"})");
        ask("GamePlay", R"({"chartidx": 601})");
        m_socket.emplace(port, ask("Mating", R"({"private": false})")["uuid"].asString());
    }

    Json::Value ask(const std::string& command, const std::string& message = "null") {
        const auto answer = server::test::http(m_port, "POST /ORBITUNE/" + command, "msg=" + message, m_cookie);
        if (const auto start = answer.head.find("session="); start != std::string::npos) {
            m_cookie = answer.head.substr(start, answer.head.find(';', start) - start);
        }
        return server::test::json(answer.body);
    }

    void send(Flag flag, const std::string& members = "") { m_socket->send(flag, members); }
    /// Whether the server has named it a rival by the time it answers a keep-alive.
    bool isMatched() {
        m_socket->send(kKeepAlive);
        for (int next = 0; (next = m_socket->nextFlag()) != kKeepAliveAnswer;) {
            if (next == kRivalFound || next == 0) return next == kRivalFound;
        }
        return false;
    }

    /// Skips other messages.
    bool hears(Flag flag) {
        for (int next = -1; next != flag;) {
            if ((next = m_socket->nextFlag()) == 0) return false;
        }
        return true;
    }

private:
    int m_port;
    std::string m_cookie;
    std::optional<server::test::BattleSocket> m_socket;
};

class Matching : public Selection {
protected:
    Matching() {
        enter();
        chooseSong(game, "First Light");
        game.press("launch_button");
        rival.send(kSearching);
    }

    bool shows(const std::string& path) {
        return game.runUntil([&] { return game.isShown(path); });
    }

    Rival rival{game.setup().endpoint().port};
};

// The rival's bar moves only while the player's own song is loading, which here begins with the rival's pane.
TEST_F(Matching, BothSidesLoadAndTheBattleStartsOnce) {
    ASSERT_TRUE(game.runUntil([] { return repository().GetOtherUserInfo().nick == "Nova"; }));
    rival.send(kProgress, R"("persent": 40)");
    ASSERT_TRUE(shows("rival/me_pane"));
    EXPECT_EQ(game.text("rival/me_name"), "Nova");
    EXPECT_EQ(game.text("rival/songtitle"), "Escape Velocity");
    EXPECT_EQ(game.text("rival/rank"), "Unranked");
    EXPECT_TRUE(game.runUntil([&] { return game.text("rival/progress_percent") == "40%"; }));

    ASSERT_TRUE(shows("me/text_complete"));
    rival.send(kProgress, R"("persent": 60)");
    game.run(0.5f);
    EXPECT_EQ(game.text("rival/progress_percent"), "40%");
    rival.send(kProgress, R"("persent": 100)");
    rival.send(kLoaded);
    EXPECT_TRUE(shows("rival/text_complete"));

    // A start that is repeated must not put the play off.
    game.run(2.1f);
    ASSERT_TRUE(rival.hears(kStart));
    EXPECT_TRUE(game.runUntil([&] {
        if (auto* scene = CSelectMusicScene::m_pGlobalThis) scene->OnGamePlayMatingLoadingFinish();
        return game.scene() == "GameScene";
    }));
    EXPECT_EQ(repository().GetOtherUserInfo().chartidx, 601);
}

TEST_F(Matching, ARivalWhoLeavesWhileLoadingEndsIt) {
    ASSERT_TRUE(shows("rival/me_pane"));
    rival.ask("MatingCancel");
    ASSERT_TRUE(shows("MessageBox"));
    expectFreshStart("Matching Failed");
}

TEST_F(Matching, AStartThatNeverComesEndsItForBoth) {
    ASSERT_TRUE(shows("me/text_complete"));
    expectFreshStart("Matching Failed");
    EXPECT_TRUE(rival.hears(kCalledOff));
}

bool socketIsGone() { return CNetworkManager::getInstance()->getNetworkState() == 3; }

// Giving up closes the socket at the tap, so the server lets the seat go: a ping that comes late goes nowhere, and the
// rival who searches meets nobody.
TEST_F(Matching, ARivalWhoComesAfterTheTapMeetsNobody) {
    game.run(3.2f);
    ASSERT_TRUE(game.runUntil([] { return CNetworkManager::getInstance()->getNetworkState() == 1; }));
    game.tapAt({100, 100});
    EXPECT_TRUE(game.runUntil(socketIsGone, 1));
    CNetworkManager::getInstance()->sendGameMatingPing();
    EXPECT_TRUE(game.runUntil([&] {
        EXPECT_FALSE(game.isShown("rival/me_pane"));
        return game.scene() == "GameScene";
    }));
    EXPECT_FALSE(rival.isMatched());
}

// The server hears no cancel before the search has begun, yet the matching is left: the socket closes at the tap, and
// the logout's connect() opens nothing.
TEST_F(Matching, AGiveUpBeforeTheSearchLeavesNoSocketToReopen) {
    game.run(3.2f);
    ASSERT_TRUE(game.runUntil([] { return CNetworkManager::getInstance()->getNetworkState() == 1; }));
    game.tapAt({100, 100});
    EXPECT_TRUE(game.runUntil(socketIsGone, 1));
    EXPECT_FALSE(game.runUntil([] { return !socketIsGone(); }, 20));
    CNetworkManager::getInstance()->close();
    CNetworkManager::getInstance()->connect();
    EXPECT_FALSE(game.runUntil([] { return !socketIsGone(); }, 25));
}

}  // namespace
}  // namespace orbit::test
