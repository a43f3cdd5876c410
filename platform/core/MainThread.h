#pragma once

#include <chrono>
#include <functional>

namespace orbit {

namespace mainThread {

/// Hands work to the main thread from any thread. It runs in the next frame, in the order posted.
void post(std::function<void()> work);

/// Runs what has been posted so far and tells whether there was any. The frame loop calls it.
bool drain();

/// Waits until nothing is InFlight; false if `patience` runs out first.
bool awaitIdle(std::chrono::milliseconds patience);

}  // namespace mainThread

/// Marks work on another thread whose outcome the game is waiting for. A virtual clock does not move on while any
/// exists, so make it on the main thread and let it go only after the outcome is posted. Copies count too.
class InFlight {
public:
    InFlight();
    InFlight(const InFlight&) : InFlight() {}
    InFlight& operator=(const InFlight&) { return *this; }
    ~InFlight();
};

}  // namespace orbit
