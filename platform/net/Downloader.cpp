#include "platform/net/Downloader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <thread>

#include "platform/core/MainThread.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Transfer.h"

namespace orbit {
namespace {

// A file beside its target that is removed again unless it is committed.
class DraftFile {
public:
    explicit DraftFile(const std::string& target) : m_target(target), m_path(target + ".XXXXXX" + kSuffix) {
        const int descriptor = ::mkostemps(m_path.data(), sizeof kSuffix - 1, O_CLOEXEC);
        if (descriptor >= 0) m_file = ::fdopen(descriptor, "wb");
    }
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile() {
        if (!m_file) return;
        std::fclose(m_file);
        if (!m_committed) std::remove(m_path.c_str());
    }

    bool isOpen() const { return m_file != nullptr; }
    bool append(std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size(); }
    bool commit() {
        m_committed = std::fflush(m_file) == 0 && ::fdatasync(::fileno(m_file)) == 0 &&
                      std::rename(m_path.c_str(), m_target.c_str()) == 0;
        return m_committed;
    }

private:
    static constexpr char kSuffix[] = ".part";

    std::string m_target;
    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_committed = false;
};

}  // namespace

// One task, on its own thread.
class Downloader::Job {
public:
    Job(Downloader& owner, DownloadTask task)
        : m_owner(&owner), m_abandoned(owner.m_abandoned), m_task(std::move(task)) {}

    void operator()() const {
        if (const std::optional<std::string> error = fetch())
            report(&Downloader::onTaskError, *error);
        else
            report(&Downloader::onFileTaskSuccess);
    }

private:
    // Tells what went wrong, if anything did.
    std::optional<std::string> fetch() const {
        if (m_task.storagePath.empty()) return "no place to store it";
        DraftFile draft(m_task.storagePath);
        if (!draft.isOpen()) return "cannot create the file";

        net::Transfer transfer(m_task.requestURL);
        transfer.followRedirects();
        std::int64_t total = 0;
        const bool whole = transfer.run([&](std::string_view piece) {
            if (*m_abandoned || transfer.status() != kHttpOk || !draft.append(piece)) return false;
            total += std::ssize(piece);
            report(&Downloader::onTaskProgress, std::ssize(piece), total, transfer.expectedSize());
            return true;
        });
        if (const int status = transfer.status(); status != 0 && status != kHttpOk)
            return "status " + std::to_string(status);
        if (!whole) return transfer.error();
        if (!draft.commit()) return "cannot write the file";
        return std::nullopt;
    }

    template <class Callback, class... Arguments>
    void report(Callback Downloader::*slot, Arguments... arguments) const {
        mainThread::post([=, owner = m_owner, abandoned = m_abandoned, task = m_task] {
            if (*abandoned) return;
            // A copy, since the call may destroy the owner.
            if (const Callback callback = owner->*slot) callback(task, arguments...);
        });
    }

    Downloader* m_owner;
    std::shared_ptr<const std::atomic_bool> m_abandoned;
    DownloadTask m_task;
    InFlight m_inFlight;
};

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier) {
    std::thread(Job(*this, {url, storagePath, identifier})).detach();
}

}  // namespace orbit
