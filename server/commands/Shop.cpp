#include "server/commands/Commands.h"

namespace server {
namespace {

/// Charges for the item that sells `amount` (days, or Form) of `goods`.
void buy(const Call& call, Player player, const char* goods, int amount) {
    for (const Json::Value& item : call.content.items) {
        if (item["goods"] != goods || item["amount"].asInt() != amount) continue;
        return player.pay(item["iszd"].asBool() ? Currency::Zd : Currency::Form, item["price"].asInt());
    }
    throw Refusal{"the shop does not sell that"};
}

Json::Value holdings(const Call& call, const Player& player) {
    return call.db.row("SELECT nick, zd, form, freestart, freesong, freechart FROM players WHERE id = ?", player.id());
}

Json::Value buyForm(Call& call) {
    Player player = call.player();
    const int form = call.fields.integer("form");
    buy(call, player, "form", form);
    player.earnForm(form);
    return holdings(call, player);
}

Json::Value changeNickname(Call& call) {
    const Player player = call.player();
    const std::string nickname = requestedNickname(call);
    require(!isNicknameTaken(call.db, nickname), "already taken");
    buy(call, player, "nick", 1);
    call.db.run("UPDATE players SET nick = ? WHERE id = ?", nickname, player.id());
    return holdings(call, player);
}

Json::Value buyPass(Call& call, const char* pass, const char* setEnd) {
    const Player player = call.player();
    const int days = call.fields.integer("day");
    require(!player.holdsPass(pass), "that pass is still running");
    buy(call, player, pass, days);
    call.db.run("UPDATE players SET freestart = datetime('now') WHERE id = ?", player.id());
    call.db.run(setEnd, days, player.id());
    return holdings(call, player);
}

Json::Value buyAllSongs(Call& call) {
    return buyPass(call, "freesong", "UPDATE players SET freesong = datetime(freestart, ? || ' days') WHERE id = ?");
}

Json::Value buyAllCharts(Call& call) {
    return buyPass(call, "freechart", "UPDATE players SET freechart = datetime(freestart, ? || ' days') WHERE id = ?");
}

}  // namespace

Commands shopCommands() {
    return {
        {"ShopBuyForm", buyForm},
        {"NickChange", changeNickname},
        {"BuyAllSongs", buyAllSongs},
        {"BuyAllCharts", buyAllCharts},
    };
}

}  // namespace server
