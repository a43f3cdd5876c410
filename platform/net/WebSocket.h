#pragma once

#include <memory>
#include <string>

namespace orbit {

/// A client connection to a "ws://" address that exchanges text messages. Use it from the main thread; nothing here
/// blocks. Destroying it closes the connection and silences the listener, also from within a notification.
class WebSocket {
public:
    enum class State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

    /// Notified on the main thread. Every connection ends with one onClose(), which a failure precedes with onError().
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onOpen(WebSocket* socket) = 0;
        virtual void onMessage(WebSocket* socket, const std::string& text) = 0;
        virtual void onClose(WebSocket* socket) = 0;
        virtual void onError(WebSocket* socket, const std::string& reason) = 0;
    };

    /// Starts to connect. The listener must outlive the socket.
    WebSocket(Listener& listener, const std::string& url);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    State getReadyState() const { return m_state; }

    /// Dropped unless the socket is open.
    void send(const std::string& text);
    /// What was sent before still goes out; nothing more comes in.
    void close();

    /// For a virtual clock: every open socket stays InFlight until its peer has dealt with all that was sent to it, and
    /// all that the peer had written by then is posted.
    static void catchUpAll();

private:
    class Connection;

    void opened();
    void received(const std::string& text);
    void failed(const std::string& reason);
    void closed();

    Listener& m_listener;
    State m_state = State::Connecting;
    std::shared_ptr<Connection> m_connection;
};

}  // namespace orbit
