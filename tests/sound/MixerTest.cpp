/*
 * Plays ramps of 16-bit samples through queue players and compares what the mixer gives out. As a
 * ramp counts up by one, each value heard tells which source sample it came from. The mixer is
 * shared between tests, so each leaves it without its players and its tap.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "platform/sound/QueuePlayer.h"
#include "tests/support/Listening.h"

namespace orbit::test {
namespace {

using testing::ElementsAre;

/// Plays samples with one small buffer in flight.
class Feeder {
public:
    // The player is declared last because its callback uses the samples and `m_next`: both must
    // exist before it and outlive it.
    Feeder(PcmFormat format, Samples samples) : m_samples(std::move(samples)), player(format, [this] { feed(); }) {
        feed();
        player.setState(QueuePlayer::State::Playing);
    }

private:
    void feed() {
        // At the end the count falls to 0 and the place stops moving: 600 samples go out as 512,
        // 88, then 0.
        const std::size_t count = std::min<std::size_t>(512, m_samples.size() - m_next);
        player.enqueue(m_samples.data() + m_next, count * sizeof(std::int16_t));
        m_next += count;
    }

    Samples m_samples;
    std::size_t m_next = 0;

public:
    QueuePlayer player;
};

Samples ramp(std::size_t count) {
    Samples samples(count);
    std::iota(samples.begin(), samples.end(), std::int16_t{1});
    return samples;
}

TEST(Mixer, OneBufferInFlightComesOutWithoutAGapHoweverItIsPulled) {
    // The pulls add up to 3000 frames, exactly the ramp; a stereo buffer holds 256, so they stop
    // both on and off its edges.
    const Feeder feeder({Mixer::kRate, 2}, ramp(6000));
    Samples heard;
    for (const std::size_t frames : {1, 255, 735, 256, 1753})
        std::ranges::copy(listen(frames), std::back_inserter(heard));
    EXPECT_EQ(heard, ramp(6000));
    EXPECT_EQ(listen(10), silence(10));
}

TEST(Mixer, ResamplesAcrossBuffersAndSpreadsMonoToBothSides) {
    for (const int rate : {22050, 48000}) {
        const Feeder feeder({rate, 1}, ramp(4000));
        const Samples heard = listen(3000);
        for (std::size_t frame = 0; frame < 3000; ++frame) {
            ASSERT_NEAR(heard[2 * frame], 1 + static_cast<double>(frame) * rate / Mixer::kRate, 1.01) << rate;
            ASSERT_EQ(heard[2 * frame], heard[2 * frame + 1]);
        }
    }
}

TEST(Mixer, KeepsChannelsApartWhenABufferEndsInsideAFrame) {
    // The first buffer's 512 samples make 170 frames of three and leave 511 and 512, whose frame
    // is completed by the next buffer. Only the first two channels are heard, so 513 is missing.
    const Feeder feeder({Mixer::kRate, 3}, ramp(600));
    listen(170);
    EXPECT_THAT(listen(2), ElementsAre(511, 512, 514, 515));
}

TEST(Mixer, SumsWithGainAndRoundsOffWhatWouldClip) {
    Feeder quiet({Mixer::kRate, 2}, {1000, -1000, 10000, -30000});
    const Feeder loud({Mixer::kRate, 2}, {100, 100, 30000, -30000});
    quiet.player.setGain(0.5f);
    // The first frame is 500 + 100 and -500 + 100, kept exact; the second would be 35000 and
    // -45000, beyond 16 bits.
    EXPECT_THAT(listen(2), ElementsAre(600, -400, 30835, -31723));
}

TEST(Mixer, APausedPlayerKeepsItsPlaceAndAStoppedOneLetsGoOfItsBuffers) {
    Feeder feeder({Mixer::kRate, 2}, ramp(100));
    listen(1);
    feeder.player.setState(QueuePlayer::State::Paused);
    EXPECT_EQ(listen(5), silence(5));
    feeder.player.setState(QueuePlayer::State::Playing);
    EXPECT_THAT(listen(1), ElementsAre(3, 4));
    feeder.player.setState(QueuePlayer::State::Stopped);
    EXPECT_EQ(feeder.player.queued(), 0u);
}

TEST(Mixer, AnOwnerWhoseBuffersComeLateIsAskedAtEveryPassWhileItPlays) {
    const Samples samples = ramp(2 * Mixer::kBlockFrames);
    QueuePlayer* feeding = nullptr;
    int asked = 0;
    QueuePlayer player(
        {Mixer::kRate, 2},
        [&] {
            if (++asked == 3) feeding->enqueue(samples.data(), samples.size() * sizeof(std::int16_t));
        },
        QueuePlayer::Refill::AlsoWhenEmpty);
    // The callback needs the very player being built, so the pointer can only be set afterwards.
    feeding = &player;
    EXPECT_EQ(listen(Mixer::kBlockFrames), silence(Mixer::kBlockFrames));
    player.setState(QueuePlayer::State::Playing);
    EXPECT_EQ(listen(2 * Mixer::kBlockFrames), silence(2 * Mixer::kBlockFrames));
    EXPECT_EQ(listen(Mixer::kBlockFrames), samples);
    player.setState(QueuePlayer::State::Paused);
    listen(Mixer::kBlockFrames);
    EXPECT_EQ(asked, 4);
}

TEST(Mixer, TheTapSeesEachBlockUnderItsFirstFramesNumber) {
    std::vector<std::pair<std::uint64_t, std::size_t>> blocks;
    const std::uint64_t before = Mixer::get().framesMixed();
    // The counter still stands at the block's first frame during the call. The tap refers to
    // locals, so it must come off before they go.
    Mixer::get().setTap(
        [&](auto samples) { blocks.emplace_back(Mixer::get().framesMixed() - before, samples.size()); });
    listen(600);
    Mixer::get().setTap(nullptr);
    EXPECT_THAT(blocks, ElementsAre(std::pair(0, 512), std::pair(256, 512), std::pair(512, 176)));
}

}  // namespace
}  // namespace orbit::test
