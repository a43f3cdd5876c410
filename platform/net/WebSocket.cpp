#include "platform/net/WebSocket.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/core/MainThread.h"
#include "platform/net/Rerouting.h"
#include "platform/net/Url.h"

namespace orbit {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Error = beast::error_code;

constexpr int kDefaultPort = 80;
constexpr size_t kLongestMessage = 1 << 20;
// Far more than the game sends in minutes: keep-alives and counts are a few hundred bytes each.
constexpr size_t kMostQueuedBytes = 1 << 20;
constexpr std::chrono::seconds kConnectPatience{10};
// For the opening handshake and the closing one alike.
constexpr std::chrono::seconds kHandshakePatience{10};

// Main thread only. Never destroyed, since a singleton may own a socket.
std::set<WebSocket*>& liveSockets() {
    static auto* const sockets = new std::set<WebSocket*>;
    return *sockets;
}

// One thread does the network work of every socket. It is never joined, so that quitting waits for no peer.
asio::io_context& network() {
    static auto* const context = [] {
        auto* io = new asio::io_context(1);
        std::thread([io, work = asio::make_work_guard(*io)] { io->run(); }).detach();
        return io;
    }();
    return *context;
}

// Beast 1.74 draws handshake keys and masks from one ChaCha stream whose counter moves on only every sixteenth block,
// so that its words come round again and again. Each key and each frame's mask start past every word that was drawn
// before them, so none is ever drawn twice. The stream belongs to the network thread.
constexpr int kWordsOfOneCounterValue = 16 * 16;

void skipUsedWords() {
    const auto generate = websocket::detail::make_prng(true);
    for (int i = 0; i < kWordsOfOneCounterValue; ++i) generate();
}

}  // namespace

// The part of a socket that outlives it. Past start(), its members belong to the network thread, except the owner,
// which belongs to the main thread.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(WebSocket& owner) : m_owner(&owner) {}

    void start(const std::string& url) {
        m_connecting.emplace();
        onNetwork([url](Connection& self) { self.connect(url); });
    }

    void send(const std::string& text) {
        onNetwork([text](Connection& self) {
            if (self.m_closeAsked || self.m_ended) return;
            // A peer that reads nothing more is as good as gone.
            if ((self.m_queuedBytes += text.size()) > kMostQueuedBytes) return self.end("the peer reads nothing");
            self.m_outgoing.push_back({.text = text});
            self.writeNext();
        });
    }

    // A connection that has not opened yet has nothing to say, so it ends at once.
    void close() {
        onNetwork([](Connection& self) {
            if (!self.m_open) return self.end(std::nullopt);
            if (std::exchange(self.m_closeAsked, true)) return;
            self.giveUpAfter(kHandshakePatience);
            self.writeNext();
        });
    }

    void disown() { m_owner = nullptr; }

    // Both ends work in order, so the pong comes behind everything else.
    void catchUp() {
        onNetwork([pending = InFlight()](Connection& self) {
            // A stream that has failed may still be tearing down, for as long as its peer stays.
            if (self.m_ended || self.m_closeAsked || self.m_closing || !self.m_socket.is_open()) return;
            self.m_awaitingPongs.push_back(pending);
            self.m_outgoing.push_back({.ping = true});
            self.writeNext();
        });
    }

private:
    struct Outgoing {
        bool ping = false;
        std::string text;
    };

    template <class Work>
    void onNetwork(Work work) {
        asio::post(network(), [self = shared_from_this(), work = std::move(work)] { work(*self); });
    }

    void connect(const std::string& address) {
        const auto url = net::Url::parse(address);
        if (!url || url->scheme != "ws") return end("not a ws:// address");
        const int port = url->port.value_or(kDefaultPort);
        // The address's own host and port, as a rerouted HTTP request sends them too.
        const std::string host = port == kDefaultPort ? url->host : url->host + ":" + std::to_string(port);
        const auto [targetHost, targetPort] = net::reroutedTarget(url->host).value_or(net::Endpoint{url->host, port});
        m_resolver.async_resolve(
            targetHost, std::to_string(targetPort),
            [self = shared_from_this(), host, path = url->path](Error error, const auto& addresses) {
                if (self->m_ended) return;
                if (error) return self->end(error.message());
                auto& stream = beast::get_lowest_layer(self->m_socket);
                stream.expires_after(kConnectPatience);
                stream.async_connect(addresses, [self, host, path](Error error, const auto&) {
                    if (self->m_ended) return;
                    if (error) return self->end(error.message());
                    self->handshake(host, path);
                });
            });
    }

    void handshake(const std::string& host, const std::string& path) {
        beast::get_lowest_layer(m_socket).expires_never();
        m_socket.set_option(websocket::stream_base::timeout{
            .handshake_timeout = kHandshakePatience,
            .idle_timeout = websocket::stream_base::none(),
            .keep_alive_pings = false,
        });
        m_socket.read_message_max(kLongestMessage);
        m_socket.text(true);
        // One frame a message, so that each mask is drawn past every word before it: the stream would draw the masks
        // of a message's fragments one after another.
        m_socket.auto_fragment(false);
        m_socket.secure_prng(true);
        m_socket.control_callback([this](websocket::frame_type kind, std::string_view) { controlFrame(kind); });
        skipUsedWords();
        m_socket.async_handshake(m_response, host, path, [self = shared_from_this()](Error error) {
            if (self->m_ended) return;
            if (error) return self->end(error.message());
            // We ask for no sub-protocol and no extension, and the stream lets an answer that names one through.
            const auto& response = self->m_response;
            if (response.count(http::field::sec_websocket_protocol) ||
                response.count(http::field::sec_websocket_extensions)) {
                return self->end("the handshake's answer names what was not asked for");
            }
            // Our goodbye keeps time of its own (giveUpAfter), and the stream's timer only backs it up: should that
            // timer end our goodbye, it fails a reading that the goodbye holds back, which Beast does not expect.
            self->m_socket.set_option(websocket::stream_base::timeout{.handshake_timeout = 2 * kHandshakePatience,
                                                                      .idle_timeout = websocket::stream_base::none(),
                                                                      .keep_alive_pings = false});
            self->tell(&WebSocket::opened);
            self->m_connecting.reset();
            self->m_open = true;
            self->read();
            self->writeNext();
        });
    }

    void controlFrame(websocket::frame_type kind) {
        // The stream answers a ping as soon as this returns, and draws the pong's mask then.
        if (kind == websocket::frame_type::ping) skipUsedWords();
        if (kind == websocket::frame_type::pong && !m_awaitingPongs.empty()) m_awaitingPongs.pop_front();
        // The stream would answer a Close that carries no status code with "normal closure". Answer it in kind, since
        // there is no code to echo.
        if (kind == websocket::frame_type::close && m_socket.reason().code == websocket::close_code::none &&
            !m_closing) {
            startClosing();
        }
    }

    // A binary message is no message of ours, but no fault of the peer either.
    void read() {
        m_socket.async_read(m_incoming, [self = shared_from_this()](Error error, size_t) {
            if (error) return self->end(self->failureIn(error));
            if (self->m_socket.got_text())
                self->tell(&WebSocket::received, beast::buffers_to_string(self->m_incoming.data()));
            self->m_incoming.clear();
            self->read();
        });
    }

    std::optional<std::string> failureIn(Error error) const {
        if (error == websocket::error::closed || (m_closing && error == asio::error::operation_aborted))
            return std::nullopt;
        return error.message();
    }

    // The stream takes one write at a time. A failed write needs no word of its own: the reading fails as well.
    void writeNext() {
        if (!m_open || m_ended || m_writing || m_closing) return;
        if (m_outgoing.empty()) {
            if (m_closeAsked) startClosing();
            return;
        }
        m_writing = true;
        m_written = std::move(m_outgoing.front());
        m_outgoing.pop_front();
        m_queuedBytes -= m_written.text.size();
        skipUsedWords();
        const auto written = [self = shared_from_this()](Error error, auto...) {
            self->m_writing = false;
            if (!error) return self->writeNext();
            // Nothing sent from now on gets an answer, even while the stream is still tearing down.
            self->m_awaitingPongs.clear();
        };
        if (m_written.ping) {
            m_socket.async_ping({}, written);
        } else {
            m_socket.async_write(asio::buffer(m_written.text), written);
        }
    }

    // Either end may begin the closing handshake; the reading sees its end.
    void startClosing() {
        m_closing = true;
        giveUpAfter(kHandshakePatience);
        skipUsedWords();
        m_socket.async_close(websocket::close_reason(), [self = shared_from_this()](Error) {});
    }

    // The stream puts no limit on the tearing down that follows a failure, and a peer may never hang up.
    void giveUpAfter(std::chrono::seconds patience) {
        m_patience.expires_after(patience);
        m_patience.async_wait([self = shared_from_this()](Error error) {
            if (error) return;
            self->m_resolver.cancel();
            beast::get_lowest_layer(self->m_socket).close();
        });
    }

    // Every connection ends here, once.
    void end(const std::optional<std::string>& failure) {
        if (std::exchange(m_ended, true)) return;
        if (failure) tell(&WebSocket::failed, *failure);
        tell(&WebSocket::closed);
        m_connecting.reset();
        m_awaitingPongs.clear();
        m_outgoing.clear();
        m_patience.cancel();
        m_resolver.cancel();
        Error ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
    }

    template <class Event, class... Arguments>
    void tell(Event event, Arguments... arguments) {
        mainThread::post([=, self = shared_from_this()] {
            if (self->m_owner) (self->m_owner->*event)(arguments...);
        });
    }

    WebSocket* m_owner;
    asio::ip::tcp::resolver m_resolver{network()};
    websocket::stream<beast::tcp_stream> m_socket{network()};
    asio::steady_timer m_patience{network()};
    websocket::response_type m_response;
    beast::flat_buffer m_incoming;
    std::deque<Outgoing> m_outgoing;
    size_t m_queuedBytes = 0;
    Outgoing m_written;
    std::optional<InFlight> m_connecting;
    std::deque<InFlight> m_awaitingPongs;
    bool m_open = false;
    bool m_writing = false;
    bool m_closeAsked = false;
    bool m_closing = false;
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
