#pragma once

#include <functional>
#include <map>
#include <optional>

#include "server/commands/Call.h"

namespace server {

/// Returns the members of a successful reply or throws a Refusal. Each runs as one transaction.
using Command = Json::Value (*)(Call&);
using Commands = std::map<std::string, Command>;

Commands accountCommands();
Commands avatarCommands();
Commands chartCommands();
Commands playCommands();
Commands shopCommands();
Commands textCommands();
Commands rankingPages();

/// The key that sealed requests are opened with, or none once the game is closed.
using SealingKeySource = std::function<std::optional<std::string>()>;

/// A request on its way through the game. Reading it (its body, its seal, its JSON) and writing its reply need nothing
/// of the game, so they are done before and after the game's turn, which holds the command alone.
class Errand {
public:
    /// Answered already, as it was read.
    explicit Errand(Response answer) : m_answer(std::move(answer)) {}
    /// Read, and ready for its turn; `request` outlives it.
    Errand(const Request& request, Command command, Fields fields);

    /// A JSON reply.
    static Response reply(const Json::Value& members, const WrittenMembers& written = {});

    /// Not when it was turned down as it was read, or named no command, or has been carried out.
    bool needsGame() const { return !m_answer && !m_reply; }
    /// In the game's turn: the command, as one transaction.
    void carryOut(Game& game);
    /// 503 when it needed the game and never had its turn, since the game was closed.
    Response response() const;

private:
    std::optional<Response> m_answer;
    const Request* m_request = nullptr;
    Command m_command = nullptr;
    std::optional<Fields> m_fields;
    std::optional<Json::Value> m_reply;
    WrittenMembers m_written;
    std::string m_cookie;
};

/// A command's body is "msg=" and JSON, plain or sealed, that is not URL-encoded. The key is asked for only when the
/// message is sealed.
Errand readCommand(const Request& request, const std::string& word, const SealingKeySource& key);
/// A ranking page's body is a form with "chartidx" and "uuid".
Errand readRankingPage(const Request& request);

/// Read, carried out and written in one go, by whoever holds the game.
Response answerCommand(Game& game, const Request& request);
Response answerRankingPage(Game& game, const Request& request);

/// The private half of the key that requests are sealed with, made at the first need.
std::string sealingKey(Database& db);
/// Its public half, made once for each key: nothing changes the key while the server runs.
const std::string& publicSealingKey(Game& game);

/// The request's "nick"; refuses one that breaks the rule for names.
std::string requestedNickname(const Call& call);
bool isNicknameTaken(Database& db, const std::string& nickname);

}  // namespace server
