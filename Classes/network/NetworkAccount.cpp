// Opening an account, checking names, and linking sign-in services.

#include <algorithm>
#include <array>

#include "network/Wire.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

// Ties a service's name on the wire to its setter in the store and its two refusal handlers, which
// spares the code below a branch for each service. The handlers are virtual, so a call through
// these pointers still reaches the screen's own override.
struct Service {
    std::string_view key;
    void (CInfoRepository::*setLinked)(bool);
    void (CNetworkDelegate::*onJoinRefused)(bool service, bool nick, bool email);
    void (CNetworkDelegate::*onLinkRefused)();
};

// The order matters when a reply names several services, because the first row that matches wins.
// A further service needs a row here, or its replies find no handler.
constexpr std::array kServices{
    Service{"facebook", &CInfoRepository::SetUserInfoFacebook, &CNetworkDelegate::OnJoinFacebookFaild,
            &CNetworkDelegate::OnAddSNSFacebookFaild},
    Service{"twitter", &CInfoRepository::SetUserInfoTwitter, &CNetworkDelegate::OnJoinTwitterFaild,
            &CNetworkDelegate::OnAddSNSTwitterFaild},
    Service{"apple", &CInfoRepository::SetUserInfoApple, &CNetworkDelegate::OnJoinAppleFaild,
            &CNetworkDelegate::OnAddSNSAppleFaild},
    Service{"google", &CInfoRepository::SetUserInfoGoogle, &CNetworkDelegate::OnJoinGoogleFaild,
            &CNetworkDelegate::OnAddSNSGoogleFaild},
};

// The first service that the object has a member for, whatever its value; null when there is none.
const Service* serviceNamedIn(const Json::Value& object) {
    // Presence alone decides: {"twitter": false} still selects the twitter row.
    const auto found =
        std::ranges::find_if(kServices, [&](const Service& service) { return json::has(object, service.key); });
    // Points into the constant table, so the result stays valid for the whole run.
    return found == kServices.end() ? nullptr : &*found;
}

// A key without a row in the table changes nothing.
void setLinked(std::string_view key, bool linked) {
    for (const Service& service : kServices)
        if (service.key == key) (repository().*service.setLinked)(linked);
}

}  // namespace

void CNetworkManager::sendJoinFacebook(const std::string&, const std::string& id, const std::string& nick) {
    sendJoin("facebook", id, nick);
}

void CNetworkManager::sendJoinTwitter(const std::string&, const std::string& id, const std::string& nick) {
    sendJoin("twitter", id, nick);
}

void CNetworkManager::sendJoinAppleGameCenter(const std::string&, const std::string& id, const std::string& nick) {
    sendJoin("apple", id, nick);
}

void CNetworkManager::sendJoinGoogleGameCenter(const std::string&, const std::string& id, const std::string& nick) {
    sendJoin("google", id, nick);
}

// The service name becomes the member's name: "twitter" with id "42" and nick "Ann" sends
// {"twitter": "42", "nick": "Ann"}.
void CNetworkManager::sendJoin(const char* service, const std::string& id, const std::string& nick) {
    postCommand(command::kJoin, &CNetworkManager::recvJoin, fields({{service, id}, {"nick", nick}}));
}

void CNetworkManager::recvJoin(HttpClient*, const HttpResponse* response) {
    // A refusal has to be read here, because its body says what was refused. The name and e-mail
    // checks below hand successReply a single failure handler instead.
    const auto reply = sessionReply(command::kJoin, response);
    if (!reply) return;
    if (reply->succeeded()) return listener().OnJoinSuccess();
    // For {"twitter": false, "nick": true, "email": false} the twitter handler hears (false, true,
    // false): the service picks the handler, the flags give the reasons.
    const Service* service = serviceNamedIn(reply->body);
    // Without a service there is no handler to choose, so the screen hears that the request is
    // over and need not go on waiting.
    if (!service) return listener().OnRequestUnanswered(command::kJoin);
    (listener().*service->onJoinRefused)(reply->flag(service->key), reply->flag("nick"), reply->flag("email"));
}

void CNetworkManager::sendNickCheck(const std::string& nick) {
    // The key is added only while the store has no UUID, that is, before an account is known.
    Json::Value request = fields({{"nick", nick}});
    // A nickname that this very game took in a sign-up whose answer was lost is still its own to take.
    if (repository().GetUUID().empty()) request["guest_key"] = m_guestKey;
    postCommand(command::kNickCheck, &CNetworkManager::recvNickCheck, request);
}

void CNetworkManager::recvNickCheck(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kNickCheck, response, &CNetworkDelegate::OnNickFaild);
    if (!reply) return;
    // Both outcomes are answers from the server. OnNickFaild is kept apart from them, for a check
    // that itself failed.
    reply->flag("nick") ? listener().OnNickCheckYES() : listener().OnNickCheckNO();
}

void CNetworkManager::sendEmailCheck(const std::string& email) {
    postCommand(command::kEMailCheck, &CNetworkManager::recvEmailCheck, fields({{"email", email}}));
}

void CNetworkManager::recvEmailCheck(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kEMailCheck, response, &CNetworkDelegate::OnEmailCheckFaild);
    if (!reply) return;
    // As with nicknames, NO is a valid answer and not a failed request.
    reply->flag("email") ? listener().OnEmailCheckYES() : listener().OnEmailCheckNO();
}

void CNetworkManager::sendAddFacebookService(const std::string& id) { sendAddService("facebook", id); }
void CNetworkManager::sendAddTwitterService(const std::string& id) { sendAddService("twitter", id); }
void CNetworkManager::sendAddAppleService(const std::string& id) { sendAddService("apple", id); }
void CNetworkManager::sendAddGoogleService(const std::string& id) { sendAddService("google", id); }

void CNetworkManager::sendAddService(const char* service, const std::string& id) {
    // Marked before the server has answered; recvAddSNSService takes the mark back when the reply
    // names the service.
    setLinked(service, true);
    postCommand(command::kAddSNSService, &CNetworkManager::recvAddSNSService, fields({{service, id}}));
}

// Even a successful reply may name a service, which means that it was not linked.
void CNetworkManager::recvAddSNSService(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAddSNSService, response, &CNetworkDelegate::OnAddSNSFaild);
    if (!reply) return;
    // One receiver serves all the services and is not told which was asked for, so the reply's own
    // member has to identify it.
    const Service* refused = serviceNamedIn(reply->body);
    if (!refused) return listener().OnAddSNSSuccess();
    // Corrected before the handler runs, so that a screen reading the store there already sees the
    // service as unlinked.
    setLinked(refused->key, false);
    (listener().*refused->onLinkRefused)();
}

void CNetworkManager::sendDelFacebookService() { sendDelService("facebook"); }
void CNetworkManager::sendDelTwitterService() { sendDelService("twitter"); }
void CNetworkManager::sendDelAppleService() { sendDelService("apple"); }
void CNetworkManager::sendDelGoogleService() { sendDelService("google"); }

// Clears the mark at once, and the receiver does not touch the store again. The request carries
// true in place of an id, as in {"apple": true}, since the name alone says what to unlink.
void CNetworkManager::sendDelService(const char* service) {
    setLinked(service, false);
    postCommand(command::kDelSNSService, &CNetworkManager::recvDelSNSService, fields({{service, true}}));
}

void CNetworkManager::recvDelSNSService(HttpClient*, const HttpResponse* response) {
    // The reply's content is not read: that it succeeded is all the screen needs.
    if (successReply(command::kDelSNSService, response, &CNetworkDelegate::OnDelSNSFaild)) listener().OnDelSNSSuccess();
}

}  // namespace orbit
