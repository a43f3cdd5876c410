#include "server/battle/Battle.h"

#include <algorithm>

#include "server/Game.h"
#include "server/battle/Settlement.h"

namespace server {
namespace {

using Stage = Seat::Stage;

constexpr double kFullyLoaded = 100;
/// The game sends its counts at most 20 times a second, and little else while it plays; a seat may send three times
/// as much. What a link held back while it was down comes at once when it is up again, so a seat may send at once as
/// much as it may in the span for which a player may be silent.
constexpr double kMostPerSecond = 60;

double mostAtOnce(const Patience& patience) {
    return kMostPerSecond * std::chrono::duration<double>(patience.silence).count();
}

}  // namespace

Battle::Battle(Game& game, std::shared_ptr<Seat> first, std::shared_ptr<Seat> second)
    : m_game(game), m_seats{std::move(first), std::move(second)} {
    for (Allowance& allowance : m_allowances) allowance.left = mostAtOnce(m_game.options.patience);
    for (const auto& seat : m_seats) {
        seat->stage = Stage::Loading;
        announceRival(*seat);
    }
}

bool Battle::holds(const Seat& seat) const { return &seat == m_seats[0].get() || &seat == m_seats[1].get(); }

bool Battle::isDeserted() const {
    return m_phase != Phase::Playing && m_seats[0].use_count() == 1 && m_seats[1].use_count() == 1;
}

void Battle::receive(Seat& seat, Flag flag, const Fields& message) {
    if (!allows(seat)) return;
    if (m_phase == Phase::Loading && seat.stage == Stage::Loading) {
        // One who is still searching on a new socket has missed the announcement.
        if (flag == Flag::Searching && !seat.announced) announceRival(seat);
        if (flag == Flag::LoadingProgress) reportLoading(seat, message);
        if (flag == Flag::Loaded) finishLoading(seat);
    } else if (seat.stage == Stage::Playing) {
        if (flag == Flag::LiveCounts) reportCounts(seat, message, Stage::Playing);
        if (flag == Flag::FinalCounts) reportCounts(seat, message, Stage::Finished);
    }
}

// The game, for its part, repeats the end of its loading or of its play.
void Battle::resume(Seat& seat) {
    seat.announced = false;
    switch (m_phase) {
        case Phase::Loading: break;
        case Phase::CalledOff: seat.tell(Flag::RivalLeftLoading); break;
        case Phase::Playing:
            if (seat.counts.judged() == 0) seat.tell(Flag::Start);
            if (rivalOf(seat).counts.judged() > 0) passCountsOn(rivalOf(seat));
            break;
        case Phase::Settled: seat.tell(Flag::ResultReady); break;
    }
    freePlace(seat);
}

void Battle::leave(Seat& seat) {
    if (seat.stage != Stage::Finished) seat.stage = Stage::Left;
    if (m_phase != Phase::Loading) return;
    rivalOf(seat).tell(Flag::RivalLeftLoading);
    enter(Phase::CalledOff);
}

bool Battle::allows(const Seat& seat) {
    Allowance& allowance = m_allowances[indexOf(seat)];
    if (allowance.spent) return false;
    // The message has just come, and its seat's last sign is when.
    const double earned = kMostPerSecond * std::chrono::duration<double>(seat.lastSign - allowance.counted).count();
    allowance.counted = std::max(allowance.counted, seat.lastSign);
    allowance.left = std::min(mostAtOnce(m_game.options.patience), allowance.left + std::max(earned, 0.0)) - 1;
    allowance.spent = allowance.left < 0;
    return !allowance.spent;
}

bool Battle::isOverdue(const Seat& seat) const {
    if (m_allowances[indexOf(seat)].spent) return true;
    const Patience& patience = m_game.options.patience;
    const auto since = Clock::now() - m_phaseBegan;
    switch (m_phase) {
        case Phase::Loading: return seat.stage != Stage::Loaded && since > patience.overdue;
        case Phase::Playing:
            return seat.stage == Stage::Playing &&
                   since > std::chrono::duration<double>(seat.chart.seconds) + patience.overdue;
        case Phase::CalledOff:
        case Phase::Settled: return since > patience.over;
    }
    return false;
}

void Battle::watch() { settleIfDecided(); }

void Battle::enter(Phase phase) {
    m_phase = phase;
    m_phaseBegan = Clock::now();
    for (const auto& seat : m_seats) freePlace(*seat);
}

void Battle::freePlace(const Seat& seat) const {
    const auto socket = seat.socket.lock();
    if (socket && (m_phase == Phase::CalledOff || m_phase == Phase::Settled)) socket->setKnown(false);
}

void Battle::announceRival(Seat& seat) {
    seat.announced = true;
    seat.tell(Flag::RivalFound, rivalOf(seat).introduction);
}

void Battle::reportLoading(Seat& seat, const Fields& message) {
    const double percent = std::clamp(message.number("persent"), 0.0, kFullyLoaded);
    rivalOf(seat).tell(Flag::RivalLoadingProgress, object({{"persent", percent}}));
}

void Battle::finishLoading(Seat& seat) {
    seat.stage = Stage::Loaded;
    if (rivalOf(seat).stage != Stage::Loaded) return;

    // From here on the plays belong to the battle: "GameEnd" cannot claim them as well. They begin, and count, now.
    m_game.db.transact([&] {
        for (const auto& each : m_seats) {
            Player player(m_game, each->player);
            player.countPlay();
            player.endPlay();
        }
    });
    enter(Phase::Playing);
    for (const auto& each : m_seats) {
        each->stage = Stage::Playing;
        each->tell(Flag::Start);
    }
}

void Battle::reportCounts(Seat& seat, const Fields& message, Stage stage) {
    seat.playTime = std::clamp(message.number("playtime"), 0.0, seat.chart.seconds);
    seat.counts = Counts::read(message, "perfect", seat.chart);
    seat.stage = stage;
    passCountsOn(seat);
    settleIfDecided();
}

void Battle::passCountsOn(const Seat& seat) const {
    rivalOf(seat).tell(Flag::RivalCounts, merged(seat.counts.toJson(), object({{"playtime", seat.playTime}})));
}

void Battle::settleIfDecided() {
    const auto isPlaying = [](const auto& seat) { return seat->stage == Stage::Playing; };
    if (m_phase != Phase::Playing || std::ranges::any_of(m_seats, isPlaying)) return;
    settle(m_game, *m_seats[0], *m_seats[1]);
    for (const auto& seat : m_seats) {
        if (seat->stage == Stage::Finished) seat->tell(Flag::ResultReady);
    }
    enter(Phase::Settled);
}

}  // namespace server
