/*
 * Times four things: the program's way to its first frame, the changes between scenes, the opening
 * of a folder of 500 songs, and the decoding of a song. Startup is timed from outside, on a child
 * process whose output is read line by line, while the other figures come from a test::Game inside
 * this process that has to sign in first. What is being timed is also checked with require, so
 * that a step that did nothing cannot pass for a fast one.
 */
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <csignal>

#include "audio/PlatformAudio.h"
#include "bench/Figures.h"
#include "foundation/GameOption.h"
#include "game/result/ResultAllScene.h"
#include "gamedata/GameData.h"
#include "platform/core/Files.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"
#include "tests/support/Game.h"
#include "tests/support/Process.h"

namespace orbit::bench {
namespace {

constexpr int kRounds = 3;

// Pads the song list with copies of its first song, so at least one must be there already. The
// chart numbers grow by another 1000 with each copy, which keeps the copies apart: with 3 songs
// present, "Song 3" gets +1000 and "Song 4" gets +2000. A count of 500 ends at "Song 499".
void fillSongList(int count) {
    sSongInfo song = repository().GetSongList().at(0);
    for (int number = static_cast<int>(repository().GetSongList().size()); number < count; ++number) {
        song.name = "Song " + std::to_string(number);
        for (sChartInfo& chart : song.charts) chart.chartidx += 1000;
        repository().SetSongs(song);
    }
}

// The yardstick for measureDecoding: vorbisfile alone, decoding to 16-bit samples that are thrown
// away. ov_read gives 0 at the end and a negative number on an error, and either ends the loop.
void decodeBare(const std::string& path) {
    OggVorbis_File file;
    require(ov_fopen(path.c_str(), &file) == 0, "the song does not open");
    std::array<char, 4096> piece;
    while (ov_read(&file, piece.data(), piece.size(), 0, 2, 1, nullptr) > 0) continue;
    ov_clear(&file);
}

}  // namespace

/// The real program on an empty data folder, drawing off screen.
void measureStartup() {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const test::TempFolder data;
        const Clock::time_point start = Clock::now();
        // The shell takes the program as $0 and the folder as $1, so neither needs quoting. With
        // exec the game replaces the shell, and 2>&1 brings its error output into what readLine
        // sees.
        test::Process game("/bin/sh", {"-c", R"(ORBITUNE_TRACE=1 SDL_VIDEODRIVER=offscreen exec "$0" --data "$1" 2>&1)",
                                       ORBITUNE_BIN_DIR "/orbitune", data.path()});
        for (std::string line; line != "first frame drawn";)
            require(!(line = game.readLine()).empty(), "no first frame");
        times.push_back(Milliseconds(Clock::now() - start).count());
    }
    print("startup_ms", percentile(times, 50));
}

/// Each scene for the first time, in the order in which a player meets them.
void measureScreens() {
    test::Game game;
    game.signIn();
    game.skipTutorials();
    const sSongInfo song = repository().GetSongInfoFromChartId(kDensestChart);
    CGameData::get()->SetPlaySongInfo(song.name, kDensestChart);

    const std::function<Scene*()> scenes[] = {
        routes::makeLoginScene,
        routes::makeMusicSelectScene,
        [] { return routes::makePlayScene(1, {}); },
        [&] {
            const sMatingEndData result{.perfect = 100, .score = 9000, .rate = 99};
            return make<CResultAllScene>(song, song.charts.at(0), CResultAllScene::songData{}, true, true, result,
                                         result, false);
        },
        routes::makeDashboardScene,
        routes::makeMusicSelectScene,
    };
    double slowest = 0;
    for (const auto& build : scenes) {
        // Building the scene counts as well as showing it and ending its first frame. The two
        // frames run afterwards stay outside the figure.
        slowest = std::max(slowest, millisecondsOf([&] {
                               Director::get().replaceScene(build());
                               Director::get().endFrame();
                           }));
        game.run(2);
    }
    print("scene_change_ms", slowest);

    // Filled only now, so that the scene changes above are timed with the shorter list.
    fillSongList(500);
    print("folder_open_ms", millisecondsOf([&] { game.tap("AllSongs/Button"), game.host().list(); }));
    require(game.node("SelectMusicList/Song 499"), "the folder did not open");
}

void measureDecoding() {
    test::Game game;
    game.signIn();
    const std::string file = repository().GetSongInfoFromChartId(kDensestChart).file;
    const std::string path = files::writablePath() + file;
    std::filesystem::copy_file(files::findAsset("server/music/" + file), path);

    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    std::vector<double> bare, ours;
    for (int round = 0, source = -1; round < kRounds; ++round) {
        bare.push_back(millisecondsOf([&] { decodeBare(path); }));
        ours.push_back(
            millisecondsOf([&] { require(audio.PreloadSource(path, &source), "the song does not decode"); }));
        audio.DeleteSource(source);
    }
    // The fastest rounds are compared, since other load on the machine can only add time. 60 ms
    // against a bare 50 ms gives 1.2.
    print("decode_ratio", std::ranges::min(ours) / std::ranges::min(bare));
}

}  // namespace orbit::bench
