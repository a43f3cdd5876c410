#include "server/commands/Commands.h"
#include "server/store/Plays.h"

namespace server {
namespace {

Json::Value votes(Database& db, const Chart& chart) {
    return db.row(R"(SELECT ?1 AS chartidx, count(*) FILTER (WHERE likes) AS good,
                            count(*) FILTER (WHERE NOT likes) AS lose
                     FROM votes WHERE chart = ?1)",
                  chart.id);
}

/// The most accurate play and of those the latest, which is the one that the game itself keeps between sign-ins.
Json::Value personalBest(Database& db, const Player& player, const Chart& chart) {
    Json::Value best = db.row(R"(SELECT perfect AS prfect, great, good, miss, score, rate FROM plays
                                 WHERE chart = ? AND player = ? ORDER BY rate DESC, id DESC LIMIT 1)",
                              chart.id, player.id());
    if (!best.isNull()) best["rank"] = rowOf(ranking(db, chart), player.id())["rank"];
    return best;
}

Json::Value songsList(Call& call) {
    const Player player = call.player();
    Json::Value list(Json::arrayValue);
    for (const Json::Value& song : call.content.songs) {
        for (Json::Value& entry : list.append(song)["charts"]) {
            const Chart& chart = call.content.chart(entry["chartidx"].asInt());
            entry = merged(merged(std::move(entry), votes(call.db, chart)), firstClear(call.db, chart));
            entry["chart_playcount"] = playCount(call.db, chart);
            if (Json::Value best = personalBest(call.db, player, chart); !best.isNull()) entry["my"] = best;
        }
    }
    Json::Value reply(Json::objectValue);
    reply["list"] = std::move(list);
    return reply;
}

// The play scene asks as its play begins, and that is when the play counts: the game counts one that the player leaves,
// and says nothing then. It asks again after each restart of the same play.
Json::Value chartNotes(Call& call) {
    Player player = call.player();
    if (player.record()["playing"].asInt() == call.chart().id) player.countPlay();
    call.written.emplace_back("charts", call.content.notes(call.chart()));
    return object({{"playcount", playCount(call.db, call.chart())}});
}

Json::Value payTowardsChart(Call& call) {
    Player player = call.player();
    const Chart& chart = call.chart();
    if (chart.prerequisite != 0) {
        const Chart& first = call.content.chart(chart.prerequisite);
        require(player.paidTowards(first) >= first.price, "another chart must be unlocked first");
    }
    const int paid = player.paidTowards(chart);
    const int due = chart.price - paid;
    require(due > 0, "already unlocked");

    // For a ZD chart the game offers the whole price, whatever was paid before.
    const int amount = std::min(call.fields.integer("zd", 1, chart.pricedInZd ? chart.price : due), due);
    const Currency currency = chart.pricedInZd ? Currency::Zd : Currency::Form;
    player.pay(currency, amount);
    call.db.run("INSERT OR REPLACE INTO unlocks (player, chart, point) VALUES (?, ?, ?)", player.id(), chart.id,
                paid + amount);
    return object({{"chart_idx", chart.id}, {"my_coin", player.balance(currency)}, {"total_add_coin", paid + amount}});
}

/// A player has one vote on a chart, and may change it.
template <bool likes>
Json::Value vote(Call& call) {
    const Player player = call.player();
    call.db.run("INSERT OR REPLACE INTO votes (chart, player, likes) VALUES (?, ?, ?)", call.chart().id, player.id(),
                likes);
    return votes(call.db, call.chart());
}

}  // namespace

Commands chartCommands() {
    return {
        {"SongsList", songsList},   {"Charts", chartNotes},      {"ChartsAddZD", payTowardsChart},
        {"ChartsGood", vote<true>}, {"ChartsLose", vote<false>},
    };
}

}  // namespace server
