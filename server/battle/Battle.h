#pragma once

#include <array>
#include <memory>

#include "server/battle/Seat.h"

namespace server {

/// Two matched players, each with a chart of their own. Whoever leaves before the start calls the battle off; whoever
/// leaves after it loses, and the other plays on to a result.
class Battle {
public:
    /// Announces the two to each other.
    Battle(Game& game, std::shared_ptr<Seat> first, std::shared_ptr<Seat> second);

    bool holds(const Seat& seat) const;
    /// It is over, and the lobby has let go of both seats.
    bool isDeserted() const;

    void receive(Seat& seat, Flag flag, const Fields& message);
    /// Brings a player who has come back on a new socket up to date.
    void resume(Seat& seat);
    /// Touches no stored state, so it may be called within a transaction; `watch` settles what it decides.
    void leave(Seat& seat);
    /// Whether the player is a minute late to load or to finish the song, stays on once the battle is over, or sends
    /// far more than the game ever does; then the lobby lets them go.
    bool isOverdue(const Seat& seat) const;
    /// Settles what the players' leaving has decided.
    void watch();

private:
    enum class Phase { Loading, CalledOff, Playing, Settled };

    /// What a seat may yet send at once; it grows with time, up to a bound.
    struct Allowance {
        double left = 0;
        Clock::time_point counted = Clock::now();
        bool spent = false;
    };

    std::size_t indexOf(const Seat& seat) const { return &seat == m_seats[0].get() ? 0 : 1; }
    Seat& rivalOf(const Seat& seat) const { return *m_seats[1 - indexOf(seat)]; }
    /// Counts the message that the seat has just sent; false once it has sent far more than the game does.
    bool allows(const Seat& seat);
    void enter(Phase phase);
    /// Once the battle is over, the seat's socket has no more need of its place, once what it has been told is written,
    /// and gives it up to a new socket when all are taken. So it is told the end first.
    void freePlace(const Seat& seat) const;
    void announceRival(Seat& seat);
    void reportLoading(Seat& seat, const Fields& message);
    void finishLoading(Seat& seat);
    void reportCounts(Seat& seat, const Fields& message, Seat::Stage stage);
    void passCountsOn(const Seat& seat) const;
    void settleIfDecided();

    Game& m_game;
    std::array<std::shared_ptr<Seat>, 2> m_seats;
    std::array<Allowance, 2> m_allowances;
    Phase m_phase = Phase::Loading;
    Clock::time_point m_phaseBegan = Clock::now();
};

}  // namespace server
