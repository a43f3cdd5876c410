#include "platform/net/CookieJar.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Files.h"

namespace orbit::net {
namespace {

bool contains(const std::vector<std::string>& cookies, const std::string& cookie) {
    return std::ranges::find(cookies, cookie) != cookies.end();
}

}  // namespace

CookieJar::CookieJar(std::string path) : m_path(std::move(path)) {
    if (m_path.empty()) return;
    std::istringstream lines(files::read(m_path).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (line.find('\t') != std::string::npos) m_cookies.push_back(line);
}

std::vector<std::string> CookieJar::cookies() const {
    const std::lock_guard lock(m_mutex);
    return m_cookies;
}

void CookieJar::update(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    const std::lock_guard lock(m_mutex);
    const std::vector<std::string> old = m_cookies;
    std::erase_if(m_cookies, [&](const auto& cookie) { return contains(before, cookie) && !contains(after, cookie); });
    for (const std::string& cookie : after)
        if (!contains(before, cookie) && !contains(m_cookies, cookie)) m_cookies.push_back(cookie);
    if (m_cookies != old && !m_path.empty()) save();
}

void CookieJar::save() const {
    std::string content;
    for (const std::string& cookie : m_cookies) content += cookie + '\n';
    files::write(m_path, content, files::Access::OwnerOnly);
}

}  // namespace orbit::net
