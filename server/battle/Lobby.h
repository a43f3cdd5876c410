#pragma once

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/battle/Battle.h"

namespace server {

/// The path word of the battle socket.
inline constexpr const char* kBattleProject = "ORBITUNE";

/// Hands out battle tickets, listens to the sockets and pairs those who search. A player has at most one seat.
class Lobby {
public:
    explicit Lobby(Game& game) : m_game(game) {}

    /// Gives the player a new seat and returns its ticket.
    std::string admit(const Player& player, const Chart& chart);
    /// Takes the player out of the search or the battle, but leaves the socket open for as long as a new one has to
    /// present a ticket: the game would reopen a closed one at once, be refused, and break off whatever it is doing.
    void withdraw(int player);
    /// Takes the player's seat away and closes its socket, as the game expects after a cancel or a result.
    void dismiss(int player);
    /// The result of the player's settled battle, which his seat keeps until it is dismissed; refuses the request when
    /// there is none.
    Json::Value collectResult(int player) const;

    /// A new socket has until `Patience::ticket` to present a valid ticket, or it is closed.
    void greet(const std::shared_ptr<Socket>& socket);
    /// `arrived` is when the message came, which tells how long its player has been silent.
    void receive(const std::shared_ptr<Socket>& socket, std::string_view text, Clock::time_point arrived);
    void disconnect(const Socket& socket);
    /// To be called several times a second.
    void watch();

private:
    /// A socket that has presented no ticket yet, or none since its seat was taken away.
    struct Stranger {
        std::weak_ptr<Socket> socket;
        Clock::time_point greeted;
    };

    /// The tickets that a player has taken since he last searched, each within `Patience::search` of the one before.
    struct TicketRun {
        Clock::time_point first;
        Clock::time_point last;
    };

    std::shared_ptr<Seat> findSeat(auto Seat::*member, const auto& value) const;
    std::shared_ptr<Seat> seatOf(const Socket& socket) const;
    Battle* battleOf(const Seat& seat);
    /// Takes the seat out of the search or the battle, and away from its socket. Its ticket is refused from then on,
    /// unless the player has played the battle to its end.
    void unseat(Seat& seat);
    /// Whether a seat that its player has not given up has no use for its place any more.
    bool isAbandoned(const Seat& seat, Clock::time_point now);
    /// The one way out of a seat that its player has not asked for, whatever the reason: it is unseated and its socket
    /// closed, after a 5002 unless the player has played the battle to its end and may yet come back for the result.
    void expel(Seat& seat);
    void removeSeat(int player);
    void dispatch(const std::shared_ptr<Socket>& socket, const Fields& message, Clock::time_point arrived);
    void present(const std::shared_ptr<Socket>& socket, const std::string& ticket, Clock::time_point arrived);
    void forget(const Socket& socket);
    void search(const std::shared_ptr<Seat>& seat);

    Game& m_game;
    std::vector<std::shared_ptr<Seat>> m_seats;
    std::vector<Stranger> m_strangers;
    /// By player: the time to begin a search is his, whatever tickets and sockets he uses.
    std::unordered_map<int, TicketRun> m_ticketRuns;
    std::list<Battle> m_battles;
};

}  // namespace server
