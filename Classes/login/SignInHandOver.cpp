// From an accepted login to music selection.

#include <thread>

#include "audio/AudioPlayer.h"
#include "foundation/AvatarDB.h"
#include "foundation/GameOption.h"
#include "login/SignInScene.h"
#include "network/NetworkManager.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "repository/ServerFiles.h"
#include "template/Routes.h"

namespace orbit {

void CSignInScene::startHandOver(const std::vector<sNotice>& notices) {
    // Replaces whatever an earlier hand-over left in the list.
    m_listNotice.assign(notices.begin(), notices.end());
    fetchNextNotice();
    CGameOption::getInstance()->playSound(Sound::Voice139);
}

// One step of a chain: init() has the downloader call this again after each task, whether it
// succeeded or failed. Two notices thus make two downloads in turn, and the third call finds the
// list empty and asks for the songs.
void CSignInScene::fetchNextNotice() {
    if (m_listNotice.empty()) return CNetworkManager::getInstance()->sendSongsList();
    // A copy, because pop_front() destroys the notice it comes from.
    const std::string url = m_listNotice.front().imageUrl;
    const std::string name = fileNameOfUrl(url);
    m_listNotice.pop_front();
    // Without a path the task fails, and the next one starts.
    m_pNoticeDownloader->createDownloadFileTask(url, downloadPath(name).value_or(""), name);
}

// The songs are not used here; their arrival is the cue for the next request.
void CSignInScene::OnSongsListSuccess(std::vector<sSongInfo>) { CNetworkManager::getInstance()->sendAvatarList(); }

void CSignInScene::OnAvatarListSuccess(std::vector<sAvatar> avatars) {
    CAvatarDB& catalogue = *CAvatarDB::getInstance();
    // Emptied first, so that a second reply does not enter the avatars twice.
    catalogue.clear();
    for (const sAvatar& avatar : avatars) {
        catalogue.makeAvatar(repository().getLanguageAvatarID(avatar.name_idx), CAvatarDB::idText(avatar.idx),
                             avatar.gotcha);
    }
    const auto changeScene = guard([this] { runAction(act::call([this] { goMusicSelect(); })); });
    // The scene is not changed inside the network callback: the thread only posts the change,
    // which then runs on the main thread.
    std::thread([changeScene, inFlight = InFlight()] { mainThread::post(changeScene); }).detach();
}

void CSignInScene::OnAvatarListFaild() {
    showMessageBox("AvatarList Error", "Error");
    offerRetry();
}

void CSignInScene::goMusicSelect() {
    // The player is shared by all scenes, and its music would play on into the next one.
    CAudioPlayer::getInstance()->Stop();
    Director::get().replaceScene(routes::makeMusicSelectScene());
}

}  // namespace orbit
