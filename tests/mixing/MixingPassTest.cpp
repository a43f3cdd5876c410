/*
 * Checks that mixing asks for no heap memory on the thread that pulls the sound. WatchedDevice
 * renders block after block on its own thread under an AllocationWatch, while the test's thread
 * starts, seeks, pauses and stops sounds; what the test's thread allocates is not counted. The
 * first test shows that the watch does count, without which a zero in the other two would mean
 * little.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "audio/PlatformAudio.h"
#include "platform/core/Files.h"
#include "platform/sound/EffectPlayer.h"
#include "platform/sound/MusicPlayer.h"
#include "tests/mixing/AllocationWatch.h"
#include "tests/support/Listening.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {
namespace {

const std::string kTune = bakedFile("count_formprogress.ogg");

/// A sound device: pulls the mixer in real time on a thread of its own, and counts what that thread allocates.
class WatchedDevice {
public:
    WatchedDevice()
        : m_thread([this](const std::stop_token& stop) {
              std::array<std::int16_t, Mixer::kBlockFrames * Mixer::kChannels> block{};
              // Made inside the thread, since a watch counts the thread that constructs it.
              const AllocationWatch watch;
              // Each deadline is added to the last deadline and not to the current time, so one
              // late block does not shift all that follow.
              for (auto next = std::chrono::steady_clock::now(); !stop.stop_requested();
                   std::this_thread::sleep_until(next += std::chrono::microseconds(5805))) {
                  m_mixer.render(block.data(), Mixer::kBlockFrames);
                  m_sounding += std::ranges::any_of(block, [](std::int16_t sample) { return sample != 0; });
                  m_allocations = watch.count();
              }
          }) {}

    /// Stops the device and returns how many blocks it heard sound in.
    int stop() {
        // The join makes both counters final, so allocations() is to be read after this. A second
        // call would throw, as the thread can no longer be joined.
        m_thread.request_stop();
        m_thread.join();
        return m_sounding;
    }
    std::size_t allocations() const { return m_allocations; }

private:
    Mixer& m_mixer = Mixer::get();
    std::atomic<int> m_sounding{0};
    std::atomic<std::size_t> m_allocations{0};
    // Declared last on purpose: the counters exist before the thread starts, and on destruction
    // the thread is stopped and joined before they go.
    std::jthread m_thread;
};

void waitFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(MixingPass, TheWatchSeesWhatALibraryAllocates) {
    const AllocationWatch watch;
    // The volatile pointers keep the compiler from dropping an allocation whose block is never
    // used. One malloc and one new make 2; freeing adds nothing.
    void* volatile block = std::malloc(24);
    std::free(block);
    int* volatile number = new int(1);
    delete number;
    EXPECT_EQ(watch.count(), 2u);
}

TEST(MixingPass, AllocatesNothingWhileMusicLoopsSeeksAndPauses) {
    MusicPlayer& music = MusicPlayer::get();
    WatchedDevice device;
    const int menu = music.play(kTune, true);
    const int preview = music.play(kTune, false);
    const int effect = EffectPlayer::get().play(kTune, true, 0.5f);
    for (int round = 0; round < 12; ++round) {
        waitFor(0.1);
        music.setCurrentTime(menu, 0.05f * static_cast<float>(round));
        // Put back to 0.1 seconds before its end in each round, so that this tune, which does not
        // loop, keeps running out.
        music.setCurrentTime(preview, music.duration(preview) - 0.1f);
        (round % 2 ? music.resume(effect) : music.pause(effect));
        music.update();
    }
    // The sounds are stopped while the device still renders, so that allocations caused by their
    // removal would be counted too.
    EffectPlayer::get().stopAll();
    music.stop(menu);
    music.stop(preview);
    // Twelve rounds of 0.1 seconds at 5.805 milliseconds a block make about 206 blocks; more than
    // 100 must carry sound, so silence cannot pass for success.
    EXPECT_GT(device.stop(), 100);
    EXPECT_EQ(device.allocations(), 0u);
}

TEST(MixingPass, AllocatesNothingWhileClipsAndStreamsPlay) {
    const TempFolder folder;
    files::setWritablePath(folder.path());
    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    audio.CreatePlatformAudio();
    int hit = -1;
    audio.PreloadSource(kTune, &hit);
    audio.SetLoop(hit, true);

    WatchedDevice device;
    int looping = -1, once = -1;
    PlatformAudio::Streaming::Play(kTune, true, &looping);
    for (int round = 0; round < 12; ++round) {
        PlatformAudio::Streaming::Play(kTune, false, &once);
        audio.PlaySource(hit);
        waitFor(0.1);
        PlatformAudio::Streaming::SetVolume(looping, 0.1f * static_cast<float>(round));
        PlatformAudio::Streaming::Stop(once);
    }
    PlatformAudio::Streaming::Stop(looping);
    audio.DeleteSource(hit);
    EXPECT_GT(device.stop(), 100);
    EXPECT_EQ(device.allocations(), 0u);
}

}  // namespace
}  // namespace orbit::test
