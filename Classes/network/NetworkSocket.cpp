// The battle socket: its messages, its keep-alive and its reconnection.

#include <algorithm>

#include "network/Wire.h"
#include "platform/core/Log.h"

namespace orbit {
namespace {

constexpr float kKeepAliveSeconds = 5;
constexpr int kMostUnansweredKeepAlives = 2;
constexpr float kShortestPause = 0.5f;
constexpr float kLongestPause = 8;

enum Flag {
    // To the battle server.
    kKeepAlive = 200,
    kMatchingPing = 500,
    kLoadingProgress = 501,
    kLoadingEnd = 502,
    kLiveCounts = 503,
    kFinalCounts = 504,
    // From it.
    kTicketAccepted = 5001,
    kTicketRefused = 5002,
    kMatchingPong = 6000,
    kRivalFound = 7001,
    kRivalProgress = 7101,
    kRivalProgressFailed = 7102,
    kRivalLoaded = 7201,
    kRivalLoadingFailed = 7202,
    kRivalCounts = 7301,
    kBattleOver = 7401,
    kKeepAliveAnswer = 8000,
};

std::string flagged(Flag flag, Json::Value message = {}) {
    message["flag"] = static_cast<int>(flag);
    return json::styled(message);
}

Json::Value counts(int perfect, int great, int good, int miss, int combo, float playtime) {
    return fields({{"perfect", perfect},
                   {"great", great},
                   {"good", good},
                   {"miss", miss},
                   {"combo", combo},
                   {"playtime", playtime}});
}

}  // namespace

// The socket that is replaced closes in silence, so it causes no reconnection of its own.
void CNetworkManager::connect() {
    m_untilReconnect.reset();
    m_socket.reset();
    if (!holdsBattle() || m_battle.host.empty()) return;
    m_socket = std::make_unique<WebSocket>(
        *this, "ws://" + m_battle.host + ":" + m_battle.port + "/" + m_battle.project + "/Server");
}

int CNetworkManager::getNetworkState() const {
    return static_cast<int>(m_socket ? m_socket->getReadyState() : WebSocket::State::Closed);
}

void CNetworkManager::send(const std::string& text) {
    if (m_socket) m_socket->send(text);
}

void CNetworkManager::sendGameMatingPing() { send(flagged(kMatchingPing)); }

void CNetworkManager::sendGameMatingLoadingData(float persent) {
    send(flagged(kLoadingProgress, fields({{"persent", persent}})));
}

void CNetworkManager::sendGameMatingLoadingEnd() { send(flagged(kLoadingEnd)); }

void CNetworkManager::sendGameMatingData(int perfect, int great, int good, int miss, int combo, float playtime) {
    send(flagged(kLiveCounts, counts(perfect, great, good, miss, combo, playtime)));
}

void CNetworkManager::sendGameMatingEnd(int perfect, int great, int good, int miss, int combo, float playtime) {
    send(flagged(kFinalCounts, counts(perfect, great, good, miss, combo, playtime)));
}

void CNetworkManager::onOpen(WebSocket*) {
    if (!holdsBattle()) return;
    m_unansweredKeepAlives = 0;
    m_sinceKeepAlive = 0;
    m_awaitingFirstOpen = false;
    traceLine("battle socket: open");
    send(json::styled(fields({{"uuid", m_battle.ticket}})));
    m_stayClosed = false;
}

void CNetworkManager::onMessage(WebSocket*, const std::string& text) {
    const std::optional<Json::Value> message = json::parse(text);
    if (!message) return;
    const bool echoesTicket = !m_battle.ticket.empty() && text.find(m_battle.ticket) != std::string::npos;
    if (!echoesTicket) traceLine("%s", text.c_str());
    dispatch(*message);
}

void CNetworkManager::dispatch(const Json::Value& message) {
    const auto integer = [&](std::string_view key) { return json::integer(message, key); };
    switch (integer("flag")) {
        case kTicketAccepted: return listener().OnGamePlayMatingLoginSuccess();
        case kTicketRefused:
            stayClosed();
            m_sinceKeepAlive.reset();
            if (m_socket) m_socket->close();
            return listener().OnGamePlayMatingLoginFaild();
        case kMatchingPong: return listener().OnGamePlayMatingPing();
        case kRivalFound:
            return listener().OnGamePlayMatingGameStart(json::text(message, "nick"), integer("rp"), integer("first_rp"),
                                                        integer("chartidx"), integer("avatar_idx"), integer("grade"),
                                                        json::flag(message, "plus"), integer("totalnote"));
        case kRivalProgress: return listener().OnGamePlayMatingLoadingData(wire::readFloat(message, "persent"));
        case kRivalLoaded: return listener().OnGamePlayMatingLoadingFinish();
        case kRivalProgressFailed:
        case kRivalLoadingFailed: return listener().OnGamePlayMatingLoadingFaild();
        case kRivalCounts:
            return listener().OnGamePlayMatingGameData(integer("perfect"), integer("great"), integer("good"),
                                                       integer("miss"), integer("combo"),
                                                       static_cast<float>(integer("playtime")));
        case kBattleOver: return sendGameMatingComplate();
        case kKeepAliveAnswer:
            // The connection has stayed up and answers, so its loss is an accident: the next one follows at once.
            // A server that merely takes the ticket and hangs up gets ever longer pauses, and an answer to no
            // keep-alive of ours proves nothing.
            if (m_unansweredKeepAlives <= 0) return;
            --m_unansweredKeepAlives;
            m_nextPause = 0;
            return;
        default: return;
    }
}

void CNetworkManager::onClose(WebSocket*) {
    m_sinceKeepAlive.reset();
    traceLine("battle socket: closed");
    if (m_stayClosed) {
        if (std::exchange(m_awaitingFirstOpen, false)) listener().OnRequestUnanswered(command::kBattleSocket);
        return;
    }
    m_untilReconnect = std::exchange(m_nextPause, std::clamp(m_nextPause * 2, kShortestPause, kLongestPause));
    updateReconnection(0);
}

void CNetworkManager::onError(WebSocket*, const std::string& reason) {
    m_sinceKeepAlive.reset();
    logLine("battle socket: %s", reason.c_str());
}

// The battle is over for good, so no later connect() may present its ticket again: not the logout's, nor that of a
// socket which opens after this and is then lost, nor that of a "Mating" reply still on its way. The ticket stays, to
// keep it out of the log.
void CNetworkManager::stayClosed() {
    m_matingsLeft = m_matingsAwaited;
    m_battle.host.clear();
    m_stayClosed = true;
    m_awaitingFirstOpen = false;
    m_untilReconnect.reset();
}

// Every road out of a matching or a battle leads here, since each leaves a screen that no longer holds one: giving up,
// a refusal, a lost server, a play that could not start, the result. Whatever state the socket is in, it goes.
bool CNetworkManager::holdsBattle() {
    if (listener().holdsBattle()) return true;
    const bool inBattle = m_socket || !m_battle.host.empty() || m_matingsAwaited > m_matingsLeft;
    if (inBattle) {
        stayClosed();
        m_sinceKeepAlive.reset();
        m_socket.reset();
        traceLine("battle socket: left");
    }
    return false;
}

void CNetworkManager::updateKeepAlive(float dt) {
    if (!m_socket || m_socket->getReadyState() != WebSocket::State::Open || !m_sinceKeepAlive) return;
    if ((*m_sinceKeepAlive += dt) < kKeepAliveSeconds) return;
    m_sinceKeepAlive = 0;
    send(flagged(kKeepAlive));
    if (++m_unansweredKeepAlives > kMostUnansweredKeepAlives) connect();
}

void CNetworkManager::updateReconnection(float dt) {
    if (m_untilReconnect && (*m_untilReconnect -= dt) <= 0) connect();
}

}  // namespace orbit
