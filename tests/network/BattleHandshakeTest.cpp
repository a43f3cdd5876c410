#include <thread>

#include "tests/network/Client.h"
#include "tests/support/FakeServer.h"
#include "tests/support/RawSocketServer.h"

namespace orbit::test {
namespace {

constexpr int kConnecting = 0, kClosed = 3;

// A battle server whose handshake does not hold is one that could not be reached: the ticket never goes to it, and the
// game goes on as it does for a dead one.
class BattleHandshake : public testing::Test, public Client {
protected:
    BattleHandshake() {
        routeTo(m_server.port());
        m_server.answer("/ORBITUNE/Mating",
                        {R"({"result": 2000, "url": "h", "port": "9000", "project": "p", "uuid": "ticket"})"});
    }

    static void expectNoTicketWent(const RawSocketServer& server) {
        for (const auto& visit : server.visits())
            EXPECT_THAT(RawSocketServer::framesIn(visit.after), testing::IsEmpty()) << visit.handshake;
    }

    FakeServer& m_server = FakeServer::get();
    // Accepts every handshake with the answer to another key, and would accept the ticket too.
    RawSocketServer m_forger{
        RawSocketServer::text(R"({"flag": 5001})"), [](const std::string& key) {
            return RawSocketServer::upgrade("Sec-WebSocket-Accept: " + RawSocketServer::acceptFor(key + "x") + "\r\n");
        }};
};

// An answer that grants a sub-protocol or an extension answers no request of ours either.
TEST_F(BattleHandshake, AnAnswerThatDoesNotHoldOnTheFirstConnectionIsReportedAsUnanswered) {
    const std::vector<std::pair<std::string, RawSocketServer::Answer>> answers{
        {"a wrong accept", {}},
        {"a sub-protocol", RawSocketServer::properAnswerWith("Sec-WebSocket-Protocol: chat\r\n")},
        {"an extension", RawSocketServer::properAnswerWith("Sec-WebSocket-Extensions: permessage-deflate\r\n")},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        std::optional<RawSocketServer> granter;
        if (answer) granter.emplace(RawSocketServer::text(R"({"flag": 5001})"), answer);
        RawSocketServer& server = granter ? *granter : m_forger;
        net::reroute("h", {"127.0.0.1", server.port()});
        EXPECT_EQ(ask(&Net::sendGameMating), "OnGamePlayMatingSuccess; OnRequestUnanswered Server");
        EXPECT_EQ(net().getNetworkState(), kClosed);
        EXPECT_EQ(server.visits().size(), 1u);
        expectNoTicketWent(server);
    }
}

TEST_F(BattleHandshake, AWrongAcceptAfterALostConnectionIsRetriedWithGrowingPauses) {
    net::reroute("h", {"127.0.0.1", m_server.port()});
    EXPECT_EQ(ask(&Net::sendGameMating), "OnGamePlayMatingSuccess");
    ASSERT_TRUE(pumpUntil([&] { return !m_server.messages().empty(); }));
    m_server.push(R"({"flag": 5001})");
    await("OnGamePlayMatingLoginSuccess");

    net::reroute("h", {"127.0.0.1", m_forger.port()});
    m_server.hangUp();
    ASSERT_TRUE(pumpUntil([&] { return net().getNetworkState() == kClosed && m_forger.visits().size() == 1; }));
    std::vector<int> retriesAt;
    for (int halfSeconds = 1; halfSeconds <= 16; ++halfSeconds) {
        net().OnUpdate(0.5f);
        if (net().getNetworkState() == kConnecting) retriesAt.push_back(halfSeconds);
        settle();
    }
    EXPECT_THAT(retriesAt, testing::ElementsAre(1, 3, 7, 15));
    EXPECT_EQ(m_forger.visits().size(), 5u);
    expectNoTicketWent(m_forger);
    ask(&Net::sendGameMatingCancel);
}

// A battle server slow to answer the handshake: the player plays alone meanwhile.
TEST_F(BattleHandshake, AHandshakeUnderWayWhenTheScreenLetsGoOpensNothing) {
    RawSocketServer slow{RawSocketServer::text(R"({"flag": 5001})"), [](const std::string& key) {
                             std::this_thread::sleep_for(std::chrono::milliseconds(300));
                             return RawSocketServer::properAnswer(key);
                         }};
    net::reroute("h", {"127.0.0.1", slow.port()});
    net().sendGameMating();
    await("OnGamePlayMatingSuccess");
    ASSERT_TRUE(pumpUntil([&] { return !slow.visits().empty() && !slow.visits()[0].handshake.empty(); }));
    EXPECT_EQ(net().getNetworkState(), kConnecting);
    m_spy.holdBattle(false);
    net().OnUpdate(1.f / 60);
    EXPECT_EQ(net().getNetworkState(), kClosed);
    ASSERT_TRUE(pumpUntil([&] { return slow.visits()[0].hungUp; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    settle();
    net().OnUpdate(1);
    EXPECT_EQ(slow.visits().size(), 1u);
    expectNoTicketWent(slow);
}

}  // namespace
}  // namespace orbit::test
