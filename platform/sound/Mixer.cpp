/*
 * Adds up all attached players block by block, limits the sum to 16 bits and hands it to the
 * output and an optional tap. One lock guards the players and the tap while a block is mixed.
 */
#include "platform/sound/Mixer.h"

#include "platform/sound/DecodeThread.h"
#include "platform/sound/QueuePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbit {
namespace {

/// Leaves everything below the knee as it is and bends the rest into the room that remains, so that an effect that
/// lands on a peak of the music does not clip.
std::int16_t limit(float sample) {
    constexpr float kKnee = Mixer::kKnee, kRoom = std::numeric_limits<std::int16_t>::max() - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // The bent part approaches the ceiling but never reaches it: an excess equal to the room uses
    // half of the room, and three times the room uses three quarters.
    if (excess > 0) sample = std::copysign(kKnee + kRoom * excess / (excess + kRoom), sample);
    return static_cast<std::int16_t>(sample);
}

}  // namespace

Mixer& Mixer::get() {
    static auto* const mixer = new Mixer;
    return *mixer;
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
    for (std::size_t done = 0; done < frames; done += kBlockFrames)
        renderBlock({out + done * kChannels, std::min(kBlockFrames, frames - done) * kChannels});
}

void Mixer::renderInStep(std::int16_t* out, std::size_t frames) {
    for (std::size_t done = 0; done < frames; done += kBlockFrames) {
        // Settles before each block, since each one uses up decoded sound, and before the mixer's
        // lock is taken.
        DecodeThread::get().settle();
        renderBlock({out + done * kChannels, std::min(kBlockFrames, frames - done) * kChannels});
    }
}

void Mixer::renderBlock(std::span<std::int16_t> out) {
    const auto held = lock();
    const auto sum = std::span(m_sum).first(out.size());
    std::ranges::fill(sum, 0.0f);
    for (QueuePlayer* player : m_players) player->mixInto(sum);
    std::ranges::transform(sum, out.begin(), limit);
    if (m_tap) m_tap(out);
    m_framesMixed += out.size() / kChannels;
}

void Mixer::setTap(Tap tap) {
    const auto held = lock();
    // The old tap ends up in the parameter, so it is destroyed after the lock is released.
    m_tap.swap(tap);
}

void Mixer::attach(QueuePlayer& player) {
    const auto held = lock();
    m_players.push_back(&player);
}

void Mixer::detach(QueuePlayer& player) {
    // Waits for a block in progress; after this the mixer no longer touches the player.
    const auto held = lock();
    std::erase(m_players, &player);
}

}  // namespace orbit
