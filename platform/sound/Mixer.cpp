#include "platform/sound/Mixer.h"

#include "platform/sound/QueuePlayer.h"

#include <algorithm>
#include <limits>

namespace orbit {
namespace {

std::int16_t saturate(float sample) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<float>(sample, Limits::min(), Limits::max()));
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

void Mixer::renderBlock(std::span<std::int16_t> out) {
    const auto held = lock();
    const auto sum = std::span(m_sum).first(out.size());
    std::ranges::fill(sum, 0.0f);
    for (QueuePlayer* player : m_players) player->mixInto(sum);
    std::ranges::transform(sum, out.begin(), saturate);
    if (m_tap) m_tap(out);
    m_framesMixed += out.size() / kChannels;
}

void Mixer::setTap(Tap tap) {
    const auto held = lock();
    m_tap.swap(tap);
}

void Mixer::attach(QueuePlayer& player) {
    const auto held = lock();
    m_players.push_back(&player);
}

void Mixer::detach(QueuePlayer& player) {
    const auto held = lock();
    std::erase(m_players, &player);
}

}  // namespace orbit
