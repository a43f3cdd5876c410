#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "desktop/Words.h"
#include "platform/core/Draft.h"
#include "platform/core/Files.h"
#include "platform/core/MainThread.h"
#include "platform/ui/MessageBox.h"

namespace orbit::desktop {
namespace {

using settings::inLanguage;

/// Enough for the account, the options and a new database.
constexpr size_t kLeastRoom = 256 << 10;

}  // namespace

void DataFolder::tellOfRefusal() {
    mainThread::post([] { showMessageBox(inLanguage(words::kCannotSave), inLanguage(words::kError)); });
}

DataFolder::DataFolder(const std::string& path) {
    // A limit on the size of files is to fail the write, as a full disk does, and not to end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!files::setWritablePath(path)) throw std::runtime_error(inLanguage(words::kFolderReadOnly) + path);

    const auto refuse = [&](const std::string& reason) {
        ::close(m_lock);
        throw std::runtime_error(reason);
    };
    // On the folder itself, so that no file is left behind. Where there are no locks the game does without.
    m_lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refuse(inLanguage(words::kFolderInUse) + path);
    }
    files::Draft::sweep(path);
    if (files::Draft probe(files::writablePath() + "probe"); !probe.append(std::string(kLeastRoom, '\0'))) {
        refuse(inLanguage(words::kFolderFull) + path);
    }
    files::Draft::onRefusal(tellOfRefusal);
}

DataFolder::~DataFolder() {
    files::Draft::onRefusal(nullptr);
    ::close(m_lock);
}

}  // namespace orbit::desktop
