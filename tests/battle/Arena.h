#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "tests/battle/Contender.h"
#include "tests/support/Game.h"

namespace orbit::test {

/// One orbitune-server and two games. Ann's song is the shorter one.
class Arena : public testing::Test {
protected:
    /// The server's clock is the real one, so it must never run out while a game merely stands still.
    static constexpr auto kForever = "3600";

    explicit Arena(const char* secondsForACutSocket = kForever)
        : server(folder / "data", 0,
                 {"--content", shortContent(), "--wait-cut", secondsForACutSocket, "--wait-silent", kForever,
                  "--wait-search", kForever, "--wait-overdue", kForever}) {}

    void rankBoth(int points) {
        const std::string rp = std::to_string(points);
        sql("UPDATE players SET rp = " + rp + ", first_rp = " + rp + " / 100 * 100");
        for (Contender* each : both) each->restart();
    }

    void match() {
        for (Contender* each : both) each->search();
    }

    void start() {
        match();
        for (Contender* each : both) each->load();
        for (Contender* each : both) each->awaitPlay();
    }

    /// From wherever the two are in their songs.
    void finish() {
        for (Contender* each : both) each->await("waiting_popup");
        for (Contender* each : both) each->awaitScene("ResultScene");
    }

    std::string sql(const std::string& statement) const { return queryServer(folder / "data", statement); }

    std::string stored(const Contender& player, const std::string& column) const {
        return sql("SELECT " + column + " FROM players WHERE nick = '" + player.nick() + "'");
    }

    /// For what the server decides on its own clock. The games stand still meanwhile.
    void awaitSettlement() const {
        using namespace std::chrono_literals;
        for (auto left = 60'000ms; sql("SELECT sum(lose) FROM players") == "0"; left -= 10ms) {
            ASSERT_GT(left, 0ms) << "the battle is not settled";
            std::this_thread::sleep_for(10ms);
        }
    }

    TempFolder folder;
    ServerProcess server;
    Contender ann{server.port(), "Ann", kShorterSong};
    Contender bob{server.port(), "Bob", kLongerSong, "ko"};
    const std::array<Contender*, 2> both{&ann, &bob};

private:
    std::string shortContent() const {
        writeShortContent(folder / "content");
        return folder / "content";
    }
};

}  // namespace orbit::test
