/*
 * Listens on a free loopback port and opens a connection of its own to the server for each one the
 * game makes. A connection that begins as the battle socket gets two threads that copy bytes, one
 * each way, while the others are read request by request so that a chosen one can meet a mishap.
 * The test's thread sets the faults and the connection threads look them up, both under m_mutex.
 * Threads end when their sockets are shut down, and descriptors are closed only after that, in the
 * destructor.
 */
#include "tests/battle/Relay.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/support/HttpMessage.h"

namespace orbit::test {
namespace {

int openSocket() { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

void switchOn(int end, int option) {
    const int on = 1;
    ::setsockopt(end, IPPROTO_TCP, option, &on, sizeof on);
}

// The bytes are only peeked at, so carry() or converse() still reads the request from its
// beginning. A connection that closes early leaves zeros in head, which then matches nothing.
bool asksForSocket(int game) {
    constexpr std::string_view kUpgrade = "GET /ORBITUNE/Server";
    std::string head(kUpgrade.size(), '\0');
    ::recv(game, head.data(), head.size(), MSG_PEEK | MSG_WAITALL);
    return head == kUpgrade;
}

// Copies one direction until the sender ends its stream or either side fails, then passes the end
// of stream on by closing only the writing half. TCP_QUICKACK is set again after each read because
// Linux does not keep it on.
void carry(int from, int to) {
    switchOn(to, TCP_NODELAY);
    std::array<char, 16384> block;
    for (ssize_t size = 0; (size = ::read(from, block.data(), block.size())) > 0;) {
        // The game writes a message in two pieces, and the second waits until the first is acknowledged.
        switchOn(from, TCP_QUICKACK);
        // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE and kill the whole test
        // process.
        if (::send(to, block.data(), size, MSG_NOSIGNAL) != size) break;
    }
    ::shutdown(to, SHUT_WR);
}

}  // namespace

Relay::Relay(int serverPort) : m_serverPort(serverPort), m_door(openSocket()) {
    // Port 0 lets the kernel choose, and getsockname() then overwrites address with the port it
    // chose.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (::bind(m_door, generic(address), size) != 0 || ::listen(m_door, SOMAXCONN) != 0 ||
        ::getsockname(m_door, generic(address), &size) != 0) {
        throw std::runtime_error("the relay cannot listen");
    }
    m_port = ntohs(address.sin_port);
    // Started last, when the door listens and m_port is known. The loop ends when the destructor
    // shuts the door down and accept4() fails.
    m_porter = std::jthread([this] {
        for (int game = 0; (game = ::accept4(m_door, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) join(game);
    });
}

Relay::~Relay() {
    {
        const std::lock_guard lock(m_mutex);
        // Frees a converse() that is holding a reply back; otherwise clearing m_carriers would
        // wait for it forever.
        m_leaving = true;
    }
    ::shutdown(m_door, SHUT_RDWR);
    // After this no join() can run, so m_ends and m_carriers no longer change and are used below
    // without the lock.
    m_porter.join();
    for (const int end : m_ends) ::shutdown(end, SHUT_RDWR);
    // Joins the threads before a descriptor is closed: a number freed sooner could be given to
    // another file while a thread still reads from it.
    m_carriers.clear();
    for (const int end : m_ends) ::close(end);
    ::close(m_door);
}

void Relay::cut() {
    const std::lock_guard lock(m_mutex);
    m_cut = true;
    // The ends are shut down but not closed, since their carriers still use them; the destructor
    // closes them through m_ends.
    for (const int end : m_socketEnds) ::shutdown(end, SHUT_RDWR);
}

void Relay::whisper(const std::string& text) {
    constexpr unsigned char kWholeText = 0x81;
    // A WebSocket frame holds lengths up to 125 in its second byte; 126 and 127 announce a longer
    // length field. "{}" thus goes out as 0x81, 0x02 and its two characters.
    constexpr size_t kShortest = 126;
    if (text.size() >= kShortest) throw std::invalid_argument("a whisper is short");
    std::string frame{static_cast<char>(kWholeText), static_cast<char>(text.size())};
    frame += text;
    const std::lock_guard lock(m_mutex);
    // Ends are stored in pairs, the game's first, so the last but one is the game's end of the
    // newest socket: of {5, 6, 9, 10} it is 9. With no socket yet, the text is dropped.
    if (m_socketEnds.size() >= 2)
        ::send(m_socketEnds[m_socketEnds.size() - 2], frame.data(), frame.size(), MSG_NOSIGNAL);
}

void Relay::spoil(std::string pathEnd, Mishap mishap) {
    const std::lock_guard lock(m_mutex);
    m_pathEnd = std::move(pathEnd);
    m_mishap = mishap;
    m_struck = false;
}

void Relay::mend() {
    const std::lock_guard lock(m_mutex);
    m_cut = false;
    m_mishap.reset();
    m_unavailable = false;
}

std::chrono::steady_clock::time_point Relay::lastAsked(const std::string& pathEnd) {
    const std::lock_guard lock(m_mutex);
    for (auto asked = m_asked.rbegin(); asked != m_asked.rend(); ++asked) {
        if (asked->first.ends_with(pathEnd)) return asked->second;
    }
    return {};
}

bool Relay::withholds() {
    const std::lock_guard lock(m_mutex);
    return m_mishap == Mishap::Withheld && !m_leaving;
}

std::optional<Mishap> Relay::mishapFor(const std::string& request) {
    const std::lock_guard lock(m_mutex);
    // Noted before any mishap is chosen, so lastAsked() also knows of requests that the server
    // never hears.
    m_asked.emplace_back(http::pathOf(request), std::chrono::steady_clock::now());
    if (m_unavailable) return Mishap::Unavailable;
    if (!m_mishap || !http::pathOf(request).ends_with(m_pathEnd)) return std::nullopt;
    m_struck = true;
    m_unavailable = m_mishap == Mishap::Unavailable;
    const bool again = m_mishap == Mishap::EverExpired || m_mishap == Mishap::EverLost || m_mishap == Mishap::Withheld;
    // A mishap that strikes once is cleared as it is returned, so after Expired a repeated request
    // reaches the server, while after EverExpired it gets 2101 again. Unavailable is cleared too,
    // but m_unavailable keeps it going for every path.
    return again ? m_mishap : std::exchange(m_mishap, std::nullopt);
}

void Relay::converse(int game, int server) {
    const auto answer = [&](const std::string& request) {
        http::transmit(server, request);
        return http::receive(server);
    };
    for (std::string request; !(request = http::receive(game)).empty();) {
        const std::optional<Mishap> mishap = mishapFor(request);
        if (!mishap) {
            const std::string response = answer(request);
            if (response.empty()) break;
            http::transmit(game, response);
            continue;
        }
        switch (*mishap) {
            case Mishap::Lost:
            case Mishap::EverLost: break;
            case Mishap::Unanswered: answer(request); break;
            case Mishap::Error500: http::transmit(game, http::reply(500, "Internal Server Error")); break;
            case Mishap::Unavailable: http::transmit(game, http::reply(503, "")); break;
            case Mishap::Withheld: {
                // The server acts at once and only the reply waits. withholds() takes the lock
                // afresh at each look, so mend() can get in between.
                const std::string response = answer(request);
                while (withholds()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                http::transmit(game, response);
                break;
            }
            case Mishap::Expired:
            case Mishap::EverExpired: http::transmit(game, http::reply(200, R"({"result": 2101})")); break;
            case Mishap::Refused: http::transmit(game, http::reply(200, R"({"result": 2001})")); break;
            case Mishap::Rubbish:
                answer(request);
                http::transmit(game, http::reply(200, "<html>Welcome to the hotel's network</html>"));
                break;
            case Mishap::Hollow:
                answer(request);
                http::transmit(game, http::reply(200, "{}"));
                break;
        }
        // Any mishap ends the conversation, even one that sent a reply, so the game's next request
        // needs a new connection.
        break;
    }
    for (const int end : {game, server}) ::shutdown(end, SHUT_RDWR);
}

void Relay::join(int game) {
    // Waits for the game's first bytes, so it comes before the lock, which would otherwise keep
    // the test and the other connections waiting.
    const bool isSocket = asksForSocket(game);
    const std::lock_guard lock(m_mutex);
    if (isSocket) ++m_socketsAskedFor;
    const int server = openSocket();
    sockaddr_in address = loopback(m_serverPort);
    // As this runs under the lock, a cut() either came first and is seen here, or comes later and
    // finds the ends in m_socketEnds. A socket turned away still counts as asked for, but never
    // enters m_ends, so it is not closed twice.
    if ((isSocket && m_cut) || ::connect(server, generic(address), sizeof address) != 0) {
        for (const int end : {game, server}) ::close(end);
        return;
    }
    m_ends.insert(m_ends.end(), {game, server});
    if (isSocket) m_socketEnds.insert(m_socketEnds.end(), {game, server});
    if (isSocket) {
        // Counted before its thread starts, so that the thread's decrement cannot come first.
        ++m_liveSockets;
        m_carriers.emplace_back([this, game, server] {
            carry(game, server);
            --m_liveSockets;
        });
        m_carriers.emplace_back(carry, server, game);
    } else {
        m_carriers.emplace_back([this, game, server] { converse(game, server); });
    }
}

}  // namespace orbit::test
