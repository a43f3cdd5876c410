#include "server/commands/Commands.h"
#include "server/commands/Profile.h"
#include "server/store/Plays.h"

namespace server {
namespace {

constexpr const char* kGameEnd = "GameEnd";
constexpr const char* kMatingEnd = "MatingEnd";

/// The answer already given to this result, marked as given again and with the career as it stands now; null when the
/// result has not been answered yet.
Json::Value answerAgain(Call& call, const Player& player, const char* command) {
    const Json::Value kept =
        call.db.value("SELECT reply FROM answered_results WHERE player = ? AND command = ?", player.id(), command);
    if (kept.isNull()) return {};
    Json::Value reply = parseJson(kept.asString()).value_or(object());
    reply["again"] = true;
    reply["career"] = career(call.db, player);
    return reply;
}

Json::Value keepAnswer(Call& call, const Player& player, const char* command, Json::Value reply) {
    call.db.run("INSERT OR REPLACE INTO answered_results (player, command, reply) VALUES (?, ?, ?)", player.id(),
                command, writeJson(reply));
    return reply;
}

Json::Value startPlay(Call& call) {
    Player player = call.player();
    const Chart& chart = call.chart();
    require(player.mayPlay(chart), "the chart is locked");
    player.closeRoll();
    call.db.run("UPDATE players SET playing = ? WHERE id = ?", chart.id, player.id());
    // The play is yet to begin: a matching or a download may fail before it does.
    call.db.run("DELETE FROM counted_plays WHERE player = ?", player.id());
    call.db.run("DELETE FROM answered_results WHERE player = ?", player.id());
    call.game.lobby.withdraw(player.id());
    return object({{"totalnote", chart.notes}});
}

Json::Value endPlay(Call& call) {
    Player player = call.player();
    if (Json::Value again = answerAgain(call, player, kGameEnd); !again.isNull()) return again;
    const Chart& chart = player.chartInPlay();
    const Card card = player.equippedCard();
    const Score score =
        scorePlay(call.content, chart, card.grade, card.plus, Counts::read(call.fields, "prfect", chart));
    const Rewards rewards = recordPlay(call.game, player, chart, score, Mode::Single);
    // A game that never asked for the notes has its play counted with its result.
    player.countPlay();
    player.endPlay();
    call.game.lobby.withdraw(player.id());

    Json::Value reply = describePlay(call.db, player.id(), chart, score, rewards);
    reply["maxscore"] = score.possible;
    reply["playcount"] = player.record()["playcount"];
    reply["career"] = career(call.db, player);
    reply["first_exp"] = rewards.firstClear ? 1 : 0;
    reply["avatar"] = describeNewCard(call.content, rewards);
    return keepAnswer(call, player, kGameEnd, reply);
}

/// The name by which the client came: the address that the server is bound to may mean nothing on another machine.
std::string battleHost(const Call& call) { return call.request.host.substr(0, call.request.host.find(':')); }

Json::Value seekBattle(Call& call) {
    const Player player = call.player();
    return object({
        {"uuid", call.game.lobby.admit(player, player.chartInPlay())},
        {"url", battleHost(call)},
        {"port", std::to_string(call.request.port)},
        {"project", kBattleProject},
    });
}

Json::Value cancelBattle(Call& call) {
    call.game.lobby.dismiss(call.player().id());
    return object();
}

Json::Value collectBattleResult(Call& call) {
    const Player player = call.player();
    if (Json::Value again = answerAgain(call, player, kMatingEnd); !again.isNull()) return again;
    Json::Value reply = call.game.lobby.collectResult(player.id());
    reply["career"] = career(call.db, player);
    // Until the answer is on disk the seat keeps the result, so that the request, sent again, finds one or the other.
    call.onceStored = [&lobby = call.game.lobby, id = player.id()] { lobby.dismiss(id); };
    return keepAnswer(call, player, kMatingEnd, reply);
}

}  // namespace

Commands playCommands() {
    return {
        {"GamePlay", startPlay},           {kGameEnd, endPlay}, {"Mating", seekBattle}, {"MatingCancel", cancelBattle},
        {kMatingEnd, collectBattleResult},
    };
}

}  // namespace server
