#include "network/NetworkManager.h"

#include <openssl/rand.h>

#include <array>

#include "network/Commands.h"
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
      m_guestKey(unguessableKey()),
      m_result(keptResult()) {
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
        for (Request& request : std::exchange(m_resends, {})) post(std::move(request));
        if (std::exchange(m_resultGoesAgain, false)) sendResult();
    }
    if (listener().ridesOutOutages()) giveUpOverdue();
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

void CNetworkManager::post(std::string_view name, const std::string& url, Parser parser, const std::string& body) {
    post(Request{
        .id = ++m_lastRequestId, .name = name, .url = url, .parser = parser, .body = body, .firstSentAt = m_clock});
}

void CNetworkManager::post(Request request) {
    request.sentAt = m_clock;
    m_awaited[request.id] = request;
    HttpCallback parse = [this, request](HttpClient* client, const HttpResponse* response) {
        // One given up on has been reported unanswered already.
        if (!m_awaited.erase(request.id)) return;
        m_answering = request;
        (this->*request.parser)(client, response);
        m_answering.reset();
    };
    SendHTTPPost(request.url, std::move(parse), request.body, /*immediate=*/false, /*encrypt=*/false);
}

void CNetworkManager::postCommand(std::string_view name, Parser parser, const Json::Value& request) {
    post(name, m_urlBase + std::string(name), parser, kMessagePrefix + json::styled(request));
}

void CNetworkManager::sendResult() {
    m_resultInFlight = true;
    post(m_result->name, m_urlBase + std::string(m_result->name), m_result->parser, m_result->body);
}

void CNetworkManager::sendKeptResult() {
    if (!m_result || m_resultInFlight || m_result->account != repository().GetUUID()) return;
    m_result->isRepeat = true;
    m_playChartIndex = m_result->chart;
    sendResult();
}

void CNetworkManager::postRankingPage(std::string_view page, Parser parser, const std::string& form) {
    post(page, m_rankingBase + std::string(page), parser, form);
}

void CNetworkManager::loseServer() {
    m_resends.clear();
    m_resultGoesAgain = false;
    m_untilResend.reset();
    // Nobody is signed in at the title. The next sign-in starts the pings again, so that a server that stays away is
    // not announced anew every ten seconds.
    m_sincePing.reset();
    returnToTitle();
    if (!std::exchange(m_serverLost, true)) showMessageBox("Server disconnected", "Server Error");
}

std::string CNetworkManager::onHttpRequestCompleted(HttpClient*, const HttpResponse* response) {
    if (!response || gotNoAnswer(response)) return {};
    m_silentSince.reset();
    if (response->status != kHttpOk) loseServer();
    m_serverLost = m_serverLost && response->status != kHttpOk;
    return response->succeeded() ? response->body : std::string();
}

bool CNetworkManager::seemsGone() {
    const float sentAt = m_answering ? m_answering->sentAt : m_clock;
    if (!m_silentSince) m_silentSince = sentAt;
    return sentAt - *m_silentSince > kServerPatience;
}

void CNetworkManager::sendAgainLater(bool isResult) {
    if (isResult) {
        m_resultGoesAgain = true;
    } else {
        m_resends.push_back(*m_answering);
        m_awaited[m_answering->id] = *m_answering;
    }
    if (!m_untilResend) m_untilResend = kResendPause;
}

void CNetworkManager::giveUpOverdue() {
    std::vector<std::string_view> overdue;
    std::erase_if(m_awaited, [&](const auto& entry) {
        const Request& request = entry.second;
        // Nobody waits for a ping, and a result is waited for until the server is lost.
        const bool waits = request.name != command::kPing && !(m_result && m_result->name == request.name);
        if (!waits || m_clock - request.firstSentAt <= kServerPatience) return false;
        std::erase_if(m_resends, [&](const Request& resend) { return resend.id == request.id; });
        overdue.push_back(request.name);
        return true;
    });
    for (const std::string_view name : overdue) listener().OnRequestOverdue(name);
}

std::optional<CNetworkManager::Reply> CNetworkManager::parsedReply(std::string_view name, const HttpResponse* response,
                                                                   bool isResult) {
    const CNetworkDelegate* waiting = m_delegate;
    // Every reply of the server says how it went; one that does not came from something else.
    std::optional<Json::Value> body = json::parse(onHttpRequestCompleted(HttpClient::getInstance(), response));
    if (body && json::has(*body, "result")) return Reply{std::move(*body)};
    if (gotNoAnswer(response)) {
        // A screen that rides it out goes on waiting, for as long as the server itself would.
        const bool gone = seemsGone();
        if (!gone && listener().ridesOutOutages() && (isResult || m_answering)) {
            sendAgainLater(isResult);
            return std::nullopt;
        }
        loseServer();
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
    const bool isResult = m_resultInFlight && m_result->name == name;
    if (isResult) m_resultInFlight = false;
    std::optional<Reply> reply = parsedReply(name, response, isResult);
    if (reply) reply->afterSignIn = isResult && m_result->isRepeat;
    if (!reply || reply->result() != result::kRegisterAgain) {
        m_renewals.erase(name);
        // Booked, or refused for what it holds: either way it goes no further.
        if (reply && isResult && response->status == kHttpOk) forgetResult();
        return reply;
    }
    const CNetworkDelegate* waiting = m_delegate;
    // A result goes again after the fresh sign-in.
    m_relogin = ++m_renewals[name] <= kMostRenewals;
    if (m_relogin) {
        sendDevice(repository().GetOS(), repository().GetVersion());
    } else {
        m_renewals.erase(name);
        loseServer();
    }
    if (!isResult && m_delegate == waiting) listener().OnRequestUnanswered(name);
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
