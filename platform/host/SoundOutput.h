#pragma once

#include <cstdint>
#include <thread>

namespace orbit {

/// Pulls the mixer in real time for as long as it lives: into the sound device or, without one, into nothing.
class SoundOutput {
public:
    enum class Device { Default, None };

    explicit SoundOutput(Device device);
    ~SoundOutput();

private:
    bool openDevice();

    uint32_t m_device = 0;
    std::jthread m_pacer;
};

}  // namespace orbit
