#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {

enum class Fault {
    Stopped,      ///< the server is gone before the request, and stays away until mend()
    Killed,       ///< the server acts and is killed before its reply gets out
    Slow,         ///< the request is held back until release()
    Error500,     ///< the server hears nothing of it
    Expired,      ///< the session is forgotten, and the answer is 2101
    EverExpired,  ///< the same, each time until mend()
    Rubbish,      ///< the server acts, and a web page arrives in place of its reply
    Hollow,       ///< the server acts, and its reply is an empty JSON object
};

/// A real server behind a loopback relay that can spoil a request.
class Relay {
public:
    Relay();
    ~Relay();

    /// HOST:PORT, for the game.
    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string sql(const std::string& statement) const;

    /// Spoils the next request whose path ends so.
    void spoil(std::string pathEnd, Fault fault);
    bool hasStruck() const { return m_struck; }
    bool isHolding() const { return m_holding; }
    void release();
    /// From here on all is well again.
    void mend();

private:
    void serve();
    std::optional<Fault> faultFor(const std::string& request);
    /// Empty for a connection that is to break.
    std::string answer(const std::string& request);
    std::string forward(const std::string& request);
    void killServer();

    TempFolder m_folder;
    int m_listener = -1, m_port = 0;
    std::atomic<bool> m_struck = false, m_holding = false;

    std::mutex m_mutex;
    std::optional<ServerProcess> m_server;
    std::string m_pathEnd;
    std::optional<Fault> m_fault;

    std::jthread m_thread;
};

}  // namespace orbit::test
