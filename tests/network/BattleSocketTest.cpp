#include <thread>

#include "platform/core/Json.h"
#include "tests/network/Client.h"
#include "tests/support/FakeServer.h"
#include "tests/support/RawSocketServer.h"

namespace orbit::test {
namespace {

constexpr int kConnecting = 0, kOpen = 1, kClosed = 3;

class BattleSocket : public testing::Test, public Client {
protected:
    BattleSocket() {
        routeTo(m_server.port());
        battleServerAt(m_server.port());
        m_server.answer("/ORBITUNE/Mating",
                        {R"({"result": 2000, "url": "h", "port": "9000", "project": "p", "uuid": "ticket"})"});
        for (const char* name : {"/ORBITUNE/MatingCancel", "/ORBITUNE/MatingEnd"})
            m_server.answer(name, {R"({"result": 2000})"});
    }

    static void battleServerAt(int port) { net::reroute("h", {"127.0.0.1", port}); }
    static bool reaches(int state) {
        return pumpUntil([=] { return net().getNetworkState() == state; });
    }

    void enter() {
        EXPECT_EQ(ask(&Net::sendGameMating), "OnGamePlayMatingSuccess");
        expectNext(R"({"uuid": "ticket"})");
    }

    void expectNext(const char* message) {
        ASSERT_TRUE(pumpUntil([&] { return m_server.messages().size() > m_read; })) << message;
        EXPECT_EQ(m_server.messages()[m_read++], json::styled(json::parse(message).value()));
    }

    // Everything pushed before the marker has been dealt with once the marker is heard.
    std::string hear(const char* message) {
        m_server.push(message);
        m_server.push(R"({"flag": 6000})");
        const std::string heard = await("OnGamePlayMatingPing");
        return heard.substr(0, heard.rfind("; ") == std::string::npos ? 0 : heard.rfind("; "));
    }

    // The dashboard's logout, then the title for 25 s: no socket opens, so no ticket goes out, and none is left open.
    void expectSilenceAfterLogout() {
        const int opened = m_server.sockets();
        net().close();
        net().connect();
        for (int seconds = 0; seconds < 25; ++seconds) {
            net().OnUpdate(1);
            settle();
        }
        EXPECT_EQ(net().getNetworkState(), kClosed);
        EXPECT_EQ(m_server.sockets(), opened);
    }

    FakeServer& m_server = FakeServer::get();
    size_t m_read = 0;
};

TEST_F(BattleSocket, SpeaksAndHearsEveryFlag) {
    enter();
    net().sendGameMatingPing();
    expectNext(R"({"flag": 500})");
    net().sendGameMatingLoadingData(37.5f);
    expectNext(R"({"flag": 501, "persent": 37.5})");
    net().sendGameMatingLoadingEnd();
    expectNext(R"({"flag": 502})");
    net().sendGameMatingData(1, 2, 3, 4, 5, 6);
    expectNext(R"({"flag": 503, "perfect": 1, "great": 2, "good": 3, "miss": 4, "combo": 5, "playtime": 6.0})");
    net().sendGameMatingEnd(1, 2, 3, 4, 5, 6.5f);
    expectNext(R"({"flag": 504, "perfect": 1, "great": 2, "good": 3, "miss": 4, "combo": 5, "playtime": 6.5})");

    const std::pair<const char*, const char*> cases[] = {
        {R"({"flag": 5001})", "OnGamePlayMatingLoginSuccess"},
        {R"({"flag": 7001, "nick": "Bo", "rp": 1, "first_rp": 2, "chartidx": 3, "avatar_idx": 4, "grade": 5,
             "plus": true, "totalnote": 6})",
         "OnGamePlayMatingGameStart Bo 1 2 3 4 5 1 6"},
        {R"({"flag": 7101, "persent": 37.5})", "OnGamePlayMatingLoadingData 37.5"},
        {R"({"flag": 7102})", "OnGamePlayMatingLoadingFaild"},
        {R"({"flag": 7201})", "OnGamePlayMatingLoadingFinish"},
        {R"({"flag": 7202})", "OnGamePlayMatingLoadingFaild"},
        {R"({"flag": 7301, "perfect": 1, "great": 2, "good": 3, "miss": 4, "combo": 5, "playtime": 7.5})",
         "OnGamePlayMatingGameData 1 2 3 4 5 7"},
        {R"({"flag": 1})", ""},
        {"rubbish", ""}};
    for (const auto& [message, heard] : cases) EXPECT_EQ(hear(message), heard);

    m_server.push(R"({"flag": 7401})");
    await("OnGamePlayMatingGameScore");
    m_server.hangUp();
    EXPECT_TRUE(reaches(kClosed));
}

TEST_F(BattleSocket, TheThirdUnansweredKeepAliveMakesOneNewConnection) {
    enter();
    for (const bool answered : {true, true, true, false, false, false}) {
        EXPECT_EQ(net().getNetworkState(), kOpen);
        net().OnUpdate(2.5f);
        net().OnUpdate(2.5f);
        if (net().getNetworkState() == kOpen) expectNext(R"({"flag": 200})");
        if (answered) hear(R"({"flag": 8000})");
    }
    EXPECT_EQ(m_read, 6u);
    ASSERT_TRUE(pumpUntil([&] { return m_server.messages().size() == 8; }));
    EXPECT_EQ(hear(R"({"flag": 5001})"), "OnGamePlayMatingLoginSuccess");
    EXPECT_EQ(m_server.sockets(), 2);
}

// Once a connection has answered a keep-alive, its loss is retried at once again.
TEST_F(BattleSocket, ALostConnectionIsRetriedAtOnceAndThenWithGrowingPauses) {
    enter();
    m_server.hangUp();
    expectNext(R"({"uuid": "ticket"})");
    hear(R"({"flag": 5001})");
    net().OnUpdate(5);
    expectNext(R"({"flag": 200})");
    hear(R"({"flag": 8000})");
    m_server.hangUp();
    expectNext(R"({"uuid": "ticket"})");

    battleServerAt(kDeadPort);
    m_server.hangUp();
    ASSERT_TRUE(reaches(kClosed));
    std::vector<int> retriesAt;
    for (int halfSeconds = 1; halfSeconds <= 50; ++halfSeconds) {
        net().OnUpdate(0.5f);
        if (net().getNetworkState() == kConnecting) retriesAt.push_back(halfSeconds);
        settle();
    }
    EXPECT_THAT(retriesAt, testing::ElementsAre(1, 3, 7, 15, 31, 47));

    ask(&Net::sendGameMatingCancel);
    net().OnUpdate(9);
    EXPECT_EQ(net().getNetworkState(), kClosed);
}

TEST_F(BattleSocket, ASecondMatchingReplacesTheSocketAndARefusedTicketEndsIt) {
    enter();
    enter();
    m_server.push(R"({"flag": 5002})");
    await("OnGamePlayMatingLoginFaild");
    ASSERT_TRUE(reaches(kClosed));
    net().OnUpdate(9);
    EXPECT_EQ(net().getNetworkState(), kClosed);
    EXPECT_EQ(m_server.sockets(), 2);
}

// However the matching ends while the screen still holds it, the title stays silent. The logout's connect() comes after
// the battle server has hung up, or before.
TEST_F(BattleSocket, HoweverAMatchingEndsALogoutOpensNothing) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancelled", [&] { ask(&Net::sendGameMatingCancel); }},
        {"over",
         [&] {
             m_server.push(R"({"flag": 7401})");
             await("OnGamePlayMatingGameScore");
         }},
    };
    for (const auto& [ending, end] : endings) {
        for (const bool hungUp : {true, false}) {
            SCOPED_TRACE(std::string(ending) + (hungUp ? ", hung up" : ", left open"));
            enter();
            end();
            if (hungUp) {
                m_server.hangUp();
                ASSERT_TRUE(reaches(kClosed));
            }
            expectSilenceAfterLogout();
        }
    }
}

// On a slow server the player cancels before the "Mating" reply has come.
TEST_F(BattleSocket, AReplyToAMatchingThatThePlayerHasLeftOpensNothing) {
    net().sendGameMating();
    EXPECT_EQ(ask(&Net::sendGameMatingCancel), "OnGamePlayMatingCancelSuccess");
    EXPECT_EQ(m_server.sockets(), 0);
    expectSilenceAfterLogout();
    // The next matching's reply is not taken for the one left.
    enter();
}

// Its pauses keep growing, since no connection lives to answer a keep-alive: an answer to one that was never sent
// answers nothing.
TEST_F(BattleSocket, AServerThatHangsUpAfterEveryTicketGetsAHandfulOfConnections) {
    for (const bool answersUnasked : {false, true}) {
        SCOPED_TRACE(answersUnasked ? "with an unasked answer" : "taking the ticket alone");
        const int before = m_server.sockets();
        enter();
        int served = before;
        for (int tenths = 0; tenths < 100; ++tenths) {
            if (m_server.sockets() > served) {
                served = m_server.sockets();
                m_server.push(R"({"flag": 5001})");
                if (answersUnasked) m_server.push(R"({"flag": 8000})");
                m_server.hangUp();
                ASSERT_TRUE(pumpUntil([] { return net().getNetworkState() != kOpen; }));
            }
            net().OnUpdate(0.1f);
            // A connection that the game has begun reaches the server before the clock moves on.
            ASSERT_TRUE(
                pumpUntil([&] { return m_server.sockets() > served || net().getNetworkState() != kConnecting; }));
        }
        EXPECT_LE(m_server.sockets() - before, 6);
        ask(&Net::sendGameMatingCancel);
        expectSilenceAfterLogout();
        m_read = m_server.messages().size();
    }
}

TEST_F(BattleSocket, NoAddressOpensNothingAndADeadOneIsReported) {
    net().connect();
    EXPECT_EQ(net().getNetworkState(), kClosed);
    battleServerAt(kDeadPort);
    EXPECT_EQ(ask(&Net::sendGameMating), "OnGamePlayMatingSuccess; OnRequestUnanswered Server");
}

// The battle socket lives only as long as the screen holds its matching or battle: whenever the screen lets it go, in
// whatever state the socket is, it closes at once, and nothing opens later.
TEST_F(BattleSocket, WhenTheScreenLetsTheBattleGoNothingIsLeftOpen) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"while open", [] {}},
        {"after a cancel", [&] { ask(&Net::sendGameMatingCancel); }},
        {"after a refused ticket",
         [&] {
             m_server.push(R"({"flag": 5002})");
             await("OnGamePlayMatingLoginFaild");
         }},
        {"after the battle's end",
         [&] {
             m_server.push(R"({"flag": 7401})");
             await("OnGamePlayMatingGameScore");
         }},
        {"while a reconnection waits",
         [&] {
             m_server.hangUp();
             expectNext(R"({"uuid": "ticket"})");
             m_server.hangUp();
             ASSERT_TRUE(reaches(kClosed));
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        m_spy.holdBattle(true);
        enter();
        end();
        const size_t closes = m_server.closes().size();
        const bool wasOpen = net().getNetworkState() == kOpen;
        m_spy.holdBattle(false);
        net().OnUpdate(1.f / 60);
        EXPECT_EQ(net().getNetworkState(), kClosed);
        if (wasOpen) {
            EXPECT_TRUE(pumpUntil([&] { return m_server.closes().size() > closes; }));
        }
        net().OnUpdate(9);
        EXPECT_EQ(net().getNetworkState(), kClosed);
        expectSilenceAfterLogout();
        m_read = m_server.messages().size();
    }
}

}  // namespace
}  // namespace orbit::test
