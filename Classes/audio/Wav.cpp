/*
 * Reads a WAV header at fixed offsets and copies the samples behind it.
 */
#include "audio/Wav.h"

#include <algorithm>

namespace orbit {
namespace {

constexpr unsigned char kMagic[] = {'R', 'I', 'F', 'F'};
constexpr std::size_t kChannelsAt = 22;
constexpr std::size_t kSampleRateAt = 24;
constexpr std::size_t kBitsPerSampleAt = 34;
constexpr std::size_t kDataSizeAt = 40;
constexpr std::size_t kHeaderSize = 44;

template <typename T>
T littleEndian(std::span<const unsigned char> file, std::size_t at) {
    T value = 0;
    // Starts at the highest byte, so the result does not depend on the host's byte order: 44 AC 00
    // 00 becomes 0xAC44, which is 44100.
    for (std::size_t i = sizeof(T); i-- > 0;) value = static_cast<T>(value << 8 | file[at + i]);
    return value;
}

}  // namespace

void ReadWAV(std::span<const unsigned char> file, WAVSTRUCT* wav) {
    // The size is tested first; it keeps the comparison and the fixed-offset reads below inside
    // the file.
    if (file.size() < kHeaderSize || !CompareCharArray(file.data(), kMagic, sizeof kMagic)) return;
    auto data = file.subspan(kHeaderSize);
    // first() must not be asked for more than there is: a 644-byte file that claims 1000 bytes of
    // data yields 600.
    data = data.first(std::min<std::size_t>(data.size(), littleEndian<std::uint32_t>(file, kDataSizeAt)));
    *wav = {.channels = littleEndian<std::uint16_t>(file, kChannelsAt),
            .bitsPerSample = littleEndian<std::uint16_t>(file, kBitsPerSampleAt),
            .dataSize = static_cast<std::uint32_t>(data.size()),
            .sampleRate = littleEndian<std::uint32_t>(file, kSampleRateAt),
            .samples = {data.begin(), data.end()}};
}

// Both arrays must hold at least `count` bytes.
bool CompareCharArray(const unsigned char* a, const unsigned char* b, unsigned count) {
    return std::equal(a, a + count, b);
}

}  // namespace orbit
