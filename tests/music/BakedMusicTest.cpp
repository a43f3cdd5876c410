// What the bake made of the scores: charts that two thumbs can play, on sound that is in time and in range.

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include "tests/support/Listening.h"

namespace orbit::test {
namespace {

constexpr int kCentre = 4;

// Times are in seconds. A note that is not held has its end equal to its time.
struct Note {
    double time, end;
    int lane, division, position;
};

Json::Value readJson(const std::string& path) {
    Json::Value json;
    std::ifstream(path) >> json;
    return json;
}

std::vector<Json::Value> songs() {
    std::vector<Json::Value> all;
    // The directory gives its files in no fixed order, so no test may rely on which song comes
    // first.
    for (const auto& file : std::filesystem::directory_iterator(bakedFile("server/songs")))
        all.push_back(readJson(file.path()));
    return all;
}

std::vector<Note> notesOf(const Json::Value& chart) {
    const Json::Value entries = readJson(bakedFile("server/charts/" + chart["chartidx"].asString() + ".json"));
    std::vector<Note> notes;
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
        const Json::Value& head = entries[i];
        // A held note takes two entries, its head and then its end, and ++i steps over the second:
        // a tap, a head and an end make two notes. If the end is missing, a null value is read and
        // the lane check below fails.
        const Json::Value& end = head["linelong"] == 1 ? entries[++i] : head;
        EXPECT_EQ(end["line"], head["line"]);
        notes.push_back({head["time"].asDouble(), end["time"].asDouble(), head["line"].asInt(),
                         head["subbeatnum"].asInt(), head["subbeatposition"].asInt()});
    }
    return notes;
}

// Measured against a full-scale square of 32768: a mean square of 8192 squared gives about -12 dB.
double decibels(double power) { return 10 * std::log10(power / (32768.0 * 32768)); }

double power(const Samples& samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return sum / static_cast<double>(samples.size());
}

int peak(std::span<const std::int16_t> samples) {
    // Negated as an int, since the lowest sample, -32768, has no positive counterpart in 16 bits.
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
}

/// By how many decibels the treble, where attacks lie, rises across `time`.
double riseAt(const Samples& song, double time) {
    // Ten milliseconds, counted in samples of two interleaved channels.
    constexpr std::size_t kWindow = 2 * Mixer::kRate / 100;
    const auto treble = [&](std::size_t first) {
        // Starting at 1 keeps the logarithm finite in silence.
        double sum = 1;
        // The step from the same channel's previous sample, two places back, favours high
        // frequencies over low ones.
        for (std::size_t i = first; i < first + kWindow; ++i) sum += std::pow(song[i] - song[i - 2], 2);
        return decibels(sum);
    };
    // Cut to a whole frame before doubling, so the index always falls on the first channel. The
    // time must leave a window and one more frame before it, and a window after it.
    const std::size_t at = 2 * static_cast<std::size_t>(time * Mixer::kRate);
    return treble(at) - treble(at - kWindow);
}

TEST(Charts, CanBePlayedWithTwoThumbsAndRiseInDifficulty) {
    for (const Json::Value& song : songs()) {
        std::size_t easier = 0;
        for (const Json::Value& chart : song["charts"]) {
            SCOPED_TRACE(chart["chartidx"].asString());
            const std::vector<Note> notes = notesOf(chart);
            // The exchange stores this chart's count and returns that of the chart before, so each
            // chart needs more notes than the last. The first is held against 0, which also rules
            // out an empty chart.
            ASSERT_GT(notes.size(), std::exchange(easier, notes.size()));
            EXPECT_EQ(notes.size(), chart["totalnote"].asUInt());
            EXPECT_TRUE(std::ranges::is_sorted(notes, {}, &Note::time));
            EXPECT_LT(notes.back().end + 1, song["total"].asDouble());

            std::array<double, 2> freeFrom{};
            for (const Note& note : notes) {
                EXPECT_TRUE(note.end == note.time || (note.lane != kCentre && note.end > note.time + 0.15))
                    << note.time;
                for (const int thumb : {0, 1}) {
                    // Lanes 0 and 1 belong to thumb 0, lanes 2 and 3 to thumb 1, and the centre
                    // occupies both.
                    if (note.lane != kCentre && note.lane / 2 != thumb) continue;
                    // After a hold in lane 1 that ends at 2.5, the next note in lane 0 may not
                    // come before 2.65, while lane 2 is not held up by it.
                    EXPECT_GE(note.time - freeFrom[thumb], 0.15) << note.time;
                    freeFrom[thumb] = note.end;
                }
            }
        }
    }
}

TEST(Charts, FillEveryLevelFolderUseEveryColourAndCanAllBeUnlocked) {
    std::set<int> levels, reducedDivisions;
    for (const Json::Value& song : songs()) {
        std::map<int, int> prices;
        EXPECT_EQ(song["charts"][0]["point"], 0);
        for (const Json::Value& chart : song["charts"]) {
            levels.insert(chart["level"].asInt());
            // Entered before the check below. A condition that names a chart listed later, or not
            // in this song, finds a price of 0 and fails.
            prices[chart["chartidx"].asInt()] = chart["point"].asInt();
            // Only a chart that has been paid for counts as unlocked, so a free one would bar the way for good.
            EXPECT_TRUE(chart["if_per"] == 0 || prices[chart["if_per"].asInt()] > 0);
            // The position is reduced to lowest terms: 2 of 4 counts as 2, 3 of 8 stays 8, and 0
            // of any division gives 1.
            for (const Note& note : notesOf(chart))
                reducedDivisions.insert(note.division / std::gcd(note.division, note.position));
        }
    }
    EXPECT_EQ(levels, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(reducedDivisions, (std::set{1, 2, 3, 4, 6, 8}));
}

TEST(Songs, SoundOnTheirChartsTimesAtOneLevelWithoutClipping) {
    for (const Json::Value& song : songs()) {
        SCOPED_TRACE(song["name"].asString());
        const Samples samples = referenceSamples(bakedFile("server/music/" + song["file"].asString()));
        ASSERT_NEAR(static_cast<double>(frameCount(samples)) / Mixer::kRate, song["total"].asDouble(), 0.001);
        EXPECT_LT(peak(samples), 32000);
        EXPECT_NEAR(decibels(power(samples)), -17.4, 1);

        for (const Json::Value& chart : song["charts"]) {
            std::map<int, double> riseByLag;
            const auto notes = notesOf(chart);
            for (const Note& note : notes)
                for (int lag = -40; lag <= 40; ++lag) riseByLag[lag] += riseAt(samples, note.time + lag / 1000.0);
            // The rises are summed over all notes for each lag from -40 to 40 milliseconds, and
            // the largest sum shows where the attacks lie. Sound that came 5 milliseconds late
            // would peak at lag 5 and fail.
            const auto best = std::ranges::max_element(riseByLag, {}, [](const auto& rise) { return rise.second; });
            EXPECT_NEAR(best->first, 0, 3) << "milliseconds, chart " << chart["chartidx"];
        }
    }
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    for (const std::string name : {"title", "select", "dashboard", "shop", "result_bgm", "count_formprogress"}) {
        const Samples loop = referenceSamples(bakedFile(name + ".ogg"));
        ASSERT_FALSE(loop.empty()) << name;
        int steepest = 0;
        for (std::size_t i = 2; i < 2 * Mixer::kRate / 100; ++i)
            steepest = std::max(steepest, std::abs(loop[i] - loop[i - 2]));
        for (const std::size_t side : {0, 1}) {
            // Compares the first frame with the last, channel by channel: in 1000 samples, 0 with
            // 998 and 1 with 999. The seam must stay under a quarter of the steepest step in the
            // first 10 milliseconds.
            const int jump = std::abs(loop[side] - loop[loop.size() - 2 + side]);
            EXPECT_LT(jump, steepest / 4) << name;
        }
    }
}

TEST(Sounds, TheHitSoundStrikesAtOnceAndIsOverBeforeItsNextTurn) {
    const Samples hit = referenceSamples(bakedFile("note_sound_1.ogg"));
    ASSERT_FALSE(hit.empty());
    // More than half of the peak must be reached within the first millisecond.
    EXPECT_GT(peak(std::span(hit).first(2 * Mixer::kRate / 1000)), peak(hit) / 2);
    EXPECT_LT(frameCount(hit), Mixer::kRate / 10u);
}

}  // namespace
}  // namespace orbit::test
