/*
 * Lets vorbisfile pull compressed bytes from memory or from a file and hands them on as
 * interleaved 16-bit PCM. The format is read once, on opening, and read() measures each later
 * piece against it. The end is a state that read() sets and a successful seek() clears.
 */
#include "platform/sound/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>

namespace orbit {
namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSigned = 1;

PcmFormat formatOf(OggVorbis_File& file, int link) {
    const vorbis_info* info = ov_info(&file, link);
    return {static_cast<int>(info->rate), info->channels};
}

}  // namespace

/// A file in memory, in the shape that vorbisfile reads through.
struct OggDecoder::Memory {
    // A view, not a copy. The position stays within 0 and the size, since copy() throws when it
    // starts beyond the end.
    std::string_view bytes;
    std::size_t position = 0;

    static std::size_t read(void* out, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Memory*>(source);
        const std::size_t copied = self.bytes.copy(static_cast<char*>(out), size * count, self.position);
        self.position += copied;
        return copied / size;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Memory*>(source);
        if (whence == SEEK_CUR) offset += tell(source);
        if (whence == SEEK_END) offset += std::ssize(self.bytes);
        // The size itself is a valid place: SEEK_END with offset 0 lands there, and tell() then
        // gives the length.
        if (offset < 0 || offset > std::ssize(self.bytes)) return -1;
        self.position = static_cast<std::size_t>(offset);
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->position); }
};

// The parentheses zero the struct, so ov_clear() in the destructor finds nothing to free when
// opening has failed.
OggDecoder::OggDecoder() : m_file(std::make_unique<OggVorbis_File>()) {}

OggDecoder::~OggDecoder() { ov_clear(m_file.get()); }

std::unique_ptr<OggDecoder> OggDecoder::openMemory(std::string_view bytes) {
    std::unique_ptr<OggDecoder> decoder(new OggDecoder);
    decoder->m_memory = std::make_unique<Memory>(Memory{bytes});
    // There is no close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks{Memory::read, Memory::seek, nullptr, Memory::tell};
    if (ov_open_callbacks(decoder->m_memory.get(), decoder->m_file.get(), nullptr, 0, callbacks) != 0) return nullptr;
    decoder->readFormat();
    return decoder;
}

std::unique_ptr<OggDecoder> OggDecoder::openFile(const std::string& path) {
    std::unique_ptr<OggDecoder> decoder(new OggDecoder);
    if (ov_fopen(path.c_str(), decoder->m_file.get()) != 0) return nullptr;
    decoder->readFormat();
    return decoder;
}

void OggDecoder::readFormat() { m_format = formatOf(*m_file, -1); }

// vorbisfile answers with a negative code when it can't tell the length, which becomes 0 here.
std::int64_t OggDecoder::totalFrames() const { return std::max<std::int64_t>(ov_pcm_total(m_file.get(), -1), 0); }

double OggDecoder::totalSeconds() const { return ov_time_total(m_file.get(), -1); }

double OggDecoder::secondsRead() const { return ov_time_tell(m_file.get()); }

std::size_t OggDecoder::read(std::span<std::byte> out) {
    std::size_t filled = 0;
    // One ov_read() gives at most a packet's worth, hence the loop. It stops when less than a
    // frame fits, because ov_read() would then fail and be taken for the end: with 4096 bytes and
    // 6-byte frames, it stops at 4092.
    while (!m_ended && out.size() - filled >= m_format.frameBytes()) {
        int link = 0;
        const long bytes =
            ov_read(m_file.get(), reinterpret_cast<char*>(&out[filled]), static_cast<int>(out.size() - filled),
                    kBigEndian, sizeof(std::int16_t), kSigned, &link);
        // A negative result, such as a gap in the data, ends the stream too. Samples of a link in
        // another format are already in the buffer but are not counted.
        m_ended = bytes <= 0 || formatOf(*m_file, link) != m_format;
        if (!m_ended) filled += static_cast<std::size_t>(bytes);
    }
    return filled;
}

void OggDecoder::seek(std::int64_t frame) { m_ended = ov_pcm_seek(m_file.get(), frame) != 0; }

}  // namespace orbit
