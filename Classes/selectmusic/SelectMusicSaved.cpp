// Favourite songs, whose files are kept on the device.

#include "audio/OggLoader.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/ui/MessageBox.h"
#include "repository/ChartAccess.h"
#include "repository/Lookup.h"
#include "repository/ServerFiles.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

// Lets the player keep the selected song as a favourite: a tap on the favourite button either
// drops a kept song at once or asks first and then downloads its file. The list of kept songs in
// options() decides which of the two happens and how the button looks. An accepted question
// records the song before its download starts, so the error handler has to take that record back.
// Progress and the end of the download arrive later through callbacks, when another song may be
// selected or a launch may have begun.
constexpr auto kQuestionLayout = "data_popup.csb", kQuestion = "downloadPopup";
constexpr FrameRange kNotSaved = FrameRange{0, 300}.looped(), kSaved = FrameRange{301, 421}.looped();
constexpr int kDownloadText = 242, kRefuseText = 221, kDownloadFailedText = 5120;

}  // namespace

// One animation file holds both looks: frames 0 to 300 loop for a song that is not kept, 301 to
// 421 for one that is. Call this again after the kept state or m_strSongName changes, since
// nothing here follows them by itself.
void CSelectMusicScene::showFavorite() {
    playFrames(nodeAt(songPanel(), "favorite_button"), "local_save/favorite_animation.csb",
               options().isDownloadSong(m_strSongName) ? kSaved : kNotSaved);
}

// Without a path from downloadPath the answer is an empty string, so callers that touch the disk
// have to test for it, as unsaveSong does.
std::string CSelectMusicScene::saveMp3Download(Widget*) const {
    return downloadPath(repository().GetSong(m_strSongName).file).value_or("");
}

void CSelectMusicScene::clickFavorit(Widget*) {
    // With no chart shown the index is -1, and the tap is ignored without a sound.
    if (m_nShowChartIdx <= 0) return;
    options().playSound(Sound::MainButton);
    if (options().isDownloadSong(m_strSongName)) {
        unsaveSong();
    } else {
        askToSave();
    }
}

void CSelectMusicScene::unsaveSong() {
    options().releaseDownloadSong(m_strSongName);
    // The path is worked out from m_strSongName, so the selection must still be the song that was
    // just released.
    if (const std::string path = saveMp3Download(); !path.empty()) files::remove(path);
    orbit::setVisible(rowOf(m_strSongName), "star_icon", false);
    OnResetCategory();
    showFavorite();
}

void CSelectMusicScene::askToSave() {
    // A second tap while the question is open must not stack another popup on it.
    if (findChild(kQuestion)) return;
    Node* popup = addPopup(*this, kQuestionLayout, kQuestion);
    setCaptions(popup, {{"warning_header_text", 63}, {"warning_main_text_01", 64}, {"warning_main_text_02", 269}});
    setUpPopupButton(nodeAt(popup, "Button_ok"), "yes_animation/yes_text", kDownloadText, kYesEffect,
                     std::bind_front(&CSelectMusicScene::DownloadOk, this));
    setUpPopupButton(nodeAt(popup, "Button_cancel"), "no_animation/no_text", kRefuseText, kNoEffect,
                     std::bind_front(&CSelectMusicScene::DownloadCancel, this));
    playFrames(popup, kQuestionLayout, kOpening);
}

// The song's file name is passed as the task's identifier, by which onSaveSongTaskError finds the
// song again. The gauge is taken from the row before OnResetCategory runs.
void CSelectMusicScene::DownloadOk(Widget* sender, TouchEvent event) {
    if (!isPopupAnswer(sender, event, kYesEffect)) return;
    options().addDownloadSong(m_strSongName);
    options().fileSave();
    if (Node* row = rowOf(m_strSongName)) {
        const std::string file = repository().GetSong(m_strSongName).file;
        m_pDownloadGage = nodeAt<LoadingBar>(row, "DLGage");
        m_pSaveSongDownloader.createDownloadFileTask(musicUrl(file), saveMp3Download(), file);
    }
    OnResetCategory();
    removePopup();
}

// Nothing was recorded before the answer, so a refusal only has to clear the star button and close
// the question.
void CSelectMusicScene::DownloadCancel(Widget* sender, TouchEvent event) {
    if (!isPopupAnswer(sender, event, kNoEffect)) return;
    setSelected(uiLayer(), "DownNode_star/starButton", false);
    removePopup();
}

void CSelectMusicScene::removePopup() { closePopup(findChild(kQuestion), kQuestionLayout); }

void CSelectMusicScene::onSaveSongTaskProgress(const DownloadTask&, DownloadBytes, DownloadBytes total,
                                               DownloadBytes expected) {
    // The gauge belongs to the song that was saved last, and is null until a first download has
    // been accepted.
    if (!m_pDownloadGage) return;
    m_pDownloadGage->setVisible(true);
    m_pDownloadGage->setPercent(percentOf(static_cast<double>(total), static_cast<double>(expected)));
}

void CSelectMusicScene::onSaveSongFileTaskSuccess(const DownloadTask&) { endDownloadOgg(m_pDownloadGage); }

// A song that could not be kept is no favourite, so that its star offers it again.
void CSelectMusicScene::onSaveSongTaskError(const DownloadTask& task, const std::string& reason) {
    logLine("a favourite did not download: %s", reason.c_str());
    const std::vector<sSongInfo> songs = repository().GetSongList();
    // The failed song need not be the selected one, so it is looked up by its file name rather
    // than by m_strSongName.
    if (const sSongInfo* song = findBy(songs, &sSongInfo::file, task.identifier)) {
        options().releaseDownloadSong(song->name);
        options().fileSave();
        orbit::setVisible(rowOf(song->name), "DLGage", false);
    }
    // The record is corrected even during a launch, but the panels below may be gone by then.
    if (m_bLaunchStarted) return;
    const int shown = m_nShowChartIdx;
    OnResetCategory();
    // The shown chart is carried across the reset, because clickFavorit ignores taps when this
    // index is not positive.
    m_nShowChartIdx = shown;
    showFavorite();
    setSelected(uiLayer(), "DownNode_star/starButton", false);
    showMessageBox(repository().getLanguageID(kDownloadFailedText), "Error");
}

void CSelectMusicScene::endDownloadOgg(Node* gauge) {
    Node* row = rowOf(m_strSongName);
    // Only the gauge in the selected song's row may unlock the buttons; the end of another song's
    // download changes nothing here.
    if (!gauge || gauge != nodeAt(row, "DLGage") || m_bLaunchStarted) return;
    gauge->setVisible(false);
    setEnabled(uiLayer(), "DownNode_star/starButton", true);
    setEnabled(uiLayer(), "DownNode/LaunchButton", true);
    orbit::setVisible(row, "star_icon", options().isDownloadSong(m_strSongName));
    showFavorite();
    setLaunchable(isChartOpen(m_SelectChart));
}

void downloadEnd(COggLoader* loader) {
    if (CSelectMusicScene::m_pGlobalThis) CSelectMusicScene::m_pGlobalThis->endDownloadOgg(loader);
}

}  // namespace orbit
