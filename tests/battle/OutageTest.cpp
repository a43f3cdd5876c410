// Two real games in real time, through the real server, in a network of their own: one player's line, requests and
// battle socket alike, goes down for less than 30 s, in mid-song from just before his ping or from the song's start.
// The battle ends as it was played.

#include <gtest/gtest.h>

#include <functional>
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

/// When the line goes down, from when the song starts.
using OutageStart = std::function<Clock::time_point(Contender& bob, Clock::time_point songStart)>;

void playThroughAnOutage(std::chrono::seconds outage, const OutageStart& outageStart) {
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

        const auto down = outageStart(*bob, Clock::now());
        std::jthread lineDown([&] {
            std::this_thread::sleep_until(down);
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

class AnOutage : public testing::TestWithParam<std::chrono::seconds> {};

TEST_P(AnOutage, InMidSongCostsTheBattleNothing) {
    playThroughAnOutage(GetParam(), [](Contender& bob, Clock::time_point songStart) {
        // Bob's song is long enough that one of his pings falls in it.
        auto ping = bob.line().lastAsked("/Ping") + kPingPeriod;
        while (ping < songStart + 1s) ping += kPingPeriod;
        return ping - 500ms;
    });
}

INSTANTIATE_TEST_SUITE_P(OfSeconds, AnOutage, testing::Values(12s, 20s),
                         [](const auto& info) { return std::to_string(info.param.count()); });

// However the game's keep-alives fall: the last may have come up to 5 s before the line went down.
TEST(AnOutageOf28Seconds, FromTheSongsStartCostsTheBattleNothing) {
    playThroughAnOutage(28s, [](Contender&, Clock::time_point songStart) { return songStart; });
}

}  // namespace
}  // namespace orbit::test
