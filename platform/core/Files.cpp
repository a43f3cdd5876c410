#include "platform/core/Files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace orbit::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    fs::path root;
    std::vector<fs::path> searched{""};
    std::string writable;
    std::set<std::string> missing;
    size_t lookups = 0;
};

Folders& folders() {
    static auto* const instance = new Folders;
    return *instance;
}

std::optional<std::string> readPath(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 0) return std::nullopt;
    std::string content(file.tellg(), '\0');
    if (!file.seekg(0).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

}  // namespace

void setRoot(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().root = folder;
}

void addSearchPath(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().searched.emplace_back(folder);
}

bool setWritablePath(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const std::lock_guard lock(folders().mutex);
    folders().writable = (fs::absolute(folder, error) / "").string();
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string writablePath() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

std::string find(const std::string& name) {
    const std::lock_guard lock(folders().mutex);
    ++folders().lookups;
    for (const fs::path& folder : folders().searched) {
        const fs::path path = folders().root / folder / name;
        if (std::error_code error; fs::is_regular_file(path, error)) return path.string();
    }
    return {};
}

bool exists(const std::string& name) { return !find(name).empty(); }

std::optional<std::string> read(const std::string& name) { return readPath(find(name)); }

std::string findAsset(const std::string& name) {
    std::string path = find(name);
    if (path.empty()) {
        const std::lock_guard lock(folders().mutex);
        if (folders().missing.insert(name).second) logLine("missing asset: %s", name.c_str());
    }
    return path;
}

std::optional<std::string> readAsset(const std::string& name) { return readPath(findAsset(name)); }

std::vector<std::string> missingAssets() {
    const std::lock_guard lock(folders().mutex);
    return {folders().missing.begin(), folders().missing.end()};
}

size_t lookupCount() {
    const std::lock_guard lock(folders().mutex);
    return folders().lookups;
}

bool write(const std::string& path, std::string_view content, Access access) {
    Draft draft(path, access);
    return draft.append(content) && draft.commit();
}

bool remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace orbit::files
