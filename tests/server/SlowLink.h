#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server::test {

/// A slow link to the server on loopback, from the address `from`: each way it holds what it carries for `delay`, and
/// carries no more than `bytesPerSecond`. It takes up what is sent to it only as fast as it carries it, so that a
/// sender's writing is held up as on a real link.
class SlowLink {
public:
    /// A link whose only slowness is its delay.
    static constexpr std::size_t kAnyPace = std::numeric_limits<std::size_t>::max();

    SlowLink(int serverPort, std::chrono::milliseconds delay, std::size_t bytesPerSecond,
             std::string from = "127.0.0.1");
    ~SlowLink();
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    /// Where a client connects to reach the server through the link.
    int port() const { return m_port; }

private:
    void accept(std::stop_token stop);
    void carry(std::stop_token stop, int from, int to) const;

    const int m_serverPort;
    const std::chrono::milliseconds m_delay;
    const std::size_t m_bytesPerSecond;
    const std::string m_from;
    const int m_door;
    int m_port = 0;
    std::mutex m_mutex;
    std::vector<int> m_ends;
    std::vector<std::jthread> m_carriers;
    std::jthread m_porter;
};

}  // namespace server::test
