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

/// How much work is let in at a time: requests read whole and not yet answered. Each player's requests wait in a line
/// of their own, whichever of his sessions sends them, and so do the requests of no player from each address; the lines
/// take turns. A request is answered 503 only when its line holds all it may, when the server is behind, or when too
/// many wait.
struct Admission {
    /// The cookie that tells one caller from another.
    std::string callerCookie{};
    /// Whose a cookie's text is: a name that all the cookies of one caller share, or nothing when it names none. Asked
    /// on the network's threads, so it must not wait for long. When not given, each cookie is a caller of its own.
    std::function<std::string(const std::string&)> callerOf{};
    /// Requests of one caller, waiting or being answered; as many as a player's sessions, one for each device.
    int mostPerCaller = 8;
    /// Requests of no caller from one address, waiting or being answered.
    int mostPerAddress = 8;
    /// How long a line may wait for its turn while the server keeps up. Once one has waited longer, the line that
    /// holds most loses its newest request, if it holds more than its share; the game itself waits 30 s.
    std::chrono::milliseconds behind = std::chrono::seconds(1);
    /// Only a guard of memory, far above what the turns serve within `behind`: when more would wait than this, the
    /// line that holds most loses its newest request, whatever its share.
    int most = 4096;
    int mostOfNoCaller = 1024;
};

/// An open WebSocket. Whoever keeps it beyond a call of its route keeps a `std::weak_ptr`, since it may end at any
/// time.
class Socket {
public:
    /// Returns at once, whether or not the peer reads; one that falls far behind is hung up on.
    virtual void send(std::string_view text) = 0;
    /// As `send`, for a message that tells how something stands: one of the same `kind` that has not gone out yet is
    /// stale, and this one takes its place, so that however often it changes the peer is sent no more than it reads.
    virtual void sendState(std::string_view text, int kind) = 0;
    /// Says goodbye after what is waiting, hangs up within 3 s whatever the peer does, and hears no more from the peer.
    virtual void close() = 0;
    /// How long what is written may wait for the peer to take it up before the connection is dropped; 5 s at first.
    /// A peer that stops reading cannot be told from a link that is down, so this is as long as the peer is trusted to
    /// come back.
    virtual void setWritePatience(std::chrono::milliseconds patience) = 0;
    /// Whether the route knows whose the socket is; at first it does not. One that it no longer knows stays known until
    /// what was sent to it before is written, so that its last word goes out; one that is closed, until only its
    /// goodbye is left. When all places are taken, a new socket may take the place of one that is not known
    /// (SocketPlaces), which is hung up on.
    virtual void setKnown(bool known) = 0;

protected:
    ~Socket() = default;
};

/// Hears what the sockets bring: one call at a time, and those of one socket in the order in which it came.
class SocketListener {
public:
    virtual void opened(const std::shared_ptr<Socket>& socket) = 0;
    /// `arrived` is when the message had come whole, however long it waited to be heard.
    virtual void received(const std::shared_ptr<Socket>& socket, std::string_view text, Clock::time_point arrived) = 0;
    /// After all that the socket has brought.
    virtual void closed(const std::shared_ptr<Socket>& socket) = 0;

protected:
    ~SocketListener() = default;
};

/// Tells the listener, there and then, all that the sockets have brought that nobody has heard yet.
using Hearing = std::function<void(SocketListener&)>;

struct SocketRoute {
    std::string path;
    /// Sockets open at once.
    int places = 0;
    /// How long a new socket keeps its place whatever comes.
    std::chrono::milliseconds grace{};
    /// Called on a socket thread once the sockets have brought something: it runs the hearing, or has it run, in a
    /// turn of its own. A throw of the listener's ends that socket alone.
    std::function<void(const Hearing&)> hear;
};

}  // namespace server
