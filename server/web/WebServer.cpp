#include "server/web/WebServer.h"

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "server/support/Log.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

/// The threads that wait for the network; none of them ever waits for anything else.
constexpr int kNetworkThreads = 4;
/// The threads that run the handlers, which may wait for the game.
constexpr int kHandlerThreads = 16;
/// The threads that hear the sockets, apart from the requests, so that no queue of requests holds up a battle.
constexpr int kSocketThreads = 2;
constexpr int kMostSockets = 32;
/// Bodies larger than kLargestBody that are read at a time; each may take a route's whole limit of memory.
constexpr int kMostLargeBodies = 4;
/// Large bodies that may wait for a place, and for how long; what waits has read nothing of its body yet.
constexpr std::size_t kMostWaitingBodies = 32;
constexpr auto kPlacePatience = 2s;
/// How long a request's head may take to come after the connection, and its body after its head.
constexpr auto kPatience = 3s;
/// For an answer to be taken up; a download may be large.
constexpr auto kSendingPatience = 60s;
/// How long the rest of a refused request is read and thrown away, so that the peer hears the answer before the
/// hang-up rather than a reset that may destroy it.
constexpr auto kLinger = 2s;
/// Of the head, and of all else that frames a body: the sizes of its chunks, their extensions, its trailer.
constexpr std::uint32_t kLargestHead = 16 * 1024;
constexpr auto kAcceptRetry = 100ms;
/// For what is written to a socket to be taken up by the peer.
constexpr auto kUnsentPatience = 5s;

/// Ends a connection whose data the peer has not taken up for so long, whoever wrote it: Beast writes pongs and the
/// closing frame itself, which no timer of ours would see.
using UnsentPatience = asio::detail::socket_option::integer<IPPROTO_TCP, TCP_USER_TIMEOUT>;

/// Runs what may throw and logs what it throws; whether it returned.
template <class Work>
bool survived(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& fault) {
        logFault(fault);
    } catch (...) {
        logFault(std::runtime_error("a fault that is no exception"));
    }
    return false;
}

class Exchange;

}  // namespace

namespace {

/// Counts the requests that are let in, each caller's and all together, from when they are read whole until they are
/// answered.
class Door {
public:
    explicit Door(Admission admission) : m_admission(std::move(admission)) {}

    /// Holds one admission while it lives.
    class Pass {
    public:
        Pass(Door& door, std::string caller) : m_door(door), m_caller(std::move(caller)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { m_door.release(m_caller); }

    private:
        Door& m_door;
        const std::string m_caller;
    };

    const std::string& callerCookie() const { return m_admission.callerCookie; }

    /// Null when the caller, or everybody together, has as many requests in as may be. An empty caller is nobody's.
    std::unique_ptr<Pass> admit(std::string caller) {
        const std::lock_guard lock(m_mutex);
        if (m_admitted >= m_admission.most) return nullptr;
        if (!caller.empty() && m_callers[caller] >= m_admission.mostPerCaller) return nullptr;
        ++m_admitted;
        if (!caller.empty()) ++m_callers[caller];
        return std::make_unique<Pass>(*this, std::move(caller));
    }

private:
    void release(const std::string& caller) {
        const std::lock_guard lock(m_mutex);
        --m_admitted;
        if (!caller.empty() && --m_callers[caller] == 0) m_callers.erase(caller);
    }

    const Admission m_admission;
    std::mutex m_mutex;
    int m_admitted = 0;
    std::unordered_map<std::string, int> m_callers;
};

}  // namespace

struct WebServer::Site {
    Site(std::vector<Route> routes, SocketRoute socketRoute, Admission admission)
        : routes(std::move(routes)), socketRoute(std::move(socketRoute)), door(std::move(admission)) {}

    std::vector<Route> routes;
    SocketRoute socketRoute;
    Door door;
    std::atomic<int> openSockets = 0;
    /// The places for large bodies that are taken, and the bodies that wait for one in turn; both only on `places`.
    int largeBodies = 0;
    std::deque<std::weak_ptr<Exchange>> waitingBodies;
    // What waits in the network's queue or the handlers' may hold the counts above, and is destroyed with it.
    asio::io_context network{kNetworkThreads};
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(network);
    asio::strand<asio::io_context::executor_type> places = asio::make_strand(network);
    tcp::acceptor acceptor{network};
    asio::steady_timer acceptRetry{network};
    asio::thread_pool handlers{kHandlerThreads};
    asio::thread_pool sockets{kSocketThreads};
    std::vector<std::thread> threads;
};

namespace {

using Site = WebServer::Site;

std::string_view typeOf(const std::filesystem::path& file) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".ogg", "audio/ogg"},   {".mp3", "audio/mpeg"},        {".png", "image/png"},  {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"}, {".json", "application/json"}, {".txt", "text/plain"}, {".html", "text/html"},
    };
    const std::string extension = file.extension().string();
    const auto known = std::ranges::find_if(kTypes, [&](const auto& type) { return type.first == extension; });
    return known == std::end(kTypes) ? "application/octet-stream" : known->second;
}

/// Whether the head frames its body one way only: by one length, or by chunks and no other coding. A second length or
/// a coding that we do not undo leaves what we read different from what was sent, or from what another reader sees.
bool isFramedPlainly(const http::request_header<>& head) {
    const auto [codings, codingsEnd] = head.equal_range(http::field::transfer_encoding);
    const auto [lengths, lengthsEnd] = head.equal_range(http::field::content_length);
    const auto codingCount = std::distance(codings, codingsEnd);
    return std::distance(lengths, lengthsEnd) <= 1 &&
           (codingCount == 0 || (codingCount == 1 && beast::iequals(codings->value(), "chunked")));
}

/// The buffer that a head is read through, which sees the head as the parser takes it. The parser joins a field folded
/// onto a further line (obs-fold) and leaves no trace of the fold, where another reader may take that line for a field
/// of its own or the field for empty. It takes a field only whole, once the next line's start is in sight, so that no
/// fold falls between two takings. A body may hold such lines; it is read through the bare buffer.
class HeadBuffer {
public:
    using const_buffers_type = beast::flat_buffer::const_buffers_type;
    using mutable_buffers_type = beast::flat_buffer::mutable_buffers_type;

    explicit HeadBuffer(beast::flat_buffer& buffer) : m_buffer(buffer) {}

    std::size_t size() const { return m_buffer.size(); }
    std::size_t max_size() const { return m_buffer.max_size(); }
    std::size_t capacity() const { return m_buffer.capacity(); }
    const_buffers_type data() const { return m_buffer.data(); }
    mutable_buffers_type prepare(std::size_t size) { return m_buffer.prepare(size); }
    void commit(std::size_t size) { m_buffer.commit(size); }
    void consume(std::size_t size) {
        const std::string_view taken(static_cast<const char*>(data().data()), std::min(size, this->size()));
        m_folded = m_folded || taken.find("\n ") != taken.npos || taken.find("\n\t") != taken.npos;
        m_buffer.consume(size);
    }

    /// Whether a line that the parser has taken goes on from the one before.
    bool folded() const { return m_folded; }

private:
    beast::flat_buffer& m_buffer;
    bool m_folded = false;
};

/// Whether the key is 16 bytes in Base64, as RFC 6455 asks.
bool isSocketKey(std::string_view key) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    return key.size() == 24 && key.ends_with("==") &&
           key.substr(0, 22).find_first_not_of(kAlphabet) == std::string_view::npos;
}

/// On the places' strand: gives a place that is left to the body that has waited longest for one.
void handOn(Site& site);

/// Holds one of the places for a large body while it is read and heard; made on the places' strand, for a place that
/// is counted as taken.
class LargeBodyPlace {
public:
    explicit LargeBodyPlace(Site& site) : m_site(site), m_places(site.places) {}
    LargeBodyPlace(const LargeBodyPlace&) = delete;
    LargeBodyPlace& operator=(const LargeBodyPlace&) = delete;
    // A copy of the strand, which may be posted to while the site is taken down: what is posted then never runs.
    ~LargeBodyPlace() {
        asio::post(m_places, [&site = m_site] { handOn(site); });
    }

private:
    Site& m_site;
    const asio::strand<asio::io_context::executor_type> m_places;
};

/// An open WebSocket. Frames go out one at a time from a queue of their own, so that a peer that reads slowly holds
/// up nobody but itself; one that falls far behind is hung up on. Its handlers run one at a time and in order, on one
/// socket thread at a time, while the reading goes on a little ahead of them.
class Peer final : public Socket, public std::enable_shared_from_this<Peer> {
public:
    /// What the system may hold for a peer that does not read; left to itself, it lets that grow to megabytes.
    static constexpr int kSystemBuffer = 64 * 1024;
    /// Frames that may wait for a peer beyond that; a real player's never come near.
    static constexpr std::size_t kMostWaiting = 256;
    /// Messages read ahead of the handlers; the reading waits while this many are unheard.
    static constexpr std::size_t kMostUnheard = 64;

    /// Holds one of the places for sockets, which it has taken, until it is gone.
    Peer(Site& site, beast::tcp_stream stream)
        : m_site(site), m_socket(std::move(stream)), m_network(m_socket.get_executor()), m_closingPatience(m_network) {}
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { --m_site.openSockets; }

    void start(http::request<http::string_body> request) {
        m_request = std::move(request);
        error_code ignored;
        tcp::socket& lowest = beast::get_lowest_layer(m_socket).socket();
        lowest.set_option(asio::socket_base::send_buffer_size(kSystemBuffer), ignored);
        lowest.set_option(UnsentPatience(std::chrono::milliseconds(kUnsentPatience).count()), ignored);
        m_socket.set_option(websocket::stream_base::timeout{
            .handshake_timeout = kPatience, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
        m_socket.read_message_max(kLargestBody);
        m_socket.async_accept(m_request, [self = shared_from_this()](error_code fault) {
            if (!fault) self->opened();
        });
    }

    void send(std::string_view text) override { enqueue(std::string(text), false); }

    void close() override {
        m_hearing = false;
        enqueue({}, true);
    }

    void setWritePatience(std::chrono::milliseconds patience) override {
        // Zero would leave it to the system, which waits for many minutes.
        const auto milliseconds = std::max<std::chrono::milliseconds::rep>(patience.count(), 1);
        asio::post(m_network, [self = shared_from_this(), milliseconds] {
            error_code ignored;
            beast::get_lowest_layer(self->m_socket).socket().set_option(UnsentPatience(milliseconds), ignored);
        });
    }

private:
    struct Frame {
        std::string text;
        bool closing = false;
    };

    struct Message {
        std::string text;
        Clock::time_point arrived;
    };

    void opened() {
        m_opened = true;
        // The goodbye keeps time of its own. The stream's timer would go on after a goodbye that the peer has answered,
        // and then fail a reading that the goodbye holds back, which Beast does not expect.
        m_socket.set_option(websocket::stream_base::timeout{.handshake_timeout = websocket::stream_base::none(),
                                                            .idle_timeout = websocket::stream_base::none(),
                                                            .keep_alive_pings = false});
        {
            const std::lock_guard lock(m_mutex);
            m_handling = true;
        }
        asio::post(m_site.sockets, [self = shared_from_this()] {
            if (!survived([&] { self->m_site.socketRoute.onOpen(self); })) self->fail();
            self->handle();
        });
        read();
    }

    void read() {
        m_socket.async_read(m_incoming, [self = shared_from_this()](error_code fault, std::size_t) {
            if (fault) return self->ended();
            self->hear();
        });
    }

    void hear() {
        if (!m_socket.got_text() || !m_hearing) {
            m_incoming.clear();
            return read();
        }
        bool full = false, idle = false;
        {
            const std::lock_guard lock(m_mutex);
            m_inbox.push_back({beast::buffers_to_string(m_incoming.data()), Clock::now()});
            full = m_paused = m_inbox.size() >= kMostUnheard;
            idle = !std::exchange(m_handling, true);
        }
        m_incoming.clear();
        if (idle) asio::post(m_site.sockets, [self = shared_from_this()] { self->handle(); });
        if (!full) read();
    }

    void ended() {
        if (!m_closing) hangUp();
        m_closingPatience.cancel();
        bool idle = false;
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
            idle = !std::exchange(m_handling, true);
        }
        if (idle) asio::post(m_site.sockets, [self = shared_from_this()] { self->handle(); });
    }

    /// On a socket thread, never on two at once: hears one message, and says goodbye once the socket has ended and
    /// all is heard. The next message is another job, so that a busy socket waits its turn with everyone else's.
    void handle() {
        const auto self = shared_from_this();
        std::unique_lock lock(m_mutex);
        if (!m_inbox.empty()) {
            const Message message = std::move(m_inbox.front());
            m_inbox.pop_front();
            if (std::exchange(m_paused, false)) asio::post(m_network, [self] { self->read(); });
            lock.unlock();
            if (m_hearing && !survived([&] { m_site.socketRoute.onMessage(self, message.text, message.arrived); })) {
                fail();
            }
            lock.lock();
        }
        if (!m_inbox.empty()) {
            lock.unlock();
            return asio::post(m_site.sockets, [self] { self->handle(); });
        }
        m_handling = false;
        const bool ended = m_ended;
        lock.unlock();
        if (ended) survived([&] { m_site.socketRoute.onClose(self); });
    }

    /// For a socket whose route has thrown: it hears no more, and ends.
    void fail() {
        m_hearing = false;
        asio::post(m_network, [self = shared_from_this()] { self->hangUp(); });
    }

    void enqueue(std::string text, bool closing) {
        asio::post(m_network, [self = shared_from_this(), text = std::move(text), closing]() mutable {
            if (!self->m_opened || self->m_closing) return;
            if (self->m_outbox.size() >= kMostWaiting) return self->hangUp();
            self->m_closing = closing;
            if (closing) {
                // The goodbye waits behind what the peer has not taken up, and then for the peer's own.
                self->m_closingPatience.expires_after(kPatience);
                self->m_closingPatience.async_wait([self](error_code stopped) {
                    if (!stopped) self->hangUp();
                });
            }
            self->m_outbox.push_back({std::move(text), closing});
            if (self->m_outbox.size() == 1) self->writeNext();
        });
    }

    void writeNext() {
        const auto self = shared_from_this();
        if (m_outbox.front().closing) {
            return m_socket.async_close(websocket::close_code::normal, [self](error_code) { self->hangUp(); });
        }
        m_socket.text(true);
        m_socket.async_write(asio::buffer(m_outbox.front().text), [self](error_code fault, std::size_t) {
            // A peer that has stopped reading costs one hang-up, not one wait for every message.
            if (fault) return self->hangUp();
            self->m_outbox.pop_front();
            if (!self->m_outbox.empty()) self->writeNext();
        });
    }

    /// The reading then fails, and the socket ends. The first frame may still be in the writing, which then fails.
    void hangUp() {
        m_closing = true;
        if (!m_outbox.empty()) m_outbox.erase(std::next(m_outbox.begin()), m_outbox.end());
        beast::get_lowest_layer(m_socket).close();
    }

    Site& m_site;
    websocket::stream<beast::tcp_stream> m_socket;
    /// The strand of the socket, for the handlers to post to.
    const asio::any_io_executor m_network;
    http::request<http::string_body> m_request;
    beast::flat_buffer m_incoming;
    asio::steady_timer m_closingPatience;
    /// Whether messages still go to the route.
    std::atomic<bool> m_hearing = true;
    /// Guards what the network's strand and the handlers share.
    std::mutex m_mutex;
    std::deque<Message> m_inbox;
    /// Whether a handler thread has the socket, and whether the reading waits for it.
    bool m_handling = false;
    bool m_paused = false;
    bool m_ended = false;
    bool m_opened = false;
    bool m_closing = false;
    std::deque<Frame> m_outbox;
};

/// One request on one connection, and its answer; then the connection is closed.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(Site& site, tcp::socket socket)
        : m_site(site), m_stream(std::move(socket)), m_network(m_stream.get_executor()), m_bodyPatience(m_network) {}

    void start() {
        asio::dispatch(m_network, [self = shared_from_this()] { self->readHead(); });
    }

private:
    void readHead() {
        m_parser.header_limit(kLargestHead);
        // Known only once the head names the route.
        m_parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        m_stream.expires_after(kPatience);
        http::async_read_header(m_stream, m_head, m_parser,
                                [self = shared_from_this()](error_code fault, std::size_t read) {
                                    if (fault) return self->failed(fault);
                                    self->m_read = read;
                                    self->onHead();
                                });
    }

    void onHead() {
        const auto& head = m_parser.get();
        const std::string_view target = head.target();
        m_path = percentDecoded(target.substr(0, target.find('?')));
        if (m_head.folded() || !isFramedPlainly(head)) return answer(Response::failure(Status::BadRequest));
        if (m_path == m_site.socketRoute.path && websocket::is_upgrade(head)) return upgrade();

        const auto route = std::ranges::find_if(m_site.routes, [&](const Route& one) {
            return (one.method == head.method_string() || one.method == Route::kAnyMethod) &&
                   m_path.starts_with(one.prefix);
        });
        m_route = route == m_site.routes.end() ? nullptr : &*route;
        const std::size_t largest = m_route ? m_route->largestBody : kLargestBody;
        const auto length = m_parser.content_length();
        if (length && *length > largest) return answer(Response::failure(Status::TooLarge));
        m_needsPlace = largest > kLargestBody && !m_parser.is_done() && (!length || *length > kLargestBody);
        m_parser.body_limit(largest);
        // The stream's own timer would close it, and leave no way to answer.
        m_stream.expires_never();
        awaitBody(kPatience);
        if (beast::iequals(m_parser.get()[http::field::expect], "100-continue") && !m_parser.is_done()) {
            // Or else the peer waits a while before it sends what it has.
            const auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            return http::async_write(m_stream, *goOn, [self = shared_from_this(), goOn](error_code fault, std::size_t) {
                if (fault) return self->bodyEnded(fault);
                self->readBody();
            });
        }
        readBody();
    }

    /// Until the body has come, or while it waits for a place, for `patience`. Each wait puts off the one before.
    void awaitBody(std::chrono::steady_clock::duration patience) {
        m_bodyPatience.expires_after(patience);
        m_bodyPatience.async_wait([self = shared_from_this()](error_code stopped) {
            // A wait that was put off may have ended just before.
            if (stopped || self->m_bodyCame || self->m_bodyPatience.expiry() > std::chrono::steady_clock::now()) return;
            if (self->m_waitingForPlace) return self->withdraw();
            self->m_bodyLate = true;
            self->m_stream.cancel();
        });
    }

    /// A large body takes its place only once its first bytes come, so that a head alone holds none.
    void awaitFirstBytes() {
        if (m_buffer.size() > 0) return askForPlace();
        m_stream.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code fault) {
            if (fault) return self->bodyEnded(fault);
            self->askForPlace();
        });
    }

    /// The answer comes back to the connection's strand: the place, or a refusal when too many wait already.
    void askForPlace() {
        m_waitingForPlace = true;
        awaitBody(kPlacePatience);
        asio::post(m_site.places, [self = shared_from_this()] {
            Site& site = self->m_site;
            if (site.largeBodies < kMostLargeBodies) {
                ++site.largeBodies;
                return self->givePlace(std::make_unique<LargeBodyPlace>(site));
            }
            if (site.waitingBodies.size() >= kMostWaitingBodies) return self->refuseWaiting();
            site.waitingBodies.push_back(self);
        });
    }

    /// Its wait is over: unless a place is already on its way, it is refused.
    void withdraw() {
        asio::post(m_site.places, [self = shared_from_this()] {
            if (std::erase_if(self->m_site.waitingBodies, [&](const auto& one) { return one.lock() == self; }) > 0)
                self->refuseWaiting();
        });
    }

    void givePlace(std::unique_ptr<LargeBodyPlace> place) {
        asio::post(m_network, [self = shared_from_this(), place = std::move(place)]() mutable {
            self->m_waitingForPlace = false;
            self->m_largeBody = std::move(place);
            // The time spent waiting was the server's, not the peer's.
            self->awaitBody(kPatience);
            self->readBody();
        });
    }

    void refuseWaiting() {
        asio::post(m_network, [self = shared_from_this()] {
            self->m_bodyCame = true;
            self->m_bodyPatience.cancel();
            self->answer(Response::failure(Status::Unavailable));
        });
    }

    /// A piece at a time, since the parser does not count what frames the body in chunks against the head's limit.
    void readBody() {
        if (m_parser.is_done()) return bodyEnded({});
        // The time may have run out between two pieces, when there was no reading to cancel.
        if (m_bodyLate) return bodyEnded(asio::error::timed_out);
        if (m_needsPlace && !m_largeBody) return awaitFirstBytes();
        http::async_read_some(m_stream, m_buffer, m_parser,
                              [self = shared_from_this()](error_code fault, std::size_t read) {
                                  if (fault) return self->bodyEnded(fault);
                                  self->m_read += read;
                                  if (self->m_read - self->m_parser.get().body().size() > kLargestHead) {
                                      return self->bodyEnded(http::error::header_limit);
                                  }
                                  self->readBody();
                              });
    }

    void bodyEnded(error_code fault) {
        m_bodyCame = true;
        m_bodyPatience.cancel();
        if (fault) return failed(fault);
        onBody();
    }

    /// A peer that is gone, or silent before its head, is hung up on; any other fault is the request's.
    void failed(error_code fault) {
        const bool ofTheRequest = fault.category() == http::make_error_code(http::error::bad_target).category() &&
                                  fault != http::error::end_of_stream && fault != http::error::partial_message;
        if (!ofTheRequest && !m_parser.is_header_done()) return;
        answer(Response::failure(fault == http::error::body_limit ? Status::TooLarge : Status::BadRequest));
    }

    void onBody() {
        if (!m_route) return answer(Response::failure(Status::NotFound));
        auto& message = m_parser.get();
        error_code ignored;
        const std::string_view target = message.target();
        const std::size_t query = target.find('?');
        Request request{
            .name = m_path.substr(m_route->prefix.size()),
            .query = query == target.npos ? std::string() : std::string(target.substr(query + 1)),
            .body = std::move(message.body()),
            .cookies = std::string(message[http::field::cookie]),
            .language = std::string(message[http::field::accept_language]),
            .host = std::string(message[http::field::host]),
            .port = m_stream.socket().local_endpoint(ignored).port(),
        };
        const std::string& callerCookie = m_site.door.callerCookie();
        m_admission = m_site.door.admit(callerCookie.empty() ? "" : request.cookie(callerCookie.c_str()));
        if (!m_admission) return answer(Response::failure(Status::Unavailable));
        asio::post(m_site.handlers, [self = shared_from_this(), request = std::move(request)]() mutable {
            // Whoever has given up waiting costs nobody else a turn.
            if (self->hasHungUp()) return asio::post(self->m_network, [self] { self->m_stream.close(); });
            Response response = Response::failure(Status::Fault);
            survived([&] { response = self->m_route->handler(request); });
            request = {};
            self->m_largeBody.reset();
            self->m_admission.reset();
            asio::post(self->m_network,
                       [self, response = std::move(response)]() mutable { self->answer(std::move(response)); });
        });
    }

    /// Whether the peer has hung up, or said that it will send nothing more, which no client of ours does before it
    /// has its answer. Only asks the system, so the stream may be another thread's.
    bool hasHungUp() {
        char next = 0;
        const auto peeked = ::recv(m_stream.socket().native_handle(), &next, 1, MSG_PEEK | MSG_DONTWAIT);
        return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }

    void upgrade() {
        const auto& head = m_parser.get();
        if (!isSocketKey(head[http::field::sec_websocket_key])) return answer(Response::failure(Status::BadRequest));
        if (++m_site.openSockets > kMostSockets) {
            --m_site.openSockets;
            return answer(Response::failure(Status::Unavailable));
        }
        // The socket keeps time of its own.
        m_stream.expires_never();
        std::make_shared<Peer>(m_site, std::move(m_stream))->start(m_parser.release());
    }

    void answer(Response response) {
        // The answer, and a refusal's draining, need none of the body's memory.
        m_largeBody.reset();
        if (!response.file.empty()) {
            http::response<http::file_body> message(http::status::ok, 11);
            error_code unreadable;
            message.body().open(response.file.c_str(), beast::file_mode::scan, unreadable);
            if (!unreadable) {
                message.set(http::field::content_type, typeOf(response.file));
                return send(std::move(message));
            }
            response = Response::failure(Status::NotFound);
        }
        http::response<http::string_body> message(static_cast<http::status>(response.status), 11);
        message.set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers) message.insert(name, value);
        message.body() = std::move(response.body);
        send(std::move(message));
    }

    template <class Body>
    void send(http::response<Body> message) {
        message.keep_alive(false);
        message.prepare_payload();
        const auto held = std::make_shared<http::response<Body>>(std::move(message));
        m_stream.expires_after(kSendingPatience);
        http::async_write(m_stream, *held,
                          [self = shared_from_this(), held](error_code, std::size_t) { self->linger(); });
    }

    void linger() {
        error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.expires_after(kLinger);
        drain();
    }

    void drain() {
        m_stream.async_read_some(asio::buffer(m_drained), [self = shared_from_this()](error_code fault, std::size_t) {
            if (!fault) self->drain();
        });
    }

    Site& m_site;
    beast::tcp_stream m_stream;
    const asio::any_io_executor m_network;
    asio::steady_timer m_bodyPatience;
    /// Or failed to; from then on the stream is another thread's while the handler runs.
    bool m_bodyCame = false;
    /// Its time has run out.
    bool m_bodyLate = false;
    /// Holds what the parser has yet to take, which is never more than a head.
    beast::flat_buffer m_buffer{kLargestHead};
    HeadBuffer m_head{m_buffer};
    http::request_parser<http::string_body> m_parser;
    /// What the parser has taken: the head, the body, and what frames it.
    std::size_t m_read = 0;
    std::string m_path;
    const Route* m_route = nullptr;
    /// Of a large body, which is read only while it holds one.
    bool m_needsPlace = false;
    bool m_waitingForPlace = false;
    std::unique_ptr<LargeBodyPlace> m_largeBody;
    std::unique_ptr<Door::Pass> m_admission;
    std::array<char, 1024> m_drained{};
    friend void handOn(Site& site);
};

void handOn(Site& site) {
    while (!site.waitingBodies.empty()) {
        const std::shared_ptr<Exchange> next = site.waitingBodies.front().lock();
        site.waitingBodies.pop_front();
        // Only what is being taken down is gone while it waits, since its patience holds it.
        if (next) return next->givePlace(std::make_unique<LargeBodyPlace>(site));
    }
    --site.largeBodies;
}

void accept(Site& site) {
    site.acceptor.async_accept(asio::make_strand(site.network), [&site](error_code fault, tcp::socket socket) {
        if (fault == asio::error::operation_aborted) return;
        if (fault) {
            // Most likely out of descriptors for now: waiting frees some, where trying again at once would spin.
            site.acceptRetry.expires_after(kAcceptRetry);
            return site.acceptRetry.async_wait([&site](error_code stopped) {
                if (!stopped) accept(site);
            });
        }
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<Exchange>(site, std::move(socket))->start();
        accept(site);
    });
}

}  // namespace

WebServer::WebServer(const std::string& address, int port, std::vector<Route> routes, SocketRoute socketRoute,
                     Admission admission)
    : m_site(std::make_unique<Site>(std::move(routes), std::move(socketRoute), std::move(admission))) {
    const std::string endpoint = address + ":" + std::to_string(port);
    try {
        const tcp::endpoint local(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        tcp::acceptor& acceptor = m_site->acceptor;
        acceptor.open(local.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(local);
        acceptor.listen(asio::socket_base::max_listen_connections);
        m_port = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& fault) {
        throw std::runtime_error("cannot listen on " + endpoint + ": " + fault.what());
    }
    accept(*m_site);
    for (int thread = 0; thread < kNetworkThreads; ++thread) {
        // A fault thrown from one connection's work takes that connection's handler with it, and so the connection.
        m_site->threads.emplace_back([&network = m_site->network] {
            while (!survived([&] { network.run(); })) {
            }
        });
    }
}

WebServer::~WebServer() {
    m_site->network.stop();
    for (std::thread& thread : m_site->threads) thread.join();
    for (asio::thread_pool* pool : {&m_site->handlers, &m_site->sockets}) {
        pool->stop();
        pool->join();
    }
}

}  // namespace server
