/*
 * Turns queued buffers into stereo frames at the mixer's rate and adds them to the sum. mixInto()
 * asks nextOutputFrame() for each frame, which resamples where needed from what readFrame() takes
 * off the front buffer. A buffer used up on the way goes through finishBuffer() to the owner's
 * callback, which may enqueue, stop or clear in the middle of a frame. The mixer's recursive lock
 * guards the state, so those calls can lock again.
 */
#include "platform/sound/QueuePlayer.h"

#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace orbit {
namespace {

// Two whole steps behind, so that the first output frame is the first source frame.
constexpr std::int64_t kStartPhase = 2 * Mixer::kRate;

}  // namespace

QueuePlayer::QueuePlayer(PcmFormat format, std::function<void()> onBufferDone, Refill refill)
    : m_format(format), m_onBufferDone(std::move(onBufferDone)), m_refill(refill), m_phase(kStartPhase) {
    // Comes last, when the members that a mixing pass reads are set.
    Mixer::get().attach(*this);
}

QueuePlayer::~QueuePlayer() { Mixer::get().detach(*this); }

bool QueuePlayer::enqueue(const void* data, std::size_t bytes) {
    const auto held = Mixer::get().lock();
    // An odd last byte is dropped: 5 bytes queue 4, and 1 byte counts as empty.
    const std::size_t wholeSamples = bytes - bytes % sizeof(std::int16_t);
    if (m_queued == kQueueLength || wholeSamples == 0) return false;
    m_queue[m_queued++] = {static_cast<const std::byte*>(data), wholeSamples};
    return true;
}

void QueuePlayer::clear() {
    const auto held = Mixer::get().lock();
    m_queued = 0;
    m_phase = kStartPhase;
}

std::size_t QueuePlayer::queued() const {
    const auto held = Mixer::get().lock();
    return m_queued;
}

void QueuePlayer::setState(State state) {
    const auto held = Mixer::get().lock();
    m_state = state;
    if (state == State::Stopped) clear();
}

QueuePlayer::State QueuePlayer::state() const {
    const auto held = Mixer::get().lock();
    return m_state;
}

void QueuePlayer::setGain(float gain) {
    const auto held = Mixer::get().lock();
    // Written so that NaN, which fails the comparison, gives 0 as negative gains do.
    m_gain = gain > 0 ? std::min(gain, 1.0f) : 0;
}

float QueuePlayer::gain() const {
    const auto held = Mixer::get().lock();
    return m_gain;
}

void QueuePlayer::mixInto(std::span<float> sum) {
    if (m_refill == Refill::AlsoWhenEmpty && m_state == State::Playing && m_queued == 0 && m_onBufferDone)
        m_onBufferDone();
    Frame frame{};
    // The state is checked for each frame, since a callback may have paused or stopped the player
    // during the last one.
    for (std::size_t i = 0; i < sum.size() && m_state == State::Playing && nextOutputFrame(frame); i += frame.size()) {
        sum[i] += frame[0] * m_gain;
        sum[i + 1] += frame[1] * m_gain;
    }
}

bool QueuePlayer::nextOutputFrame(Frame& frame) {
    if (m_format.rate == Mixer::kRate) return readFrame(frame);

    // At 22050 Hz the phase starts at 88200, so two frames are read and it falls to 0, giving the
    // first source frame. It then grows to 22050, halfway to the second, and at 44100 the next
    // frame is read. When the queue runs dry, phase and frames stay for the next pass.
    while (m_phase >= Mixer::kRate) {
        Frame next{};
        // If the callback stopped the player, clear() has reset the phase, which must not be
        // lowered now.
        if (!readFrame(next) || m_state != State::Playing) return false;
        m_before = std::exchange(m_after, next);
        m_phase -= Mixer::kRate;
    }
    const float share = static_cast<float>(m_phase) / Mixer::kRate;
    frame = {std::lerp(m_before[0], m_after[0], share), std::lerp(m_before[1], m_after[1], share)};
    m_phase += m_format.rate;
    return true;
}

bool QueuePlayer::readFrame(Frame& frame) {
    for (int channel = 0; channel < m_format.channels; ++channel) {
        if (m_queued == 0) return false;
        // Fetched anew for each channel, because finishBuffer() shifts the queue and a frame may
        // go on in the next buffer.
        auto& buffer = m_queue.front();
        std::int16_t sample = 0;
        std::memcpy(&sample, buffer.data(), sizeof sample);
        buffer = buffer.subspan(sizeof sample);
        if (channel == 0) frame.fill(sample);
        if (channel == 1) frame[1] = sample;
        if (buffer.empty()) finishBuffer();
    }
    return m_format.channels > 0;
}

void QueuePlayer::finishBuffer() {
    std::shift_left(m_queue.begin(), m_queue.end(), 1);
    // Lowered before the callback, so that it finds a free place.
    --m_queued;
    if (m_onBufferDone) m_onBufferDone();
}

}  // namespace orbit
