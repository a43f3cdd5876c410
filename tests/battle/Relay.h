#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orbit::test {

/// The line between one game and the server, on loopback, on which a test can cut the battle socket.
/// Requests always pass: one that failed would lead to the title.
class Relay {
public:
    explicit Relay(int serverPort);
    ~Relay();

    /// HOST:PORT
    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }

    /// Breaks the socket, and every new one until mend().
    void cut();
    void mend();

private:
    void join(int game);

    int m_serverPort;
    int m_door;
    int m_port = 0;
    std::mutex m_mutex;
    bool m_cut = false;
    std::vector<int> m_ends, m_socketEnds;
    std::vector<std::jthread> m_carriers;
    std::jthread m_porter;
};

}  // namespace orbit::test
