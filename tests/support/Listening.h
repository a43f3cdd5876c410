#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/sound/Mixer.h"

namespace orbit::test {

using Samples = std::vector<std::int16_t>;

inline std::string bakedFile(const std::string& name) { return ORBITUNE_RES_DIR "/" + name; }

/// The next `frames` of the mixer's output, mixed in step.
inline Samples listen(std::size_t frames) {
    Samples samples(frames * Mixer::kChannels);
    Mixer::get().renderInStep(samples.data(), frames);
    return samples;
}

inline Samples silence(std::size_t frames) { return Samples(frames * Mixer::kChannels); }

inline std::size_t frameCount(const Samples& stereo) { return stereo.size() / Mixer::kChannels; }

/// What vorbisfile itself makes of a file.
inline Samples referenceSamples(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    Samples samples;
    std::int16_t piece[2048];
    while (true) {
        const long bytes = ov_read(&file, reinterpret_cast<char*>(piece), sizeof piece, 0, sizeof *piece, 1, nullptr);
        if (bytes <= 0) break;
        samples.insert(samples.end(), piece, piece + bytes / sizeof *piece);
    }
    ov_clear(&file);
    return samples;
}

/// Pulls the mixer from another thread, as a sound device does, for as long as the result lives.
[[nodiscard]] inline std::jthread mixInBackground() {
    return std::jthread([](const std::stop_token& stop) {
        std::array<std::int16_t, Mixer::kBlockFrames * Mixer::kChannels> block;
        while (!stop.stop_requested()) {
            Mixer::get().render(block.data(), Mixer::kBlockFrames);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
}

}  // namespace orbit::test
