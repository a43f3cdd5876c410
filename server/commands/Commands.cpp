#include "server/commands/Commands.h"

#include "server/support/Crypto.h"

namespace server {
namespace {

constexpr int kSuccess = 2000;
constexpr std::string_view kMessagePrefix = "msg=";

Commands allCommands() {
    Commands all;
    for (const auto area : {accountCommands, avatarCommands, chartCommands, playCommands, shopCommands, textCommands}) {
        all.merge(area());
    }
    return all;
}

Fields readMessage(Game& game, const Request& request) {
    // These two are the only commands without a message.
    if (request.name == "Ping" || request.name == "Device") return Fields();

    require(request.body.starts_with(kMessagePrefix), "no message");
    const Fields fields = Fields::parse(std::string_view(request.body).substr(kMessagePrefix.size()));
    if (!fields.has("verify")) return fields;

    const std::optional<std::string> text =
        unseal(sealingKey(game.db), game.options.sealingWord, fields.text("data"), fields.text("verify"));
    require(text.has_value(), "the seal is broken");
    return Fields::parse(*text);
}

Fields readForm(Game&, const Request& request) {
    return Fields(object({
        {"chartidx", parseJson(formField(request.body, "chartidx")).value_or(Json::Value())},
        {"uuid", formField(request.body, "uuid")},
    }));
}

Response answer(const Commands& commands, Fields (*readFields)(Game&, const Request&), Game& game,
                const Request& request) {
    const auto command = commands.find(request.name);
    if (command == commands.end()) return Response::failure(Status::NotFound);

    Response response{.contentType = "application/json; charset=utf-8"};
    Json::Value reply;
    WrittenMembers written;
    try {
        Call call(game, request, readFields(game, request));
        game.db.transact([&] { reply = command->second(call); });
        reply["result"] = kSuccess;
        written = std::move(call.written);
        if (!call.newCookie().empty()) response.headers.emplace_back("Set-Cookie", call.newCookie());
    } catch (const Refusal& refusal) {
        reply = merged(refusal.details, object({{"result", refusal.result}, {"reason", refusal.what()}}));
    } catch (const DiskRefusal&) {
        if (game.options.onDiskRefusal) game.options.onDiskRefusal();
        throw;
    }
    response.body = writeJson(reply, written);
    return response;
}

}  // namespace

Response answerCommand(Game& game, const Request& request) { return answer(allCommands(), readMessage, game, request); }

Response answerRankingPage(Game& game, const Request& request) {
    return answer(rankingPages(), readForm, game, request);
}

std::string sealingKey(Database& db) {
    const Json::Value stored = db.value("SELECT pem FROM sealing_key");
    if (!stored.isNull()) return stored.asString();
    return db.value("INSERT INTO sealing_key VALUES (?) RETURNING pem", makePrivateKey()).asString();
}

}  // namespace server
