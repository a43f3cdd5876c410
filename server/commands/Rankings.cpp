#include "server/commands/Commands.h"
#include "server/store/Plays.h"

namespace server {
namespace {

constexpr Json::ArrayIndex kRowsShown = 50;
constexpr int kPlaysShown = 10;

/// 0, which is nobody's id, for a stranger.
int askingPlayer(const Call& call) {
    return call.db.value("SELECT id FROM players WHERE uuid = ?", call.fields.textOr("uuid", "")).asInt();
}

Json::Value rankingPage(Call& call, std::optional<Mode> mode) {
    const Chart& chart = call.chart();
    Json::Value rows = ranking(call.db, chart, mode);
    // The count is that of both modes: at 0 the game hides the whole board, the other mode's tab included.
    Json::Value page =
        call.db.row("SELECT ?1 AS chartidx, count(DISTINCT player) AS count FROM plays WHERE chart = ?1", chart.id);
    if (Json::Value mine = rowOf(rows, askingPlayer(call)); !mine.isNull()) page["my"] = mine;
    rows.resize(std::min(rows.size(), kRowsShown));
    page["ranklist"] = rows;
    return page;
}

Json::Value myPlays(Call& call) {
    const int player = askingPlayer(call);
    require(player != 0, "no such account");
    return object({{"charts", call.db.rows(R"(SELECT CAST(score AS TEXT) AS score, date(ended, 'localtime') AS "end"
                                              FROM plays WHERE chart = ? AND player = ?
                                              ORDER BY plays.score DESC, id LIMIT ?)",
                                           call.chart().id, player, kPlaysShown)}});
}

}  // namespace

Commands rankingPages() {
    return {
        {"ChartsRank.php", [](Call& call) { return rankingPage(call, std::nullopt); }},
        {"ChartsRankSingle.php", [](Call& call) { return rankingPage(call, Mode::Single); }},
        {"ChartsRankMulti.php", [](Call& call) { return rankingPage(call, Mode::Battle); }},
        {"MyPlayCharts.php", myPlays},
    };
}

}  // namespace server
