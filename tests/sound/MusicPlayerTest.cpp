/*
 * Plays one short tune through the shared music player and compares it, sample for sample, with a
 * reference decoding of the same file. Sound advances as it is pulled with `listen`, or by a
 * background thread in one test, while ends are reported only from `update`.
 */
#include "platform/sound/MusicPlayer.h"

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/sound/EffectPlayer.h"
#include "tests/support/Listening.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {
namespace {

const std::string kTune = bakedFile("count_formprogress.ogg");
MusicPlayer& music() { return MusicPlayer::get(); }

TEST(MusicPlayer, LoopsSampleForSample) {
    const Samples tune = referenceSamples(kTune);
    // An empty tune would equal an empty pull, and the loop below would prove nothing.
    ASSERT_FALSE(tune.empty());
    music().play(kTune, true);
    for (int round = 0; round < 3; ++round) ASSERT_EQ(listen(frameCount(tune)), tune) << round;
}

TEST(MusicPlayer, ReportsAnEndOnceInUpdateButNeverAStop) {
    std::vector<int> ended;
    const int played = music().play(kTune), stopped = music().play(kTune);
    for (const int id : {played, stopped}) {
        // The callback stops the very id it is called for, so `update` has to bear a change to its
        // players while it reports.
        music().setFinishCallback(id, [&](int which, const std::string&) {
            ended.push_back(which);
            music().stop(which);
        });
    }
    music().stop(stopped);
    listen(Mixer::kRate);
    EXPECT_TRUE(ended.empty());
    music().update();
    music().update();
    EXPECT_EQ(ended, std::vector{played});
}

TEST(MusicPlayer, SeeksAndPauses) {
    const Samples tune = referenceSamples(kTune);
    const int id = music().play(kTune);
    EXPECT_FLOAT_EQ(music().duration(id), static_cast<float>(frameCount(tune)) / Mixer::kRate);
    music().pause(id);
    music().setCurrentTime(id, 0.25f);
    EXPECT_EQ(listen(999), silence(999));
    EXPECT_FLOAT_EQ(music().currentTime(id), 0.25f);
    music().resume(id);
    // Dividing before multiplying by the channels gives a whole number of frames, so the iterator
    // lands on a left sample.
    const auto quarter = tune.begin() + Mixer::kRate / 4 * Mixer::kChannels;
    EXPECT_EQ(listen(1000), Samples(quarter, quarter + 2000));
}

TEST(MusicPlayer, RefusesMissingAndMalformedFiles) {
    const TempFolder folder;
    files::write(folder / "empty.ogg", "");
    files::write(folder / "cut.ogg", files::read(kTune)->substr(0, 900));
    for (const char* name : {"absent.ogg", "empty.ogg", "cut.ogg"})
        EXPECT_EQ(music().play(folder / name, true), MusicPlayer::kInvalidId) << name;
}

TEST(MusicPlayer, MayBeSteeredWhileAnotherThreadMixes) {
    const auto device = mixInBackground();
    for (int round = 0; round < 60; ++round) {
        const int id = music().play(kTune, round % 2 == 0);
        music().setCurrentTime(id, 0.47f);
        music().setVolume(id, 0.5f);
        // The other thread moves the time on between calls, so only its upper bound can be
        // checked.
        EXPECT_LE(music().currentTime(id), music().duration(id));
        music().update();
        // This id may have run out by itself or never have been given out; stopping it must do no
        // harm.
        music().stop(id - 3);
    }
}

TEST(EffectPlayer, StoppingAllEffectsLeavesTheMusic) {
    const int tune = music().play(kTune, true);
    const int effect = EffectPlayer::get().play(kTune, true);
    // Stopping the tune's id through the effect player must not reach the music.
    EffectPlayer::get().stop(tune);
    EffectPlayer::get().stopAll();
    EXPECT_TRUE(music().isActive(tune));
    EXPECT_FALSE(music().isActive(effect));
}

}  // namespace
}  // namespace orbit::test
