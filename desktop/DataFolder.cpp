#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "platform/core/Draft.h"
#include "platform/core/Files.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"
#include "platform/ui/MessageBox.h"

namespace orbit::desktop {
namespace {

/// Enough for the account, the options and a new database.
constexpr size_t kLeastRoom = 256 << 10;

const char* cannotSaveText() {
    const std::string language = settings::get("language");
    if (language == "ko") return "파일을 저장하지 못했어요. 디스크가 가득 찼거나 읽기 전용이에요.";
    if (language == "ja") return "ファイルを保存できませんでした。ディスクがいっぱいか、読み取り専用です。";
    return "A file could not be saved. The disk is full or read-only.";
}

}  // namespace

void DataFolder::tellOfRefusal() {
    mainThread::post([] { showMessageBox(cannotSaveText(), "Error"); });
}

DataFolder::DataFolder(const std::string& path) {
    // A limit on the size of files is to fail the write, as a full disk does, and not to end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!files::setWritablePath(path)) throw std::runtime_error("cannot write to the data folder " + path);

    const auto refuse = [&](const std::string& reason) {
        ::close(m_lock);
        throw std::runtime_error(reason);
    };
    // On the folder itself, so that no file is left behind. Where there are no locks the game does without.
    m_lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refuse("another game is using the data folder " + path);
    }
    files::Draft::sweep(path);
    if (files::Draft probe(files::writablePath() + "probe"); !probe.append(std::string(kLeastRoom, '\0'))) {
        refuse("there is no room in the data folder " + path);
    }
    files::Draft::onRefusal(tellOfRefusal);
}

DataFolder::~DataFolder() {
    files::Draft::onRefusal(nullptr);
    ::close(m_lock);
}

}  // namespace orbit::desktop
