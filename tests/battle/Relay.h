#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orbit::test {

/// What can befall a request on its way.
enum class Mishap {
    Lost,         ///< the connection breaks before the server hears it
    EverLost,     ///< the same, each time until mend()
    Unanswered,   ///< the server acts, and its reply is lost
    Error500,     ///< the server hears nothing of it
    Expired,      ///< the answer is 2101
    EverExpired,  ///< the same, each time until mend()
    Refused,      ///< the server hears nothing of it, and the answer is 2001
    Rubbish,      ///< the server acts, and a web page arrives in place of its reply
    Hollow,       ///< the server acts, and an empty object arrives in place of its reply
    Withheld,     ///< the server acts, and its reply is held back until mend(); the same for each until then
    Unavailable,  ///< the server hears nothing of it, nor of any request after it until mend(): each is answered 503
};

/// The line between one game and the server, on loopback, on which a test can cut the battle socket or spoil a
/// request. Requests pass unless spoiled.
class Relay {
public:
    explicit Relay(int serverPort);
    ~Relay();

    /// HOST:PORT
    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    /// Where the game reaches the relay: whatever comes and goes through it passes this port.
    int port() const { return m_port; }
    /// When the latest request whose path ends so arrived; the epoch when none has.
    std::chrono::steady_clock::time_point lastAsked(const std::string& pathEnd);

    /// Breaks the socket, and every new one until mend().
    void cut();
    /// Battle sockets that the game has asked for so far, and those of them that it has not closed yet: open, or still
    /// connecting.
    int socketsAskedFor() const { return m_socketsAskedFor; }
    int liveSockets() const { return m_liveSockets; }
    /// Hands the game a text message on its battle socket, as if the server had sent it. Only while the server is
    /// quiet, so that nothing comes between the pieces of its own messages.
    void whisper(const std::string& text);
    /// Spoils the next request whose path ends so.
    void spoil(std::string pathEnd, Mishap mishap);
    bool hasStruck() const { return m_struck; }
    /// Mends the socket, and spoils no more.
    void mend();

private:
    void join(int game);
    /// Carries requests and their replies one by one, so that each can be spoiled.
    void converse(int game, int server);
    std::optional<Mishap> mishapFor(const std::string& request);
    bool withholds();

    int m_serverPort;
    int m_door;
    int m_port = 0;
    std::mutex m_mutex;
    bool m_cut = false;
    std::atomic<int> m_socketsAskedFor = 0, m_liveSockets = 0;
    std::string m_pathEnd;
    std::optional<Mishap> m_mishap;
    bool m_unavailable = false;
    bool m_leaving = false;
    std::atomic<bool> m_struck = false;
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> m_asked;
    std::vector<int> m_ends, m_socketEnds;
    std::vector<std::jthread> m_carriers;
    std::jthread m_porter;
};

}  // namespace orbit::test
