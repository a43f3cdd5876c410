/*
 * Keeps the mixer running in real time, either from SDL's audio callback or from a thread that
 * renders blocks and discards them. The constructor falls back to the thread when no device can be
 * used. Both ways call Mixer::render() off the main thread.
 */
#include "platform/host/SoundOutput.h"

#include <SDL.h>

#include <string_view>

#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"

namespace orbit {
namespace {

// Each deadline is the start plus all the sound mixed so far, so a late wake-up is made good and
// does not add up to drift.
void paceFromTheClock(const std::stop_token& stop) {
    using Frames = std::chrono::duration<int64_t, std::ratio<1, Mixer::kRate>>;
    std::array<int16_t, Mixer::kBlockFrames * Mixer::kChannels> block;
    const auto start = std::chrono::steady_clock::now();
    for (Frames mixed{0}; !stop.stop_requested(); std::this_thread::sleep_until(start + mixed)) {
        Mixer::get().render(block.data(), Mixer::kBlockFrames);
        mixed += Frames(Mixer::kBlockFrames);
    }
}

}  // namespace

SoundOutput::SoundOutput(Device device) {
    if (device == Device::Default && openDevice()) return;
    if (device == Device::Default) logLine("no sound device, so the game is silent");
    // The jthread hands over its stop token, and its destructor requests the stop and joins.
    m_pacer = std::jthread(paceFromTheClock);
}

SoundOutput::~SoundOutput() {
    if (m_device) SDL_CloseAudioDevice(m_device);
}

bool SoundOutput::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // This one keeps time badly, and the notes would drift from it.
    if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") return false;

    const SDL_AudioSpec wanted{.freq = Mixer::kRate,
                               .format = AUDIO_S16SYS,
                               .channels = Mixer::kChannels,
                               .samples = Mixer::kBlockFrames,
                               .callback = [](void*, Uint8* out, int bytes) {
                                   Mixer::get().render(reinterpret_cast<int16_t*>(out),
                                                       bytes / (sizeof(int16_t) * Mixer::kChannels));
                               }};
    // The final 0 allows no change of format, so SDL converts where needed and the callback can
    // rely on what was wanted.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device) SDL_PauseAudioDevice(m_device, 0);
    return m_device != 0;
}

}  // namespace orbit
