#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orbit::net {

/// One blocking HTTP exchange, as the client and the downloader run it on their threads. It follows the rerouting
/// table, speaks nothing but HTTP and HTTPS, checks certificates and gives up on a connection that stalls.
class Transfer {
public:
    /// Takes the next piece of the body; false ends the transfer with an error.
    using Sink = std::function<bool(std::string_view piece)>;

    explicit Transfer(const std::string& url);
    ~Transfer();

    void post(const std::string& body);
    /// A whole line: "Name: value".
    void addHeader(const std::string& header);
    void followRedirects();
    void limitTime(std::chrono::seconds limit);

    /// Cookies are lines of a cookie file. Without addCookies() none are sent or taken.
    void addCookies(const std::vector<std::string>& cookies);
    std::vector<std::string> cookies() const;

    /// True when a whole answer arrived, whatever its status.
    bool run(Sink sink);

    int status() const;
    /// The announced length of the body; 0 when there is none.
    std::int64_t expectedSize() const;
    /// Where a redirect that was not followed points.
    std::string redirectUrl() const;
    std::string error() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace orbit::net
