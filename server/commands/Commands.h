#pragma once

#include <map>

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

/// A command's body is "msg=" and JSON, plain or sealed, that is not URL-encoded.
Response answerCommand(Game& game, const Request& request);

/// A ranking page's body is a form with "chartidx" and "uuid".
Response answerRankingPage(Game& game, const Request& request);

/// The private half of the key that requests are sealed with, made at the first need.
std::string sealingKey(Database& db);

/// The request's "nick"; refuses one that breaks the rule for names.
std::string requestedNickname(const Call& call);
bool isNicknameTaken(Database& db, const std::string& nickname);

}  // namespace server
