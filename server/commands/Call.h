#pragma once

#include <functional>

#include "server/Game.h"
#include "server/store/Player.h"
#include "server/support/Fields.h"
#include "server/web/Http.h"

namespace server {

/// The cookie that carries a player's session.
inline constexpr const char* kSessionCookie = "session";

/// The id of the player whose session the cookie's text is; null when it is nobody's.
Json::Value sessionOwner(Database& db, const std::string& cookie);

/// One command being answered.
class Call {
public:
    Call(Game& state, const Request& httpRequest, Fields members)
        : game(state), db(state.db), content(state.content), request(httpRequest), fields(std::move(members)) {}

    /// Whose session this is. Refuses the request when it is nobody's, or a blocked account's.
    Player player() const;
    /// The chart that the request's "chartidx" names.
    const Chart& chart() const { return content.chart(fields.integer("chartidx")); }

    /// Replaces the caller's session by one that belongs to nobody yet.
    void openSession();
    /// Replaces the caller's session by a fresh one of `player`. Refuses a blocked account.
    void openSession(const Player& player);
    /// The Set-Cookie header for a session opened by this call; empty when none was.
    std::string newCookie() const;

    Game& game;
    Database& db;
    const Content& content;
    const Request& request;
    const Fields fields;
    /// Members of the reply that are JSON text already, such as a chart's notes.
    WrittenMembers written;
    /// What the command leaves to be done once all that it stored is on disk, and only if it is.
    std::function<void()> onceStored;

private:
    std::string m_newSession;
};

}  // namespace server
