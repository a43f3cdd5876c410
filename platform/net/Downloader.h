#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orbit {

struct DownloadTask {
    std::string requestURL;
    std::string storagePath;
    std::string identifier;
};

/// Fetches files, several at once. A file is written beside its target and renamed when whole, replacing what was
/// there; any status other than 200 is an error. Destroying the downloader abandons its tasks without waiting.
///
/// The callbacks run on the main thread, never from within createDownloadFileTask(). Each may be left empty, and may
/// destroy the downloader.
class Downloader {
public:
    /// Bytes since the last report, bytes so far, and bytes expected (0 when the server does not say).
    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t total, std::int64_t expected)>
        onTaskProgress;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    std::function<void(const DownloadTask&, const std::string& reason)> onTaskError;

    Downloader() = default;
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    ~Downloader() { *m_abandoned = true; }

    /// An empty storage path makes the task fail without a request.
    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier = {});

private:
    class Job;

    std::shared_ptr<std::atomic_bool> m_abandoned = std::make_shared<std::atomic_bool>(false);
};

}  // namespace orbit
