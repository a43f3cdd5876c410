/*
 * Accepts connections on a loopback port in a thread of its own and hands each request to a real
 * server, or to the fault that was set for its path. The test's thread arms a fault with spoil()
 * and puts things right with mend(). The mutex guards the fault and the server, which both threads
 * touch; it is not recursive, so answer() calls its helpers without holding it. Connections are
 * served one by one, so a request that is held back holds up those behind it.
 */
#include "tests/survival/Relay.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/Game.h"
#include "tests/support/HttpMessage.h"

namespace orbit::test {
namespace {

/// A socket that has been bound or connected, as `attach` does, to a loopback port; -1 if that fails.
int loopbackSocket(int port, int (*attach)(int, const sockaddr*, socklen_t)) {
    const int link = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (attach(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return link;
    ::close(link);
    return -1;
}

}  // namespace

// Port 0 lets the system choose a free port, which getsockname() then reads back for address().
Relay::Relay() : m_listener(loopbackSocket(0, ::bind)) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &size);
    m_port = ntohs(bound.sin_port);
    ::listen(m_listener, SOMAXCONN);
    mend();
    m_thread = std::jthread([this] { serve(); });
}

Relay::~Relay() {
    // A held request would keep serve() waiting, and join() would never return. The shutdown then
    // makes accept4() fail, which ends the loop.
    release();
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

std::string Relay::sql(const std::string& statement) const { return queryServer(m_folder.path(), statement); }

void Relay::spoil(std::string pathEnd, Fault fault) {
    const std::lock_guard lock(m_mutex);
    m_pathEnd = std::move(pathEnd);
    m_fault = fault;
    m_struck = false;
}

void Relay::release() {
    m_holding = false;
    m_holding.notify_all();
}

void Relay::mend() {
    release();
    const std::lock_guard lock(m_mutex);
    m_fault.reset();
    if (!m_server) m_server.emplace(m_folder.path());
}

void Relay::serve() {
    for (int link; (link = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ::close(link)) {
        http::transmit(link, answer(http::receive(link)));
    }
}

std::optional<Fault> Relay::faultFor(const std::string& request) {
    const std::lock_guard lock(m_mutex);
    if (!m_fault || !http::pathOf(request).ends_with(m_pathEnd)) return std::nullopt;
    m_struck = true;
    // Taken out as it strikes, so the next request to the same path goes through; EverExpired
    // stays armed.
    return m_fault == Fault::EverExpired ? m_fault : std::exchange(m_fault, std::nullopt);
}

std::string Relay::answer(const std::string& request) {
    const std::optional<Fault> fault = faultFor(request);
    if (!fault) return forward(request);
    switch (*fault) {
        case Fault::Killed: forward(request); [[fallthrough]];
        case Fault::Stopped: killServer(); return {};
        case Fault::Slow:
            m_holding = true;
            // Waits without the mutex, so that spoil() and mend() can still take it.
            m_holding.wait(true);
            return forward(request);
        case Fault::Error500: return http::reply(500, "Internal Server Error");
        case Fault::Expired:
        case Fault::EverExpired: sql("DELETE FROM sessions"); return http::reply(200, R"({"result": 2101})");
        case Fault::Rubbish: forward(request); return http::reply(200, "<html>Welcome to the hotel's network</html>");
        case Fault::Hollow: forward(request); return http::reply(200, "{}");
    }
    return {};
}

std::string Relay::forward(const std::string& request) {
    // Held for the whole exchange, so the server cannot be replaced or reset while it is
    // answering.
    const std::lock_guard lock(m_mutex);
    const int link = m_server ? loopbackSocket(m_server->port(), ::connect) : -1;
    if (link < 0) return {};
    http::transmit(link, request);
    std::string response = http::receive(link);
    ::close(link);
    return response;
}

void Relay::killServer() {
    const std::lock_guard lock(m_mutex);
    m_server.reset();
}

}  // namespace orbit::test
