#include "server/web/Exchange.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <optional>

#include "server/web/HeadCheck.h"
#include "server/web/Peer.h"
#include "server/web/Site.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;
using Site = WebServer::Site;
using namespace std::chrono_literals;

/// For an answer to be taken up; a download may be large.
constexpr auto kSendingPatience = 60s;
/// How long the rest of a refused request is read and thrown away, so that the peer hears the answer before the
/// hang-up rather than a reset that may destroy it.
constexpr auto kLinger = 2s;
/// Of the head, and of all else that frames a body: the sizes of its chunks, their extensions, its trailer.
constexpr std::uint32_t kLargestHead = 16 * 1024;

std::string_view typeOf(const std::filesystem::path& file) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".ogg", "audio/ogg"},   {".mp3", "audio/mpeg"},        {".png", "image/png"},  {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"}, {".json", "application/json"}, {".txt", "text/plain"}, {".html", "text/html"},
    };
    const std::string extension = file.extension().string();
    const auto known = std::ranges::find_if(kTypes, [&](const auto& type) { return type.first == extension; });
    return known == std::end(kTypes) ? "application/octet-stream" : known->second;
}

/// One request on one connection, and its answer; then the connection is closed.
class Exchange final : public UploadPlaces::Seeker, public Door::Guest, public std::enable_shared_from_this<Exchange> {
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
        awaitBody(UploadPlaces::kPatience);
        // What the head brought of the body is in the buffer.
        const std::uint64_t whole = m_parser.content_length().value_or(m_route->largestBody);
        m_site.uploads.ask(shared_from_this(), peerAddress(), whole - std::min<std::uint64_t>(whole, m_buffer.size()));
    }

    /// Its wait is over: unless a place is already on its way, it is refused.
    void withdraw() { m_site.uploads.withdraw(shared_from_this()); }

    void givePlace(std::unique_ptr<UploadPlaces::Place> place) override {
        asio::post(m_network, [self = shared_from_this(), place = std::move(place)]() mutable {
            self->m_waitingForPlace = false;
            self->m_largeBody = std::move(place);
            // The time spent waiting was the server's, not the peer's.
            self->awaitBody(UploadPlaces::kSpan);
            self->readBody();
        });
    }

    void yieldPlace() override {
        asio::post(m_network, [self = shared_from_this()] {
            if (self->m_bodyCame || !self->m_largeBody) return;
            self->m_yielded = true;
            self->m_stream.cancel();
        });
    }

    /// Asks only the system, so the stream may be another thread's.
    std::size_t bytesWaiting() override {
        int unread = 0;
        if (::ioctl(m_stream.socket().native_handle(), FIONREAD, &unread) != 0) return 0;
        return static_cast<std::size_t>(std::max(unread, 0));
    }

    void refuseWaiting() override {
        asio::post(m_network, [self = shared_from_this()] {
            self->m_bodyCame = true;
            self->m_bodyPatience.cancel();
            self->answer(Response::failure(Status::Unavailable));
        });
    }

    /// A piece at a time, since the parser does not count what frames the body in chunks against the head's limit.
    void readBody() {
        if (m_parser.is_done()) return bodyEnded({});
        // The time may have run out, or the place been given up, between two pieces, when there was no reading to
        // cancel.
        if (m_bodyLate) return bodyEnded(asio::error::timed_out);
        if (m_yielded) return bodyEnded(asio::error::operation_aborted);
        if (m_needsPlace && !m_largeBody) return awaitFirstBytes();
        http::async_read_some(m_stream, m_buffer, m_parser,
                              [self = shared_from_this()](error_code fault, std::size_t read) {
                                  if (fault) return self->bodyEnded(fault);
                                  self->m_read += read;
                                  if (self->m_largeBody) self->m_largeBody->count(read);
                                  if (self->m_read - self->m_parser.get().body().size() > kLargestHead) {
                                      return self->bodyEnded(http::error::header_limit);
                                  }
                                  self->readBody();
                              });
    }

    void bodyEnded(error_code fault) {
        m_bodyCame = true;
        if (m_largeBody) m_largeBody->bodyCame();
        m_bodyPatience.cancel();
        if (fault) return failed(fault);
        onBody();
    }

    /// A peer that is gone, or silent before its head, is hung up on; any other fault is the request's.
    void failed(error_code fault) {
        if (m_yielded) return answer(Response::failure(Status::Unavailable));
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
        m_request = {
            .name = m_path.substr(m_route->prefix.size()),
            .query = query == target.npos ? std::string() : std::string(target.substr(query + 1)),
            .body = std::move(message.body()),
            .cookies = std::string(message[http::field::cookie]),
            .language = std::string(message[http::field::accept_language]),
            .host = std::string(message[http::field::host]),
            .port = m_stream.socket().local_endpoint(ignored).port(),
        };
        const std::string& callerCookie = m_site.door.callerCookie();
        const std::string cookie = callerCookie.empty() ? "" : m_request.cookie(callerCookie.c_str());
        // From here on the request is the handler's, on another thread.
        if (!m_site.door.admit(shared_from_this(), cookie, peerAddress())) {
            answer(Response::failure(Status::Unavailable));
        }
    }

    std::string peerAddress() const {
        error_code ignored;
        return m_stream.socket().remote_endpoint(ignored).address().to_string();
    }

    void enter(std::unique_ptr<Door::Pass> pass) override {
        // Whoever has given up waiting costs nobody else a turn.
        if (hasHungUp()) return asio::post(m_network, [self = shared_from_this()] { self->m_stream.close(); });
        Response response = Response::failure(Status::Fault);
        survived([&] { response = m_route->handler(m_request); });
        m_request = {};
        m_largeBody.reset();
        pass.reset();
        asio::post(m_network, [self = shared_from_this(), response = std::move(response)]() mutable {
            self->answer(std::move(response));
        });
    }

    void turnAway() override {
        asio::post(m_network, [self = shared_from_this()] {
            self->m_request = {};
            self->answer(Response::failure(Status::Unavailable));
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
        const std::string address = peerAddress();
        if (!m_site.socketPlaces.take(address)) return answer(Response::failure(Status::Unavailable));
        // The socket keeps time of its own.
        m_stream.expires_never();
        const auto peer = std::make_shared<Peer>(m_site, std::move(m_stream));
        m_site.socketPlaces.hold(peer, address);
        peer->start(m_parser.release());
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
    /// Its place went to another, since its body came too slowly.
    bool m_yielded = false;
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
    std::unique_ptr<UploadPlaces::Place> m_largeBody;
    /// Once it is read whole.
    Request m_request;
    std::array<char, 1024> m_drained{};
};

}  // namespace

void exchange(Site& site, tcp::socket connection) { std::make_shared<Exchange>(site, std::move(connection))->start(); }

}  // namespace server
