#include "server/commands/Commands.h"
#include "server/commands/Profile.h"
#include "server/rules/Email.h"
#include "server/rules/Nickname.h"
#include "server/support/Crypto.h"

namespace server {
namespace {

const char* namedService(const Call& call) {
    for (const char* service : kServices) {
        if (call.fields.has(service)) return service;
    }
    throw Refusal{"no service is named"};
}

/// The id of the player who is linked to the request's account at `service`, or null.
Json::Value linkedPlayer(const Call& call, const char* service) {
    return call.db.value("SELECT player FROM links WHERE service = ? AND account = ?", service,
                         call.fields.text(service));
}

void link(const Call& call, const Player& player, const char* service) {
    call.db.run("INSERT OR REPLACE INTO links (player, service, account) VALUES (?, ?, ?)", player.id(), service,
                call.fields.text(service));
}

/// An address that passes the game's own test, or the empty text where the request gives none.
std::string requestedEmail(const Call& call) {
    std::string email = call.fields.textOr("email", "");
    require(email.empty() || isValidEmail(email), "not a valid e-mail address");
    return email;
}

bool isEmailTaken(Database& db, const std::string& email) {
    return db.value("SELECT 1 FROM players WHERE email = ?", email).asBool();
}

/// `taken` holds a flag for each further thing that must be free; a refusal reports them all.
Player createAccount(Call& call, Json::Value taken) {
    const std::string nickname = requestedNickname(call);
    const std::string email = requestedEmail(call);
    taken["nick"] = isNicknameTaken(call.db, nickname);
    taken["email"] = isEmailTaken(call.db, email);
    for (const Json::Value& flag : taken) {
        if (flag.asBool()) throw Refusal{"already taken", Refusal::Failed, taken};
    }

    const Json::Value id = call.db.value(
        "INSERT INTO players (uuid, nick, email, zd, form) VALUES (?, ?, nullif(?, ''), ?, ?) RETURNING id",
        makeToken(), nickname, email, call.content.integer("start_zd"), call.content.integer("start_form"));
    Player player(call.game, id.asInt());
    player.equip(player.addCard({}));
    return player;
}

/// A game that has no account yet names itself by a key of its own. Shorter ones could be guessed and are not heard.
std::optional<std::string> guestKeyDigest(const Call& call) {
    constexpr size_t kLeastKeyLength = 32;
    const std::string key = call.fields.textOr("guest_key", "");
    if (key.size() < kLeastKeyLength) return std::nullopt;
    return sha256(key);
}

/// The guest account that this very game opened under the requested nickname, or null. The game only asks for it
/// again when the answer that carried the account never reached it.
Json::Value ownGuestAccount(const Call& call) {
    const auto digest = guestKeyDigest(call);
    if (!digest) return Json::Value();
    return call.db.value("SELECT id FROM players JOIN guest_keys ON player = id WHERE digest = ? AND nick = ?", *digest,
                         call.fields.text("nick"));
}

Json::Value signInIfKnown(Call& call, const Json::Value& id) {
    require(!id.isNull(), "no such account");
    return signIn(call, Player(call.game, id.asInt()));
}

Json::Value device(Call& call) {
    call.openSession();
    return object({{"key", publicSealingKey(call.game)}});
}

Json::Value ping(Call& call) {
    call.player();
    return call.db.row("SELECT datetime('now') AS time");
}

Json::Value join(Call& call) {
    const char* service = namedService(call);
    link(call, createAccount(call, object({{service, !linkedPlayer(call, service).isNull()}})), service);
    return object();
}

Json::Value login(Call& call) { return signInIfKnown(call, linkedPlayer(call, namedService(call))); }

Json::Value quick(Call& call) {
    return signInIfKnown(call, call.db.value("SELECT id FROM players WHERE uuid = ?", call.fields.text("uuid")));
}

Json::Value guestLogin(Call& call) {
    if (const Json::Value own = ownGuestAccount(call); !own.isNull())
        return signIn(call, Player(call.game, own.asInt()));
    const Player player = createAccount(call, object());
    if (const auto digest = guestKeyDigest(call)) {
        call.db.run("INSERT INTO guest_keys (player, digest) VALUES (?, ?)", player.id(), *digest);
    }
    return signIn(call, player);
}

Json::Value nickCheck(Call& call) {
    const bool taken = isNicknameTaken(call.db, call.fields.text("nick")) && ownGuestAccount(call).isNull();
    return object({{"nick", taken}});
}

Json::Value emailCheck(Call& call) {
    const std::string email = requestedEmail(call);
    require(!email.empty(), "no e-mail address");
    return object({{"email", isEmailTaken(call.db, email)}});
}

Json::Value addService(Call& call) {
    const Player player = call.player();
    const char* service = namedService(call);
    const Json::Value owner = linkedPlayer(call, service);
    // A success that names the service is how the game learns that the account is someone else's.
    if (!owner.isNull() && owner.asInt() != player.id()) return object({{service, true}});
    link(call, player, service);
    return object();
}

Json::Value removeService(Call& call) {
    const Player player = call.player();
    call.db.run("DELETE FROM links WHERE player = ? AND service = ?", player.id(), namedService(call));
    return object();
}

}  // namespace

std::string requestedNickname(const Call& call) {
    std::string nickname = call.fields.text("nick");
    require(isValidNickname(nickname), "not a valid nickname");
    return nickname;
}

bool isNicknameTaken(Database& db, const std::string& nickname) {
    return db.value("SELECT 1 FROM players WHERE nick = ?", nickname).asBool();
}

Commands accountCommands() {
    return {
        {"Device", device},
        {"Ping", ping},
        {"Join", join},
        {"Login", login},
        {"Quick", quick},
        {"GuestLogin", guestLogin},
        {"NickCheck", nickCheck},
        {"EMailCheck", emailCheck},
        {"AddSNSService", addService},
        {"DelSNSService", removeService},
    };
}

}  // namespace server
