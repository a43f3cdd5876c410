#include "platform/sound/DecodeThread.h"

#include "platform/core/Log.h"
#include "platform/sound/StreamDecoder.h"

#include <algorithm>
#include <chrono>

namespace orbit {
namespace {

// A ring of 16 pieces holds at least 370 ms of any stream.
constexpr std::chrono::milliseconds kLookEvery{20};
constexpr std::chrono::seconds kPatience{10};

}  // namespace

DecodeThread& DecodeThread::get() {
    static DecodeThread thread;
    return thread;
}

DecodeThread::DecodeThread() : m_thread([this](const std::stop_token& stop) { run(stop); }) {}

DecodeThread::~DecodeThread() {
    m_thread.request_stop();
    m_thread.join();
}

void DecodeThread::add(StreamDecoder& stream) {
    {
        // The flag is raised under the lock, so that the thread cannot miss it while it goes to sleep.
        const std::scoped_lock held(m_mutex);
        m_streams.push_back(&stream);
        m_woken.store(true, std::memory_order_release);
    }
    m_wake.notify_one();
}

void DecodeThread::remove(StreamDecoder& stream) {
    const std::scoped_lock held(m_mutex);
    std::erase(m_streams, &stream);
}

void DecodeThread::wake() {
    m_woken.store(true, std::memory_order_release);
    m_wake.notify_one();
}

void DecodeThread::run(const std::stop_token& stop) {
    std::unique_lock held(m_mutex);
    while (!stop.stop_requested()) {
        bool decoded = false;
        for (StreamDecoder* stream : m_streams) decoded = stream->fill() || decoded;
        m_progress.notify_all();
        if (decoded) {
            // Lets add and remove in between rounds.
            held.unlock();
            held.lock();
            continue;
        }
        const auto woken = [this] { return m_woken.exchange(false, std::memory_order_acquire); };
        if (m_streams.empty())
            m_wake.wait(held, stop, woken);
        else
            m_wake.wait_for(held, stop, kLookEvery, woken);
    }
}

bool DecodeThread::allAhead() const { return std::ranges::all_of(m_streams, &StreamDecoder::isAhead); }

void DecodeThread::settle() {
    std::unique_lock held(m_mutex);
    if (allAhead()) return;
    wake();
    if (!m_progress.wait_for(held, kPatience, [this] { return allAhead(); }))
        logLine("the sound could not be decoded in time");
}

}  // namespace orbit
