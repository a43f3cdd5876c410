#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace orbit {

/// Pieces of PCM handed from one writing thread to one reading thread; neither ever waits or allocates. The reader
/// keeps the piece at its front until it pops it, so that a player may read the samples where they lie.
template <std::size_t Pieces, std::size_t PieceBytes>
class PieceRing {
public:
    struct Piece {
        std::array<std::byte, PieceBytes> bytes{};
        /// 0 marks the end of the stream.
        std::size_t size = 0;
        /// Where the piece begins, in seconds of the stream.
        double start = 0;
        /// The seek that the piece was decoded for.
        std::uint32_t generation = 0;
    };

    static constexpr std::size_t capacity() { return Pieces; }

    /// Writer: the piece to fill next, or null while the ring is full.
    Piece* back() {
        const std::uint64_t written = m_written.load(std::memory_order_relaxed);
        return written - m_read.load(std::memory_order_acquire) < Pieces ? &m_pieces[written % Pieces] : nullptr;
    }
    /// Writer: hands the piece from back() to the reader.
    void push() { m_written.store(m_written.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    /// Reader: the oldest piece, or null while there is none.
    const Piece* front() const {
        const std::uint64_t read = m_read.load(std::memory_order_relaxed);
        return read < m_written.load(std::memory_order_acquire) ? &m_pieces[read % Pieces] : nullptr;
    }
    /// Reader: gives the front piece back to the writer.
    void pop() { m_read.store(m_read.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    /// Pieces pushed and popped since the start; either side, and others, may read them.
    std::uint64_t written() const { return m_written.load(std::memory_order_acquire); }
    std::uint64_t read() const { return m_read.load(std::memory_order_acquire); }

private:
    std::array<Piece, Pieces> m_pieces{};
    std::atomic<std::uint64_t> m_written{0};
    std::atomic<std::uint64_t> m_read{0};
};

}  // namespace orbit
