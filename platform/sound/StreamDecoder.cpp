/*
 * Passes decoded pieces from the decoding thread to the mixing pass through a ring, without a lock
 * between them. Each seek raises a generation number, and each piece carries the one it was
 * decoded for, so next() can drop pieces that a seek has made stale. fill() notices a new
 * generation, moves the decoder and then tops up the ring. An empty piece travels through the ring
 * as the mark of the end.
 */
#include "platform/sound/StreamDecoder.h"

#include "platform/sound/DecodeThread.h"

#include <algorithm>
#include <utility>

namespace orbit {

std::unique_ptr<StreamDecoder> StreamDecoder::open(std::unique_ptr<OggDecoder> decoder, bool loop) {
    if (!decoder) return nullptr;
    std::unique_ptr<StreamDecoder> stream(new StreamDecoder(std::move(decoder), loop));
    // Not yet shared, so this thread may decode for the decoding thread.
    if (!stream->decodePiece(0) || stream->m_ring.front()->size == 0) return nullptr;
    DecodeThread::get().add(*stream);
    return stream;
}

StreamDecoder::StreamDecoder(std::unique_ptr<OggDecoder> decoder, bool loop)
    : m_decoder(std::move(decoder)),
      m_loop(loop),
      m_format(m_decoder->format()),
      m_duration(m_decoder->totalSeconds()) {}

StreamDecoder::~StreamDecoder() { DecodeThread::get().remove(*this); }

std::span<const std::byte> StreamDecoder::next() {
    // The piece handed out last is popped only now, because the player read its samples in place
    // until this call.
    if (std::exchange(m_holding, false)) m_ring.pop();
    const std::uint32_t generation = m_generation.load(std::memory_order_relaxed);
    for (const Ring::Piece* piece; (piece = m_ring.front()); m_ring.pop()) {
        if (piece->generation != generation) continue;
        m_time = piece->start;
        if (piece->size == 0) {
            m_ended.store(true, std::memory_order_release);
            // Left in the ring, so that the end is met again and again until a seek.
            return {};
        }
        m_holding = true;
        return {piece->bytes.data(), piece->size};
    }
    return {};
}

void StreamDecoder::seek(double seconds) {
    // The loop below pops the held piece as well, so next() must not pop once more for it.
    m_holding = false;
    while (m_ring.front()) m_ring.pop();
    m_time = std::clamp(seconds, 0.0, m_duration);
    m_ended.store(false, std::memory_order_relaxed);
    m_seekTo.store(m_time, std::memory_order_relaxed);
    // Raised after the target is stored: the release here and the acquire in fill() ensure that
    // whoever sees the new number also sees its target or a later one.
    m_generation.fetch_add(1, std::memory_order_release);
    DecodeThread::get().wake();
}

bool StreamDecoder::isAhead() const {
    const std::uint32_t generation = m_generation.load(std::memory_order_acquire);
    // Until the seek is served, the end flag and the piece counts still speak of the old position.
    if (m_servedGeneration.load(std::memory_order_acquire) != generation) return false;
    if (m_decodedToEnd.load(std::memory_order_acquire)) return true;
    // Stale pieces don't count: with 18 read, the generation starting at 20 and 28 written, 8 of
    // the 10 waiting pieces count, which is just enough.
    const std::uint64_t first = std::max(m_ring.read(), m_firstOfGeneration.load(std::memory_order_relaxed));
    const std::uint64_t written = m_ring.written();
    return written > first && written - first >= kPieces / 2;
}

bool StreamDecoder::fill() {
    const std::uint32_t generation = m_generation.load(std::memory_order_acquire);
    if (generation != m_servedGeneration.load(std::memory_order_relaxed)) {
        const double seconds = m_seekTo.load(std::memory_order_relaxed);
        m_decoder->seek(static_cast<std::int64_t>(seconds * m_format.rate));
        m_decodedToEnd.store(false, std::memory_order_relaxed);
        // What is pushed from here on belongs to the new generation. The number is published last,
        // so isAhead() sees these values with it.
        m_firstOfGeneration.store(m_ring.written(), std::memory_order_relaxed);
        m_servedGeneration.store(generation, std::memory_order_release);
    }
    bool decoded = false;
    // A seek that comes in meanwhile is served by the next fill.
    while (m_generation.load(std::memory_order_acquire) == generation && decodePiece(generation)) decoded = true;
    return decoded;
}

bool StreamDecoder::decodePiece(std::uint32_t generation) {
    Ring::Piece* piece = m_decodedToEnd.load(std::memory_order_relaxed) ? nullptr : m_ring.back();
    if (!piece) return false;
    piece->generation = generation;
    // Taken before reading, which moves the decoder on.
    piece->start = m_decoder->secondsRead();
    piece->size = m_decoder->read(piece->bytes);
    // A loop goes back and fills the same piece, so no end mark comes between the rounds. If the
    // beginning gives nothing either, the stream ends after all.
    if (piece->size == 0 && m_loop) {
        m_decoder->seek(0);
        piece->start = 0;
        piece->size = m_decoder->read(piece->bytes);
    }
    if (piece->size == 0) m_decodedToEnd.store(true, std::memory_order_release);
    m_ring.push();
    return true;
}

}  // namespace orbit
