#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orbit {

struct WAVSTRUCT {
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t sampleRate = 0;
    std::vector<unsigned char> samples;
};

/// Reads a file with the canonical 44-byte header; anything shorter or without "RIFF" leaves `wav` untouched.
/// A data size that the file does not hold is cut to what it holds.
void ReadWAV(std::span<const unsigned char> file, WAVSTRUCT* wav);

bool CompareCharArray(const unsigned char* a, const unsigned char* b, unsigned count);

}  // namespace orbit
