#pragma once

#include <json/json.h>

#include <chrono>
#include <string>

/// HTTP and WebSocket over bare sockets, so that the tests can also send what no library would.
namespace server::test {

inline constexpr char kLoopback[] = "127.0.0.1";

Json::Value json(const std::string& text);

class Connection {
public:
    /// With a receive buffer of `receiveBuffer` bytes when it is not 0, so that a peer that stops reading soon holds
    /// up the server's writing; from `from`, any address of loopback.
    explicit Connection(int port, int receiveBuffer = 0, const std::string& from = kLoopback);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// False when the server has hung up.
    bool write(const std::string& bytes);
    /// Writes what the server takes once it takes anything within `patience`, and says whether that was all.
    bool offer(const std::string& bytes, std::chrono::milliseconds patience);
    /// Says that nothing more will be sent.
    void finish();
    /// Fewer bytes when the server hangs up or stays silent for long.
    std::string read(std::size_t size);
    std::string readHead();
    /// Whether the server hangs up, rather than falls silent for long; what it sends until then is skipped.
    bool hangsUp();
    /// Whether the server ends the connection within `patience`; nothing is read.
    bool isCut(std::chrono::milliseconds patience);
    /// Whether there is something to read, or the server has hung up, within `patience`.
    bool isReadable(std::chrono::milliseconds patience);
    /// The port of this end.
    int localPort() const;

private:
    int m_socket;
};

struct Answer {
    int status = 0;
    std::string head;
    std::string body;
};

/// The answer to what was written on `connection`.
Answer answerOn(Connection& connection);
/// Asks to open a battle socket.
extern const char kSocketRequest[];

Answer http(int port, const std::string& methodAndPath, const std::string& body = "", const std::string& cookie = "");

class BattleSocket {
public:
    /// Connects, and presents no ticket. See `Connection` for `receiveBuffer` and `from`.
    explicit BattleSocket(int port, int receiveBuffer = 0, const std::string& from = kLoopback);
    /// Connects and presents the ticket.
    BattleSocket(int port, const std::string& ticket, int receiveBuffer = 0, const std::string& from = kLoopback);
    /// Whether the server let it open.
    bool isOpen() const { return m_open; }

    void send(const std::string& text);
    void send(int flag, const std::string& members = "");
    /// Sends the message many times in one write; false once the server has hung up.
    bool repeat(const std::string& text, int times);
    /// Null once the server has closed the socket, or has begun to say goodbye.
    Json::Value receive();
    /// Answers the server's goodbye, as RFC 6455 asks of a peer.
    void answerGoodbye();
    int nextFlag() { return receive()["flag"].asInt(); }
    /// Whether the server has dealt with all that was sent and has nothing to say.
    bool isQuiet();
    bool hangsUp() { return m_connection.hangsUp(); }
    /// Pings until the server takes no more, which it does once its pongs are not read; from then on nothing is sent.
    void stopReading();
    bool isCut(std::chrono::milliseconds patience) { return m_connection.isCut(patience); }
    /// Whether `receive` would return within `patience`.
    bool hasMessage(std::chrono::milliseconds patience) { return m_connection.isReadable(patience); }
    int localPort() const { return m_connection.localPort(); }

private:
    Connection m_connection;
    bool m_open = false;
};

}  // namespace server::test
