/*
 * Takes a request to its response in two steps, so that reading it needs no Game. readCommand and
 * readRankingPage look up the command, read its fields and return an Errand, which already holds
 * its answer if reading failed. carryOut then runs the command inside a transaction, and response
 * turns the outcome into HTTP. answerCommand and answerRankingPage do both steps in one go. The
 * key for sealed messages is made on first use and kept in the database.
 */
#include "server/commands/Commands.h"

#include "server/support/Crypto.h"

namespace server {
namespace {

constexpr int kSuccess = 2000;
constexpr std::string_view kMessagePrefix = "msg=";

/// The game has been closed, and the key with it.
struct GameClosed {};

const Commands& allCommands() {
    static const Commands all = [] {
        Commands all;
        for (const auto area :
             {accountCommands, avatarCommands, chartCommands, playCommands, shopCommands, textCommands}) {
            // merge passes over a name that is already there, so an earlier area wins over a later
            // one.
            all.merge(area());
        }
        return all;
    }();
    return all;
}

const Commands& allRankingPages() {
    static const Commands all = rankingPages();
    return all;
}

Fields readMessage(const Request& request, const std::string& word, const SealingKeySource& key) {
    // These two are the only commands without a message.
    if (request.name == "Ping" || request.name == "Device") return Fields();

    require(request.body.starts_with(kMessagePrefix), "no message");
    const Fields fields = Fields::parse(std::string_view(request.body).substr(kMessagePrefix.size()));
    if (!fields.has("verify")) return fields;

    const std::string data = fields.text("data"), verify = fields.text("verify");
    const std::optional<std::string> pem = key();
    // Thrown apart from the refusals, because read answers it with the status Unavailable and not
    // with a reply.
    if (!pem) throw GameClosed{};
    const std::optional<std::string> text = unseal(*pem, word, data, verify);
    require(text.has_value(), "the seal is broken");
    // The fields come from the unsealed text alone; those that stood around it are dropped.
    return Fields::parse(*text);
}

Fields readForm(const Request& request) {
    // The index arrives as text: "12" becomes the number 12, and text that is not JSON becomes
    // null.
    return Fields(object({
        {"chartidx", parseJson(formField(request.body, "chartidx")).value_or(Json::Value())},
        {"uuid", formField(request.body, "uuid")},
    }));
}

Json::Value replyOf(const Refusal& refusal) {
    return merged(refusal.details, object({{"result", refusal.result}, {"reason", refusal.what()}}));
}

Errand read(const Commands& commands, const Request& request, const std::function<Fields()>& readFields) {
    const auto command = commands.find(request.name);
    if (command == commands.end()) return Errand(Response::failure(Status::NotFound));
    try {
        // The fields are read inside the try, since reading them is what throws the exceptions
        // caught below.
        return Errand(request, command->second, readFields());
    } catch (const Refusal& refusal) {
        return Errand(Errand::reply(replyOf(refusal)));
    } catch (const GameClosed&) {
        return Errand(Response::failure(Status::Unavailable));
    }
}

Response answerAtOnce(Errand errand, Game& game) {
    if (errand.needsGame()) errand.carryOut(game);
    return errand.response();
}

}  // namespace

// Only the address of the request is kept, so the request has to outlive carryOut.
Errand::Errand(const Request& request, Command command, Fields fields)
    : m_request(&request), m_command(command), m_fields(std::move(fields)) {}

Response Errand::reply(const Json::Value& members, const WrittenMembers& written) {
    return {.contentType = "application/json; charset=utf-8", .body = writeJson(members, written)};
}

void Errand::carryOut(Game& game) {
    Json::Value reply;
    try {
        // The fields are moved out here, so an errand can be carried out only once.
        Call call(game, *m_request, std::move(*m_fields));
        game.db.transact([&] { reply = m_command(call); });
        // Reached only when the transaction did not throw, so a refused command has nothing done
        // afterwards.
        if (call.onceStored) call.onceStored();
        reply["result"] = kSuccess;
        m_written = std::move(call.written);
        m_cookie = call.newCookie();
    } catch (const Refusal& refusal) {
        reply = replyOf(refusal);
    } catch (const DiskRefusal&) {
        if (game.options.onDiskRefusal) game.options.onDiskRefusal();
        // No reply is set on this way out, so response would give Unavailable.
        throw;
    }
    m_reply = std::move(reply);
}

Response Errand::response() const {
    if (m_answer) return *m_answer;
    if (!m_reply) return Response::failure(Status::Unavailable);
    Response response = reply(*m_reply, m_written);
    if (!m_cookie.empty()) response.headers.emplace_back("Set-Cookie", m_cookie);
    return response;
}

Errand readCommand(const Request& request, const std::string& word, const SealingKeySource& key) {
    return read(allCommands(), request, [&] { return readMessage(request, word, key); });
}

Errand readRankingPage(const Request& request) {
    return read(allRankingPages(), request, [&] { return readForm(request); });
}

Response answerCommand(Game& game, const Request& request) {
    // This source yields a key whenever it returns, so GameClosed does not arise on this path.
    const auto key = [&] { return std::optional(sealingKey(game.db)); };
    return answerAtOnce(readCommand(request, game.options.sealingWord, key), game);
}

Response answerRankingPage(Game& game, const Request& request) { return answerAtOnce(readRankingPage(request), game); }

std::string sealingKey(Database& db) {
    const Json::Value stored = db.value("SELECT pem FROM sealing_key");
    if (!stored.isNull()) return stored.asString();
    return db.value("INSERT INTO sealing_key VALUES (?) RETURNING pem", makePrivateKey()).asString();
}

const std::string& publicSealingKey(Game& game) {
    // Made again only for another key, which a key made in a transaction that was then undone would be.
    auto& [privateKey, publicKey] = game.publicKey;
    if (std::string key = sealingKey(game.db); key != privateKey) {
        // Made before the move takes the text out of `key`. Should it throw, the old private key
        // stays in place and the next call tries again.
        publicKey = publicKeyOf(key);
        privateKey = std::move(key);
    }
    return publicKey;
}

}  // namespace server
