/*
 * Runs one WebSocket from its handshake to its end. Reading, writing and the queue of frames
 * belong to the socket's strand, and calls from other threads post their work there. What arrives
 * goes into news shared by all sockets, and one posted hearing passes it to the listener on a
 * socket thread. The count of unheard messages ties the two sides together: reading stops when it
 * is full, and the hearing starts it again. Every way to the end closes the connection, which
 * makes the pending read fail, and that failure brings the last news.
 */
#include "server/web/Peer.h"

#include <netinet/tcp.h>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <unordered_map>

#include "server/web/Site.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;

/// For what is written to a socket to be taken up by the peer.
constexpr auto kUnsentPatience = std::chrono::seconds(5);

/// Ends a connection whose data the peer has not taken up for so long, whoever wrote it: Beast writes pongs and the
/// closing frame itself, which no timer of ours would see.
using UnsentPatience = asio::detail::socket_option::integer<IPPROTO_TCP, TCP_USER_TIMEOUT>;

}  // namespace

Peer::Peer(WebServer::Site& site, beast::tcp_stream stream)
    : m_site(site), m_socket(std::move(stream)), m_network(m_socket.get_executor()), m_closingPatience(m_network) {}

// Pending handlers and unheard news hold shared pointers to the peer, so its place is given back
// only after the last of them is gone.
Peer::~Peer() { m_site.socketPlaces.release(*this); }

void Peer::start(http::request<http::string_body> request) {
    m_request = std::move(request);
    error_code ignored;
    tcp::socket& lowest = beast::get_lowest_layer(m_socket).socket();
    lowest.set_option(asio::socket_base::send_buffer_size(kSystemBuffer), ignored);
    lowest.set_option(UnsentPatience(std::chrono::milliseconds(kUnsentPatience).count()), ignored);
    m_socket.set_option(websocket::stream_base::timeout{
        .handshake_timeout = kPatience, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
    m_socket.read_message_max(kLargestBody);
    m_socket.async_accept(m_request, [self = shared_from_this()](error_code fault) {
        // After a failed handshake no news is brought, so the listener hears of neither an opening
        // nor a closing.
        if (!fault) self->opened();
    });
}

void Peer::close() {
    // Set here and not on the strand, so that messages already in the news are skipped too; the
    // closing is still told.
    m_hearing = false;
    enqueue({.closing = true});
}

void Peer::setKnown(bool known) {
    asio::post(m_network, [self = shared_from_this(), known] {
        self->m_known = known;
        self->reportStanding();
    });
}

void Peer::reportStanding() {
    using Standing = SocketPlaces::Standing;
    // Starts from the last standing, because a peer no longer known with frames left to write
    // keeps it. With two frames waiting, `setKnown(false)` changes nothing until the second is
    // written. The later tests override the earlier ones, and the places hear only of a change.
    Standing standing = m_standing;
    if (m_known) standing = Standing::Known;
    if (!m_known && m_outbox.empty()) standing = Standing::Stranger;
    if (m_closing && (m_outbox.empty() || m_outbox.front().closing)) standing = Standing::Leaving;
    if (std::exchange(m_standing, standing) != standing) m_site.socketPlaces.know(*this, standing);
}

void Peer::yield() {
    m_hearing = false;
    asio::post(m_network, [self = shared_from_this()] { self->hangUp(); });
}

void Peer::setWritePatience(std::chrono::milliseconds patience) {
    // Zero would leave it to the system, which waits for many minutes.
    const auto milliseconds = std::max<std::chrono::milliseconds::rep>(patience.count(), 1);
    asio::post(m_network, [self = shared_from_this(), milliseconds] {
        error_code ignored;
        beast::get_lowest_layer(self->m_socket).socket().set_option(UnsentPatience(milliseconds), ignored);
    });
}

void Peer::opened() {
    m_opened = true;
    // The goodbye keeps time of its own. The stream's timer would go on after a goodbye that the peer has answered,
    // and then fail a reading that the goodbye holds back, which Beast does not expect.
    m_socket.set_option(websocket::stream_base::timeout{.handshake_timeout = websocket::stream_base::none(),
                                                        .idle_timeout = websocket::stream_base::none(),
                                                        .keep_alive_pings = false});
    // Brought before the first read begins, so that it stands ahead of every message in the news.
    bring({.peer = shared_from_this(), .kind = SocketNews::Item::Kind::Opened});
    read();
}

void Peer::read() {
    m_socket.async_read(m_incoming, [self = shared_from_this()](error_code fault, std::size_t) {
        if (fault) return self->ended();
        self->hear();
    });
}

void Peer::hear() {
    // Such messages are dropped uncounted, but the reading goes on, since Beast handles pings and
    // the peer's goodbye only while a read is under way.
    if (!m_socket.got_text() || !m_hearing) {
        m_incoming.clear();
        return read();
    }
    bool full = false;
    {
        const std::lock_guard lock(m_mutex);
        // Set before the message is brought, as a hearing may take it at once and must find the
        // pause to end it. The local copy decides below: by then `m_paused` may be cleared again
        // with a read posted, and a second read must not start beside it.
        full = m_paused = ++m_unheard >= kMostUnheard;
    }
    bring({.peer = shared_from_this(),
           .kind = SocketNews::Item::Kind::Message,
           .text = beast::buffers_to_string(m_incoming.data()),
           .arrived = Clock::now()});
    m_incoming.clear();
    if (!full) read();
}

void Peer::ended() {
    // During a goodbye the read fails as well once the peer has answered, and the handler of the
    // close does the hanging up.
    if (!m_closing) hangUp();
    m_closingPatience.cancel();
    bring({.peer = shared_from_this(), .kind = SocketNews::Item::Kind::Closed});
}

void Peer::bring(SocketNews::Item item) {
    SocketNews& news = m_site.news;
    bool due = false;
    {
        const std::lock_guard lock(news.mutex);
        news.items.push_back(std::move(item));
        // Only the one who finds no hearing due asks for one. `hearAll` clears the flag under the
        // same lock as it takes the items, so an item is either taken or causes a new hearing.
        due = !std::exchange(news.hearingDue, true);
    }
    if (due) askForHearing(m_site);
}

void Peer::askForHearing(WebServer::Site& site) {
    asio::post(site.sockets, [&site] {
        survived([&] { site.socketRoute.hear([&site](SocketListener& listener) { hearAll(site, listener); }); });
    });
}

void Peer::hearAll(WebServer::Site& site, SocketListener& listener) {
    SocketNews& news = site.news;
    // Locked before the items are taken; otherwise a second hearing could take newer items and
    // tell them first. Strands can still add news meanwhile, as they need only the other mutex.
    const std::lock_guard hearing(news.hearing);
    std::vector<SocketNews::Item> items;
    {
        const std::lock_guard lock(news.mutex);
        items.swap(news.items);
        news.hearingDue = false;
    }
    // What a socket has brought beyond its share waits for the next hearing, in its order.
    std::unordered_map<const Peer*, std::size_t> heard;
    std::vector<SocketNews::Item> later;
    for (SocketNews::Item& item : items) {
        // Of ten items from one peer, eight are told and two kept. Once over its share, all the
        // peer's further items in this batch are kept, its closing included.
        if (++heard[item.peer.get()] > kMostHeardAtOnce) {
            later.push_back(std::move(item));
        } else {
            item.peer->tell(listener, item);
        }
    }
    if (later.empty()) return;
    bool due = false;
    {
        const std::lock_guard lock(news.mutex);
        // Put in front, because whatever came during the hearing is newer.
        news.items.insert(news.items.begin(), std::make_move_iterator(later.begin()),
                          std::make_move_iterator(later.end()));
        due = !std::exchange(news.hearingDue, true);
    }
    if (due) askForHearing(site);
}

void Peer::tell(SocketListener& listener, const SocketNews::Item& item) {
    const auto self = shared_from_this();
    switch (item.kind) {
        case SocketNews::Item::Kind::Opened:
            if (!survived([&] { listener.opened(self); })) fail();
            return;
        case SocketNews::Item::Kind::Message: {
            // A message that is skipped is still counted off below, or a paused reading would
            // never go on.
            if (m_hearing && !survived([&] { listener.received(self, item.text, item.arrived); })) fail();
            const std::lock_guard lock(m_mutex);
            --m_unheard;
            // One message heard is enough to resume: the count falls from 64 to 63 and a single
            // read is posted.
            if (std::exchange(m_paused, false)) asio::post(m_network, [self] { self->read(); });
            return;
        }
        case SocketNews::Item::Kind::Closed: survived([&] { listener.closed(self); }); return;
    }
}

void Peer::fail() {
    m_hearing = false;
    asio::post(m_network, [self = shared_from_this()] { self->hangUp(); });
}

void Peer::enqueue(Frame frame) {
    asio::post(m_network, [self = shared_from_this(), frame = std::move(frame)]() mutable {
        // Frames sent before the handshake is done, or after a goodbye or hang-up, are dropped
        // silently.
        if (!self->m_opened || self->m_closing) return;
        auto& outbox = self->m_outbox;
        // The first is in the writing already.
        if (frame.state && outbox.size() > 1) {
            const auto stale = std::find_if(std::next(outbox.begin()), outbox.end(),
                                            [&](const Frame& waiting) { return waiting.state == frame.state; });
            if (stale != outbox.end()) {
                // The new text takes the old one's turn, and so may overtake frames queued between
                // them. As the queue does not grow, this works even when it is full.
                stale->text = std::move(frame.text);
                return;
            }
        }
        if (outbox.size() >= kMostWaiting) return self->hangUp();
        self->m_closing = frame.closing;
        if (frame.closing) {
            // The goodbye waits behind what the peer has not taken up, and then for the peer's own.
            self->m_closingPatience.expires_after(kPatience);
            self->m_closingPatience.async_wait([self](error_code stopped) {
                if (!stopped) self->hangUp();
            });
        }
        outbox.push_back(std::move(frame));
        // With more than one frame a write is already going on, and its handler takes the next;
        // Beast allows only one write at a time.
        if (outbox.size() == 1) self->writeNext();
    });
}

void Peer::writeNext() {
    const auto self = shared_from_this();
    // The goodbye stays at the front and is never popped, which keeps the standing at leaving.
    if (m_outbox.front().closing) {
        reportStanding();
        return m_socket.async_close(websocket::close_code::normal, [self](error_code) { self->hangUp(); });
    }
    m_socket.text(true);
    // The buffer only points to the frame's text, so the frame stays in the queue until the write
    // has ended. Adding to the back of a deque leaves it where it is.
    m_socket.async_write(asio::buffer(m_outbox.front().text), [self](error_code fault, std::size_t) {
        // A peer that has stopped reading costs one hang-up, not one wait for every message.
        if (fault) return self->hangUp();
        self->m_outbox.pop_front();
        if (!self->m_outbox.empty()) return self->writeNext();
        self->reportStanding();
    });
}

void Peer::hangUp() {
    m_closing = true;
    // The first frame is kept because a write may still be using its text. This may run more than
    // once for a peer.
    if (!m_outbox.empty()) m_outbox.erase(std::next(m_outbox.begin()), m_outbox.end());
    beast::get_lowest_layer(m_socket).close();
    reportStanding();
}

}  // namespace server
