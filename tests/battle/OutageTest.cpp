// Two real games in real time, through the real server, in a network of their own: one player's line, requests and
// battle socket alike, goes down in mid-song from just before his ping, for less than the server keeps a silent
// player's seat. The battle ends as it was played.

#include <gtest/gtest.h>

#include <thread>

#include "tests/battle/Contender.h"
#include "tests/support/Game.h"
#include "tests/support/NetworkOfItsOwn.h"

namespace orbit::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The game pings once more than this has passed since the last ping.
constexpr auto kPingPeriod = 10s;
/// In real seconds, for the end of a battle that waited out an outage.
constexpr auto kResultPatience = " 60";

void inStep(const std::function<void()>& one, const std::function<void()>& other) {
    std::jthread beside(other);
    one();
}

class AnOutage : public testing::TestWithParam<std::chrono::seconds> {};

TEST_P(AnOutage, InMidSongCostsTheBattleNothing) {
    const auto outage = GetParam();
    const bool ran = inANetworkOfItsOwn([&] {
        TempFolder folder;
        writeShortContent(folder.path() + "/content");
        ServerProcess server(folder.path() + "/data", 0, {"--content", folder.path() + "/content"});
        std::optional<Contender> ann, bob;
        inStep([&] { ann.emplace(server.port(), "Ann", kShorterSong, "en", Contender::Clock::Real); },
               [&] { bob.emplace(server.port(), "Bob", kLongerSong, "ko", Contender::Clock::Real); });
        inStep([&] { ann->search(); }, [&] { bob->search(); });
        inStep(
            [&] {
                ann->load();
                ann->awaitPlay();
            },
            [&] {
                bob->load();
                bob->awaitPlay();
            });

        // Bob's song is long enough that one of his pings falls in it.
        const auto songStart = Clock::now();
        auto ping = bob->line().lastAsked("/Ping") + kPingPeriod;
        while (ping < songStart + 1s) ping += kPingPeriod;
        std::jthread lineDown([&] {
            std::this_thread::sleep_until(ping - 500ms);
            const Outage down({bob->line().port()});
            std::this_thread::sleep_for(outage);
        });
        inStep(
            [&] {
                ann->hit(kShorterSong.notes / 2);
                ann->miss(kShorterSong.notes / 2);
            },
            [&] { bob->hit(kLongerSong.notes); });
        lineDown.join();

        for (Contender* each : {&*ann, &*bob}) {
            EXPECT_EQ(each->game().ask(std::string("await-scene ResultScene") + kResultPatience), "ok")
                << each->nick() << " is in " << each->game().tell("scene");
        }
        EXPECT_TRUE(bob->sees("result_win_text"));
        EXPECT_TRUE(ann->sees("result_lose_text"));
        const auto stored = [&](const Contender& player) {
            return queryServer(folder.path() + "/data",
                               "SELECT win || ' ' || lose FROM players WHERE nick = '" + player.nick() + "'");
        };
        EXPECT_EQ(stored(*bob), "1 0");
        EXPECT_EQ(stored(*ann), "0 1");
        EXPECT_EQ(bob->game().tell("boxes"), "[]");
    });
    if (!ran) GTEST_SKIP() << "this machine lets the test make no network namespace, or has no nft";
}

INSTANTIATE_TEST_SUITE_P(OfSeconds, AnOutage, testing::Values(12s, 20s),
                         [](const auto& info) { return std::to_string(info.param.count()); });

}  // namespace
}  // namespace orbit::test
