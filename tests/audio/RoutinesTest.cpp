/*
 * Checks the audio routines that need neither a mixer nor a scene: Vorbis decoding, byte and WAV
 * reading, and the small maths and text helpers. The decoder is held against reference samples of
 * the same baked file, then fed chained, cut and damaged input. The other tests are mostly tables
 * of inputs and expected results, chosen at the limits where a routine changes its behaviour.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <random>

#include "audio/AudioMath.h"
#include "audio/DecodeVorbis.h"
#include "audio/PlatformAudio.h"
#include "audio/Wav.h"
#include "platform/core/Files.h"
#include "tests/support/Listening.h"

namespace orbit::test {
namespace {

const std::string kSound = bakedFile("entrance.ogg");

// The room is given in bytes and a sample takes two, so a room of 1000 yields at most 500 samples.
// Only what the decoder reports as its length is copied out.
Samples decode(const std::string& file, unsigned room, ProgressHandler handler = nullptr) {
    TArray<signed char> out;
    out.SetMaxSize(room);
    DecodeVorbis(file.data(), std::ssize(file), &out, handler);
    Samples samples(out.GetLength() / 2);
    std::copy_n(out.data(), samples.size() * 2, reinterpret_cast<signed char*>(samples.data()));
    return samples;
}

TEST(DecodeVorbis, AgreesWithVorbisfileOnEveryLinkOfAChain) {
    // Static, so that the handler can reach it without capturing anything.
    static std::vector<std::array<unsigned, 3>> reports;
    const std::string file = *files::read(kSound);
    const Samples reference = referenceSamples(kSound);
    const Samples decoded = decode(file + file, 1 << 20, [](unsigned chunk, unsigned done, unsigned total) {
        reports.push_back({chunk, done, total});
    });
    // Two copies of a file in a row form a chain of two links. Stopping at the end of the first
    // link would give half this size, and the modulo below compares the second link with the same
    // reference.
    ASSERT_EQ(decoded.size(), 2 * reference.size());
    // One rounds and the other truncates.
    for (std::size_t i = 0; i < decoded.size(); ++i) ASSERT_NEAR(decoded[i], reference[i % reference.size()], 1);
    // In the first report the chunk equals the bytes done, and the total spans both links. The
    // last report is all zeros.
    EXPECT_THAT(reports.front(), testing::ElementsAre(15360, 15360, 2 * file.size()));
    EXPECT_THAT(reports.back(), testing::Each(0u));
}

TEST(DecodeVorbis, StaysWithinItsBuffersWhateverTheInput) {
    const std::string file = *files::read(kSound);
    EXPECT_EQ(decode(file, 1000).size(), 500u);
    EXPECT_TRUE(decode("", 1000).empty());
    EXPECT_TRUE(decode(std::string(20000, 'x'), 1000).empty());

    const std::size_t whole = referenceSamples(kSound).size();
    // Left at its default seed, so each run damages the file in the same way.
    std::mt19937 random;
    for (int round = 0; round < 40; ++round) {
        // The length runs from 1 to the full size. It is never 0, which the modulo in the next
        // statement could not take.
        std::string damaged = file.substr(0, 1 + random() % file.size());
        damaged[random() % damaged.size()] ^= 0x55;
        EXPECT_LE(decode(damaged, 1 << 20).size(), whole);
    }
}

TEST(DecodeVorbis, TruncatesAndLimitsSamples) {
    // The results fit a scale of 32768 cut towards zero: 3.05e-5 becomes 0.9994 and so 0, while 1
    // becomes 32768 and is held to 32767. The lower limit is -32767. From 512 on the result is 0
    // instead of the limit, as it is for NaN.
    for (const auto& [sample, pcm] : {std::pair{1.f, 32767},
                                      {-1.f, -32767},
                                      {0.5f, 16384},
                                      {-0.5f, -16384},
                                      {3.05e-5f, 0},
                                      {511.f, 32767},
                                      {512.f, 0},
                                      {NAN, 0}})
        EXPECT_EQ(toPcmSample(sample), pcm) << sample;
}

TEST(DataReader, NeverLeavesItsBytes) {
    DataReader reader;
    // Of the six bytes written only "abcd" fits. Reading ten from position 1 therefore gives the
    // three bytes "bcd", and a position past the end gives none.
    reader.SetMaxSize(4);
    reader.Write(6, "abcdef");
    char text[11] = {};
    reader.SetPointer(9);
    EXPECT_EQ(reader.Read(10, text), 0u);
    reader.SetPointer(1);
    EXPECT_EQ(reader.Read(10, text), 3u);
    EXPECT_STREQ(text, "bcd");
    EXPECT_TRUE(reader.EndOfData());
}

TEST(ReadWAV, ReadsTheCanonicalHeaderAndNoMoreDataThanThereIs) {
    // 44 bytes of header and 3 of data. The bytes not set below stay 7, so the header's own data
    // size is far larger than what follows, and the reader must settle for 3.
    std::vector<unsigned char> file(47, 7);
    const auto put = [&](std::size_t at, std::vector<unsigned char> bytes) { std::ranges::copy(bytes, &file[at]); };
    put(22, {2, 0, 0x44, 0xAC, 0, 0});
    put(34, {16, 0});
    WAVSTRUCT wav;
    // Neither of the first two reads may fill the struct: this one lacks the RIFF tag, and the
    // next is one byte short of a header.
    ReadWAV(file, &wav);
    put(0, {'R', 'I', 'F', 'F'});
    ReadWAV(std::span(file).first(43), &wav);
    EXPECT_EQ(wav.channels, 0);

    ReadWAV(file, &wav);
    EXPECT_EQ(std::tie(wav.channels, wav.sampleRate, wav.bitsPerSample, wav.dataSize), std::tuple(2, 44100u, 16, 3u));
    EXPECT_THAT(wav.samples, testing::ElementsAre(7, 7, 7));
}

TEST(AudioMath, GainsBecomeWholeMillibels) {
    // The level is 2000 * log10(gain) cut towards zero: 0.8 gives -193.8 and so -193. Gains below
    // 0.01, and NaN, drop to the floor of -9600.
    for (const auto& [gain, level] :
         {std::pair{1.f, 0}, {0.8f, -193}, {0.5f, -602}, {0.01f, -4000}, {0.0099f, -9600}, {NAN, -9600}})
        EXPECT_EQ(gainToMillibels(gain), level) << gain;
}

TEST(AudioMath, TextsAndCurves) {
    for (const auto& [value, text] : {std::pair{999, "999"},
                                      {1000, "1,000"},
                                      {-5000, "-5000"},
                                      {1234567, "1,234,567"},
                                      {2000000001, "2,000,000,001"}})
        EXPECT_EQ(ToString(value, true), text);
    EXPECT_EQ(ToString(3.14159f, 2), "3.14");
    EXPECT_EQ(ConvertTimeStruct(125).minutes, 2);
    // The curve falls from 1 to 0 at 0.8, passing (1 - 0.4 / 0.8)^2 = 0.25 on its way, and is back
    // at 1 by the end. Inputs outside 0 to 1 give 1.
    for (const auto& [x, y] : {std::pair{-1.f, 1.f}, {0.f, 1.f}, {0.4f, 0.25f}, {0.8f, 0.f}, {0.9f, 0.5f}, {2.f, 1.f}})
        EXPECT_NEAR(EaseCapacitor(x), y, 1e-6) << x;
}

TEST(PlatformAudio, FileNamesEndAPathAtItsLastSlash) {
    for (const auto& [path, name] : {std::pair{"Voice/125.ogg", "125.ogg"}, {"a\\b.ogg", "a\\b.ogg"}, {"Voice/", ""}})
        EXPECT_EQ(PlatformAudio::GetFileName(path, static_cast<long>(std::strlen(path))), name);
}

}  // namespace
}  // namespace orbit::test
