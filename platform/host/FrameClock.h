#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace orbit {

/// Real time, frame by frame.
class FrameClock {
public:
    /// Seconds since the last call.
    float lap() {
        const Clock::time_point last = std::exchange(m_lapStart, Clock::now());
        return std::chrono::duration<float>(m_lapStart - last).count();
    }

    /// Sleeps until the next frame is due. After a late frame the beat starts anew instead of catching up.
    void awaitNextFrame(float interval) {
        m_due =
            std::max(m_due + std::chrono::round<Clock::duration>(std::chrono::duration<float>(interval)), Clock::now());
        std::this_thread::sleep_until(m_due);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lapStart = Clock::now(), m_due = m_lapStart;
};

}  // namespace orbit
