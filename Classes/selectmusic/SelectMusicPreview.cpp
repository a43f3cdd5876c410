// The selected song's preview, played over the menu music.

#include "audio/PlatformAudio.h"
#include "foundation/Filename.h"
#include "platform/core/Files.h"
#include "repository/ServerFiles.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

// The menu music goes on quietly beneath the preview, and onPreListenFinished brings it back up.
constexpr float kDuckedVolume = 0.05f;

/// "abcp.ogg" for "abc.ogg".
std::string previewName(const std::string& songFile) {
    const CFilename file(songFile);
    return file.NoExtension().text() + "p." + file.GetExtension().text();
}

}  // namespace

// Plays the file at once if it is on disk and fetches it otherwise. A song name that gives no path
// or fails the check starts nothing.
void CSelectMusicScene::downloadOggPreListen(const std::string& songFile) {
    const std::string name = previewName(songFile);
    const auto path = downloadPath(name);
    if (!path || !isSafeServerFileName(songFile)) return;
    if (files::exists(*path)) return playPreListen(*path);
    // Remembered so that the success callback can tell the latest request from an earlier one that
    // finishes late.
    m_strPreListenFile = *path;
    m_pPreListenDownloader.createDownloadFileTask(musicUrl(name), *path, songFile);
}

void CSelectMusicScene::onPreListenFileTaskSuccess(const DownloadTask& task) {
    if (task.storagePath == m_strPreListenFile) playPreListen(m_strPreListenFile);
}

void CSelectMusicScene::playPreListen(const std::string& path) {
    if (m_bLaunchStarted || !m_pPreListenPlayer) return;
    // The player may have moved to another song while the file was on its way, so its name is
    // compared with the preview of the song selected now.
    if (CFilename(path).NoPath().text() != previewName(repository().GetSong(m_strSongName).file)) return;
    m_pPreListenPlayer->Stop();
    const int id = m_pPreListenPlayer->Play(path, false);
    if (id == MusicPlayer::kInvalidId) {
        files::remove(path);  // So that the next try fetches it again.
        return;
    }
    // Lowered only after Play has succeeded, since without a preview nothing would bring the
    // volume back.
    m_pBgmPlayer->setVolume(kDuckedVolume);
    MusicPlayer::get().setFinishCallback(id, guard([this](int, const std::string&) { onPreListenFinished(); }));
}

// Called when a preview ends by itself and also at launch, possibly with none playing.
void CSelectMusicScene::onPreListenFinished() {
    if (m_pBgmPlayer) m_pBgmPlayer->setVolume(kMenuMusicVolume);
    if (m_pPreListenPlayer) m_pPreListenPlayer->Stop();
}

void CSelectMusicScene::endPreListen() {
    m_nPreListenStream = -1;
    PlatformAudio::Streaming::SetVolume(m_nMusicStreamSlot, kMenuMusicVolume);
}

void endOggPlay() {
    if (CSelectMusicScene::m_pGlobalThis) CSelectMusicScene::m_pGlobalThis->endPreListen();
}

}  // namespace orbit
