#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using Clock = std::chrono::steady_clock;

enum class Status {
    Ok = 200,
    Redirect = 302,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    TooLarge = 413,
    Fault = 500,
    Unavailable = 503
};

struct Request {
    /// What follows the route's prefix in the path, percent-decoded.
    std::string name;
    std::string query;
    std::string body;
    std::string cookies;
    /// The "Accept-Language" header.
    std::string language;
    /// The server as the client calls it, with the port if the client gave one.
    std::string host;
    /// The port that the request really came in on.
    int port = 0;

    std::string cookie(const char* cookieName) const;
};

/// The decoded value of a field in "a=1&b=2"; empty when there is none.
std::string formField(std::string_view form, const char* name);

/// With every byte escaped but the unreserved ones of RFC 3986.
std::string percentEncoded(std::string_view text);
/// With each "%" and two hex digits made the byte that they spell, and a "+" made a space in a form; any other "%" is
/// kept as it is.
std::string percentDecoded(std::string_view text, bool form = false);

struct Response {
    static Response failure(Status status) { return {.status = status}; }

    Status status = Status::Ok;
    std::string contentType = "text/plain";
    std::string body{};
    std::vector<std::pair<std::string, std::string>> headers{};
    /// When set, this file is the whole answer.
    std::filesystem::path file{};
};

/// Runs on any of the web server's threads. An exception becomes status 500.
using Handler = std::function<Response(const Request&)>;

/// Of a request or a socket message, unless a route says otherwise.
inline constexpr std::size_t kLargestBody = 16 * 1024;

struct Route {
    static constexpr char kAnyMethod[] = "*";

    std::string method;
    std::string prefix;
    Handler handler;
    std::size_t largestBody = kLargestBody;
};

/// How much work is let in at a time: requests read whole and not yet answered. Those beyond are answered 503 at once.
struct Admission {
    /// The cookie that tells one caller from another; a request without it counts only among all.
    std::string callerCookie{};
    int mostPerCaller = 8;
    int most = 256;
};

/// An open WebSocket. Whoever keeps it beyond a call of its route keeps a `std::weak_ptr`, since it may end at any
/// time.
class Socket {
public:
    /// Returns at once, whether or not the peer reads; one that falls far behind is hung up on.
    virtual void send(std::string_view text) = 0;
    /// Says goodbye after what is waiting, hangs up within 3 s whatever the peer does, and hears no more from the peer.
    virtual void close() = 0;
    /// How long what is written may wait for the peer to take it up before the connection is dropped; 5 s at first.
    /// A peer that stops reading cannot be told from a link that is down, so this is as long as the peer is trusted to
    /// come back.
    virtual void setWritePatience(std::chrono::milliseconds patience) = 0;
    /// Whether the route knows whose the socket is; at first it does not. When all places are taken, a new socket
    /// takes the place of the one that has gone unknown longest, which is hung up on.
    virtual void setKnown(bool known) = 0;

protected:
    ~Socket() = default;
};

struct SocketRoute {
    std::string path;
    std::function<void(const std::shared_ptr<Socket>&)> onOpen;
    /// With the moment at which the message had come whole, however long it waited to be heard.
    std::function<void(const std::shared_ptr<Socket>&, std::string_view, Clock::time_point)> onMessage;
    std::function<void(const std::shared_ptr<Socket>&)> onClose;
};

}  // namespace server
