#include "platform/core/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace orbit {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<std::function<void()>> posted;
    int inFlight = 0;
};

// Never destroyed: a detached thread may still post while the process ends.
Mailbox& mailbox() {
    static auto* const instance = new Mailbox;
    return *instance;
}

}  // namespace

void mainThread::post(std::function<void()> work) {
    const std::lock_guard lock(mailbox().mutex);
    mailbox().posted.push_back(std::move(work));
}

bool mainThread::drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mailbox().mutex);
        due.swap(mailbox().posted);
    }
    for (const auto& work : due) work();
    return !due.empty();
}

bool mainThread::awaitIdle(std::chrono::milliseconds patience) {
    std::unique_lock lock(mailbox().mutex);
    return mailbox().idle.wait_for(lock, patience, [] { return mailbox().inFlight == 0; });
}

InFlight::InFlight() {
    const std::lock_guard lock(mailbox().mutex);
    ++mailbox().inFlight;
}

InFlight::~InFlight() {
    const std::lock_guard lock(mailbox().mutex);
    if (--mailbox().inFlight == 0) mailbox().idle.notify_all();
}

}  // namespace orbit
