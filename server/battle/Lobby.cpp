#include "server/battle/Lobby.h"

#include <algorithm>

#include "server/Game.h"
#include "server/support/Crypto.h"
#include "server/support/Log.h"

namespace server {
namespace {

using Stage = Seat::Stage;

Json::Value introduce(const Json::Value& record, const Card& card, const Chart& chart) {
    return object({
        {"nick", record["nick"]},
        {"rp", record["rp"]},
        {"first_rp", record["first_rp"]},
        {"avatar_idx", card.avatar},
        {"grade", card.grade},
        {"plus", card.plus},
        {"chartidx", chart.id},
        {"totalnote", chart.notes},
    });
}

}  // namespace

std::shared_ptr<Seat> Lobby::findSeat(auto Seat::*member, const auto& value) const {
    const auto found = std::ranges::find_if(m_seats, [&](const auto& seat) { return (*seat).*member == value; });
    return found == m_seats.end() ? nullptr : *found;
}

Battle* Lobby::battleOf(const Seat& seat) {
    const auto found = std::ranges::find_if(m_battles, [&](const Battle& battle) { return battle.holds(seat); });
    return found == m_battles.end() ? nullptr : &*found;
}

std::string Lobby::admit(const Player& player, const Chart& chart) {
    const Card card = player.equippedCard();
    removeSeat(player.id());
    m_seats.push_back(std::make_shared<Seat>(Seat{
        .player = player.id(),
        .ticket = makeToken(),
        .chart = chart,
        .card = card,
        .introduction = introduce(player.record(), card, chart),
    }));
    return m_seats.back()->ticket;
}

void Lobby::withdraw(int player) {
    const auto seat = findSeat(&Seat::player, player);
    if (!seat) return;
    // A battle that goes on must not talk into the player's next play. The socket may yet present a new ticket.
    if (seat->socket) greet(*seat->socket);
    unseat(*seat);
}

void Lobby::unseat(Seat& seat) {
    if (Battle* battle = battleOf(seat)) {
        battle->leave(seat);
    } else {
        seat.stage = Stage::Left;
    }
    seat.socket = nullptr;
}

void Lobby::removeSeat(int player) {
    withdraw(player);
    std::erase_if(m_seats, [&](const auto& seat) { return seat->player == player; });
}

void Lobby::dismiss(int player) {
    if (const auto seat = findSeat(&Seat::player, player); seat && seat->socket) seat->socket->close();
    removeSeat(player);
}

Json::Value Lobby::collectResult(int player) {
    const auto seat = findSeat(&Seat::player, player);
    require(seat && !seat->result.isNull(), "no battle result is waiting");
    dismiss(player);
    return seat->result;
}

void Lobby::greet(Socket& socket) { m_strangers.emplace_back(&socket, Clock::now()); }

void Lobby::receive(Socket& socket, std::string_view text) {
    try {
        dispatch(socket, Fields::parse(text));
    } catch (const Refusal&) {
        // The socket has no answer for a malformed message; it is dropped.
    }
}

void Lobby::dispatch(Socket& socket, const Fields& message) {
    const auto seat = findSeat(&Seat::socket, &socket);
    if (seat) seat->lastSign = Clock::now();
    if (!message.has("flag")) {
        if (!seat) present(socket, message.textOr("uuid", ""));
        return;
    }

    const auto flag = static_cast<Flag>(message.integer("flag"));
    if (flag == Flag::KeepAlive) return send(socket, Flag::Alive);
    if (!seat) return;
    if (Battle* battle = battleOf(*seat)) return battle->receive(*seat, flag, message);
    if (flag == Flag::Searching && seat->stage != Stage::Left) search(seat);
}

void Lobby::present(Socket& socket, const std::string& ticket) {
    // Seated or closed, it is a stranger no more.
    forget(socket);
    const auto seat = findSeat(&Seat::ticket, ticket);
    if (!seat || seat->stage == Stage::Left) {
        send(socket, Flag::Refused);
        return socket.close();
    }
    // The newest socket holds the seat; the game has given up the one before.
    if (seat->socket) seat->socket->close();
    seat->socket = &socket;
    seat->lastSign = Clock::now();
    seat->tell(Flag::Accepted);
    if (Battle* battle = battleOf(*seat)) battle->resume(*seat);
}

void Lobby::search(const std::shared_ptr<Seat>& seat) {
    seat->stage = Stage::Searching;
    seat->tell(Flag::StillSearching);
    const auto rival = std::ranges::find_if(m_seats, [&](const auto& other) {
        return other != seat && other->stage == Stage::Searching && other->socket &&
               seat->lastSign - other->lastSign <= m_game.options.patience.silence;
    });
    if (rival != m_seats.end()) m_battles.emplace_back(m_game, *rival, seat);
}

void Lobby::forget(const Socket& socket) {
    std::erase_if(m_strangers, [&](const auto& stranger) { return stranger.first == &socket; });
}

void Lobby::disconnect(Socket& socket) {
    forget(socket);
    if (const auto seat = findSeat(&Seat::socket, &socket)) {
        seat->socket = nullptr;
        seat->lastSign = Clock::now();
    }
}

void Lobby::watch() {
    const Clock::time_point now = Clock::now();
    std::erase_if(m_strangers, [&](const auto& stranger) {
        const bool late = now - stranger.second >= m_game.options.patience.ticket;
        if (late) stranger.first->close();
        return late;
    });
    // A game keeps its socket alive every few seconds, wherever the player is: one that falls silent is gone.
    for (const auto& seat : m_seats) {
        if (!seat->socket || now - seat->lastSign <= m_game.options.patience.silence) continue;
        Socket& socket = *seat->socket;
        unseat(*seat);
        // One who has played the battle to its end may yet come back for the result.
        if (seat->stage == Stage::Left) send(socket, Flag::Refused);
        socket.close();
    }
    for (Battle& battle : m_battles) {
        try {
            battle.watch();
        } catch (const std::exception& fault) {
            logFault(fault);
        }
    }
    m_battles.remove_if([](const Battle& battle) { return battle.isDeserted(); });
}

}  // namespace server
