// The scene's life: its start, its music and the way out.

#include "dashboard/DashboardMain.h"

#include "audio/AudioPlayer.h"
#include "dashboard/ProfileBoard.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "foundation/TouchFilter.h"
#include "foundation/UiEffect.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "storyviewer/Tutorial.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr auto kLayout = "dashboard.csb";
constexpr FrameRange kIdleLoop = FrameRange{0, 200}.looped();
constexpr float kMusicDelay = 0.5f, kBackButtonDelay = 0.5f;
constexpr float kMusicVolume = 0.8f;
constexpr int kKeyPriority = 1;

}  // namespace

CDashboardMain::CDashboardMain() {
    setName("DashBoard");
    CNetworkManager::getInstance()->SetDelegate(this);
}

// By its id: the next scene is built by now, and the shared player may already hold that scene's music.
CDashboardMain::~CDashboardMain() { MusicPlayer::get().stop(m_musicId); }

bool CDashboardMain::init() {
    m_layout = addChild(loadLayout(kLayout));
    if (!m_layout) return false;
    playFrames(m_layout, kLayout, kIdleLoop);
    openTutorial(*this, "dashInit");
    updateHeaderbar();
    setCaptions(m_layout, {{"menu_buttons/Button_back/label", 7107}});
    // A board starts hidden, so the first one has to be made visible by hand.
    orbit::setVisible(getProfile(), "", true);
    allCheckOut();
    bindTabs();

    // playBgm() waits another half second before it binds the back button, so that button first
    // answers about one second after init().
    after(kMusicDelay, [this] { playBgm(); });
    addTouchFilter(*this);
    m_keyListener = input::listen(kKeyPriority, KeyListener{[this](Key key) { onKeyReleased(key); }});
    return true;
}

// Every way out passes here: the back button, a logout, a lost connection and the closing of the window.
void CDashboardMain::onExit() { CGameOption::getInstance()->fileSave(); }

void CDashboardMain::lockTouch(bool enable) {
    if (auto* filter = find<TouchFilter>("TouchFilter")) filter->enableTouch(enable);
}

void CDashboardMain::playBgm() {
    fadeMusic(kMusic);
    after(kBackButtonDelay, [this] { enableMenu(); });
}

// A negative id means that nothing is playing. stopMusic() resets the id but leaves m_musicFile,
// so the same file can be started again after a stop.
void CDashboardMain::fadeMusic(const std::string& file) {
    CAudioPlayer& player = *CAudioPlayer::getInstance();
    if (m_musicId >= 0) {
        if (file == m_musicFile) return;
        player.Stop();
    }
    m_musicId = player.Play(file, true);
    player.setVolume(kMusicVolume);
    m_musicFile = file;
}

void CDashboardMain::stopMusic() {
    CAudioPlayer::getInstance()->Stop();
    m_musicId = kNoMusic;
}

void CDashboardMain::pauseMusic() { CAudioPlayer::getInstance()->Pause(); }

void CDashboardMain::resumeMusic() { CAudioPlayer::getInstance()->Resume(); }

// The back button has no handler until this runs. The back key does not depend on it and works
// from init() on.
void CDashboardMain::enableMenu() { onTouch(tabBar(), "Button_back", this, &CDashboardMain::clickMenu); }

void CDashboardMain::clickMenu(Widget* sender, TouchEvent event) {
    CUiEffect::play(event, nodeAt(sender, "back_fx"), "menu/button_back_fx.csb");
    if (event != TouchEvent::Ended) return;
    // Keeps a second press from coming in while the scene is being replaced.
    sender->setEnabled(false);
    CGameOption::getInstance()->playSound(Sound::MainButton);
    stopMusic();
    leave();
}

// Unlike clickMenu(), this leaves the music playing, and the destructor stops it by its id.
void CDashboardMain::onKeyReleased(Key key) {
    if (key == Key::Back) leave();
}

// The button and the key both end here, and the first line lets only one of them replace the
// scene. After that the key listener is dropped and new touches are swallowed, so nothing reaches
// this scene during the change.
void CDashboardMain::leave() {
    if (Director::get().isChangingScene()) return;
    m_keyListener.reset();
    lockTouch(false);
    Director::get().replaceScene(routes::makeMusicSelectScene());
}

}  // namespace orbit
