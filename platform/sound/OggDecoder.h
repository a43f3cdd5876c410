#pragma once

#include "platform/sound/PcmFormat.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

struct OggVorbis_File;

namespace orbit {

/// Decodes Ogg Vorbis to PCM, piece by piece. For one thread at a time.
class OggDecoder {
public:
    /// Both give null for anything but Ogg Vorbis. `bytes` must outlive the decoder.
    static std::unique_ptr<OggDecoder> openMemory(std::string_view bytes);
    static std::unique_ptr<OggDecoder> openFile(const std::string& path);
    ~OggDecoder();

    PcmFormat format() const { return m_format; }
    /// What the file claims, which a damaged one may not hold.
    std::int64_t totalFrames() const;
    double totalSeconds() const;
    double secondsRead() const;

    /// Fills `out` with as many whole frames as fit and returns their bytes. 0 is the end: of the file, of its
    /// undamaged part, or of the chained streams that share the first one's format.
    std::size_t read(std::span<std::byte> out);
    void seek(std::int64_t frame);

private:
    OggDecoder();
    void readFormat();

    std::unique_ptr<OggVorbis_File> m_file;
    struct Memory;
    std::unique_ptr<Memory> m_memory;
    PcmFormat m_format;
    bool m_ended = false;
};

}  // namespace orbit
