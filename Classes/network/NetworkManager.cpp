#include "network/NetworkManager.h"

#include <openssl/rand.h>

#include <array>

#include "network/Encryption.h"
#include "network/NetworkRender.h"
#include "network/Wire.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr int kServerPort = 8080;
constexpr float kPingSeconds = 10;
constexpr char kMessagePrefix[] = "msg=";

/// How often in a row one request may send the client off to register again.
constexpr int kMostRenewals = 3;

/// The server keeps a silent player's seat for as long, so a shorter outage costs nobody a battle.
constexpr float kServerPatience = 30;
/// Before a request that got no answer goes again, so that a server which refuses at once is not stormed.
constexpr float kResendPause = 2;

bool gotNoAnswer(const HttpResponse* response) { return response && response->status == 0; }

void returnToTitle() {
    Director& director = Director::get();
    const Scene* scene = director.runningScene();
    if (!scene || scene->name() == "StartScene") return;
    director.replaceScene(routes::makeTitleScene());
}

}  // namespace

std::string CNetworkManager::unguessableKey() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) return "";
    std::string key;
    for (const unsigned char byte : bytes) key += format("%02x", byte);
    return key;
}

CNetworkManager* CNetworkManager::getInstance() {
    if (!m_pInstance) m_pInstance = new CNetworkManager;
    return m_pInstance;
}

CNetworkManager::CNetworkManager()
    : m_timerNode(make<CNetworkRender>()),
      m_cookieJarPath(files::writablePath() + "orbitune.txt"),
      m_urlBase(format("http://%s:%d/%s/", settings::get("serverHost").c_str(), kServerPort, "ORBITUNE")),
      m_rankingBase(format("http://%s/orbitune/", settings::get("rankingHost").c_str())),
      m_guestKey(unguessableKey()) {
    LoadCookie();
}

CNetworkDelegate& CNetworkManager::listener() const {
    static CNetworkDelegate nobody;
    return m_delegate ? *m_delegate : nobody;
}

void CNetworkManager::clearCookie() { HttpClient::getInstance()->enableCookies(); }

void CNetworkManager::LoadCookie() { HttpClient::getInstance()->enableCookies(m_cookieJarPath); }

void CNetworkManager::OnUpdate(float dt) {
    m_clock += dt;
    if (m_untilResend && (*m_untilResend -= dt) <= 0) {
        m_untilResend.reset();
        for (const Request& request : std::exchange(m_resends, {})) post(request.url, request.parser, request.body);
        if (std::optional<Posting> result = std::exchange(m_resendResult, std::nullopt)) sendResult(std::move(*result));
    }
    holdsBattle();
    updateKeepAlive(dt);
    updateReconnection(dt);
    if (m_sincePing && (*m_sincePing += dt) > kPingSeconds) {
        m_sincePing = 0;
        // Pings to a server that hangs would pile up ahead of the player's requests.
        if (!std::exchange(m_awaitingPing, true)) sendPing();
    }
}

void CNetworkManager::SendHTTPPost(const std::string& url, HttpCallback callback, const std::string& body,
                                   bool immediate, bool encrypt) {
    HttpClient* client = HttpClient::getInstance();
    HttpRequest request{.url = url,
                        .method = HttpRequest::Method::Post,
                        .body = body,
                        .tag = immediate ? "POST immediate Login" : "POST Login",
                        .callback = callback};
    if (encrypt) {
        const std::string sealed = CEncryption::getInstance()->encoding(body);
        if (sealed.empty()) {
            if (callback) mainThread::post([client, callback] { callback(client, nullptr); });
            return;
        }
        request.body = kMessagePrefix + sealed;
    }
    if (immediate)
        client->sendImmediate(std::move(request));
    else
        client->send(std::move(request));
}

void CNetworkManager::post(const std::string& url, Parser parser, const std::string& body) {
    HttpCallback parse = [this, request = Request{url, parser, body, m_clock}](HttpClient* client,
                                                                               const HttpResponse* response) {
        m_answering = request;
        m_goesAgain = false;
        (this->*request.parser)(client, response);
        m_answering.reset();
        m_goesAgain = false;
    };
    SendHTTPPost(url, std::move(parse), body, /*immediate=*/false, /*encrypt=*/false);
}

void CNetworkManager::postCommand(std::string_view name, Parser parser, const Json::Value& request) {
    post(m_urlBase + std::string(name), parser, kMessagePrefix + json::styled(request));
}

void CNetworkManager::postResult(std::string_view name, Parser parser, const Json::Value& request) {
    sendResult(Posting{name, parser, kMessagePrefix + json::styled(request)});
}

void CNetworkManager::sendResult(Posting result) {
    m_lastResult = std::move(result);
    post(m_urlBase + std::string(m_lastResult->name), m_lastResult->parser, m_lastResult->body);
}

void CNetworkManager::dropRepeat() {
    // The sign-in that it waits for goes again.
    if (m_goesAgain) return;
    if (const auto repeat = std::exchange(m_repeat, std::nullopt)) listener().OnRequestUnanswered(repeat->name);
}

void CNetworkManager::postRankingPage(std::string_view page, Parser parser, const std::string& form) {
    post(m_rankingBase + std::string(page), parser, form);
}

void CNetworkManager::loseServer(std::optional<Posting> unanswered) {
    if (!unanswered) unanswered = std::exchange(m_resendResult, std::nullopt);
    // The server may not have booked it.
    m_repeat = unanswered && !unanswered->isRepeat ? std::move(unanswered) : std::nullopt;
    m_resends.clear();
    m_resendResult.reset();
    m_untilResend.reset();
    // Nobody is signed in at the title. The next sign-in starts the pings again, so that a server that stays away is
    // not announced anew every ten seconds.
    m_sincePing.reset();
    returnToTitle();
    showMessageBox("Server disconnected", "Server Error");
}

std::string CNetworkManager::onHttpRequestCompleted(HttpClient*, const HttpResponse* response) {
    if (!response || gotNoAnswer(response)) return {};
    m_silentSince.reset();
    if (response->status != kHttpOk) loseServer();
    return response->succeeded() ? response->body : std::string();
}

bool CNetworkManager::seemsGone() {
    const float sentAt = m_answering ? m_answering->sentAt : m_clock;
    if (!m_silentSince) m_silentSince = sentAt;
    return sentAt - *m_silentSince > kServerPatience;
}

void CNetworkManager::sendAgainLater(std::optional<Posting> result) {
    if (result)
        m_resendResult = std::move(result);
    else
        m_resends.push_back(*m_answering);
    m_goesAgain = true;
    if (!m_untilResend) m_untilResend = kResendPause;
}

std::optional<CNetworkManager::Reply> CNetworkManager::parsedReply(std::string_view name, const HttpResponse* response,
                                                                   std::optional<Posting> result) {
    const CNetworkDelegate* waiting = m_delegate;
    // Every reply of the server says how it went; one that does not came from something else.
    std::optional<Json::Value> body = json::parse(onHttpRequestCompleted(HttpClient::getInstance(), response));
    if (body && json::has(*body, "result")) return Reply{std::move(*body)};
    if (gotNoAnswer(response)) {
        // A screen that rides it out goes on waiting, for as long as the server itself would.
        const bool gone = seemsGone();
        if (!gone && listener().ridesOutOutages() && (result || m_answering)) {
            sendAgainLater(std::move(result));
            return std::nullopt;
        }
        loseServer(std::move(result));
    }
    // The server may have acted. Signing in again tells.
    const bool garbled = response && response->status == kHttpOk;
    if (garbled && command::changesAccount(name)) loseServer();
    // A title scene that has just taken the slot asked for nothing.
    if (m_delegate == waiting) listener().OnRequestUnanswered(name);
    return std::nullopt;
}

std::optional<CNetworkManager::Reply> CNetworkManager::sessionReply(std::string_view name,
                                                                    const HttpResponse* response) {
    const bool isResult = m_lastResult && m_lastResult->name == name;
    std::optional<Posting> sent = isResult ? std::exchange(m_lastResult, std::nullopt) : std::nullopt;
    std::optional<Reply> reply = parsedReply(name, response, sent);
    if (reply) reply->afterSignIn = sent && sent->isRepeat;
    if (!reply || reply->result() != result::kRegisterAgain) {
        m_renewals.erase(name);
        return reply;
    }
    const CNetworkDelegate* waiting = m_delegate;
    m_relogin = ++m_renewals[name] <= kMostRenewals;
    // The server has not taken the result, so it can go again.
    const bool repeats = m_relogin && sent && !sent->isRepeat;
    if (repeats) m_repeat = std::move(sent);
    if (m_relogin) {
        sendDevice(repository().GetOS(), repository().GetVersion());
    } else {
        m_renewals.erase(name);
        loseServer();
    }
    if (!repeats && m_delegate == waiting) listener().OnRequestUnanswered(name);
    return std::nullopt;
}

std::optional<CNetworkManager::Reply> CNetworkManager::successReply(std::string_view name, const HttpResponse* response,
                                                                    Handler onFailure, Handler onBlocked) {
    std::optional<Reply> reply = sessionReply(name, response);
    if (!reply || reply->succeeded()) return reply;
    const bool blocked = onBlocked && reply->result() == result::kBlocked;
    (listener().*(blocked ? onBlocked : onFailure))();
    return std::nullopt;
}

}  // namespace orbit
