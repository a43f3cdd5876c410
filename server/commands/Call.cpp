/*
 * Ties requests to players through sessions, which are stored under the digest of the cookie's
 * text. The plain token stays in the Call until newCookie hands it out.
 */
#include "server/commands/Call.h"

#include "server/support/Crypto.h"

namespace server {
namespace {

constexpr int kSessionsPerPlayer = 8;

void refuseIfBlocked(const Player& player) {
    if (player.record()["blocked"].asBool()) throw Refusal{"the account is blocked", Refusal::Blocked};
}

}  // namespace

Json::Value sessionOwner(Database& db, const std::string& cookie) {
    return db.value("SELECT player FROM sessions WHERE digest = ?", sha256(cookie));
}

Player Call::player() const {
    const Json::Value id = sessionOwner(db, request.cookie(kSessionCookie));
    if (id.isNull()) throw Refusal{"not signed in", Refusal::NoSession};
    const Player found(game, id.asInt());
    refuseIfBlocked(found);
    return found;
}

void Call::openSession() {
    db.run("DELETE FROM sessions WHERE digest = ?", sha256(request.cookie(kSessionCookie)));
    m_newSession = makeToken();
}

void Call::openSession(const Player& player) {
    // Checked first, so that the refusal comes before the old session is deleted.
    refuseIfBlocked(player);
    openSession();
    db.run("INSERT INTO sessions (digest, player) VALUES (?, ?)", sha256(m_newSession), player.id());
    // Keeps the player's eight newest sessions: LIMIT -1 sets no limit and the offset skips those
    // eight, so a ninth sign-in drops the oldest.
    db.run(R"(DELETE FROM sessions WHERE rowid IN
              (SELECT rowid FROM sessions WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
           player.id(), kSessionsPerPlayer);
}

std::string Call::newCookie() const {
    return m_newSession.empty() ? "" : std::string(kSessionCookie) + "=" + m_newSession + "; Path=/; HttpOnly";
}

}  // namespace server
