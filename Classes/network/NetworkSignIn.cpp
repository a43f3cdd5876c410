// Registering the device, signing in and staying signed in.

#include "network/Encryption.h"
#include "network/Wire.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

// What the three ways of signing in have in common.
struct Account {
    sUserInfo user;
    std::string uuid;
    ConfigMap config;
    std::vector<sConfigGrade> grades;
    std::vector<sMyChartInfo> charts;
    std::vector<sNotice> notices;
};

// Only reads, and leaves the repository alone. A handler can thus correct the account before it is
// stored, as recvGuestLogin() does.
Account readAccount(const Json::Value& reply) {
    return {.user = wire::readUser(reply),
            .uuid = json::text(reply, "uuid"),
            .config = wire::readConfig(reply),
            .grades = wire::readList(reply, "config_grade", wire::readGrade),
            .charts = wire::readList(reply, "mychart", wire::readMyChart),
            .notices = wire::readList(reply, "notice", wire::readNotice)};
}

// Nothing of the account before is left.
void storeAccount(const Account& account) {
    CInfoRepository& store = repository();
    // The lists are emptied before they are filled, because the calls below add entries one at a
    // time. The user's own values need no such step, since SetUserInfo() replaces them together.
    store.DelFavList();
    store.DelMyChartsList();
    store.DelConfigList();
    store.DelConfigGradeList();
    store.DelNoticeList();
    // The point is what has been paid towards the chart so far; recvChartAddZD() updates the same
    // entry after a payment.
    for (const sMyChartInfo& chart : account.charts) store.AddMyChartsInfo(chart.chart_idx, chart.point);
    for (const auto& [name, text] : account.config) store.SetConfig(name, text);
    for (const sConfigGrade& grade : account.grades) store.AddConfigGradeData(grade);
    for (const sNotice& notice : account.notices) store.AddNotice(notice.imageUrl, notice.url, notice.target);
    const sUserInfo& u = account.user;
    store.SetUserInfo(u.nick, u.first_rp, u.rp, u.up_play, u.up_win, u.zd, u.form, u.score, u.user_avatar, u.rank,
                      u.playcount, u.playtime, u.fullcombocount, u.completion, u.ticket, u.win, u.lose, u.nowday,
                      u.freestart, u.freesong, u.freechart, u.avatar_inven, u.facebook, u.twitter, u.apple, u.google);
}

// Used by the login and the guest sign-in, which may bring another account. The quick sign-in
// leaves both values alone, as it was made with a UUID that the client already had.
void storeIdentity(const Account& account, bool guest) {
    repository().SetGuest(guest);
    repository().SetUUID(account.uuid);
}

// The ways of signing in differ in this one key and its value. Token and location are read when
// the request is built, so a newer token is picked up by the next attempt.
Json::Value signInRequest(const char* key, const std::string& value) {
    return fields({{key, value}, {"token", repository().GetToken()}, {"location", repository().GetLocation()}});
}

}  // namespace

void CNetworkManager::sendPing() {
    post(command::kPing, m_urlBase + std::string(command::kPing), &CNetworkManager::recvPing, "");
}

void CNetworkManager::recvPing(HttpClient* client, const HttpResponse* response) {
    // Cleared before any return, so an outage or a bad answer does not leave a ping marked as
    // outstanding.
    m_awaitingPing = false;
    // Nobody waits for it, so an outage that it meets changes nothing, unless the server has been silent too long.
    if (response && response->status == 0) {
        if (seemsGone()) return loseServer();
        // The next one goes a whole span later: one sent as soon as this one has given up could meet the same outage.
        if (m_sincePing) m_sincePing = 0;
        return;
    }
    // Text that does not parse becomes an empty value instead of an error. An unsuccessful ping
    // ends here without a word to the listener.
    const Reply reply{json::parse(onHttpRequestCompleted(client, response)).value_or(Json::Value())};
    if (!reply.succeeded()) return;
    // Without this check a reply that has no time would overwrite the day that the sign-in
    // brought.
    if (reply.member("time").isString()) repository().SetUserInfoNowDay(reply.text("time"));
    listener().OnPingSuccess();
}

void CNetworkManager::sendDevice(const std::string& os, const std::string& version) {
    // The body is form text, not JSON: "ios" and "1.2" become os=ios&version=1.2.
    post(command::kDevice, m_urlBase + std::string(command::kDevice), &CNetworkManager::recvDevice,
         format("os=%s&version=%s", os.c_str(), version.c_str()));
}

void CNetworkManager::recvDevice(HttpClient*, const HttpResponse* response) {
    const auto reply = parsedReply(command::kDevice, response);
    if (!reply) return;
    if (!reply->succeeded()) {
        showMessageBox("Server Connect Error!", "Error");
        return listener().OnRequestUnanswered(command::kDevice);
    }
    const std::string key = reply->text("key");
    // The key is in place before the listener or sendQuick() gets a chance to send anything
    // further.
    CEncryption::getInstance()->setKey(key);
    listener().OnRsaKey(key);
    // After a lost session the device is registered anew, and the sign-in follows from here
    // without the player's doing. With no UUID stored there is no account to return to, so nothing
    // is sent.
    const std::string uuid = repository().GetUUID();
    if (m_relogin && !uuid.empty()) sendQuick(uuid);
}

void CNetworkManager::sendLoginFacebook(const std::string& id) { sendLogin("facebook", id); }
void CNetworkManager::sendLoginTwitter(const std::string& id) { sendLogin("twitter", id); }
void CNetworkManager::sendLoginAppleGameCenter(const std::string& id) { sendLogin("apple", id); }
void CNetworkManager::sendLoginGoogleGameCenter(const std::string& id) { sendLogin("google", id); }

// The service name serves as the JSON key of the id: sendLoginTwitter("42") sends "twitter": "42"
// beside the token and the location.
void CNetworkManager::sendLogin(const char* service, const std::string& id) {
    postCommand(command::kLogin, &CNetworkManager::recvLogin, signInRequest(service, id));
}

void CNetworkManager::recvLogin(HttpClient*, const HttpResponse* response) {
    const auto reply =
        successReply(command::kLogin, response, &CNetworkDelegate::OnLoginFaild, &CNetworkDelegate::OnLoginBlock);
    if (!reply) return;
    const Account account = readAccount(reply->body);
    // Starts the time that leads to the next ping. It is set only once a sign-in has succeeded.
    m_sincePing = 0;
    // The identity and the account have to be stored before sendKeptResult(), because a kept
    // result belongs to one particular account and its answer is booked on top of the values from
    // this sign-in.
    storeIdentity(account, /*guest=*/false);
    storeAccount(account);
    sendKeptResult();
    const sUserInfo& u = account.user;
    listener().OnLoginSuccess(u.nick, u.first_rp, u.rp, u.up_play, u.up_win, u.zd, u.form, account.uuid, u.score,
                              u.user_avatar, u.rank, u.playcount, u.playtime, u.fullcombocount, u.completion, u.ticket,
                              account.config, account.grades, account.charts, u.avatar_inven, account.notices,
                              u.facebook, u.twitter, u.apple, u.google);
}

void CNetworkManager::sendQuick(const std::string& uuid) {
    postCommand(command::kQuick, &CNetworkManager::recvQuick, signInRequest("uuid", uuid));
}

void CNetworkManager::recvQuick(HttpClient*, const HttpResponse* response) {
    const auto reply =
        successReply(command::kQuick, response, &CNetworkDelegate::OnQuickFaild, &CNetworkDelegate::OnQuickBlock);
    if (!reply) return;
    const Account account = readAccount(reply->body);
    m_sincePing = 0;
    // No storeIdentity() here: the UUID and the guest mark stay as they are, so a guest who
    // returns this way is still a guest.
    storeAccount(account);
    sendKeptResult();
    const sUserInfo& u = account.user;
    listener().OnQuickSuccess(u.nick, u.first_rp, u.rp, u.up_play, u.up_win, u.zd, u.form, u.score, u.user_avatar,
                              u.rank, u.playcount, u.playtime, u.fullcombocount, u.completion, u.ticket, account.config,
                              account.grades, account.charts, u.avatar_inven, account.notices, u.facebook, u.twitter,
                              u.apple, u.google);
    // Cleared last, so it is still set while the listener's callback runs. A reply without success
    // returns above and does not reach this line.
    m_relogin = false;
}

void CNetworkManager::sendGuestJoin(const std::string&, const std::string& nick) {
    Json::Value request = signInRequest("nick", nick);
    // Asking again with the same key and nickname signs in the account that the lost answer carried.
    request["guest_key"] = m_guestKey;
    postCommand(command::kGuestLogin, &CNetworkManager::recvGuestLogin, request);
}

void CNetworkManager::recvGuestLogin(HttpClient*, const HttpResponse* response) {
    // successReply() is not used, because a refused sign-up has to be told apart further: the
    // flags in the reply say which entry was at fault.
    const auto reply = sessionReply(command::kGuestLogin, response);
    if (!reply) return;
    if (reply->result() == result::kBlocked) return listener().OnGuestLoginBlock();
    if (!reply->succeeded()) {
        // If the reply has only "nick" set, the listener gets (false, true). With neither flag set
        // the cause is unknown, and the overload without arguments is called.
        const bool email = reply->flag("email");
        const bool nick = reply->flag("nick");
        return email || nick ? listener().OnGuestLoginFaild(email, nick) : listener().OnGuestLoginFaild();
    }
    // Not const, unlike in the other two handlers, because the flags below are changed.
    Account account = readAccount(reply->body);
    sUserInfo& u = account.user;
    // A guest is linked to no service, whatever the reply says. This has to happen before
    // storeAccount(), which copies the flags into the repository.
    u.facebook = u.twitter = u.apple = u.google = false;
    m_sincePing = 0;
    // This sign-up has been answered; the next one, after a log-out, is a new player's.
    m_guestKey = unguessableKey();
    storeIdentity(account, /*guest=*/true);
    storeAccount(account);
    sendKeptResult();
    listener().OnGuestLoginSuccess(u.nick, u.first_rp, u.rp, u.up_play, u.up_win, u.zd, u.form, account.uuid, u.score,
                                   u.user_avatar, u.rank, u.playcount, u.playtime, u.fullcombocount, u.completion,
                                   u.ticket, account.config, account.grades, account.charts, u.avatar_inven,
                                   account.notices);
}

}  // namespace orbit
