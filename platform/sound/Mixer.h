#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace orbit {

class QueuePlayer;

/// Sums every playing QueuePlayer into one 44.1 kHz stereo signal. It knows no device: the host pulls the
/// signal with render(), from whichever thread keeps its time.
class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr std::size_t kBlockFrames = 256;
    /// Samples of the sum beyond this are bent into the room that remains below full scale; the sounds are levelled
    /// so that a play never comes to that.
    static constexpr float kKnee = 28000;

    using Lock = std::unique_lock<std::recursive_mutex>;
    using Tap = std::function<void(std::span<const std::int16_t> samples)>;

    /// Never destroyed, so a device thread may outlive main().
    static Mixer& get();

    /// Writes the next `frames` interleaved frames, in blocks of at most kBlockFrames.
    void render(std::int16_t* out, std::size_t frames);
    /// The same for a clock of our own, where the mix must not depend on the speed of threads: before each block,
    /// waits until every stream is decoded far enough ahead. Never on a device's thread.
    void renderInStep(std::int16_t* out, std::size_t frames);

    /// No block is mixed, and so no player's callback runs, while the result lives. This is how a player's owner
    /// shares state with its callback. Hold it for a few assignments only: never across I/O or decoding.
    [[nodiscard]] Lock lock() { return Lock(m_mutex); }

    /// Shows each mixed block to `tap`, on the mixing thread. Null removes it.
    void setTap(Tap tap);

    /// Frames mixed since the process began; inside a tap, the number of the block's first frame.
    std::uint64_t framesMixed() const { return m_framesMixed.load(); }

private:
    friend class QueuePlayer;

    Mixer() = default;
    void attach(QueuePlayer& player);
    void detach(QueuePlayer& player);
    void renderBlock(std::span<std::int16_t> out);

    std::recursive_mutex m_mutex;
    std::vector<QueuePlayer*> m_players;
    std::array<float, kBlockFrames * kChannels> m_sum{};
    Tap m_tap;
    std::atomic<std::uint64_t> m_framesMixed{0};
};

}  // namespace orbit
