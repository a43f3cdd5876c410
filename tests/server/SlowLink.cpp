#include "SlowLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <stdexcept>
#include <string>

namespace server::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What the link takes up at a time.
constexpr std::size_t kPiece = 1024;
/// What the system holds for the link's end towards the server, so that the link's pace reaches the server.
constexpr int kServerSideBuffer = 8 * 1024;

sockaddr_in loopback(int port) { return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}}; }

}  // namespace

SlowLink::SlowLink(int serverPort, std::chrono::milliseconds delay, std::size_t bytesPerSecond, std::string from)
    : m_serverPort(serverPort),
      m_delay(delay),
      m_bytesPerSecond(bytesPerSecond),
      m_from(std::move(from)),
      m_door(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in any = loopback(0);
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    if (bind(m_door, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0 || listen(m_door, 16) != 0 ||
        getsockname(m_door, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        close(m_door);
        throw std::runtime_error("the link has no port");
    }
    m_port = ntohs(bound.sin_port);
    m_porter = std::jthread([this](std::stop_token stop) { accept(stop); });
}

SlowLink::~SlowLink() {
    m_porter.request_stop();
    m_porter.join();
    for (const int end : m_ends) shutdown(end, SHUT_RDWR);
    m_carriers.clear();
    for (const int end : m_ends) close(end);
    close(m_door);
}

void SlowLink::accept(std::stop_token stop) {
    while (!stop.stop_requested()) {
        pollfd door{.fd = m_door, .events = POLLIN, .revents = 0};
        if (poll(&door, 1, 50) != 1) continue;
        const int client = ::accept4(m_door, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(server, SOL_SOCKET, SO_RCVBUF, &kServerSideBuffer, sizeof kServerSideBuffer);
        // What the link passes on goes as it is due, not when the system has gathered enough of it.
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, m_from.c_str(), &local.sin_addr);
        bind(server, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        const sockaddr_in address = loopback(m_serverPort);
        connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const std::lock_guard lock(m_mutex);
        m_ends.insert(m_ends.end(), {client, server});
        m_carriers.emplace_back([this, client, server](std::stop_token carrying) { carry(carrying, client, server); });
        m_carriers.emplace_back([this, client, server](std::stop_token carrying) { carry(carrying, server, client); });
    }
}

void SlowLink::carry(std::stop_token stop, int from, int to) const {
    std::deque<std::pair<Clock::time_point, std::string>> underway;
    auto nextPiece = Clock::now();
    bool ended = false;
    std::array<char, kPiece> piece{};
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        for (; !underway.empty() && underway.front().first <= now; underway.pop_front()) {
            const std::string& bytes = underway.front().second;
            if (send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return;
        }
        if (ended) {
            if (underway.empty()) return (void)shutdown(to, SHUT_WR);
        } else if (now >= nextPiece) {
            pollfd source{.fd = from, .events = POLLIN, .revents = 0};
            if (poll(&source, 1, 1) == 1) {
                const ssize_t read = recv(from, piece.data(), piece.size(), 0);
                if (read <= 0) {
                    ended = true;
                } else {
                    underway.emplace_back(now + m_delay, std::string(piece.data(), static_cast<std::size_t>(read)));
                    nextPiece = now + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(static_cast<double>(read) / m_bytesPerSecond));
                }
            }
            continue;
        }
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace server::test
