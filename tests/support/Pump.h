#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/MainThread.h"

namespace orbit::test {

inline constexpr std::chrono::seconds kPatience{20};

/// Runs the callbacks of everything in flight, and of what those start in turn.
inline void settle() {
    while (mainThread::awaitIdle(kPatience) && mainThread::drain()) {
    }
}

/// For news that nothing in flight announces, such as a socket's messages. False if it never comes.
[[nodiscard]] inline bool pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (mainThread::drain(), !done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace orbit::test
