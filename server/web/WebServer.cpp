#include "server/web/WebServer.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <variant>

#include "server/support/Log.h"

namespace server {

struct WebServer::Site {
    std::vector<Route> routes;
    SocketRoute socketRoute;
    std::atomic<int> openSockets = 0;
};

namespace {

using Site = WebServer::Site;

/// Every open socket keeps a thread to itself; the rest are for requests.
constexpr int kThreads = 40;
constexpr int kMostSockets = 32;
constexpr int kOpcodeMask = 0x0f;
constexpr int kStopKnocks = 25;
constexpr auto kKnockInterval = std::chrono::milliseconds(2);
/// How long a request's body may take to come after its head.
constexpr auto kBodyPatience = std::chrono::seconds(3);

std::string orEmpty(const char* text) { return text ? text : ""; }

/// Decoded here rather than by civetweb, which would end the path at an encoded zero byte and so hide it.
std::string decodedPath(const std::string& path) {
    std::string decoded(path.size() + 1, '\0');
    decoded.resize(std::max(
        mg_url_decode(path.data(), static_cast<int>(path.size()), decoded.data(), static_cast<int>(decoded.size()), 0),
        0));
    return decoded;
}

/// Two lengths leave it open where the body ends; whatever reads the other one sees a different request.
bool announcesOneLength(const mg_request_info& info) {
    const std::span headers(info.http_headers, static_cast<std::size_t>(info.num_headers));
    return std::ranges::count_if(
               headers, [](const mg_header& header) { return mg_strcasecmp(header.name, "Content-Length") == 0; }) <= 1;
}

int socketOf(const mg_connection* connection);

/// Ends the reading of a request's body once its patience is over, so that a read which would wait for all that it
/// asks for hears the end of the stream instead.
class BodyWatch {
public:
    explicit BodyWatch(const mg_connection* connection)
        : m_watch([this, connection] {
              std::unique_lock lock(m_mutex);
              if (!m_read.wait_for(lock, kBodyPatience, [this] { return m_done; })) {
                  shutdown(socketOf(connection), SHUT_RD);
              }
          }) {}
    BodyWatch(const BodyWatch&) = delete;
    BodyWatch& operator=(const BodyWatch&) = delete;
    ~BodyWatch() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_read.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_read;
    bool m_done = false;
    std::jthread m_watch;  // the last, so that it ends first
};

/// The whole body that the head announces, or the status that turns the request down unheard.
std::variant<std::string, Status> readBody(mg_connection* connection, std::size_t largest) {
    const mg_request_info& info = *mg_get_request_info(connection);
    if (!announcesOneLength(info)) return Status::BadRequest;
    if (info.content_length <= 0) return std::string();
    if (static_cast<unsigned long long>(info.content_length) > largest) return Status::TooLarge;

    // A read returns short only when the peer hangs up or stays silent for the request time-out; otherwise it waits
    // for all that it asks for, however slowly that comes. So a body of ordinary size is asked for a byte at a time,
    // which costs little, and one that trickles in is dropped soon after its patience. An upload, which would take
    // seconds that way, is read in one piece under a watch.
    std::string body(static_cast<std::size_t>(info.content_length), '\0');
    const bool upload = largest > kLargestBody;
    const std::size_t step = upload ? body.size() : 1;
    std::optional<BodyWatch> watch;
    if (upload) watch.emplace(connection);
    const auto deadline = std::chrono::steady_clock::now() + kBodyPatience;
    for (std::size_t arrived = 0; arrived < body.size();) {
        if (std::chrono::steady_clock::now() > deadline) return Status::BadRequest;
        const int size = mg_read(connection, body.data() + arrived, std::min(step, body.size() - arrived));
        if (size <= 0) return Status::BadRequest;
        arrived += static_cast<std::size_t>(size);
    }
    return body;
}

Response answer(const Site& site, mg_connection* connection) {
    const mg_request_info& info = *mg_get_request_info(connection);
    const std::string path = decodedPath(orEmpty(info.local_uri));
    const auto route = std::ranges::find_if(site.routes, [&](const Route& one) {
        return (one.method == info.request_method || one.method == Route::kAnyMethod) && path.starts_with(one.prefix);
    });
    const bool known = route != site.routes.end();
    std::variant<std::string, Status> body = readBody(connection, known ? route->largestBody : kLargestBody);
    if (const Status* refusal = std::get_if<Status>(&body)) {
        // Or else civetweb would wait for the rest of the body before it hangs up.
        mg_disable_connection_keep_alive(connection);
        return Response::failure(*refusal);
    }
    if (!known) return Response::failure(Status::NotFound);

    return route->handler({
        .name = path.substr(route->prefix.size()),
        .query = orEmpty(info.query_string),
        .body = std::move(std::get<std::string>(body)),
        .cookies = orEmpty(mg_get_header(connection, "Cookie")),
        .language = orEmpty(mg_get_header(connection, "Accept-Language")),
        .host = orEmpty(mg_get_header(connection, "Host")),
        .port = info.server_port,
    });
}

void write(mg_connection* connection, const Response& response) {
    if (!response.file.empty()) return mg_send_mime_file(connection, response.file.c_str(), nullptr);

    const int status = static_cast<int>(response.status);
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + mg_get_response_code_text(connection, status);
    text += "\r\nConnection: close\r\nContent-Type: " + response.contentType;
    text += "\r\nContent-Length: " + std::to_string(response.body.size());
    for (const auto& [name, value] : response.headers) text += "\r\n" + name + ": " + value;
    text += "\r\n\r\n" + response.body;
    mg_write(connection, text.data(), text.size());
}

int onRequest(mg_connection* connection, void* site) {
    Response response = Response::failure(Status::Fault);
    try {
        response = answer(*static_cast<Site*>(site), connection);
    } catch (const std::exception& fault) {
        logFault(fault);
    }
    write(connection, response);
    return static_cast<int>(response.status);
}

/// The system's socket under a connection, which civetweb keeps to itself: the one whose two ends are the
/// connection's. -1 when there is none, and then a peer is hung up on only when it next sends a frame.
int socketOf(const mg_connection* connection) {
    const mg_request_info& info = *mg_get_request_info(connection);
    const auto end = [](int socket, int (*name)(int, sockaddr*, socklen_t*)) -> std::pair<std::string, int> {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> port{};
        if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), port.data(), port.size(),
                        NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
            return {};
        }
        return {host.data(), std::atoi(port.data())};
    };
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", unreadable)) {
        const int socket = std::atoi(entry.path().filename().c_str());
        if (end(socket, getpeername) == std::pair(orEmpty(info.remote_addr), info.remote_port) &&
            end(socket, getsockname).second == info.server_port) {
            return socket;
        }
    }
    return -1;
}

/// Frames go out on a thread of the peer's own, so that a peer that reads slowly holds up nobody but itself, and
/// nobody writes while holding a lock of the route's. A peer that falls far behind is hung up on.
class Peer final : public Socket {
public:
    /// What the system may hold for a peer that does not read; left to itself, it lets that grow to megabytes.
    static constexpr int kSystemBuffer = 64 * 1024;
    /// Frames that may wait for a peer beyond that; a real player's never come near.
    static constexpr std::size_t kMostWaiting = 256;

    ~Peer() { finish(); }

    /// On the socket's own thread, once the handshake is done.
    void start(mg_connection* connection) {
        m_connection = connection;
        m_socket = socketOf(connection);
        setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &kSystemBuffer, sizeof kSystemBuffer);
        m_writer = std::thread(&Peer::deliver, this);
    }

    void send(std::string_view text) override { sendFrame(MG_WEBSOCKET_OPCODE_TEXT, text); }

    void close() override { sendFrame(MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, ""); }

    /// Queues the frame and returns at once.
    void sendFrame(int opcode, std::string_view data) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_open) return;
            if (m_outbox.size() >= kMostWaiting) return hangUp();
            m_outbox.emplace_back(opcode, data);
            m_open = opcode != MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE;
        }
        m_posted.notify_one();
    }

    bool isOpen() const {
        const std::lock_guard lock(m_mutex);
        return m_open;
    }

    /// Once the socket is no longer read: writes what waits, and returns when nothing more will be written.
    void finish() {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_posted.notify_one();
        if (m_writer.joinable()) m_writer.join();
    }

private:
    void deliver() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_posted.wait(lock, [&] { return !m_outbox.empty() || m_finished; });
            if (m_outbox.empty()) return;
            const auto [opcode, data] = std::move(m_outbox.front());
            m_outbox.pop_front();
            lock.unlock();
            const bool written = mg_websocket_write(m_connection, opcode, data.data(), data.size()) > 0;
            lock.lock();
            // A peer that has stopped reading costs one time-out, not one for every message.
            if (!written || opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) hangUp();
        }
    }

    /// Ends the reading too, which then hears the end of the stream. The socket stays the connection's until its
    /// close handler has returned, which waits for the writer.
    void hangUp() {
        m_open = false;
        m_outbox.clear();
        if (m_socket >= 0) shutdown(m_socket, SHUT_RDWR);
    }

    mg_connection* m_connection = nullptr;
    int m_socket = -1;
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::pair<int, std::string>> m_outbox;
    bool m_open = true;
    bool m_finished = false;
    std::thread m_writer;
};

/// Counts the socket in the same step as it checks the limit, so that sockets opened at once cannot slip past it
/// together. A socket that it lets in has a peer from here on, and is counted until the peer is gone.
int refusesSocket(const mg_connection* connection, void* site) {
    std::atomic<int>& open = static_cast<Site*>(site)->openSockets;
    for (int count = open; count < kMostSockets;) {
        if (open.compare_exchange_weak(count, count + 1)) {
            mg_set_user_connection_data(connection, new Peer);
            return 0;
        }
    }
    return 1;
}

void onSocketOpen(mg_connection* connection, void* site) {
    Peer& peer = *static_cast<Peer*>(mg_get_user_connection_data(connection));
    peer.start(connection);
    static_cast<Site*>(site)->socketRoute.onOpen(peer);
}

/// Returns whether the socket stays open.
int onFrame(mg_connection* connection, int bits, char* data, std::size_t size, void* site) {
    Peer& peer = *static_cast<Peer*>(mg_get_user_connection_data(connection));
    const int opcode = bits & kOpcodeMask;
    if (opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE || size > kLargestBody) {
        peer.close();
    } else if (opcode == MG_WEBSOCKET_OPCODE_PING) {
        peer.sendFrame(MG_WEBSOCKET_OPCODE_PONG, {data, size});
    } else if (opcode == MG_WEBSOCKET_OPCODE_TEXT && peer.isOpen()) {
        try {
            static_cast<Site*>(site)->socketRoute.onMessage(peer, {data, size});
        } catch (const std::exception& fault) {
            logFault(fault);
        }
    }
    return peer.isOpen();
}

void onSocketClose(const mg_connection* connection, void* site) {
    const std::unique_ptr<Peer> peer(static_cast<Peer*>(mg_get_user_connection_data(connection)));
    if (!peer) return;
    mg_set_user_connection_data(connection, nullptr);
    static_cast<Site*>(site)->socketRoute.onClose(*peer);
    peer->finish();
    --static_cast<Site*>(site)->openSockets;
}

/// Connects and hangs up, which wakes the accepting thread from a poll that would last two seconds.
void knock(const std::string& address, int port) {
    sockaddr_in door{};
    door.sin_family = AF_INET;
    door.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &door.sin_addr);
    const int visitor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    connect(visitor, reinterpret_cast<const sockaddr*>(&door), sizeof door);
    close(visitor);
}

}  // namespace

WebServer::WebServer(const std::string& address, int port, std::vector<Route> routes, SocketRoute socketRoute)
    : m_site(new Site{std::move(routes), std::move(socketRoute)}), m_address(address) {
    [[maybe_unused]] static const unsigned once = mg_init_library(0);
    const std::string endpoint = address + ":" + std::to_string(port);
    const std::string threads = std::to_string(kThreads);
    // clang-format off
    const char* settings[] = {
        "listening_ports", endpoint.c_str(),
        "num_threads", threads.c_str(),
        "decode_url", "no",
        "tcp_nodelay", "1",
        "request_timeout_ms", "5000",
        nullptr,
    };
    // clang-format on
    const mg_callbacks noCallbacks{};
    m_context = mg_start(&noCallbacks, nullptr, settings);
    if (!m_context) throw std::runtime_error("cannot listen on " + endpoint);

    mg_server_port bound{};
    mg_get_server_ports(m_context, 1, &bound);
    m_port = bound.port;
    mg_set_request_handler(m_context, "/", onRequest, m_site.get());
    mg_set_websocket_handler(m_context, m_site->socketRoute.path.c_str(), refusesSocket, onSocketOpen, onFrame,
                             onSocketClose, m_site.get());
}

WebServer::~WebServer() {
    // Stopping waits up to two seconds for each thread that holds a socket. Nobody else should.
    std::packaged_task<void()> stop([context = m_context, site = std::move(m_site)] { mg_stop(context); });
    const std::future<void> stopped = stop.get_future();
    std::thread stopper(std::move(stop));
    for (int knocks = 0; knocks < kStopKnocks; ++knocks) {
        if (stopped.wait_for(kKnockInterval) == std::future_status::ready) {
            stopper.join();
            return;
        }
        knock(m_address, m_port);
    }
    stopper.detach();
}

}  // namespace server
