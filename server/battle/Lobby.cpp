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

std::shared_ptr<Seat> Lobby::seatOf(const Socket& socket) const {
    const auto found =
        std::ranges::find_if(m_seats, [&](const auto& seat) { return seat->socket.lock().get() == &socket; });
    return found == m_seats.end() ? nullptr : *found;
}

Battle* Lobby::battleOf(const Seat& seat) {
    const auto found = std::ranges::find_if(m_battles, [&](const Battle& battle) { return battle.holds(seat); });
    return found == m_battles.end() ? nullptr : &*found;
}

std::string Lobby::admit(const Player& player, const Chart& chart) {
    const Card card = player.equippedCard();
    removeSeat(player.id());
    const Clock::time_point now = Clock::now();
    TicketRun& run = m_ticketRuns.try_emplace(player.id(), TicketRun{.first = now, .last = now}).first->second;
    if (now - run.last > m_game.options.patience.search) run.first = now;
    run.last = now;
    m_seats.push_back(std::make_shared<Seat>(Seat{
        .player = player.id(),
        .ticket = makeToken(),
        .chart = chart,
        .card = card,
        .introduction = introduce(player.record(), card, chart),
        .admitted = now,
        .firstTicket = run.first,
        .lastSign = now,
    }));
    return m_seats.back()->ticket;
}

void Lobby::withdraw(int player) {
    const auto seat = findSeat(&Seat::player, player);
    if (!seat) return;
    // A battle that goes on must not talk into the player's next play. The socket may yet present a new ticket.
    if (const auto socket = seat->socket.lock()) greet(socket);
    unseat(*seat);
}

void Lobby::unseat(Seat& seat) {
    if (Battle* battle = battleOf(seat)) {
        battle->leave(seat);
    } else {
        seat.stage = Stage::Left;
    }
    seat.socket.reset();
    seat.cut.reset();
}

bool Lobby::isAbandoned(const Seat& seat, Clock::time_point now) {
    const Patience& patience = m_game.options.patience;
    // The game begins to search within seconds of taking its ticket; a seat that does not holds a place for nothing.
    if (seat.stage == Stage::Admitted && now - seat.firstTicket > patience.search) return true;
    // One that was sent away, or has never come, holds nothing but its ticket.
    if (seat.stage == Stage::Left || (seat.socket.expired() && !seat.cut)) return false;
    if (now - seat.lastSign > patience.silence ||
        (seat.cut && now - *seat.cut > patience.reconnection.value_or(patience.silence)))
        return true;
    const Battle* battle = battleOf(seat);
    return battle && battle->isOverdue(seat);
}

void Lobby::expel(Seat& seat) {
    const std::shared_ptr<Socket> socket = seat.socket.lock();
    unseat(seat);
    if (!socket) return;
    if (seat.stage == Stage::Left) send(*socket, Flag::Refused);
    socket->close();
}

void Lobby::removeSeat(int player) {
    withdraw(player);
    std::erase_if(m_seats, [&](const auto& seat) { return seat->player == player; });
}

void Lobby::dismiss(int player) {
    if (const auto seat = findSeat(&Seat::player, player)) {
        if (const auto socket = seat->socket.lock()) socket->close();
    }
    removeSeat(player);
}

Json::Value Lobby::collectResult(int player) const {
    const auto seat = findSeat(&Seat::player, player);
    require(seat && !seat->result.isNull(), "no battle result is waiting");
    return seat->result;
}

void Lobby::greet(const std::shared_ptr<Socket>& socket) {
    socket->setKnown(false);
    m_strangers.push_back({.socket = socket, .greeted = Clock::now()});
}

void Lobby::receive(const std::shared_ptr<Socket>& socket, std::string_view text, Clock::time_point arrived) {
    try {
        dispatch(socket, Fields::parse(text), arrived);
    } catch (const Refusal&) {
        // The socket has no answer for a malformed message; it is dropped.
    }
}

void Lobby::dispatch(const std::shared_ptr<Socket>& socket, const Fields& message, Clock::time_point arrived) {
    const auto seat = seatOf(*socket);
    if (seat) seat->lastSign = std::max(seat->lastSign, arrived);
    if (!message.has("flag")) {
        if (!seat) present(socket, message.textOr("uuid", ""), arrived);
        return;
    }

    const auto flag = static_cast<Flag>(message.integer("flag"));
    if (flag == Flag::KeepAlive) return send(*socket, Flag::Alive);
    if (!seat) return;
    if (Battle* battle = battleOf(*seat)) return battle->receive(*seat, flag, message);
    if (flag == Flag::Searching && seat->stage != Stage::Left) search(seat);
}

void Lobby::present(const std::shared_ptr<Socket>& socket, const std::string& ticket, Clock::time_point arrived) {
    // Seated or closed, it is a stranger no more.
    forget(*socket);
    const auto seat = findSeat(&Seat::ticket, ticket);
    if (!seat || seat->stage == Stage::Left) {
        send(*socket, Flag::Refused);
        return socket->close();
    }
    // The newest socket holds the seat; the game has given up the one before, whose place is free at once.
    if (const auto before = seat->socket.lock()) before->close();
    seat->socket = socket;
    socket->setKnown(true);
    seat->cut.reset();
    seat->lastSign = std::max(seat->lastSign, arrived);
    // A player is trusted to come back for as long as he may be silent, since his link may be down rather than he gone.
    socket->setWritePatience(m_game.options.patience.silence);
    seat->tell(Flag::Accepted);
    if (Battle* battle = battleOf(*seat)) battle->resume(*seat);
}

void Lobby::search(const std::shared_ptr<Seat>& seat) {
    m_ticketRuns.erase(seat->player);
    seat->stage = Stage::Searching;
    seat->tell(Flag::StillSearching);
    const auto rival = std::ranges::find_if(m_seats, [&](const auto& other) {
        return other != seat && other->stage == Stage::Searching && !other->socket.expired() &&
               seat->lastSign - other->lastSign <= m_game.options.patience.silence;
    });
    if (rival != m_seats.end()) m_battles.emplace_back(m_game, *rival, seat);
}

void Lobby::forget(const Socket& socket) {
    std::erase_if(m_strangers, [&](const Stranger& stranger) {
        const auto open = stranger.socket.lock();
        return !open || open.get() == &socket;
    });
}

void Lobby::disconnect(const Socket& socket) {
    forget(socket);
    if (const auto seat = seatOf(socket)) {
        seat->socket.reset();
        seat->cut = Clock::now();
    }
}

void Lobby::watch() {
    const Clock::time_point now = Clock::now();
    std::erase_if(m_strangers, [&](const Stranger& stranger) {
        const auto socket = stranger.socket.lock();
        const bool late = now - stranger.greeted >= m_game.options.patience.ticket;
        if (socket && late) socket->close();
        return !socket || late;
    });
    std::erase_if(m_ticketRuns,
                  [&](const auto& run) { return now - run.second.last > m_game.options.patience.search; });
    // A game keeps its socket alive every few seconds, wherever the player is: one that falls silent is gone.
    for (const auto& seat : m_seats) {
        if (isAbandoned(*seat, now)) expel(*seat);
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
