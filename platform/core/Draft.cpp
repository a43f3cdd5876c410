#include "platform/core/Draft.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace orbit::files {
namespace {

// Both marks, so that a sweep takes nothing of another program's.
constexpr char kInfix[] = ".draft-", kSuffix[] = ".part";

std::atomic<void (*)()> g_onRefusal = nullptr;

}  // namespace

Draft::Draft(std::string target, Access access) : m_target(std::move(target)) {
    std::string path = m_target + kInfix + "XXXXXX" + kSuffix;
    m_file = ::mkostemps(path.data(), sizeof kSuffix - 1, O_CLOEXEC);
    if (!check(m_file >= 0)) return;
    m_path = std::move(path);
    check(::fchmod(m_file, access == Access::OwnerOnly ? 0600 : 0644) == 0);
}

Draft::~Draft() {
    if (m_file >= 0) ::close(m_file);
    if (!m_path.empty()) ::unlink(m_path.c_str());
}

bool Draft::append(std::string_view bytes) {
    while (m_sound && !bytes.empty()) {
        const ssize_t written = ::write(m_file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else {
            check(errno == EINTR);
        }
    }
    return m_sound;
}

bool Draft::commit() {
    if (m_sound && check(::fdatasync(m_file) == 0 && std::rename(m_path.c_str(), m_target.c_str()) == 0)) {
        m_path.clear();
    }
    return m_sound;
}

bool Draft::check(bool succeeded) {
    if (succeeded) return true;
    m_sound = false;
    if (const auto listener = g_onRefusal.load()) listener();
    return false;
}

void Draft::sweep(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(kSuffix) && name.find(kInfix) != name.npos) ::unlink(entry.path().c_str());
    }
}

void Draft::onRefusal(void (*listener)()) { g_onRefusal = listener; }

}  // namespace orbit::files
