#pragma once

#include "platform/sound/OggDecoder.h"
#include "platform/sound/PieceRing.h"

#include <memory>
#include <span>

namespace orbit {

/// An Ogg Vorbis stream that the decoding thread decodes ahead, so that the mixing pass only takes pieces that are
/// ready: it neither decodes, nor allocates, nor waits.
///
/// Three sides share it. The reading side (next, seek, time) runs under the mixer's lock: in a player's callback,
/// or on the main thread. The decoding thread fills it. Any thread may ask ended() and isAhead().
class StreamDecoder {
public:
    static constexpr std::size_t kPieceBytes = 4096;
    static constexpr std::size_t kPieces = 16;

    /// Decodes the first piece on the calling thread and then hands the stream to the decoding thread. Null when the
    /// stream gives no sound at all. A looping stream starts again from its beginning without a gap.
    static std::unique_ptr<StreamDecoder> open(std::unique_ptr<OggDecoder> decoder, bool loop);
    /// Once this returns, the decoding thread has let go of the stream.
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    PcmFormat format() const { return m_format; }
    double duration() const { return m_duration; }

    /// Reading side: gives back the piece handed out last and hands out the next, which stays valid until the next
    /// call or a seek. Empty while none is ready, and for good once the end has been reached.
    std::span<const std::byte> next();
    /// Reading side, with the player's queue emptied: drops what was decoded ahead and plays on from `seconds`.
    void seek(double seconds);
    /// Reading side: where the piece handed out last begins, or where a seek goes.
    double time() const { return m_time; }

    /// True once next() has met the end, until a seek.
    bool ended() const { return m_ended.load(std::memory_order_acquire); }
    /// True when the stream is decoded far enough ahead for any one block of the mixer, or to its end.
    bool isAhead() const;

    /// Decoding thread: decodes until the ring is full or the stream has ended. False when there was nothing to do.
    bool fill();

private:
    using Ring = PieceRing<kPieces, kPieceBytes>;

    StreamDecoder(std::unique_ptr<OggDecoder> decoder, bool loop);
    bool decodePiece(std::uint32_t generation);

    const std::unique_ptr<OggDecoder> m_decoder;
    const bool m_loop;
    const PcmFormat m_format;
    const double m_duration;
    Ring m_ring;

    // The reading side's.
    bool m_holding = false;
    double m_time = 0;
    std::atomic<bool> m_ended{false};

    // Written by the reading side, served by the decoding thread.
    std::atomic<std::uint32_t> m_generation{0};
    std::atomic<double> m_seekTo{0};

    // The decoding thread's; published for isAhead().
    std::atomic<std::uint32_t> m_servedGeneration{0};
    std::atomic<std::uint64_t> m_firstOfGeneration{0};
    std::atomic<bool> m_decodedToEnd{false};
};

}  // namespace orbit
