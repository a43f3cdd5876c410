#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace orbit::net {

/// Cookies that transfers on several threads share, kept in a file that only its owner can read.
class CookieJar {
public:
    /// With no path the cookies last as long as the jar.
    explicit CookieJar(std::string path);

    std::vector<std::string> cookies() const;

    /// Takes over what one transfer changed and leaves alone what others changed meanwhile.
    void update(const std::vector<std::string>& before, const std::vector<std::string>& after);

private:
    void save() const;

    const std::string m_path;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_cookies;
};

}  // namespace orbit::net
