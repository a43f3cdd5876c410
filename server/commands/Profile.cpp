#include "server/commands/Profile.h"

#include <set>

namespace server {
namespace {

Json::Value account(Database& db, const Player& player) {
    Json::Value row = db.row(R"(
        SELECT uuid, nick, zd, form, ticket, user_avatar, rp, first_rp, up_play, up_win, win, lose,
               freestart, freesong, freechart, datetime('now') AS nowday
        FROM players WHERE id = ?)",
                             player.id());
    for (const char* service : kServices) {
        row[service] = db.value("SELECT 1 FROM links WHERE player = ? AND service = ?", player.id(), service).asBool();
    }
    return merged(row, career(db, player));
}

Json::Value paidCharts(const Call& call, const Player& player) {
    Json::Value paid = call.db.rows("SELECT chart AS chart_idx, point FROM unlocks WHERE player = ?", player.id());
    // The game takes a prerequisite without an entry for unpaid, even a free one.
    const auto& charts = call.content.charts();
    std::set<int> freePrerequisites;
    for (const auto& [id, chart] : charts) {
        const auto first = charts.find(chart.prerequisite);
        if (first != charts.end() && first->second.price == 0) freePrerequisites.insert(first->first);
    }
    for (const int id : freePrerequisites) paid.append(object({{"chart_idx", id}, {"point", 0}}));
    return paid;
}

Json::Value configuration(const Content& content) {
    Json::Value rows(Json::arrayValue);
    for (const std::string& name : content.config.getMemberNames()) {
        rows.append(object({{"name", name}, {"text", content.config[name].asString()}}));
    }
    return rows;
}

Json::Value notices(const Call& call) {
    const std::string language = call.fields.textOr("location", "");
    Json::Value rows(Json::arrayValue);
    for (const Json::Value& notice : call.content.notices) {
        const std::string picture = Content::translated(notice["picture"], language).asString();
        rows.append(object({
            {"imageUrl", "http://" + call.request.host + "/notice/" + picture},
            {"url", notice["url"].asString()},
            {"target", notice["target"]},
        }));
    }
    return rows;
}

}  // namespace

Json::Value career(Database& db, const Player& player) {
    return db.row(R"(
        SELECT score, playcount, playtime, fullcombocount, completion,
               1 + (SELECT count(*) FROM players WHERE (rp, score) > (me.rp, me.score)) AS rank
        FROM players AS me WHERE id = ?)",
                  player.id());
}

Json::Value signIn(Call& call, const Player& player) {
    call.openSession(player);
    Json::Value reply = account(call.db, player);
    reply["avatar_inven"] = player.inventory();
    reply["mychart"] = paidCharts(call, player);
    reply["config"] = configuration(call.content);
    reply["config_grade"] = call.content.grades;
    reply["notice"] = notices(call);
    return reply;
}

}  // namespace server
