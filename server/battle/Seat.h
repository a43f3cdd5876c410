#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "server/rules/Score.h"
#include "server/store/Player.h"
#include "server/web/Http.h"

namespace server {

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
    // Of how the rival stands, only the newest word matters.
    if (flag == Flag::RivalCounts || flag == Flag::RivalLoadingProgress) {
        return socket.sendState(writeJson(members), static_cast<int>(flag));
    }
    socket.send(writeJson(members));
}

/// One player's way through one battle, from the ticket to the result.
struct Seat {
    enum class Stage { Admitted, Searching, Loading, Loaded, Playing, Finished, Left };

    /// Lost while the socket is cut; Battle::resume makes up for what matters.
    void tell(Flag flag, const Json::Value& members = {}) const {
        if (const auto open = socket.lock()) send(*open, flag, members);
    }

    int player = 0;
    std::string ticket{};
    Chart chart{};
    Card card{};
    /// What the rival is told of this player.
    Json::Value introduction{};

    Stage stage = Stage::Admitted;
    std::weak_ptr<Socket> socket{};
    /// When the ticket was handed out.
    Clock::time_point admitted = Clock::now();
    /// When the time to begin the search began: when the first of the player's tickets since he last searched was
    /// handed out, of those each within the search's span of the one before; so that new tickets and sockets give an
    /// idle player no more time.
    Clock::time_point firstTicket = admitted;
    /// When the player's last message came, whenever it was heard. A link that is down looks the same as a player who
    /// has gone, so silence alone tells that he has.
    Clock::time_point lastSign = admitted;
    /// When the player's socket ended, while no other holds the seat.
    std::optional<Clock::time_point> cut{};
    /// The rival was announced on the present socket.
    bool announced = false;
    Counts counts{};
    double playTime = 0;
    /// The reply to "MatingEnd", once there is one.
    Json::Value result{};
};

}  // namespace server
