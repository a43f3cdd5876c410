#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/web/Site.h"

namespace server {

/// An open WebSocket. Frames go out one at a time from a queue of their own, so that a peer that reads slowly holds
/// up nobody but itself, and one that tells how something stands takes the place of a stale one that waits; a peer
/// that falls far behind is hung up on. What it brings goes to the news of all the sockets,
/// which are heard together and in order, while its reading goes on a little ahead of them.
class Peer final : public Socket, public std::enable_shared_from_this<Peer> {
public:
    /// What the system may hold for a peer that does not read; left to itself, it lets that grow to megabytes.
    static constexpr int kSystemBuffer = 64 * 1024;
    /// Frames that may wait for a peer beyond that; a real player's never come near.
    static constexpr std::size_t kMostWaiting = 256;
    /// Messages read ahead of the hearing; the reading waits while this many are unheard.
    static constexpr std::size_t kMostUnheard = 64;
    /// Messages of one socket that a hearing hears: more than a player sends between two, so that a socket that
    /// sends far more makes no hearing long.
    static constexpr std::size_t kMostHeardAtOnce = 8;

    /// Holds one of the places for sockets, which it has taken, until it is gone.
    Peer(WebServer::Site& site, boost::beast::tcp_stream stream);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    void start(boost::beast::http::request<boost::beast::http::string_body> request);

    /// Takes all the news there is, but what a socket brought beyond `kMostHeardAtOnce`, and tells it to the
    /// listener.
    static void hearAll(WebServer::Site& site, SocketListener& listener);

    void send(std::string_view text) override { enqueue({.text = std::string(text)}); }
    void sendState(std::string_view text, int kind) override { enqueue({.text = std::string(text), .state = kind}); }
    void close() override;
    void setWritePatience(std::chrono::milliseconds patience) override;
    void setKnown(bool known) override;
    /// Hangs up at once: its place has gone to a newer socket.
    void yield();

private:
    struct Frame {
        std::string text;
        bool closing = false;
        /// The kind of state that it tells, if it tells one.
        std::optional<int> state{};
    };

    void opened();
    void read();
    void hear();
    void ended();
    /// Adds to the news, and has it heard unless a hearing is already on its way.
    void bring(SocketNews::Item item);
    static void askForHearing(WebServer::Site& site);
    void tell(SocketListener& listener, const SocketNews::Item& item);
    /// For a socket whose route has thrown: it hears no more, and ends.
    void fail();
    void enqueue(Frame frame);
    void writeNext();
    /// Tells the places what the socket stands as now, which depends on what is left to write.
    void reportStanding();
    /// The reading then fails, and the socket ends. The first frame may still be in the writing, which then fails.
    void hangUp();

    WebServer::Site& m_site;
    boost::beast::websocket::stream<boost::beast::tcp_stream> m_socket;
    /// The strand of the socket, for the hearing and the sending to post to.
    const boost::asio::any_io_executor m_network;
    boost::beast::http::request<boost::beast::http::string_body> m_request;
    boost::beast::flat_buffer m_incoming;
    boost::asio::steady_timer m_closingPatience;
    /// Whether messages still go to the route.
    std::atomic<bool> m_hearing = true;
    /// Guards what the network's strand and the hearing share.
    std::mutex m_mutex;
    /// Its messages in the news, and whether the reading waits for them to be heard.
    std::size_t m_unheard = 0;
    bool m_paused = false;
    bool m_opened = false;
    bool m_closing = false;
    std::deque<Frame> m_outbox;
    /// Whether the route knows whose it is, and what the places were told last.
    bool m_known = false;
    SocketPlaces::Standing m_standing = SocketPlaces::Standing::Stranger;
};

}  // namespace server
