/*
 * Plays a match in timed stages: an idle loop, a flash that reveals the rival, a short transition
 * and a splash, after which the play scene takes over. The layouts are loaded at the start and
 * shown when their stage comes. Up to the splash, update moves on by the time spent in the current
 * state. From there delayed calls lead on: CMediaInfo waits, calls goGameScene on its parent, and
 * that waits once more before it replaces the scene. The splash therefore has to be a direct child
 * of CBattleMatchScene.
 */
#include "selectmusic/prototype/BattleMatchScene.h"

#include "foundation/Screen.h"
#include "platform/scene/Director.h"
#include "template/Routes.h"

namespace orbit {
namespace {

const std::string kIdle = "idle_loop.csb", kFlash = "flashlight.csb", kTransition = "matching-trans.csb";
const std::string kMediaInfo = "mediainfo.csb", kLoadingIcon = "loading_icon.csb";
constexpr auto kIdlePanel = "FileNode_1";

// Together with the line below, the stages add up to about 8.7 s before the play scene: 2.5 + 3 +
// 0.17 + 2 + 1.
constexpr float kIdleSeconds = 2.5f, kFlashSeconds = 3, kTransitionSeconds = 0.16666f;
constexpr float kSplashSeconds = 2, kLeavingSeconds = 1;
constexpr float kBackdropTextX = 990;

/// The nodes of one side of a panel.
struct Side {
    // The same names are looked up in the idle panel and in the flash panel, so both layouts have
    // to use them.
    const char *icon, *name, *rp, *song, *artist, *bpm, *difficulty;
};

constexpr Side kLeft{"player_icon_sample_l", "player_01_name", "player_01_rp", "player01_song",
                     "player01_song_artist", "player01_bpm",   "difficulty"};
constexpr Side kRight{"player_icon_sample_r", "player_02_name", "player_02_rp", "player02_song",
                      "player02_song_artist", "player02_bpm",   "difficulty_0"};

// A side without a player keeps its layout but hides the two pictures, empties the texts and shows
// zero for RP and BPM.
void fillSide(Node* panel, const Side& side, bool present) {
    setImage(panel, side.icon, "plugin-item-sample03.png");
    setImage(panel, side.difficulty, "difficulty.png");
    for (const char* picture : {side.icon, side.difficulty}) setVisible(panel, picture, present);
    setText(panel, side.name, present ? "MyName" : "");
    setText(panel, side.rp, present ? "RP 100000" : "RP 0");
    setText(panel, side.song, present ? "MYSONGMYSONGMYSONGMYSONGMYSONG" : "");
    setText(panel, side.artist, present ? "ArtistName!!!" : "");
    setText(panel, side.bpm, present ? "BPM80" : "BPM0");
}

// Returns the node under its own type, so that it can be hidden and handed to addChild in one
// expression and is never added visible.
template <class T>
T* hidden(T* node) {
    setVisible(node, "", false);
    return node;
}

void showAndPlay(Node* node, const std::string& file) {
    setVisible(node, "", true);
    playFrames(node, file);
}

}  // namespace

bool CMediaInfo::init() {
    // The base layer is set up first, and if that fails nothing is added on top of it.
    if (!CCommonLayer::init()) return false;
    m_pMediaNode = addChild(loadLayout(kMediaInfo), 0);
    m_pLoadingIcon = addChild(loadLayout(kLoadingIcon), 1);
    if (m_pLoadingIcon) m_pLoadingIcon->setPosition({100, 100});
    playFrames(m_pLoadingIcon, kLoadingIcon, FrameRange{}.looped());

    for (const char* backdrop : {"BG", "BG2"}) orbit::setVisible(this, backdrop, false);
    SetTextPositionX(kBackdropTextX);
    SetLineHorizenPositionX(kBackdropTextX);
    return true;
}

void CMediaInfo::startAnimation() {
    playFrames(m_pMediaNode, kMediaInfo);
    after(kSplashSeconds, [this] { endLoading(); });
}

void CMediaInfo::endLoading() {
    auto* scene = dynamic_cast<CBattleMatchScene*>(parent());
    // Under another kind of parent nothing happens, and the splash stays on screen.
    if (!scene) return;
    scene->goGameScene();
    setVisible(false);
}

bool CBattleMatchScene::init() {
    // The z orders rise with the stages, 0 for the idle loop, 5 for the flash, 10 for the
    // transition and 15 for the splash, so a later stage covers the earlier ones.
    m_pIdleNode = addChild(loadLayout(kIdle), 0);
    playFrames(m_pIdleNode, kIdle, FrameRange{}.looped());
    m_pMatchTransNode = addChild(hidden(loadLayout(kTransition)), 10);
    m_pFlashNode = addChild(hidden(loadLayout(kFlash)), 5);
    scheduleUpdate();

    Node* waiting = nodeAt(m_pIdleNode, kIdlePanel);
    setMyName(waiting);
    // The rival is still blank in the idle panel. The flash panel below can be filled in already,
    // because it stays hidden until the reveal.
    setOtherNameDefault(waiting);
    Node* matched = nodeAt(m_pFlashNode, "adjust_node/adjustment");
    setMyName(matched);
    setOtherName(matched);

    m_pMediaInfo = addChild(hidden(make<CMediaInfo>()), 15);
    return true;
}

void CBattleMatchScene::setMyName(Node* panel) { fillSide(panel, kLeft, true); }

void CBattleMatchScene::setOtherName(Node* panel) { fillSide(panel, kRight, true); }

void CBattleMatchScene::setOtherNameDefault(Node* panel) { fillSide(panel, kRight, false); }

void CBattleMatchScene::update(float dt) {
    // At most one stage is passed in a call, even after a long frame: 10 s while idle lead to the
    // flash and no further. The splash has no branch here, as its own timer takes over.
    m_fStateTime += dt;
    if (m_nMatchState == State::Idle && m_fStateTime > kIdleSeconds) {
        revealRival();
    } else if (m_nMatchState == State::Flash && m_fStateTime > kFlashSeconds) {
        enter(State::Transition);
        showAndPlay(m_pMatchTransNode, kTransition);
    } else if (m_nMatchState == State::Transition && m_fStateTime > kTransitionSeconds) {
        showSplash();
    }
}

void CBattleMatchScene::enter(State state) {
    m_nMatchState = state;
    // The time starts from zero, so whatever ran over in the last stage is dropped and not carried
    // on.
    m_fStateTime = 0;
}

void CBattleMatchScene::revealRival() {
    enter(State::Flash);
    showAndPlay(m_pFlashNode, kFlash);
    // The idle panel still lies beneath the flash, so its blank rival is filled in as well.
    setOtherName(nodeAt(m_pIdleNode, kIdlePanel));
}

void CBattleMatchScene::showSplash() {
    // The members are cleared before the nodes are removed, so no pointer to a removed node is
    // left behind. The transition node stays, because goGameScene plays it again.
    for (Node* done : {std::exchange(m_pIdleNode, nullptr), std::exchange(m_pFlashNode, nullptr)}) {
        if (done) done->removeFromParent();
    }
    enter(State::Splash);
    // A splash that is already showing is not started again, which would set a second timer for
    // leaving.
    if (!m_pMediaInfo || m_pMediaInfo->isVisible()) return;
    m_pMediaInfo->setVisible(true);
    m_pMediaInfo->startAnimation();
}

void CBattleMatchScene::goGameScene() {
    playFrames(m_pMatchTransNode, kTransition);
    after(kLeavingSeconds, [this] { changeSceneToGame(); });
}

void CBattleMatchScene::changeSceneToGame() { Director::get().replaceScene(routes::makePlayScene(0, {})); }

}  // namespace orbit
