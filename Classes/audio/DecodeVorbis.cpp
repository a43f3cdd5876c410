/*
 * Decodes an Ogg Vorbis file held in memory to interleaved 16-bit samples, one chained link after
 * another. PageSource feeds the bytes to the Ogg sync layer and cuts pages from it; LogicalStream
 * turns the pages of one link into packets, and the packets into samples. The links share one
 * PageSource, so bytes buffered behind the end of one link are still there for the next. Within a
 * link the headers must be read before the decoding starts, because they fill the info that the
 * synthesis is set up from.
 */
#include "audio/DecodeVorbis.h"

#include <vorbis/codec.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace orbit {
namespace {

constexpr int kReadSize = 15360;
constexpr int kConversionSamples = 15360;
constexpr int kShortestInput = 4096;
constexpr int kHeaderPackets = 3;

bool fail(const char* message) {
    std::fputs(message, stderr);
    return false;
}

/// The file, as a sequence of Ogg pages.
class PageSource {
public:
    PageSource(const char* data, unsigned length, ProgressHandler handler) : m_length(length), m_handler(handler) {
        m_reader.DataInitialize(reinterpret_cast<const unsigned char*>(data), length);
        ogg_sync_init(&m_sync);
    }
    ~PageSource() { ogg_sync_clear(&m_sync); }

    int readFirstPiece() {
        // The progress count starts again with each link, while the total stays the length of the
        // whole file.
        m_done = 0;
        return readPiece();
    }

    /// Positive for a page, 0 when more must be read, negative when damaged bytes were skipped.
    int takePage(ogg_page& page) { return ogg_sync_pageout(&m_sync, &page); }

    /// Like takePage, but reads on as needed: 0 is the end of the file.
    int nextPage(ogg_page& page) {
        int result = takePage(page);
        while (result == 0 && readPiece() > 0) result = takePage(page);
        return result;
    }

private:
    int readPiece() {
        const int bytes = bufferdata(&m_sync, &m_reader);
        m_done += static_cast<unsigned>(bytes);
        // The handler is also called for a read at the end of the file, with 0 bytes.
        if (m_handler) m_handler(static_cast<unsigned>(bytes), m_done, m_length);
        return bytes;
    }

    const unsigned m_length;
    const ProgressHandler m_handler;
    unsigned m_done = 0;
    DataReader m_reader;
    ogg_sync_state m_sync{};
};

/// One link of a chained file.
class LogicalStream {
public:
    LogicalStream(PageSource& source, const ogg_page& firstPage) : m_source(source), m_page(firstPage) {
        // The stream takes its serial number from the first page, since libogg rejects pages with
        // another one.
        ogg_stream_init(&m_stream, ogg_page_serialno(&m_page));
        vorbis_info_init(&m_info);
        vorbis_comment_init(&m_comment);
    }

    ~LogicalStream() {
        ogg_stream_clear(&m_stream);
        vorbis_comment_clear(&m_comment);
        // libvorbis wants the info cleared last, after everything that was set up from it.
        vorbis_info_clear(&m_info);
    }

    bool readHeaders() {
        // The page only points into the sync layer's buffer, so it has to be handed over before
        // anything more is read.
        if (ogg_stream_pagein(&m_stream, &m_page) < 0) return fail("Error reading first page of Ogg bitstream data.\n");
        if (ogg_stream_packetout(&m_stream, &m_packet) != 1) return fail("Error reading initial header packet.\n");
        if (!acceptHeader()) return fail("This Ogg bitstream does not contain Vorbis audio data.\n");

        // Only packets count as headers. A result of 0 from packetout means that the packet needs
        // another page, so a page is submitted and the loop asks again.
        for (int headers = 1; headers < kHeaderPackets;) {
            int result = ogg_stream_packetout(&m_stream, &m_packet);
            if (result > 0) {
                result = acceptHeader() ? 1 : -1;
                ++headers;
            } else if (result == 0) {
                result = submitNextPage();
            }
            // Still 0 after submitNextPage means that the file ended within the headers; this ends
            // the decoding without a message.
            if (result == 0) return false;
            // Skipped bytes are fatal here, unlike in decode(), because no header can be done
            // without.
            if (result < 0) return fail("Corrupt secondary header.  Exiting.\n");
        }
        return true;
    }

    void describe() const {
        for (int i = 0; i < m_comment.comments; ++i) std::fprintf(stderr, "%s\n", m_comment.user_comments[i]);
        std::fprintf(stderr, "\nBitstream is %d channel, %ldHz\n", m_info.channels, m_info.rate);
        std::fprintf(stderr, "Encoded by: %s\n\n", m_comment.vendor);
    }

    void decode(TArray<signed char>& out) {
        if (vorbis_synthesis_init(&m_synthesis, &m_info) != 0) {
            fail("Error: Corrupt header during playback initialization.\n");
            return;
        }
        vorbis_block_init(&m_synthesis, &m_block);
        while (const int result = submitNextPage()) {
            if (result < 0) {
                fail("Corrupt or missing data in bitstream; continuing...\n");
                continue;
            }
            decodePackets(out);
            // The last page of the link ends the loop, so that the next link's pages are left for
            // a new LogicalStream.
            if (ogg_page_eos(&m_page)) break;
        }
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_synthesis);
    }

private:
    bool acceptHeader() { return vorbis_synthesis_headerin(&m_info, &m_comment, &m_packet) >= 0; }

    int submitNextPage() {
        const int result = m_source.nextPage(m_page);
        if (result > 0) ogg_stream_pagein(&m_stream, &m_page);
        return result;
    }

    void decodePackets(TArray<signed char>& out) {
        while (const int result = ogg_stream_packetout(&m_stream, &m_packet)) {
            // A negative result marks a gap in the packets; those after it can still be decoded.
            if (result < 0) continue;
            if (vorbis_synthesis(&m_block, &m_packet) == 0) vorbis_synthesis_blockin(&m_synthesis, &m_block);
            appendReadyFrames(out);
        }
    }

    void appendReadyFrames(TArray<signed char>& out) {
        float** channels = nullptr;
        while (const int ready = vorbis_synthesis_pcmout(&m_synthesis, &channels)) {
            // For stereo at most 7680 frames fit the buffer. The rest stays in the synthesis state
            // and comes with the next turn.
            const int frames = std::min(ready, kConversionSamples / m_info.channels);
            unsigned count = 0;
            for (int frame = 0; frame < frames; ++frame)
                for (int channel = 0; channel < m_info.channels; ++channel)
                    m_converted[count++] = toPcmSample(channels[channel][frame]);
            out.Write(reinterpret_cast<const signed char*>(m_converted.data()), count * sizeof(std::int16_t));
            // Tells libvorbis how many frames were used up; without it the same ones would be
            // returned forever.
            vorbis_synthesis_read(&m_synthesis, frames);
        }
    }

    PageSource& m_source;
    ogg_page m_page;
    ogg_packet m_packet{};
    ogg_stream_state m_stream{};
    vorbis_info m_info{};
    vorbis_comment m_comment{};
    vorbis_dsp_state m_synthesis{};
    vorbis_block m_block{};
    std::array<std::int16_t, kConversionSamples> m_converted{};
};

}  // namespace

void DecodeVorbis(const char* data, long length, TArray<signed char>* out, ProgressHandler handler) {
    // A negative length counts as an empty file.
    PageSource source(data, static_cast<unsigned>(std::max(length, 0L)), handler);
    for (;;) {
        const int bytes = source.readFirstPiece();
        ogg_page page{};
        if (source.takePage(page) <= 0) {
            // No page after a short read is taken as the normal end, which an empty file reaches
            // too. With 4096 bytes or more a page was to be expected, so the input is reported.
            if (bytes >= kShortestInput)
                fail("Input does not appear to be an Ogg bitstream.\n");
            else if (handler)
                handler(0, 0, 0);
            return;
        }
        LogicalStream stream(source, page);
        if (!stream.readHeaders()) return;
        stream.describe();
        stream.decode(*out);
    }
}

int bufferdata(ogg_sync_state* sync, DataReader* reader) {
    char* buffer = ogg_sync_buffer(sync, kReadSize);
    // Without a buffer the result is 0, which the callers treat like the end of the file.
    if (!buffer) return 0;
    const auto bytes = static_cast<int>(reader->Read(kReadSize, buffer));
    ogg_sync_wrote(sync, bytes);
    return bytes;
}

std::int16_t toPcmSample(float sample) {
    constexpr float kDamaged = 512;
    constexpr float kFullScale = 32768;
    // The comparison is negated so that NaN, which fails every comparison, is caught as well.
    if (!(std::abs(sample) < kDamaged)) return 0;
    // 0.5 becomes 16384, while 1.0 would be 32768 and is limited to 32767.
    return static_cast<std::int16_t>(std::clamp(sample * kFullScale, 1 - kFullScale, kFullScale - 1));
}

}  // namespace orbit
