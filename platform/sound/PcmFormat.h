#pragma once

#include <cstddef>
#include <cstdint>

namespace orbit {

/// Interleaved signed 16-bit PCM in the machine's byte order.
struct PcmFormat {
    int rate = 0;
    int channels = 0;

    std::size_t frameBytes() const { return static_cast<std::size_t>(channels) * sizeof(std::int16_t); }
    bool operator==(const PcmFormat&) const = default;
};

}  // namespace orbit
