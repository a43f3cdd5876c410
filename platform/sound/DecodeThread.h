#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace orbit {

class StreamDecoder;

/// The one thread that decodes every stream ahead of the mixer. It looks at them a little more often than the
/// shortest of them lasts, and at once when woken.
class DecodeThread {
public:
    static DecodeThread& get();
    /// Stops the thread; a decoding under way ends first, which takes far less than a frame.
    ~DecodeThread();

    void add(StreamDecoder& stream);
    /// Once this returns, the stream is not being filled and never will be again.
    void remove(StreamDecoder& stream);
    /// Lock-free, so that it may be called under the mixer's lock.
    void wake();

    /// For a clock of our own, on the thread that mixes: waits until every stream is decoded far enough ahead of
    /// the mixer, so that what is heard does not depend on how fast this thread runs. Never on a device's thread.
    void settle();

private:
    DecodeThread();
    void run(const std::stop_token& stop);
    bool allAhead() const;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_progress;
    std::atomic<bool> m_woken{false};
    std::vector<StreamDecoder*> m_streams;
    // Last, so that it stops before the rest goes.
    std::jthread m_thread;
};

}  // namespace orbit
