// Fetching and decoding the song, and the hand-over to the play.

#include <chrono>
#include <cmath>
#include <thread>

#include "audio/PlatformAudio.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Director.h"
#include "selectmusic/PlayerPane.h"
#include "selectmusic/SelectMusicCommon.h"
#include "template/Routes.h"

namespace orbit {

using namespace selectmusic;

namespace {

// The bar has two halves: downloading fills 0 to 50 and decoding fills 50 to 100.
constexpr float kDownloaded = 50, kLoaded = 100;
constexpr std::int64_t kReportIntervalMs = 500;
// Must stay negative, because OnGamePlayMatingLoadingFinish takes a negative m_decodedSong to mean
// that no song is ready.
constexpr int kNoSource = -1;
constexpr int kDownloadFailedText = 5120, kDecodingFailedText = 5121;

// When each half of the loading was last reported to the battle server; 0 for never.
std::int64_t g_nDownloadSendTime = 0, g_nLoadingSendTime = 0;

/// The audio layer follows one decoding at a time, and one may outlast the scene that began it. Main thread only.
bool g_decoderBusy = false;

PlatformAudio& audio() { return *PlatformAudio::GetPlatformAudio(); }

/// Knows nothing of the scene. `done` runs on the main thread, with the song's source or kNoSource.
void loadGameSongThread(const std::string& path, std::function<void(int source)> done, InFlight) {
    // Stays kNoSource unless the preload writes a source, which is how a failed decoding is
    // recognised.
    int source = kNoSource;
    audio().PreloadSource(path, &source);
    // The result travels by way of the main thread because `done` touches g_decoderBusy and the
    // scene, neither of which the worker may use.
    mainThread::post([done = std::move(done), source] { done(source); });
}

}  // namespace

// A song already on disk goes straight to decoding. Otherwise a download task starts, and its
// callbacks lead on to onSongFileReady or back through startOver.
void CSelectMusicScene::downloadOgg() {
    const std::string file = repository().GetSong(m_strSongName).file;
    m_strGameSongPath = saveMp3Download();
    if (!m_strGameSongPath.empty() && files::exists(m_strGameSongPath)) return onSongFileReady();
    traceLine("%s", musicUrl(file).c_str());
    m_pGameSongDownloader.createDownloadFileTask(musicUrl(file), m_strGameSongPath, file);
}

void CSelectMusicScene::onGameSongTaskProgress(const DownloadTask&, DownloadBytes, DownloadBytes total,
                                               DownloadBytes expected) {
    // Without a known length no share can be worked out, and the division below would be by zero.
    if (expected <= 0) return;
    // Halved to fit the first half of the bar: 3 MB of 4 MB is 75 percent, shown as 37.5.
    m_fLoadPercent = percentOf(static_cast<double>(total), static_cast<double>(expected)) / 2;
    reportLoading(g_nDownloadSendTime);
}

void CSelectMusicScene::onGameSongFileTaskSuccess(const DownloadTask&) {
    // Sent directly rather than through reportLoading, so that the interval between reports cannot
    // swallow the half-way mark.
    network().sendGameMatingLoadingData(kDownloaded);
    onSongFileReady();
}

void CSelectMusicScene::onGameSongTaskError(const DownloadTask&, const std::string& reason) {
    logLine("the song did not download: %s", reason.c_str());
    startOver(repository().getLanguageID(kDownloadFailedText));
}

// The cached and the downloaded file meet here, so decoding starts from the same state either way.
void CSelectMusicScene::onSongFileReady() {
    dropListeners();
    m_fLoadPercent = kDownloaded;
    loadGameSong();
}

void CSelectMusicScene::loadGameSong() {
    // An earlier scene's decoding may still be running, so this tries again every tenth of a
    // second until it is done.
    if (g_decoderBusy) return later(0.1f, &CSelectMusicScene::loadGameSong);
    // The global flag guards the one decoder; the member tells this scene to read its bar from the
    // decoding.
    g_decoderBusy = m_bSongDecoding = true;
    audio().GameMusicInit();
    // Installed before the thread starts, so that the first progress calls are not missed.
    audio().SetHandler(recieveFile);

    // Taking the source sets the caller's variable to kNoSource, which marks that the scene now
    // owns it.
    const auto adopt = guard([this](int& source) { onSongDecoded(std::exchange(source, kNoSource)); });
    auto done = [adopt = adopt, path = m_strGameSongPath](int source) mutable {
        // Cleared before the scene is involved, so a later scene can decode even if the one that
        // began this is gone.
        g_decoderBusy = false;
        // So that the next try fetches it again.
        if (source == kNoSource) files::remove(path);
        adopt(source);
        // Still set only if no scene took the source, which then has no owner and is released
        // here.
        if (source != kNoSource) audio().DeleteSource(source);
    };
    // The thread is detached and works on its own copy of the path, so the scene can go away while
    // decoding runs on.
    std::thread(loadGameSongThread, m_strGameSongPath, std::move(done), InFlight()).detach();
}

void CSelectMusicScene::onSongDecoded(int source) {
    if (source == kNoSource) return startOver(repository().getLanguageID(kDecodingFailedText));
    m_decodedSong = source;
    changeLoadEndUI();
}

// Releases what the loading still holds. After the hand-over m_decodedSong is kNoSource, so the
// song the play is using is not deleted.
void CSelectMusicScene::abandonLoading() {
    if (m_bSongDecoding) audio().SetHandler(nullptr);
    if (m_decodedSong != kNoSource) audio().DeleteSource(m_decodedSong);
}

void CSelectMusicScene::recieveFile(unsigned chunk, unsigned now, unsigned total) {
    // Decoding may outlast the scene, so the pointer is checked on each call.
    if (m_pGlobalThis) m_pGlobalThis->myRecieveFile(chunk, now, total);
    if (now == total) audio().SetHandler(nullptr);
}

void CSelectMusicScene::myRecieveFile(unsigned, unsigned now, unsigned total) {
    if (now == 0 || total == 0) return;
    // The second half of the bar: 60 of 100 gives 50 + 30 = 80.
    m_fLoadPercent = kDownloaded + percentOf(now, total) / 2;
    // The end is reported when the loader hands the song over.
    if (m_fLoadPercent < kLoaded) reportLoading(g_nLoadingSendTime);
}

std::int64_t CSelectMusicScene::getNowTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Sends at most one report per interval, timed by the caller's own clock. A first call only starts
// the clock: with calls at 1000, 1400 and 1600 ms, the first sets it, the second is too early and
// the third is sent. A single play has no rival to tell.
void CSelectMusicScene::reportLoading(std::int64_t& lastSent) const {
    if (m_bSinglePlay) return;
    const std::int64_t now = getNowTime();
    if (lastSent < 1) lastSent = now;
    if (now - lastSent <= kReportIntervalMs) return;
    // Cut rather than rounded, so 99.7 goes out as 99 and stays below the mark at which
    // OnGamePlayMatingLoadingData takes a player as loaded.
    network().sendGameMatingLoadingData(std::trunc(m_fLoadPercent));
    lastSent = now;
}

void CSelectMusicScene::updateLoadingBars() {
    if (m_bSongDecoding) {
        // The rate runs from 0 to 1 over the second half of the bar, so 0.5 gives 75.
        m_fLoadPercent = kDownloaded + static_cast<float>(audio().GetLoadingRate()) * (kLoaded - kDownloaded);
        traceLine("로딩 = %.2f", m_fLoadPercent);
    }
    if (m_fLoadPercent > 0) playerPane::showProgress(m_pPlayerMe, m_fLoadPercent);
    if (m_fRivalLoadPercent > 0 && m_fLoadPercent < kLoaded) {
        playerPane::showProgress(m_pPlayerRival, m_fRivalLoadPercent);
    }
}

void CSelectMusicScene::changeLoadEndUI() {
    // Cleared first, or updateLoadingBars would go on overwriting the 100 set below with the
    // decoder's rate.
    m_bSongDecoding = false;
    audio().SetHandler(nullptr);
    m_fLoadPercent = kLoaded;
    network().sendGameMatingLoadingData(kLoaded);
    playerPane::showLoaded(m_pPlayerMe);
    later(2, &CSelectMusicScene::endLoading);
}

void CSelectMusicScene::endLoading() {
    // Kept for the match: OnGamePlayMatingLoginSuccess repeats the end message after a reconnect
    // only if this is set.
    m_loadingEnded = true;
    if (m_bSinglePlay) return goGameScene();
    network().sendGameMatingLoadingEnd();
    awaitBattleStart();
}

// Reached from endLoading in a single play and from OnGamePlayMatingLoadingFinish in a match. The
// panel is hidden early in the transition, and the scene is replaced after 0.8 seconds.
void CSelectMusicScene::goGameScene() {
    playFrames(m_pTransNode, kTransitionLayout);
    later(0.8f, &CSelectMusicScene::replaceGameScene);
    stopMusic();
    later(0.16f, &CSelectMusicScene::setEnvisibleLoading);
}

void CSelectMusicScene::replaceGameScene() {
    stopAllActions();
    stopMusic();
    // A lost server may be leading back to the title already.
    if (Director::get().isChangingScene()) return;
    options().playSongSource = m_decodedSong;
    // An empty rival name goes with a single play.
    Scene* play = routes::makePlayScene(repository().GetUserInfo().noteNum, m_bSinglePlay ? "" : m_strRivalNick);
    if (!play) return startOver(repository().getLanguageID(kDecodingFailedText));
    // Given up only once the play scene exists; on the failure path above, the song still belongs
    // to this scene and abandonLoading can release it.
    m_decodedSong = kNoSource;
    Director::get().replaceScene(play);
}

}  // namespace orbit
