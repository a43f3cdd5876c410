#pragma once

#include "platform/sound/PcmFormat.h"

#include <array>
#include <functional>
#include <span>

namespace orbit {

/// One voice of the mixer, fed with buffers of PCM that stay their owner's. Mono sounds on both sides; of more
/// than two channels the first two sound. Every operation may be called from any thread and from a callback,
/// but a callback must not create or destroy a player.
class QueuePlayer {
public:
    enum class State { Stopped, Paused, Playing };
    /// Whether the callback also runs at the start of a mixing pass that finds the player playing with nothing
    /// queued: for an owner whose buffers may not be ready in time.
    enum class Refill { WhenUsedUp, AlsoWhenEmpty };
    static constexpr std::size_t kQueueLength = 2;

    /// Starts out stopped, at gain 1. `onBufferDone` runs on the mixing thread, under the mixer's lock, the moment
    /// a buffer is used up: what it enqueues follows without a gap.
    QueuePlayer(PcmFormat format, std::function<void()> onBufferDone, Refill refill = Refill::WhenUsedUp);
    /// Once this returns, the callback is not running and no buffer is being read.
    ~QueuePlayer();
    QueuePlayer(const QueuePlayer&) = delete;
    QueuePlayer& operator=(const QueuePlayer&) = delete;

    /// False when the queue is full or the buffer empty. A buffer may end in the middle of a frame.
    bool enqueue(const void* data, std::size_t bytes);
    void clear();
    std::size_t queued() const;

    /// Stopping also lets go of the queued buffers.
    void setState(State state);
    State state() const;

    void setGain(float gain);
    float gain() const;

private:
    friend class Mixer;
    using Frame = std::array<float, 2>;

    void mixInto(std::span<float> sum);
    bool nextOutputFrame(Frame& frame);
    bool readFrame(Frame& frame);
    void finishBuffer();

    const PcmFormat m_format;
    const std::function<void()> m_onBufferDone;
    const Refill m_refill;
    State m_state = State::Stopped;
    float m_gain = 1;

    std::array<std::span<const std::byte>, kQueueLength> m_queue;
    std::size_t m_queued = 0;

    // The resampler stands between two source frames, m_phase / Mixer::kRate of the way from one to the other.
    Frame m_before{};
    Frame m_after{};
    std::int64_t m_phase;
};

}  // namespace orbit
