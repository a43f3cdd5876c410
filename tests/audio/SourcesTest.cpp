/*
 * Plays preloaded clips and streams through the real mixer and compares what comes out with
 * reference samples. Most tests pull the frames themselves with listen(), so the position in the
 * sound is known to the frame. Two tests let a background thread mix instead, to check that
 * loading, deleting and stopping work alongside it. Clips and streams have tables of their own but
 * draw on the same limited set of players, which the tests on full tables rely on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "audio/OpenSLESWrapper.h"
#include "audio/PlatformAudio.h"
#include "platform/core/Files.h"
#include "platform/scene/Director.h"
#include "tests/support/Listening.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {
namespace {

using Streaming = PlatformAudio::Streaming;

// Sound is handed over in pieces of this many frames, so positions advance and seeks take effect
// at multiples of it.
constexpr std::size_t kPieceFrames = 256;
// Put into an id or slot before a call, so that a refusal which writes nothing can be told from an
// answer.
constexpr int kUntouched = 99;
const std::string kSound = bakedFile("count_formprogress.ogg");

class Sources : public testing::Test {
protected:
    Sources() {
        // The members are initialised before this body runs, so the temporary folder exists
        // already and both singletons were fetched before the audio is created.
        files::setWritablePath(folder.path());
        audio.CreatePlatformAudio();
    }

    int preload(const std::string& path = kSound) {
        int id = kUntouched;
        audio.PreloadSource(path, &id);
        return id;
    }

    static int stream(bool loop) {
        int slot = kUntouched;
        Streaming::Play(kSound, loop, &slot);
        return slot;
    }

    static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // A sixteenth is exact in binary, so 16 frames add up to one second without a rounding
            // error.
            Director::get().step(1.f / 16);
            Director::get().endFrame();
        }
    }

    static float seconds(std::size_t frames) { return static_cast<float>(frames) / Mixer::kRate; }
    // A frame is two interleaved samples, hence the factor of 2.
    Samples part(std::size_t first, std::size_t frames) const {
        return {&sound[2 * first], &sound[2 * (first + frames)]};
    }

    TempFolder folder;
    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    OpenSLESWrapper& wrapper = *OpenSLESWrapper::GetWrapper();
    const Samples sound = referenceSamples(kSound);
};

TEST_F(Sources, AClipComesOutAsVorbisfileDecodesItAndThenStops) {
    const int id = preload();
    audio.PlaySource(id);
    EXPECT_EQ(listen(frameCount(sound)), sound);
    EXPECT_EQ(wrapper.GetState(id), -1);
    EXPECT_EQ(audio.GetSourceOffset(id), 0);

    audio.SetLoop(id, true);
    audio.PlaySource(id);
    // The second round must follow the first directly, since a gap would shift all its samples.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(listen(frameCount(sound)), sound);
}

TEST_F(Sources, ThePositionIsTheEndOfThePieceBeingPlayed) {
    const int id = preload();
    audio.PlaySource(id);
    EXPECT_EQ(wrapper.GetState(id), 1);
    // After 255 frames the first piece is still playing, and its end is 256. One more frame
    // finishes it, and the position jumps to 512.
    listen(kPieceFrames - 1);
    EXPECT_EQ(audio.GetSourceOffset(id), seconds(kPieceFrames));
    listen(1);
    EXPECT_EQ(audio.GetSourceOffset(id), seconds(2 * kPieceFrames));

    audio.SetSourceOffset(id, 0.25f);
    // A seek does not cut off the piece in play: frames 256 to 511 still come out, and only then
    // the sound from a quarter of a second on.
    EXPECT_EQ(listen(kPieceFrames), part(kPieceFrames, kPieceFrames));
    EXPECT_EQ(listen(1000), part(Mixer::kRate / 4, 1000));
}

TEST_F(Sources, AnOffsetOutsideTheClipIsClamped) {
    using Limits = std::numeric_limits<float>;
    const int id = preload();
    const float end = seconds(frameCount(sound));
    // 1e-5 s is a fraction of a frame and comes back as 0. NaN counts as 0 too, and anything past
    // the end as the end.
    for (const auto& [asked, got] :
         {std::pair{-3.f, 0.f}, {1e-5f, 0}, {Limits::quiet_NaN(), 0}, {9, end}, {Limits::infinity(), end}}) {
        audio.SetSourceOffset(id, asked);
        EXPECT_EQ(audio.GetSourceOffset(id), got) << asked;
    }
}

TEST_F(Sources, PlayingAPausedClipRewindsItAndLeavesItPaused) {
    const int id = preload();
    audio.PlaySource(id);
    listen(10 * kPieceFrames);
    wrapper.PauseAll();
    audio.PlaySource(id);
    EXPECT_EQ(listen(500), silence(500));
    audio.ResumeSource(id);
    // The piece that was in play at the pause comes out first, and the rewound clip starts after
    // it.
    listen(kPieceFrames);
    EXPECT_EQ(listen(500), part(0, 500));
}

TEST_F(Sources, AVolumeSetBeforeTheStartIsHeard) {
    const int id = preload();
    audio.SetSourceVolume(id, 0.5f);
    audio.PlaySource(id);
    const Samples heard = listen(500);
    // The tolerance leaves room for rounding in both the gain and the sample.
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], sound[i] / 2.0, 1.5);
}

TEST_F(Sources, FullTablesRefuseAndFreedPlacesAreUsedAgain) {
    for (int id = 0; id < OpenSLESWrapper::kClipCount; ++id) ASSERT_EQ(preload(), id);
    EXPECT_EQ(preload(), kUntouched);
    audio.DeleteSource(7);
    EXPECT_EQ(preload(), 7);

    const int oneTooMany = OpenSLESWrapper::kPlayerCount;
    // Runs one id past each end of the table, and neither may do harm. The valid ids take the
    // players in order, so the clip numbered kPlayerCount is the first to get none, and a stream
    // is refused as well.
    for (int id = -1; id <= OpenSLESWrapper::kClipCount; ++id) audio.PlaySource(id);
    EXPECT_EQ(audio.GetSourceOffset(oneTooMany), 0);
    EXPECT_EQ(stream(false), kUntouched);
    // One stopped clip frees one player, which is enough for the clip refused before.
    audio.StopSource(3);
    audio.PlaySource(oneTooMany);
    EXPECT_GT(audio.GetSourceOffset(oneTooMany), 0);

    audio.DeleteAllSource();
    for (int slot = 0; slot < OpenSLESWrapper::kStreamCount; ++slot) ASSERT_EQ(stream(false), slot);
    EXPECT_EQ(stream(false), kUntouched);
}

TEST_F(Sources, AFileThatCannotBeDecodedTakesNoSlotAndNeverCountsAsLoaded) {
    files::write(folder / "text.ogg", "not a sound");
    for (const std::string& path : {folder / "text.ogg", folder / "absent.ogg", std::string("absent.ogg")}) {
        // Loads a good clip first, so that a rate left over from it would fail the check below.
        // Deleting it frees its slot again.
        audio.DeleteSource(preload());
        EXPECT_EQ(preload(path), -1) << path;
        EXPECT_LT(audio.GetLoadingRate(), 1);
    }
    // Slot 0 is still the first free one, so none of the failures has kept a slot.
    EXPECT_EQ(preload(), 0);
}

TEST_F(Sources, PreloadingLeavesTheWritableFolderAsItWas) {
    // Has the same name as the baked sound, so a preload that unpacked its file into this folder
    // would overwrite it.
    files::write(folder / "count_formprogress.ogg", "the player's");
    files::write(folder / "song.ogg", *files::read(kSound));
    EXPECT_EQ(preload(), 0);
    EXPECT_EQ(preload(folder / "song.ogg"), 1);
    EXPECT_EQ(files::read(folder / "count_formprogress.ogg"), "the player's");
    // Two entries, the ones written above, mean that no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST_F(Sources, ASongIsPlayableTheMomentItsRateIsOne) {
    static unsigned reported = 0;
    // Each report is compared with the one before it, so progress may pause but never go back.
    audio.SetHandler([](unsigned, unsigned done, unsigned) { EXPECT_GE(done, std::exchange(reported, done)); });
    const auto device = mixInBackground();
    int id = -1;
    // The id is used as soon as the rate reaches 1, perhaps before PreloadSource has returned. The
    // id and the clip must therefore be in place before the rate says so.
    const std::jthread loader([&] { audio.PreloadSource(bakedFile("server/music/first_lightp.ogg"), &id); });
    while (audio.GetLoadingRate() < 1) std::this_thread::sleep_for(std::chrono::microseconds(500));
    audio.SetLoop(id, true);
    audio.PlaySource(id);
    EXPECT_GT(audio.GetSourceOffset(id), 0);
    EXPECT_EQ(reported, 10000u);
}

TEST_F(Sources, ClipsAndStreamsMayGoWhileAnotherThreadMixesThem) {
    const auto device = mixInBackground();
    for (int round = 0; round < 40; ++round) {
        const int slot = stream(round % 2 == 0);
        const int id = preload();
        audio.PlaySource(id);
        audio.SetSourceOffset(id, 0.47f);
        // The wait grows by 600 frames a round, from none at all, so the clip and the stream are
        // taken away at a different point of their playing each time.
        for (const auto until = Mixer::get().framesMixed() + round * 600; Mixer::get().framesMixed() < until;)
            Streaming::SetVolume(slot, 0.5f);
        audio.DeleteSource(id);
        Streaming::Stop(slot);
    }
    audio.DestroyAudio();
    EXPECT_EQ(listen(100), silence(100));
}

TEST_F(Sources, AStreamFreesItsSlotAtItsEndOrLoopsWithoutAGap) {
    EXPECT_EQ(stream(false), 0);
    EXPECT_EQ(listen(frameCount(sound)), sound);
    // Getting slot 0 again shows that the first stream gave it back at its end.
    EXPECT_EQ(stream(true), 0);
    Streaming::Pause(0);
    EXPECT_EQ(listen(100), silence(100));
    Streaming::Resume(0);
    for (int round = 0; round < 2; ++round) EXPECT_EQ(listen(frameCount(sound)), sound);
}

TEST_F(Sources, FadersRampOutsideAnySceneAndThenLeave) {
    const int slot = stream(true);
    Streaming::SetVolume(slot, 0.8f);
    Streaming::FadeIn(slot);
    // Half of the one-second fade, so half of 0.8. The fade aims at the volume set before it, not
    // at 1.
    runFrames(8);
    EXPECT_NEAR(Streaming::GetVolume(slot), 0.4f, 0.005f);
    runFrames(9);
    EXPECT_NEAR(Streaming::GetVolume(slot), 0.8f, 0.005f);

    Streaming::FadeOutStop(slot);
    runFrames(16);
    // The fade has reached its end but the stream still holds its slot, so a new stream lands
    // elsewhere. The next frame releases it.
    EXPECT_NE(stream(true), slot);
    runFrames(1);
    EXPECT_EQ(stream(true), slot);
    runFrames(16);
    EXPECT_TRUE(audio.children().empty());
    // The new stream in the old slot starts at full volume, and no leftover fader pulls it down.
    EXPECT_EQ(Streaming::GetVolume(slot), 1);
}

}  // namespace
}  // namespace orbit::test
