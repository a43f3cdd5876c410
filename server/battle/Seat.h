#pragma once

#include <chrono>

#include "server/rules/Score.h"
#include "server/store/Player.h"
#include "server/web/Http.h"

namespace server {

using Clock = std::chrono::steady_clock;

/// The "flag" of a message on the battle socket.
enum class Flag {
    // From the game.
    KeepAlive = 200,
    Searching = 500,
    LoadingProgress = 501,
    Loaded = 502,
    LiveCounts = 503,
    FinalCounts = 504,
    // To the game.
    Accepted = 5001,
    Refused = 5002,
    StillSearching = 6000,
    RivalFound = 7001,
    RivalLoadingProgress = 7101,
    RivalLeftLoading = 7102,
    Start = 7201,
    RivalCounts = 7301,
    ResultReady = 7401,
    Alive = 8000,
};

inline void send(Socket& socket, Flag flag, Json::Value members = {}) {
    members["flag"] = static_cast<int>(flag);
    socket.send(writeJson(members));
}

/// One player's way through one battle, from the ticket to the result.
struct Seat {
    enum class Stage { Admitted, Searching, Loading, Loaded, Playing, Finished, Left };

    /// Lost while the socket is cut; Battle::resume makes up for what matters.
    void tell(Flag flag, const Json::Value& members = {}) const {
        if (socket) send(*socket, flag, members);
    }

    int player = 0;
    std::string ticket{};
    Chart chart{};
    Card card{};
    /// What the rival is told of this player.
    Json::Value introduction{};

    Stage stage = Stage::Admitted;
    Socket* socket = nullptr;
    /// The last message, or the loss of the socket.
    Clock::time_point lastSign{};
    /// The rival was announced on the present socket.
    bool announced = false;
    Counts counts{};
    double playTime = 0;
    /// The reply to "MatingEnd", once there is one.
    Json::Value result{};
};

}  // namespace server
