#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

#include "Fixture.h"
#include "tests/support/NetworkOfItsOwn.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string counts(int perfect, int miss) {
    return R"("perfect": )" + std::to_string(perfect) + R"(, "great": 0, "good": 0, "miss": )" + std::to_string(miss) +
           R"(, "combo": 1, "playtime": 3.0)";
}

/// A battle's player on a bare socket, who does what the game does: sends counts twice a second and keeps the socket
/// alive, and presents the ticket again on a new socket as soon as he finds the one he has cut.
struct Contestant : Client {
    void enter() {
        ask("GamePlay", R"({"chartidx": 1})");
        ticket = ask("Mating", R"({"private": false})")["uuid"].asString();
        connect();
    }

    void connect() {
        socket.emplace(port, ticket);
        refused = refused || socket->nextFlag() != 5001;
    }

    /// Until the time is up, or the seat is refused.
    void play(Clock::time_point end) {
        for (auto beat = Clock::now(); Clock::now() < end && !refused; beat += 500ms) {
            socket->send(503, counts(3, 0));
            socket->send(200);
            hear(beat + 500ms);
        }
    }

    /// Sends the final counts and waits, a little, for the result.
    void finish(int perfect) {
        socket->send(504, counts(perfect, 10 - perfect));
        const auto end = Clock::now() + 20s;
        for (auto beat = Clock::now(); !heard(7401) && Clock::now() < end && !refused; beat += 500ms) {
            socket->send(200);
            hear(beat + 500ms);
        }
        result = ask("MatingEnd");
    }

    void hear(Clock::time_point until) {
        for (auto left = until - Clock::now(); left > 0ms && !refused; left = until - Clock::now()) {
            if (!socket->hasMessage(std::chrono::ceil<std::chrono::milliseconds>(left))) continue;
            const Json::Value message = socket->receive();
            if (message.isNull()) {
                ++reconnections;
                connect();
                continue;
            }
            flags.push_back(message["flag"].asInt());
            refused = refused || flags.back() == 5002;
        }
    }

    bool heard(int flag) const { return std::ranges::count(flags, flag) > 0; }

    std::string ticket;
    std::optional<BattleSocket> socket;
    std::vector<int> flags;
    bool refused = false;
    int reconnections = 0;
    Json::Value result;
};

class Fairness : public ServerTest {
protected:
    /// Matches the two and starts their battle.
    static void start(Contestant& first, Contestant& second) {
        first.enter();
        second.enter();
        first.socket->send(500);
        EXPECT_EQ(first.socket->nextFlag(), 6000);
        second.socket->send(500);
        EXPECT_EQ(second.socket->nextFlag(), 6000);
        for (Contestant* each : {&first, &second}) EXPECT_EQ(each->socket->nextFlag(), 7001);
        for (Contestant* each : {&first, &second}) each->socket->send(502);
        for (Contestant* each : {&first, &second}) EXPECT_EQ(each->socket->nextFlag(), 7201);
    }

    void signIn(Contestant& contestant, const std::string& nick) const {
        static_cast<Client&>(contestant) = guest(nick);
    }
};

using orbit::test::inANetworkOfItsOwn;
using orbit::test::Outage;

TEST_F(Fairness, APlayerWhoseLinkIsDownForAWhileKeepsHisBattle) {
    running.reset();
    const bool ran = inANetworkOfItsOwn([&] {
        restart();
        struct Pair {
            std::chrono::seconds outage;
            Contestant ann, bob;
        };
        std::deque<Pair> battles;
        for (const auto outage : {5s, 12s, 20s}) {
            Pair& battle = battles.emplace_back();
            battle.outage = outage;
            signIn(battle.ann, "Ann" + std::to_string(outage.count()));
            signIn(battle.bob, "Bob" + std::to_string(outage.count()));
            start(battle.ann, battle.bob);
        }
        {
            std::vector<std::jthread> threads;
            for (Pair& battle : battles) {
                // Long enough after the outage for the system's retransmission, which waits longer after each try.
                const auto end = Clock::now() + 3s + battle.outage + 10s;
                threads.emplace_back([&, end] {
                    battle.ann.play(end);
                    battle.ann.finish(10);
                });
                threads.emplace_back([&, end] {
                    battle.bob.play(end);
                    battle.bob.finish(8);
                });
                threads.emplace_back([&] {
                    std::this_thread::sleep_for(3s);
                    const Outage outage({battle.ann.socket->localPort()});
                    std::this_thread::sleep_for(battle.outage);
                });
            }
        }
        for (const Pair& battle : battles) {
            const std::string name = std::to_string(battle.outage.count()) + " s";
            EXPECT_FALSE(battle.ann.refused) << name;
            EXPECT_TRUE(battle.ann.heard(7401) && battle.bob.heard(7401)) << name;
            EXPECT_THAT(battle.ann.result, Has(R"({"result": 2000, "win": true})")) << name;
            EXPECT_THAT(battle.bob.result, Has(R"({"result": 2000, "win": false})")) << name;
        }
        running.reset();
    });
    if (!ran) GTEST_SKIP() << "this machine lets the test make no network namespace, or has no nft";
}

TEST_F(Fairness, StrangersWhoseLinkIsDownAreStillCut) {
    running.reset();
    const bool ran = inANetworkOfItsOwn([&] {
        restart();
        std::deque<BattleSocket> strangers;
        std::vector<int> ports;
        for (int one = 0; one < 32; ++one) ports.push_back(strangers.emplace_back(running->port()).localPort());
        const Outage outage(ports);
        const auto began = Clock::now();
        const auto opens = [&] {
            Connection connection(running->port());
            connection.write(kSocketRequest);
            return connection.read(12) == "HTTP/1.1 101";
        };
        while (!opens() && Clock::now() - began < 20s) std::this_thread::sleep_for(200ms);
        EXPECT_LT(Clock::now() - began, 10s);
        running.reset();
    });
    if (!ran) GTEST_SKIP() << "this machine lets the test make no network namespace, or has no nft";
}

TEST_F(Fairness, AFloodOfRequestsCostsTheBattleAndThePingsNothing) {
    {
        // Each "Charts" for it keeps the game busy for a few milliseconds.
        std::ofstream chart(options.contentFolder / "charts/1.json");
        chart << "[";
        for (int note = 0; note < 2000; ++note) chart << (note ? "," : "") << R"({"line": 3, "time": 1.5})";
        chart << "]";
    }
    options.patience.silence = 2s;
    restart();
    Contestant ann, bob;
    signIn(ann, "Ann");
    signIn(bob, "Bob");
    start(ann, bob);
    Client flooder = guest("Flooder");
    Client cyd = guest("Cyd");
    {
        const auto asked = Clock::now();
        EXPECT_EQ(flooder.post("Charts", R"(msg={"chartidx": 1})")["result"], kOk);
        std::cout << "one chart takes " << (Clock::now() - asked) / 1ms << " ms\n";
    }

    std::vector<std::jthread> threads;
    threads.emplace_back([&] { ann.play(Clock::now() + 8s); });
    threads.emplace_back([&] { bob.play(Clock::now() + 8s); });
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&] {
            // Each request is given up as soon as it is sent.
            const std::string body = R"(msg={"chartidx": 1})";
            const std::string request =
                "POST /ORBITUNE/Charts HTTP/1.1\r\nHost: game.test\r\nCookie: " + flooder.cookie +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            for (int one = 0; one < 375; ++one) Connection(flooder.port).write(request);
        });
    }
    auto slowest = 0ms;
    int pings = 0;
    for (const auto end = Clock::now() + 6s; Clock::now() < end; std::this_thread::sleep_for(50ms), ++pings) {
        const auto asked = Clock::now();
        EXPECT_EQ(cyd.resultOf("Ping"), kOk);
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked));
    }
    threads.clear();
    EXPECT_LT(slowest, 1s) << pings << " pings";

    std::jthread other([&] { bob.finish(8); });
    ann.finish(10);
    other.join();
    EXPECT_FALSE(ann.refused || bob.refused);
    EXPECT_THAT(ann.result, Has(R"({"result": 2000, "win": true})"));
    EXPECT_THAT(bob.result, Has(R"({"result": 2000, "win": false})"));
}

}  // namespace
}  // namespace server::test
