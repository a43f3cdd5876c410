#include "platform/net/Downloader.h"

#include <optional>
#include <thread>

#include "platform/core/Draft.h"
#include "platform/core/MainThread.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Transfer.h"

namespace orbit {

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
        files::Draft draft(m_task.storagePath);
        if (!draft.isSound()) return "cannot create the file";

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
