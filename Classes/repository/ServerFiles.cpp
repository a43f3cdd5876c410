#include "repository/ServerFiles.h"

#include <algorithm>
#include <array>

#include "platform/core/Files.h"

namespace orbit {
namespace {

// Leaves room within the file system's 255 bytes for the suffix of a download in progress.
constexpr size_t kLongestName = 200;

// What the game itself keeps in the writable folder, in lower case.
constexpr std::array<std::string_view, 7> kOwnFiles{"data",           "gameoption.json",   "avatardata.json",
                                                    "orbitune.txt",   "screencapture.png", "screenshot.png",
                                                    "keptresult.json"};

bool isForbidden(unsigned char letter) { return letter < ' ' || letter == 0x7F || letter == '/' || letter == '\\'; }

// Downloads in progress count too, and some file systems ignore case.
bool isOwnFile(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.ends_with(".part") || std::ranges::find(kOwnFiles, name) != kOwnFiles.end();
}

}  // namespace

bool isSafeServerFileName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
           std::ranges::none_of(name, isForbidden) && !isOwnFile(std::string(name));
}

std::optional<std::string> downloadPath(std::string_view name) {
    if (!isSafeServerFileName(name)) return std::nullopt;
    return files::writablePath().append(name);
}

std::string fileNameOfUrl(std::string_view url) {
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace orbit
