#pragma once

#include <string>

namespace orbit::test {

/// A shipped song cut down to a few seconds, with a chart of plain taps that go round the four corners.
struct ShortSong {
    const char* file;
    const char* title;
    int chart;
    int notes;
    float seconds;

    static float timeOf(int note) { return 1 + 0.25f * static_cast<float>(note); }
    static int lineOf(int note) { return note % 4; }
};

inline constexpr ShortSong kShorterSong{"first_light", "First Light", 101, 10, 6};
inline constexpr ShortSong kLongerSong{"comet_carnival", "Comet Carnival", 401, 20, 12};

/// Fills a new folder with the server's baked content, but with only these two songs.
void writeShortContent(const std::string& folder);

}  // namespace orbit::test
