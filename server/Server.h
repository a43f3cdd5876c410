#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/providers/Registrations.h"

namespace server {

/// The word that the game and the server share unless both are told of another.
inline constexpr const char* kDefaultSealingWord = "orbitune";

/// The file in the data folder that holds all accounts; store/Schema.cpp describes its tables.
inline constexpr const char* kDatabaseFile = "orbitune.db";

/// How long a seat waits for its player before it lets them go, and a battle goes on without them.
struct Patience {
    /// For any message, whether the socket seems open or has ended: a link that is down is as silent as a player who
    /// has gone. It is 30 s of outage and one interval of the game's keep-alives, since the last may have come 5 s
    /// before the link went down.
    std::chrono::milliseconds silence = std::chrono::seconds(35);
    /// For a socket that has ended to come back. A player whose link went down may find his socket ended only once it
    /// is back, so unless this is set he may come back for as long as he may be silent.
    std::optional<std::chrono::milliseconds> reconnection{};
    /// For the song to load, and for the final counts once the song should be over.
    std::chrono::milliseconds overdue = std::chrono::seconds(60);
    /// For a seat to leave once its battle is settled or called off: the game lets its socket go as soon as it hears
    /// so, and fetches the result without it.
    std::chrono::milliseconds over = std::chrono::seconds(10);
    /// For a new socket to present a valid ticket, before it is closed.
    std::chrono::milliseconds ticket = std::chrono::seconds(5);
    /// For which a new socket keeps its place whatever comes: enough for a handshake and a ticket on a slow link.
    std::chrono::milliseconds grace = std::chrono::seconds(5);
    /// For a seat to begin its search, from its player's first ticket since he last searched.
    std::chrono::milliseconds search = std::chrono::seconds(15);
};

struct Options {
    /// The baked songs, charts, texts and tables ("res/server").
    std::filesystem::path contentFolder{};
    /// Created when missing.
    std::filesystem::path dataFolder{};
    std::string bindAddress = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    std::string sealingWord = kDefaultSealingWord;
    /// Makes the generator's rolls and the outcomes of synthesis repeatable. Ids and tickets never are.
    std::optional<std::uint32_t> seed{};
    Patience patience{};
    /// Battle sockets open at once; 0 takes as many as the open-file limit and the memory budget allow.
    int socketPlaces = 0;
    Registrations registrations{};
    /// Called on a thread of the server when a request fails because the disk refuses a write.
    void (*onDiskRefusal)() = nullptr;
};

/// The game server: commands, ranking pages, downloads, stand-in providers and the battle socket, all on one port.
class Server {
public:
    /// Listens from the moment it returns. Throws std::runtime_error when content, database or port cannot be had.
    explicit Server(const Options& options);
    /// Closes the database and the port, once the commands that run have returned, and hangs up on every socket.
    ~Server();

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
