/*
 * Drives the title from first frame to login. Registering the device starts a chain in which each
 * reply sends the next request: key, interface texts, avatar texts, item list. Only then is the
 * logo told that the server is ready, and its tap leads to the quick login or to the login scene.
 * A failed quick login also ends in the login scene.
 */
#include "login/StartScene.h"

#include "audio/AudioPlayer.h"
#include "foundation/GameOption.h"
#include "login/LogoLayer.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr float kMusicVolume = 0.8f;
constexpr int kLoadingZ = 2;

}  // namespace

bool CStartScene::init() {
    if (!CSignInScene::init()) return false;
    addChild(make<CLogoLayer>(), kLogoZ, kLogoName);
    scheduleUpdate();
    CGameOption::getInstance();
    return true;
}

void CStartScene::update(float) {
    // update() runs every frame, but its work is done once; exchange() sets the flag and tells
    // whether it was set before.
    if (std::exchange(m_bStarted, true)) return;
    CAudioPlayer& music = *CAudioPlayer::getInstance();
    music.Stop();  // Whatever a screen left playing when the connection broke.
    music.Play("title.ogg", /*loop=*/true);
    music.setVolume(kMusicVolume);
    registerDevice();
}

void CStartScene::MusicPause() { CAudioPlayer::getInstance()->Pause(); }

void CStartScene::MusicResume() { CAudioPlayer::getInstance()->Resume(); }

void CStartScene::OnRsaKey(std::string) {
    // The server has answered after all, so an offer to start over is no longer needed.
    withdrawRetry();
    const bool translated = isLocatedIn("en") || isLocatedIn("ko") || isLocatedIn("ja");
    // Interface texts are asked for in English when the device's language is not one of the three:
    // "fr" sends "en". The two later requests pass the location as it is.
    CNetworkManager::getInstance()->sendLanguageInterface(translated ? repository().GetLocation() : "en");
}

void CStartScene::OnLanguageInterfaceSuccess(LanguageTable) {
    CNetworkManager::getInstance()->sendLanguageAvatar(repository().GetLocation());
}

void CStartScene::OnLanguageAvatarSuccess(LanguageTable) {
    CNetworkManager::getInstance()->sendItemList(repository().GetLocation());
}

void CStartScene::OnLanguageItemListSuccess() {
    auto* logo = find<CLogoLayer>(kLogoName);
    // The logo is removed once the quick login starts, and the reply may come after that.
    if (!logo) return;
    logo->OnServerChecked();
    // A stored account is needed for the quick login, as its id is all that OnQuickStart() sends.
    if (!repository().GetUUID().empty()) logo->OnQuickLoginChecked();
}

void CStartScene::OnQuickStart() {
    removeChild(kLogoName);
    showLoadingIndicator(kLoadingZ);
    CNetworkManager::getInstance()->sendQuick(repository().GetUUID());
}

void CStartScene::OnLoginStart() { Director::get().replaceScene(routes::makeLoginScene()); }

void CStartScene::OnQuickFaild() {
    removeLoadingIndicator();
    OnLoginStart();
    showMessageBox("Quick Login Faild!", "Faild");
}

void CStartScene::OnQuickFaildReset() {
    removeLoadingIndicator();
    OnLoginStart();
    showConnectError();
}

void CStartScene::OnQuickFaildDevice() {
    // Registers the device anew before going on as for any failed quick login.
    registerDevice();
    OnQuickFaild();
}

}  // namespace orbit
