#include "platform/net/WebSocket.h"

#include <civetweb.h>

#include <array>
#include <atomic>
#include <latch>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/core/MainThread.h"
#include "platform/net/Rerouting.h"
#include "platform/net/Url.h"
#include "platform/net/WorkQueue.h"

namespace orbit {
namespace {

constexpr int kDefaultPort = 80;
constexpr int kOpcodeBits = 0x0F;
constexpr int kFinalBit = 0x80;
constexpr size_t kLongestMessage = 1 << 20;
constexpr size_t kStatusCodeBytes = 2;

struct Frame {
    int opcode;
    std::string payload;
};

// Main thread only. Never destroyed, since a singleton may own a socket.
std::set<WebSocket*>& liveSockets() {
    static auto* const sockets = new std::set<WebSocket*>;
    return *sockets;
}

}  // namespace

// The part of a socket that outlives it. Our thread connects, writes and hangs up, all of which block; the library's
// thread reads.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(WebSocket& owner) : m_owner(&owner) {}

    void start(const std::string& url) {
        [[maybe_unused]] static const unsigned once = mg_init_library(0);
        std::thread([self = shared_from_this(), url, connecting = std::make_optional<InFlight>()]() mutable {
            mg_connection* link = self->connect(url);
            connecting.reset();
            if (link) self->writeUntilClosed(link);
        }).detach();
    }

    void send(const std::string& text) { m_outgoing.push({MG_WEBSOCKET_OPCODE_TEXT, text}); }
    void close() { m_outgoing.close(); }
    void disown() { m_owner = nullptr; }

    // Both ends work in order, so the pong comes behind everything else.
    void catchUp() {
        const std::lock_guard lock(m_pongMutex);
        if (m_ended) return;
        m_awaitingPong.emplace();
        m_outgoing.push({MG_WEBSOCKET_OPCODE_PING, {}});
    }

private:
    mg_connection* connect(const std::string& address) {
        std::array<char, 256> error{"not a ws:// address"};
        mg_connection* link = nullptr;
        if (const auto url = net::Url::parse(address); url && url->scheme == "ws") {
            const auto [host, port] =
                net::reroutedTarget(url->host).value_or(net::Endpoint{url->host, url->port.value_or(kDefaultPort)});
            // The library's handshake sends one fixed Sec-WebSocket-Key every time and offers no way to give another.
            link = mg_connect_websocket_client(host.c_str(), port, 0, error.data(), error.size(), url->path.c_str(),
                                               nullptr, onFrame, onEnd, this);
        }
        if (link) {
            tell(&WebSocket::opened);
        } else {
            tell(&WebSocket::failed, std::string(error.data()));
            tell(&WebSocket::closed);
        }
        m_announced.count_down();
        return link;
    }

    void writeUntilClosed(mg_connection* link) {
        while (const std::optional<Frame> frame = m_outgoing.pop()) {
            if (mg_websocket_client_write(link, frame->opcode, frame->payload.data(), frame->payload.size()) > 0)
                continue;
            tell(&WebSocket::failed, std::string("cannot write"));
            break;
        }
        tell(&WebSocket::closed);
        stopAwaitingPong(true);
        sendClose(link, {});
        mg_close_connection(link);
    }

    // Either end may begin the closing handshake, and the other answers; either way it takes one Close from us.
    void sendClose(mg_connection* link, std::string_view body) {
        if (!m_closeSent.exchange(true))
            mg_websocket_client_write(link, MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, body.data(), body.size());
    }

    void stopAwaitingPong(bool ended) {
        const std::lock_guard lock(m_pongMutex);
        m_ended |= ended;
        m_awaitingPong.reset();
    }

    // False ends the connection. The library writes nothing once its reading has ended, so a Close from the server is
    // answered here, with the status code that it gave.
    bool read(mg_connection* link, int bits, std::string_view payload) {
        m_announced.wait();
        switch (bits & kOpcodeBits) {
            case MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE:
                sendClose(link, payload.size() < kStatusCodeBytes ? "" : payload.substr(0, kStatusCodeBytes));
                return false;
            case MG_WEBSOCKET_OPCODE_PING:
                m_outgoing.push({MG_WEBSOCKET_OPCODE_PONG, std::string(payload)});
                return true;
            case MG_WEBSOCKET_OPCODE_PONG: stopAwaitingPong(false); return true;
            default: break;
        }
        if (m_message.append(payload).size() > kLongestMessage) return false;
        if (bits & kFinalBit) tell(&WebSocket::received, std::exchange(m_message, {}));
        return true;
    }

    static int onFrame(mg_connection* link, int bits, char* payload, size_t size, void* self) {
        return static_cast<Connection*>(self)->read(link, bits, {payload, size});
    }

    static void onEnd(const mg_connection*, void* self) { static_cast<Connection*>(self)->close(); }

    template <class Event, class... Arguments>
    void tell(Event event, Arguments... arguments) {
        mainThread::post([=, self = shared_from_this()] {
            if (self->m_owner) (self->m_owner->*event)(arguments...);
        });
    }

    WebSocket* m_owner;  // main thread only
    net::WorkQueue<Frame> m_outgoing;
    std::latch m_announced{1};  // holds back a message that would overtake the news of the opening
    std::string m_message;      // reading thread only
    std::atomic<bool> m_closeSent = false;

    std::mutex m_pongMutex;
    std::optional<InFlight> m_awaitingPong;
    bool m_ended = false;
};

WebSocket::WebSocket(Listener& listener, const std::string& url)
    : m_listener(listener), m_connection(std::make_shared<Connection>(*this)) {
    liveSockets().insert(this);
    m_connection->start(url);
}

WebSocket::~WebSocket() {
    liveSockets().erase(this);
    m_connection->disown();
    m_connection->close();
}

void WebSocket::send(const std::string& text) {
    if (m_state == State::Open) m_connection->send(text);
}

void WebSocket::close() {
    if (m_state == State::Closed) return;
    m_state = State::Closing;
    m_connection->close();
}

void WebSocket::catchUpAll() {
    for (const WebSocket* socket : liveSockets()) {
        if (socket->m_state == State::Open) socket->m_connection->catchUp();
    }
}

void WebSocket::opened() {
    if (m_state != State::Connecting) return;
    m_state = State::Open;
    m_listener.onOpen(this);
}

void WebSocket::received(const std::string& text) {
    if (m_state == State::Open) m_listener.onMessage(this, text);
}

void WebSocket::failed(const std::string& reason) { m_listener.onError(this, reason); }

void WebSocket::closed() {
    m_state = State::Closed;
    m_listener.onClose(this);
}

}  // namespace orbit
