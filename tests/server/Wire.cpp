#include "Wire.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sstream>
#include <stdexcept>

namespace server::test {
namespace {

using namespace std::chrono_literals;

constexpr timeval kTimeout{.tv_sec = 20, .tv_usec = 0};
constexpr char kTextFrame = '\x81';
constexpr char kPingFrame = '\x89';
constexpr char kCloseFrame = '\x88';
constexpr char kMasked = '\x80';
constexpr unsigned char kTwoByteLength = 126;
constexpr std::size_t kLongestFrame = 65535;

/// A frame from the client, masked with zeros.
std::string frame(char opcode, const std::string& payload) {
    if (payload.size() > kLongestFrame) throw std::length_error("keep test messages under 64 KB");
    std::string head{opcode};
    if (payload.size() < kTwoByteLength) {
        head += static_cast<char>(kMasked | payload.size());
    } else {
        head += {static_cast<char>(kMasked | kTwoByteLength), static_cast<char>(payload.size() >> 8),
                 static_cast<char>(payload.size() & 0xFF)};
    }
    return head + std::string(4, '\0') + payload;
}

}  // namespace

Json::Value json(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

Connection::Connection(int port, int receiveBuffer, const std::string& from)
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    sockaddr_in local{AF_INET, 0, {}};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    // Before the connection, or the window offered is already large.
    if (receiveBuffer > 0) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &kTimeout, sizeof kTimeout);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(m_socket);
        throw std::runtime_error("nobody listens");
    }
}

Connection::~Connection() { close(m_socket); }

bool Connection::write(const std::string& bytes) {
    return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool Connection::offer(const std::string& bytes, std::chrono::milliseconds patience) {
    pollfd watched{.fd = m_socket, .events = POLLOUT, .revents = 0};
    return poll(&watched, 1, static_cast<int>(patience.count())) == 1 &&
           send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
               static_cast<ssize_t>(bytes.size());
}

void Connection::finish() { shutdown(m_socket, SHUT_WR); }

std::string Connection::read(std::size_t size) {
    std::string bytes(size, '\0');
    if (size > 0) bytes.resize(std::max<ssize_t>(recv(m_socket, bytes.data(), size, MSG_WAITALL), 0));
    return bytes;
}

std::string Connection::readHead() {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        const std::string next = read(1);
        if (next.empty()) throw std::runtime_error("no answer");
        head += next;
    }
    return head;
}

const char kSocketRequest[] =
    "GET /ORBITUNE/Server HTTP/1.1\r\nHost: game.test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";

bool Connection::hangsUp() {
    std::array<char, 4096> skipped{};
    ssize_t size = 1;
    while (size > 0) size = recv(m_socket, skipped.data(), skipped.size(), 0);
    return size == 0 || errno == ECONNRESET;
}

bool Connection::isCut(std::chrono::milliseconds patience) {
    pollfd watched{.fd = m_socket, .events = POLLRDHUP, .revents = 0};
    return poll(&watched, 1, static_cast<int>(patience.count())) == 1;
}

bool Connection::isReadable(std::chrono::milliseconds patience) {
    pollfd watched{.fd = m_socket, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, static_cast<int>(patience.count())) == 1;
}

int Connection::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Answer http(int port, const std::string& methodAndPath, const std::string& body, const std::string& cookie) {
    Connection connection(port);
    connection.write(methodAndPath + " HTTP/1.1\r\nHost: game.test:8080\r\nCookie: " + cookie +
                     "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return answerOn(connection);
}

Answer answerOn(Connection& connection) {
    const std::string head = connection.readHead();
    const auto numberAfter = [&](const std::string& label) {
        return std::stoi(head.substr(head.find(label) + label.size()));
    };
    return {numberAfter("HTTP/1.1 "), head, connection.read(numberAfter("Content-Length: "))};
}

BattleSocket::BattleSocket(int port, int receiveBuffer, const std::string& from)
    : m_connection(port, receiveBuffer, from) {
    m_connection.write(kSocketRequest);
    m_open = m_connection.readHead().starts_with("HTTP/1.1 101");
}

BattleSocket::BattleSocket(int port, const std::string& ticket, int receiveBuffer, const std::string& from)
    : BattleSocket(port, receiveBuffer, from) {
    send(R"({"uuid": ")" + ticket + "\"}");
}

void BattleSocket::send(const std::string& text) { repeat(text, 1); }

bool BattleSocket::repeat(const std::string& text, int times) {
    const std::string one = frame(kTextFrame, text);
    std::string frames;
    for (int time = 0; time < times; ++time) frames += one;
    return m_connection.write(frames);
}

void BattleSocket::stopReading() {
    // Each pong is as long as its ping, so the server's buffers and this one's fill long before the bound.
    const std::string ping = frame(kPingFrame, std::string(kTwoByteLength - 1, 'p'));
    for (int pings = 0; pings < 100000 && m_connection.offer(ping, 300ms); ++pings) {
    }
}

void BattleSocket::send(int flag, const std::string& members) {
    send(R"({"flag": )" + std::to_string(flag) + (members.empty() ? "" : ", " + members) + "}");
}

Json::Value BattleSocket::receive() {
    const auto nextByte = [&] { return static_cast<unsigned char>(m_connection.read(1).at(0)); };
    if (m_connection.read(1) != std::string{kTextFrame}) return {};
    std::size_t size = nextByte();
    if (size == kTwoByteLength) {
        size = nextByte() * 256U;
        size += nextByte();
    }
    return json(m_connection.read(size));
}

void BattleSocket::answerGoodbye() {
    constexpr char kNormal[] = {'\x03', '\xE8'};
    m_connection.write(frame(kCloseFrame, std::string(kNormal, sizeof kNormal)));
}

bool BattleSocket::isQuiet() {
    send(200);
    return nextFlag() == 8000;
}

}  // namespace server::test
