#include "server/Server.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

#include "server/Game.h"
#include "server/commands/Commands.h"
#include "server/providers/Providers.h"
#include "server/support/Log.h"
#include "server/web/Downloads.h"
#include "server/web/SocketPlaces.h"
#include "server/web/WebServer.h"

namespace server {
namespace {

constexpr auto kWatchInterval = std::chrono::milliseconds(100);

/// Who waits for the game: the battles (their sockets and their watch) or the requests.
enum class Lane { Battles, Requests };

/// Lets one thread at a time at the game, in the order in which they came within each lane, and none once it is
/// closed. While both lanes wait they take turns, so that a battle waits for one request at most, however many queue,
/// and a busy socket holds up no request for long. A plain lock would let a thread that has just left come straight
/// back in ahead of those that wait.
class Gate {
public:
    explicit Gate(const Options& options) : m_game(std::make_unique<Game>(options)) {}

    template <class Visitor>
    void visit(Lane lane, Visitor&& visitor) {
        const Turn turn(*this, lane);
        if (m_game) visitor(*m_game);
    }

    void close() {
        const Turn turn(*this, Lane::Battles);
        m_game.reset();
    }

private:
    /// Hands the game from one thread to the next that waits, which alone is woken.
    class Turn {
    public:
        Turn(Gate& gate, Lane lane) : m_gate(gate), m_lane(lane) {
            std::unique_lock lock(m_gate.m_mutex);
            if (!std::exchange(m_gate.m_taken, true)) {
                m_gate.m_lastLane = lane;
                return;
            }
            m_gate.m_waiting[static_cast<int>(lane)].push_back(this);
            m_admitted.wait(lock, [this] { return m_mine; });
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            const std::lock_guard lock(m_gate.m_mutex);
            Turn* next = m_gate.takeNext();
            if (!next) {
                m_gate.m_taken = false;
                return;
            }
            next->m_mine = true;
            next->m_admitted.notify_one();
        }

    private:
        friend Gate;

        Gate& m_gate;
        const Lane m_lane;
        std::condition_variable m_admitted;
        bool m_mine = false;
    };

    /// With the mutex held.
    Turn* takeNext() {
        const int other = m_lastLane == Lane::Battles ? 1 : 0;
        for (const int lane : {other, 1 - other}) {
            if (m_waiting[lane].empty()) continue;
            Turn* next = m_waiting[lane].front();
            m_waiting[lane].pop_front();
            m_lastLane = next->m_lane;
            return next;
        }
        return nullptr;
    }

    std::mutex m_mutex;
    bool m_taken = false;
    Lane m_lastLane = Lane::Battles;
    std::array<std::deque<Turn*>, 2> m_waiting;
    std::unique_ptr<Game> m_game;
};

/// Tells whose session a cookie names without waiting for the game: it reads the file on a connection of its own, and
/// so knows all that the game has written and keeps nothing.
class SessionBook {
public:
    explicit SessionBook(const Options& options) : m_db(options.dataFolder / kDatabaseFile) {}

    /// The player's id, the same for all his devices; empty when the cookie names no session.
    std::string ownerOf(const std::string& cookie) {
        const std::lock_guard lock(m_mutex);
        try {
            const Json::Value owner = sessionOwner(m_db, cookie);
            return owner.isNull() ? std::string() : owner.asString();
        } catch (const std::exception& fault) {
            // Its request waits among the strangers', and is still answered.
            logFault(fault);
            return {};
        }
    }

private:
    std::mutex m_mutex;
    Database m_db;
};

void traceTurn(const std::string& command, Clock::duration held) {
    logTrace("%s held the game for %.3f ms", command.c_str(), std::chrono::duration<double, std::milli>(held).count());
}

/// Reads a request before its turn at the game and writes its reply after it, so that the turn holds the command alone.
Handler behind(std::shared_ptr<Gate> gate, std::function<Errand(const Request&)> read) {
    return [gate = std::move(gate), read = std::move(read)](const Request& request) {
        Errand errand = read(request);
        if (!errand.needsGame()) return errand.response();
        gate->visit(Lane::Requests, [&](Game& game) {
            const Clock::time_point began = Clock::now();
            errand.carryOut(game);
            traceTurn(request.name, Clock::now() - began);
        });
        return errand.response();
    };
}

/// The sealing key is made once, at the first need, and stored; nothing changes it while the server runs. So it is read
/// from the game the first time that a sealed request comes, and kept, and then the requests' threads open seals
/// without the game.
SealingKeySource keptSealingKey(const std::shared_ptr<Gate>& gate) {
    struct Kept {
        std::mutex mutex;
        std::optional<std::string> pem;
    };
    return [gate, kept = std::make_shared<Kept>()]() -> std::optional<std::string> {
        if (const std::lock_guard lock(kept->mutex); kept->pem) return kept->pem;
        std::optional<std::string> pem;
        gate->visit(Lane::Requests, [&](Game& game) { pem = sealingKey(game.db); });
        const std::lock_guard lock(kept->mutex);
        if (pem) kept->pem = pem;
        return pem;
    };
}

std::vector<Route> routes(const std::shared_ptr<Gate>& gate, const Options& options) {
    const std::filesystem::path& content = options.contentFolder;
    const auto readWithKey = [word = options.sealingWord, key = keptSealingKey(gate)](const Request& request) {
        return readCommand(request, word, key);
    };
    std::vector<Route> all{
        {"POST", "/ORBITUNE/", behind(gate, readWithKey)},
        {"POST", "/orbitune/", behind(gate, readRankingPage)},
        {"GET", "/music/", downloadsFrom(content / "music")},
        {"GET", "/notice/", downloadsFrom(content / "notice")},
        {Route::kAnyMethod, "/google/", googleStandIn(options.registrations)},
        {Route::kAnyMethod, "/facebook/", facebookStandIn(options.registrations)},
    };
    std::ranges::move(twitterStandIn(options.registrations), std::back_inserter(all));
    return all;
}

/// Tells the lobby what the sockets have brought.
class LobbyEars final : public SocketListener {
public:
    explicit LobbyEars(Lobby& lobby) : m_lobby(lobby) {}

    void opened(const std::shared_ptr<Socket>& socket) override { m_lobby.greet(socket); }
    void received(const std::shared_ptr<Socket>& socket, std::string_view text, Clock::time_point arrived) override {
        m_lobby.receive(socket, text, arrived);
    }
    void closed(const std::shared_ptr<Socket>& socket) override { m_lobby.disconnect(*socket); }

private:
    Lobby& m_lobby;
};

/// A battles' turn hears all that the sockets have brought, so that a message waits for one request at most however
/// many come.
SocketRoute battleSocket(const std::shared_ptr<Gate>& gate, const Options& options) {
    return {
        .path = std::string("/") + kBattleProject + "/Server",
        .places = options.socketPlaces > 0 ? options.socketPlaces : SocketPlaces::forThisMachine(),
        .grace = options.patience.grace,
        .hear =
            [gate](const Hearing& hearing) {
                gate->visit(Lane::Battles, [&](Game& game) {
                    LobbyEars ears(game.lobby);
                    hearing(ears);
                });
            },
    };
}

/// Each watch first hears what has come, so that nobody seems silent whose message waits to be heard.
void watchBattles(std::stop_token stop, Gate& gate, WebServer& web) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    while (!stopped.wait_for(lock, stop, kWatchInterval, [&] { return stop.stop_requested(); })) {
        gate.visit(Lane::Battles, [&](Game& game) {
            LobbyEars ears(game.lobby);
            web.hearSockets(ears);
            game.lobby.watch();
        });
    }
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options)
        : gate(std::make_shared<Gate>(options)),
          sessions(std::make_shared<SessionBook>(options)),
          web(options.bindAddress, options.port, routes(gate, options), battleSocket(gate, options),
              {.callerCookie = kSessionCookie,
               .callerOf = [sessions = sessions](const std::string& cookie) { return sessions->ownerOf(cookie); }}),
          watchman(watchBattles, std::ref(*gate), std::ref(web)) {}

    std::shared_ptr<Gate> gate;
    std::shared_ptr<SessionBook> sessions;
    WebServer web;
    std::jthread watchman;
};

Server::Server(const Options& options) : m_parts(std::make_unique<Parts>(options)) {}

Server::~Server() { m_parts->gate->close(); }

int Server::port() const { return m_parts->web.port(); }

}  // namespace server
