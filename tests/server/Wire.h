#pragma once

#include <json/json.h>

#include <string>

/// HTTP and WebSocket over bare sockets, so that the tests can also send what no library would.
namespace server::test {

Json::Value json(const std::string& text);

class Connection {
public:
    explicit Connection(int port);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// False when the server has hung up.
    bool write(const std::string& bytes);
    /// Says that nothing more will be sent.
    void finish();
    /// Fewer bytes when the server hangs up or stays silent for long.
    std::string read(std::size_t size);
    std::string readHead();
    /// Whether the server hangs up, rather than falls silent for long; what it sends until then is skipped.
    bool hangsUp();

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
    /// Connects, and presents no ticket.
    explicit BattleSocket(int port);
    /// Connects and presents the ticket.
    BattleSocket(int port, const std::string& ticket);

    void send(const std::string& text);
    void send(int flag, const std::string& members = "");
    /// Sends the message many times in one write; false once the server has hung up.
    bool repeat(const std::string& text, int times);
    /// Null once the server has closed the socket.
    Json::Value receive();
    int nextFlag() { return receive()["flag"].asInt(); }
    /// Whether the server has dealt with all that was sent and has nothing to say.
    bool isQuiet();
    bool hangsUp() { return m_connection.hangsUp(); }

private:
    Connection m_connection;
};

}  // namespace server::test
