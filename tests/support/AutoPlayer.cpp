/*
 * Plays a chart without a person: the notes of a chart file become strokes with a down and an up
 * time, and each frame sends the touches that have come due. startPlay() first takes a signed-in
 * game through the server's announcement and the loading of the song to the play scene. The play
 * loop then waits for the field to start and alternates touch() with frames until the song or the
 * caller's condition ends it. Between frames it remembers the next stroke to press and those still
 * held, so the strokes must be in order of their down times.
 */
#include "tests/support/AutoPlayer.h"

#include "audio/PlatformAudio.h"
#include "foundation/GameOption.h"
#include "game/GameLayer.h"
#include "gamedata/GameData.h"
#include "network/NetworkManager.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit::test {
namespace {

// Indexed by lane; touch() lowers a line beyond the centre lane to the centre before it looks
// here.
constexpr std::array<Vec2, 5> kFingers{{{456, 472}, {456, 168}, {680, 472}, {680, 168}, field::kCentre}};
// Strokes take the finger ids in turn, so stroke 17 gets id 1 again. Two strokes 16 apart must not
// be held at the same time.
constexpr int kFingerIds = 16;
constexpr float kLongestPlay = 1200;
/// A frame longer than this is a stall, and says nothing about the next.
constexpr float kLongestFrame = 0.04f;

std::string chartFile(int chartIndex) { return "server/charts/" + std::to_string(chartIndex) + ".json"; }

std::vector<AutoPlayer::Stroke> readStrokes(int chartIndex) {
    // A chart that is missing or does not parse becomes an empty value, which gives no strokes.
    const Json::Value notes = json::parse(files::readAsset(chartFile(chartIndex)).value_or("")).value_or(Json::Value{});
    const auto timeAt = [&](unsigned i) { return static_cast<float>(json::number(notes[i], "time")); };
    std::vector<AutoPlayer::Stroke> strokes;
    for (unsigned head = 0, end = 0; head < notes.size(); head = ++end) {
        // A long note takes two entries, its head and then its end. With a tap at 0 and a long
        // note at 1 and 2, the strokes are 0 to 0 and 1 to 2, and the next head is 3.
        if (json::integer(notes[head], "linelong") == 1) ++end;
        strokes.push_back({json::integer(notes[head], "line"), timeAt(head), timeAt(end)});
    }
    return strokes;
}

const CGameLayer* runningField() {
    const auto* play = dynamic_cast<CGameScene*>(Director::get().runningScene());
    return play ? play->noteField() : nullptr;
}

bool isPlaying() { return runningField() && runningField()->isStart(); }

}  // namespace

std::vector<int> shippedCharts() {
    std::vector<int> charts;
    for (const sSongInfo& song : repository().GetSongList()) {
        for (const sChartInfo& chart : song.charts) charts.push_back(chart.chartidx);
    }
    return charts;
}

CGameScene* startPlay(Driver& game, int chartIndex, const std::string& rivalNick) {
    struct Announcement : CNetworkDelegate {
        std::optional<int> totalNotes;
        void OnGamePlaySuccess(int notes) override { totalNotes = notes; }
    } announcement;
    CNetworkManager::getInstance()->SetDelegate(&announcement);
    CNetworkManager::getInstance()->sendGamePlay(chartIndex);
    if (!game.runUntil([&] { return announcement.totalNotes.has_value(); })) return nullptr;

    CInfoRepository& store = repository();
    const sSongInfo song = store.GetSongInfoFromChartId(chartIndex);
    store.setUserNoteNum(*announcement.totalNotes);
    store.setPlayChartInfo(store.GetChartInfo(chartIndex));
    CGameData::get()->SetPlaySongInfo(song.name, chartIndex);

    // An earlier play frees the loaded song as it goes, so it has to go first.
    Director::get().replaceScene(make<Scene>());
    // The swap needs a frame to happen. Without it the old scene would still be around during the
    // preload and would free the new song afterwards.
    game.frame();
    int* source = &CGameOption::getInstance()->playSongSource;
    if (!PlatformAudio::GetPlatformAudio()->PreloadSource("server/music/" + song.file, source)) return nullptr;

    Scene* play = routes::makePlayScene(*announcement.totalNotes, rivalNick);
    Director::get().replaceScene(play);
    game.frame();
    return static_cast<CGameScene*>(play);
}

// The chart's own offset is in milliseconds: 250 adds a quarter of a second to the one passed in.
AutoPlayer::AutoPlayer(Driver& game, int chartIndex, float offset)
    : AutoPlayer(game, readStrokes(chartIndex),
                 offset + static_cast<float>(repository().GetChartInfo(chartIndex).offset) / 1000) {}

AutoPlayer::AutoPlayer(Driver& game, std::vector<Stroke> strokes, float offset)
    : m_game(game), m_strokes(std::move(strokes)), m_offset(offset) {}

void AutoPlayer::touch() {
    if (!isPlaying() || runningField()->isGamePause()) return;
    const float clock = runningField()->getNowTime();
    // The length of the last frame, read from the play clock. The clamp gives 0 when the clock has
    // gone back.
    const float frame = std::clamp(clock - std::exchange(m_lastClock, clock), 0.f, kLongestFrame);
    // Looking half a frame ahead picks the nearest frame. At clock 10.000 with 16 ms frames and no
    // offsets, a note at 10.007 goes out now, 7 ms early; one at 10.009 waits for 10.016, 7 ms
    // late.
    const float due = clock + frame / 2 - field::syncOffset() - m_offset;
    const auto send = [this](TouchEvent event, size_t stroke) {
        const int lane = std::min(m_strokes[stroke].line, field::kCentreLane);
        m_game.touch(event, static_cast<int>(stroke % kFingerIds), kFingers[lane]);
    };

    // Releases go before presses. A tap, whose up time equals its down time, is therefore held
    // until the next call at least instead of ending in the frame that pressed it.
    std::erase_if(m_down, [&](size_t stroke) {
        if (m_strokes[stroke].up > due) return false;
        send(TouchEvent::Ended, stroke);
        return true;
    });
    // Stops at the first stroke that is not due yet. After a long frame, all that have been passed
    // go out together.
    for (; m_next < m_strokes.size() && m_strokes[m_next].down <= due; ++m_next) {
        send(TouchEvent::Began, m_next);
        m_down.push_back(m_next);
    }
}

bool AutoPlayer::playWhile(const std::function<bool()>& goOn) {
    if (!m_game.runUntil(isPlaying)) return false;
    // isPlaying() is asked before goOn(), so a condition may use the running field without a null
    // check.
    for (float seconds = 0; isPlaying() && goOn(); seconds += m_game.frame()) {
        if (seconds > kLongestPlay) return false;
        touch();
    }
    // Also true when goOn() ended the loop; playUntil() asks isPlaying() to tell that from the end
    // of the song.
    return true;
}

bool AutoPlayer::playUntil(float clock) {
    return playWhile([clock] { return runningField()->getNowTime() < clock; }) && isPlaying();
}

bool AutoPlayer::playToEnd() {
    return playWhile([] { return true; });
}

}  // namespace orbit::test
