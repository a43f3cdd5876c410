/*
 * Turns the two seats of a battle into two results: it scores both plays, ranks them, stores them
 * and describes them to each player. A Side wraps a seat for as long as settle runs. settle picks
 * the winner, has record store the leader and then the other, and fills the results last, because
 * each result quotes the reports of both sides, which record writes.
 */
#include "server/battle/Settlement.h"

#include <tuple>

#include "server/Game.h"
#include "server/store/Plays.h"

namespace server {
namespace {

struct Side {
    Side(const Content& content, const Seat& taken)
        : seat(taken), score(scorePlay(content, seat.chart, seat.card.grade, seat.card.plus, seat.counts)) {}

    bool stayed() const { return seat.stage == Seat::Stage::Finished; }
    // Compared from left to right, so having stayed outweighs the play itself: a player who left
    // at a rate of 95 ranks below one who finished at 60.
    auto merit() const { return std::tuple(stayed(), score.rate, score.points, score.counts.combo); }

    const Seat& seat;
    Score score;
    bool won = false;
    Json::Value report;
    Json::Value newCard;
};

void record(Game& game, Side& side) {
    Player player(game, side.seat.player);
    const Chart& chart = side.seat.chart;
    const Rewards rewards = recordPlay(game, player, chart, side.score, Mode::Battle);

    // The game shows a win below the clear rate as a defeat, so such a win neither brings nor costs anything.
    const bool counts = !side.won || side.score.rate >= kClearRate;
    const Standing before = player.standing();
    const Standing after = counts ? before.after(side.won) : before;
    player.setStanding(after);
    // Counted even where the standing stays put: a win below the clear rate adds one to win, while
    // addrp comes out as 0.
    game.db.run("UPDATE players SET win = win + ?, lose = lose + ? WHERE id = ?", side.won, !side.won, player.id());

    side.newCard = describeNewCard(game.content, rewards);
    side.report = object({
        {"chartidx", chart.id},
        {"max_score", side.score.possible},
        {"rp", after.points},
        {"first_rp", after.step},
        {"up_play", after.seriesPlayed},
        {"up_win", after.seriesWon},
        {"addrp", std::abs(after.shownPoints() - before.shownPoints())},
        {"first_exc", rewards.firstClear},
        {"exp", player.equippedCard().experience},
    });
    side.report = merged(side.report, describePlay(game.db, player.id(), chart, side.score, rewards));
}

Json::Value resultOf(const Side& mine, const Side& theirs) {
    return object({{"win", mine.won}, {"my", mine.report}, {"you", theirs.report}, {"my_avatar", mine.newCard}});
}

}  // namespace

void settle(Game& game, Seat& first, Seat& second) {
    Side one(game.content, first);
    Side other(game.content, second);
    const bool firstLeads = one.merit() >= other.merit();
    Side& leader = firstLeads ? one : other;
    // Leading is not enough: when neither player finished, nobody wins and both are entered as
    // defeats.
    leader.won = leader.stayed();

    // The leader is entered first, so that a first clear that both achieved is the winner's.
    game.db.transact([&] {
        record(game, leader);
        record(game, firstLeads ? other : one);
    });
    // Set after the transaction, so if that throws, neither seat is given a result.
    first.result = resultOf(one, other);
    second.result = resultOf(other, one);
}

}  // namespace server
