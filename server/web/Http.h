#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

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

/// An open WebSocket; valid until its route's `onClose` has returned.
class Socket {
public:
    /// Returns at once, whether or not the peer reads; one that falls far behind is hung up on.
    virtual void send(std::string_view text) = 0;
    /// Says goodbye after what is waiting, hangs up within 3 s whatever the peer does, and hears no more from the peer.
    virtual void close() = 0;

protected:
    ~Socket() = default;
};

struct SocketRoute {
    std::string path;
    std::function<void(Socket&)> onOpen;
    std::function<void(Socket&, std::string_view)> onMessage;
    std::function<void(Socket&)> onClose;
};

}  // namespace server
