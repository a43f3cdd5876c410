#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <numeric>
#include <thread>

#include "audio/PlatformAudio.h"
#include "bench/Figures.h"
#include "foundation/GameOption.h"
#include "game/GameLayer.h"
#include "platform/scene/Director.h"
#include "platform/sound/Mixer.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Game.h"

namespace orbit::bench {
namespace {

using namespace std::chrono_literals;

struct Session : test::Game {
    explicit Session(HeadlessHost::Clock clock = HeadlessHost::Clock::Virtual) : Game({}, clock) {
        signIn();
        skipTutorials();
    }

    /// Returns once the notes fly.
    CGameLayer& start(int chart) {
        CGameScene* play = test::startPlay(*this, chart);
        require(play && runUntil([&] { return play->noteField()->isStart(); }), "the play does not start");
        return *play->noteField();
    }

    /// Touches, the frame and its triangles, in milliseconds of this thread's own time. That leaves out waiting for
    /// the server between frames, which only the virtual clock does, and takes in the mixing, which is another
    /// thread's.
    double workOfFrame(test::AutoPlayer& player) {
        const double start = threadTime();
        player.touch();
        frame();
        drawn = &host().list();
        return threadTime() - start;
    }

    static double threadTime() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    const DrawList* drawn = nullptr;
};

/// Replaces the song list by the chart's song alone, changed.
void alterSong(int chart, const std::function<void(sSongInfo&)>& change) {
    sSongInfo song = repository().GetSongInfoFromChartId(chart);
    change(song);
    repository().DelSongsList();
    repository().SetSongs(song);
}

double residentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Times how long after a touch the first sample comes out of a mixer that was silent.
class OnsetWatch {
public:
    OnsetWatch() {
        m_latencies.reserve(4096);
        m_touches =
            input::listen(-1, TouchListener{.began = [this](const Touch&) { return m_touched = Clock::now(), false; }});
        Mixer::get().setTap([this](std::span<const int16_t> block) { hear(block); });
    }
    ~OnsetWatch() { Mixer::get().setTap({}); }

    std::vector<double> latencies() const {
        const auto held = Mixer::get().lock();
        return m_latencies;
    }

private:
    void hear(std::span<const int16_t> block) {
        const auto first = std::ranges::find_if(block, [](int16_t sample) { return sample != 0; });
        const bool wasSilent = std::exchange(m_silent, first == block.end());
        if (!wasSilent || m_silent) return;
        const double intoBlock = 1000.0 * static_cast<double>(first - block.begin()) / Mixer::kChannels / Mixer::kRate;
        m_latencies.push_back(Milliseconds(Clock::now() - m_touched.load()).count() + intoBlock);
    }

    std::shared_ptr<TouchListener> m_touches;
    std::atomic<Clock::time_point> m_touched;
    std::vector<double> m_latencies;
    bool m_silent = false;
};

}  // namespace

/// The densest chart from end to end, with every tenth frame rasterised.
void measureFrames() {
    Session game;
    const CGameLayer& field = game.start(kDensestChart);
    test::AutoPlayer player(game, kDensestChart);
    require(game.host().rasterize(game.host().list()), "there is no OpenGL ES");

    std::vector<double> logic, whole;
    size_t drawCalls = 0;
    while (field.isStart()) {
        logic.push_back(game.workOfFrame(player));
        drawCalls = std::max(drawCalls, game.drawn->batches().size());
        if (logic.size() % 10 == 0)
            whole.push_back(logic.back() + millisecondsOf([&] { game.host().rasterize(*game.drawn); }));
    }
    require(field.counts().perfect == static_cast<int>(player.noteCount()), "the chart was not played");
    print("play_logic_p99_ms", percentile(logic, 99));
    print("play_frame_p99_ms", percentile(whole, 99));
    print("play_draw_calls", static_cast<double>(drawCalls));

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    print("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

/// Ten minutes of six notes a second: the mean frame of the last minute over that of the first.
void measureGrowth() {
    constexpr int kSeconds = 600, kNotesPerSecond = 6, kFramesPerMinute = 3600;
    Session game;
    alterSong(kDensestChart, [](sSongInfo& song) { song.total = kSeconds; });
    CGameLayer& field = game.start(kDensestChart);

    CGameLayer::Notes notes;
    std::vector<test::AutoPlayer::Stroke> strokes;
    for (int i = 0; i < kSeconds * kNotesPerSecond; ++i) {
        sChartNoteInfo& note = notes.emplace_back();
        note.beatposition = i;
        note.line = i % 5;
        note.time = static_cast<float>(i) / kNotesPerSecond;
        strokes.push_back({note.line, note.time, note.time});
    }
    field.SetNoteData(notes);
    // The song would fall silent long before the end, and its mixing would count against the first minute only.
    unloadPlaySong();
    test::AutoPlayer player(game, strokes);
    player.playUntil(0);

    std::vector<double> frames;
    while (field.isStart()) frames.push_back(game.workOfFrame(player));
    print("play_cost_growth", std::reduce(frames.end() - kFramesPerMinute, frames.end()) /
                                  std::reduce(frames.begin(), frames.begin() + kFramesPerMinute));
}

/// Fifty rounds of music selection, play and result. The song is its preview, to keep them short.
void measureMemory() {
    constexpr int kWarmPlays = 5, kPlays = 50;
    Session game;
    alterSong(kEasiestChart, [](sSongInfo& song) { song.file.insert(song.file.rfind('.'), "p"), song.total = 12; });
    const auto draw = [&] { game.host().rasterize(game.host().list()); };
    game.setFrameTime(1.f / 20);

    double warm = 0;
    for (int play = 1; play <= kPlays; ++play) {
        game.start(kEasiestChart);
        test::AutoPlayer player(game, kEasiestChart);
        player.playUntil(8), draw(), player.playToEnd();
        require(game.awaitScene("ResultScene"), "no result");
        game.run(2), draw();
        game.show(routes::makeMusicSelectScene());
        game.run(1), draw();
        if (play == kWarmPlays) warm = residentMegabytes();
    }
    print("rss_growth_mb", residentMegabytes() - warm);
}

/// With a stall of 100 ms every few seconds. The song is turned down, so that hits come out of silence.
void measureTiming(float seconds) {
    constexpr int kFramesBetweenStalls = 170;
    Session game(HeadlessHost::Clock::Real);
    const CGameLayer& field = game.start(kEasiestChart);
    test::AutoPlayer player(game, kEasiestChart);
    player.playUntil(0.01f);
    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    const int song = CGameOption::getInstance()->playSongSource;
    audio.SetSourceVolume(song, 0);

    OnsetWatch onsets;
    double worst = 0;
    for (int frames = 1; field.isStart() && field.getNowTime() < seconds; ++frames) {
        // The position reads 0 once the song has run out.
        if (const float mixed = audio.GetSourceOffset(song); mixed > 0) {
            worst = std::max(worst, std::abs(field.getNowTime() - mixed) * 1000.0);
        }
        player.touch();
        if (frames % kFramesBetweenStalls == 0) std::this_thread::sleep_for(100ms);
        game.frame();
    }
    print("clock_error_ms", worst);
    print("hit_latency_ms", percentile(onsets.latencies(), 100));
}

}  // namespace orbit::bench
