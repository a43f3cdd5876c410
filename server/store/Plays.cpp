/*
 * Books a finished play and answers questions about past ones. recordPlay pays form, trains the
 * equipped card, adds a row to plays and raises the player's totals; rankings, first clears and
 * play counts are then computed from plays by query, with no stored result to keep in step. It
 * issues many separate writes, so the caller's transaction has to hold them together, and
 * describePlay must come after it for the rank to include the new play.
 */
#include "server/store/Plays.h"

#include "server/Game.h"
#include "server/rules/Generator.h"

namespace server {
namespace {

/// A reward grows with the chart's level and shrinks with the accuracy.
int reward(const Content& content, const std::string& name, const Chart& chart, const Score& score) {
    const int full = content.integer(name + "_base") + chart.level * content.integer(name + "_perlevel");
    // The cast drops the fraction: base 10, 5 per level and level 4 make 30, and a rate of 95.5
    // turns that into 28.65, paid as 28.
    return static_cast<int>(static_cast<float>(full) * score.rate / 100);
}

int roomForExperience(const Content& content, const Card& card) {
    return std::max(content.avatar(card.avatar).fullExperience(card.grade) - card.experience, 0);
}

// A starter card that this play would fill is swapped for a drawn one, which then receives the
// play's experience itself. With 20 to go, a play worth 30 triggers the swap. If nothing is drawn,
// the starter card stays and takes 20; the surplus is lost.
void trainCard(Game& game, Player player, int experience, Rewards& rewards) {
    Card card = player.equippedCard();
    if (card.avatar == kStarterAvatar && experience >= roomForExperience(game.content, card)) {
        if (const std::optional<int> avatar = drawAvatar(game)) {
            player.removeCard(card);
            card = player.addCard({.avatar = *avatar});
            player.equip(card);
            // Copied before experience is added, so the reply shows the card as it was drawn.
            rewards.newCard = card;
        }
    }
    rewards.experience = std::min(experience, roomForExperience(game.content, card));
    card.experience += rewards.experience;
    player.saveCard(card);
}

}  // namespace

Rewards recordPlay(Game& game, Player player, const Chart& chart, const Score& score, Mode mode) {
    const Counts& counts = score.counts;
    Rewards rewards;
    // Must be asked before the play is inserted below, or firstClear would find this very play.
    rewards.firstClear = counts.isExcellent() && firstClear(game.db, chart).isNull();
    rewards.form = reward(game.content, "playform", chart, score);
    player.earnForm(rewards.form);
    trainCard(game, player, reward(game.content, "playexp", chart, score), rewards);

    game.db.run(R"(INSERT INTO plays (player, chart, battle, perfect, great, good, miss, combo, score, rate)
                   VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                player.id(), chart.id, mode == Mode::Battle, counts.perfect, counts.great, counts.good, counts.miss,
                counts.combo, score.points, score.rate);
    game.db.run(R"(UPDATE players SET playtime = playtime + ?, score = min(score + ?, ?),
                                      fullcombocount = fullcombocount + ?, completion = completion + ?
                   WHERE id = ?)",
                chart.seconds, score.points, INT_MAX, counts.miss == 0, score.rate > kClearRate, player.id());
    return rewards;
}

// The rank is that of the player's best play over both modes, which need not be the play
// described.
Json::Value describePlay(Database& db, int player, const Chart& chart, const Score& score, const Rewards& rewards) {
    return merged(score.counts.toJson(), object({
                                             {"score", score.points},
                                             {"rate", score.rate},
                                             {"rank", rowOf(ranking(db, chart), player)["rank"]},
                                             {"addform", rewards.form},
                                             {"addoperation", rewards.experience},
                                         }));
}

Json::Value describeNewCard(const Content& content, const Rewards& rewards) {
    if (!rewards.newCard) return {};
    return merged(rewards.newCard->toJson(content), object({{"plus", rewards.newCard->plus ? 1 : 0}}));
}

// The inner numbering picks each player's best play. WHERE takes effect before the outer
// numbering, so ranks run 1, 2, 3 without gaps: if A has 900 and 950 and B later gets 950, A is 1
// and B is 2. The LEFT JOIN keeps players whose equipped card is not found.
Json::Value ranking(Database& db, const Chart& chart, std::optional<Mode> mode) {
    // Of two equal scores the earlier one ranks higher.
    return db.rows(R"(
        SELECT row_number() OVER (ORDER BY best.score DESC, best.id) AS rank,
               best.player, perfect, great, good, miss, best.score, rate,
               nick, first_rp AS exp, ifnull(avatar_idx, 0) AS avataridx, ifnull(grade, 0) AS grade
        FROM (SELECT *, row_number() OVER (PARTITION BY player ORDER BY score DESC, id) AS nth
              FROM plays WHERE chart = ?1 AND (?2 IS NULL OR battle = ?2)) AS best
        JOIN players ON players.id = best.player
        LEFT JOIN cards ON cards.idx = user_avatar
        WHERE nth = 1 ORDER BY rank)",
                   chart.id, mode ? Json::Value(mode == Mode::Battle) : Json::Value());
}

Json::Value rowOf(const Json::Value& ranking, int player) {
    for (const Json::Value& row : ranking) {
        if (row["player"].asInt() == player) return row;
    }
    return {};
}

Json::Value firstClear(Database& db, const Chart& chart) {
    // The test for perfect > 0 leaves out plays in which no note was counted at all. Name and
    // points are the player's present ones, not those at the time of the play.
    return db.row(R"(SELECT nick AS first_exc, rp AS first_exc_exp FROM plays JOIN players ON players.id = player
                     WHERE chart = ? AND perfect > 0 AND great + good + miss = 0 ORDER BY plays.id LIMIT 1)",
                  chart.id);
}

int playCount(Database& db, const Chart& chart) {
    return db.value("SELECT count(*) FROM plays WHERE chart = ?", chart.id).asInt();
}

}  // namespace server
