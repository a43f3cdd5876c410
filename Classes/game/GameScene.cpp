// The play scene's making, its frame and its pause.

#include "game/GameScene.h"

#include "foundation/FaceSystem.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "game/GameLayer.h"
#include "game/Hud.h"
#include "game/OptionNode.h"
#include "gamedata/GameData.h"
#include "network/NetworkManager.h"
#include "platform/core/Log.h"
#include "repository/InfoRepository.h"
#include "storyviewer/Tutorial.h"

namespace orbit {
namespace {

// Builds the play scene around the note field, passes touches on to it, and handles the beat and
// the pause. init() loads the layouts and creates the field, which also requests the chart's
// notes, then opens a tutorial or starts loading. Each frame, update() pulses the lights by the
// field's clock and runs down the timers. Touches, frames and pauses test m_field first, because
// it is null when the chosen chart is not found.
constexpr int kMainZ = 0, kFieldZ = 10, kPanelsZ = 20;
constexpr int kListenerPriority = 1;
constexpr int kRestingBrightness = 128;
constexpr auto kJudgeCircle = "lane-ctrl/play-judgecircle";
constexpr auto kBrighter = "lane-ctrl/brighter";
constexpr FrameRange kBattleBeat{61, 90};
constexpr float kBattleBeatSeconds = 0.5f;

void lightUp(Node* node) {
    if (!node) return;
    // A fade still running would go on lowering the opacity that is set next.
    node->stopAllActions();
    node->setOpacity(255);
}

void flash(Node* node, float seconds) {
    lightUp(node);
    runAction(node, "", act::fadeOut(seconds));
}

/// True in the frame in which it runs out.
bool countDown(float& seconds, float dt) {
    if (seconds <= 0) return false;
    // Stopping at exactly 0 makes the test below work: 0.01 s left and a frame of 0.016 s give 0
    // and true, and the next call returns false at the top.
    seconds = std::max(seconds - dt, 0.f);
    return seconds == 0;
}

}  // namespace

CGameScene::CGameScene() {
    CNetworkManager::getInstance()->SetDelegate(this);
    setName("GameScene");
}

CGameScene::~CGameScene() {
    if (m_leaving) return;
    traceLine("Destroy GameScene");
    deleteEffectSounds();
}

bool CGameScene::init() {
    m_main = addChild(loadLayout(hud::kMainLayout), kMainZ, "Main");
    m_panels = addChild(loadLayout(hud::kPanelsLayout), kPanelsZ, "Panels");
    setCaptions(nodeAt(m_panels, "lower-pane-ctrl"), {{"score_caption", 203}, {"rate_caption", 202}});
    m_transition = loadLayout(hud::kTransitionLayout);
    // Needed before createNoteField(), which works out the chart's total with these rules.
    m_rules = ScoreRules::fromConfig();
    applyBackgroundSettings();
    listen();
    scheduleUpdate();

    createNoteField();
    // A missing chart does not make init() fail. The scene comes up without a field, and leaving
    // it is put off until after this call.
    if (!m_field) {
        after(0, [this] { abandonMissingChart(); });
        return true;
    }
    // When a tutorial opens, loading is not started here; the play goes on from endTutorial() once
    // it closes.
    if (Node* tutorial = openTutorial(*this, "playScreen", [this] { endTutorial(); })) {
        tutorial->setName("Tuto");
    } else {
        traceLine("Init Loading");
        after(0, [this] { initLoading(); });
    }
    CNetworkManager::getInstance()->sendMyPlayCharts(m_chart.chartidx);
    return true;
}

void CGameScene::applyBackgroundSettings() {
    const CGameOption& options = *CGameOption::getInstance();
    for (const char* layer : {"bg-cyber-layer1", "bg-cyber-layer2", "bg-cyber-layer3", "bg_base"}) {
        // The qualifier is needed because the node's own setVisible() would hide the free function
        // that takes a path.
        orbit::setVisible(nodeAt(m_main, "bg-loop/bg-loop"), layer, !options.optimize);
    }
    orbit::setVisible(m_main, "lane-ctrl/darker", false);
    orbit::setVisible(m_main, "lane-ctrl/toucharea", options.touchArea);
    orbit::setVisible(m_main, kBrighter, !options.optimize);
    if (Node* brighter = nodeAt(m_main, kBrighter)) brighter->setOpacity(kRestingBrightness);
}

void CGameScene::createNoteField() {
    const CGameData& chosen = *CGameData::get();
    const sSongInfo song = repository().GetSong(chosen.GetPlaySongTitle());
    // Searches by the chart's own index and not by its place in the list. If none matches, m_song,
    // m_chart and m_field stay as they were, and init() reads the null field as failure.
    const auto chart = std::ranges::find(song.charts, chosen.GetPlaySongChartIndex(), &sChartInfo::chartidx);
    if (chart == song.charts.end()) return;
    m_song = song;
    m_chart = *chart;
    const sAvatarInven card = repository().GetEquippedAvatar();
    m_chartTotal = m_rules.chartTotal(m_chart, card.grade, card.plus);
    m_bestScore = repository().getPlayChartInfo().my.score;

    m_field = addChild(make<CGameLayer>(), kFieldZ, "NoteField");
    m_field->setSongName(m_song.name);
    m_field->setChartInfo(m_chart, m_song.total, static_cast<float>(m_chart.offset));
    setDifficulty(m_chart.levelname);
    setLevel(m_chart.level);
    setTotalTime(m_song.total);
    setTime(0);
    CNetworkManager::getInstance()->sendChartNoteData(m_chart.chartidx);
}

void CGameScene::listen() {
    m_touchListener =
        input::listen(kListenerPriority, TouchesListener{std::bind_front(&CGameScene::onTouchesBegan, this),
                                                         std::bind_front(&CGameScene::onTouchesMoved, this),
                                                         std::bind_front(&CGameScene::onTouchesEnded, this),
                                                         std::bind_front(&CGameScene::onTouchesCancelled, this)});
    // The key itself is ignored, so any key this listener receives acts as the back key.
    m_keyListener = input::listen(kListenerPriority, KeyListener{[this](Key) { onBackKey(); }});
}

void CGameScene::onTouchesBegan(const Touches& touches) {
    if (m_field) m_field->onTouchesBegan(touches);
}

void CGameScene::onTouchesMoved(const Touches& touches) {
    if (m_field) m_field->onTouchesMoved(touches);
}

void CGameScene::onTouchesEnded(const Touches& touches) {
    if (m_field) m_field->onTouchesEnded(touches);
}

void CGameScene::onTouchesCancelled(const Touches& touches) {
    if (m_field) m_field->onTouchesCancelled(touches);
}

// Whoever plays with keys has no hand on the mouse.
void CGameScene::onBackKey() {
    if (!isShowOption()) return pauseButton(nullptr);
    if (m_pauseMenu && !findChild(kTutorialName)) m_pauseMenu->back();
}

void CGameScene::update(float dt) {
    if (!m_field) return;
    pulseOnBeat();
    // The hold has reached zero before the call, as changeMyCharFace() does nothing while a face
    // is being held.
    if (countDown(m_myFaceHold, dt)) changeMyCharFace(kFaceNeutral);
    countDown(m_statusCoolDown, dt);
}

void CGameScene::pulseOnBeat() {
    const float now = m_field->getNowTime() + field::syncOffset();
    // The test of bpm also guards the division below, so a chart without a tempo simply has no
    // pulse.
    if (now <= m_nextBeat || m_chart.bpm <= 0) return;
    // At 120 bpm a beat is 0.5 s. When "now" is 3.27 s, six beats have passed, so the next pulse
    // is due after 3.5 s.
    const auto beat = static_cast<float>(60.0 / m_chart.bpm);
    // On the beat that has just passed rather than from this frame, or the pulse would lag a little more each time.
    m_nextBeat = (std::floor(now / beat) + 1) * beat;

    // The fade lasts two beats but starts afresh on each one, so the circle is only about half
    // faded when it lights up again.
    flash(nodeAt(m_main, kJudgeCircle), 2 * beat);
    // Speeds the animation up or down to fill one beat: at 120 bpm it runs at 0.5 / 0.5 = 1, at
    // 240 bpm at 2.
    playFrames(battleNode(), hud::kBattleLayout, kBattleBeat.atSpeed(kBattleBeatSeconds / beat));
    if (!CGameOption::getInstance()->optimize) flash(nodeAt(m_main, kBrighter), 2 * beat);
}

void CGameScene::pauseButton(Widget*) {
    if (m_field) m_field->pauseButton();
}

void CGameScene::forcePause() {
    if (m_field) m_field->pauseGame(true);
}

bool CGameScene::isShowOption() const { return findChild("TouchFilter") != nullptr; }

void CGameScene::showOption() {
    // Showing the menu twice must not add a second filter, since closing removes by name and
    // isShowOption() would still find the other.
    if (!isShowOption()) addTouchFilter(*this);
    gamePause();
    if (m_pauseMenu && m_field) {
        m_pauseMenu->stopAllActions();
        m_pauseMenu->showPause();
    }
    openTutorial(*this, "pause");
}

void CGameScene::gamePause() {
    // Holds only the main layout's animations. The note field is paused separately, through
    // pauseButton() or forcePause().
    if (m_main) m_main->pause();
}

void CGameScene::gameResume() {
    if (isBattle()) gameResumeButton();
}

void CGameScene::gameResumeButton() {
    if (m_main) m_main->resume();
    if (m_field) m_field->gameResume();
    // Ends the fade that the pause interrupted and leaves the circle fully lit until the next
    // beat.
    lightUp(nodeAt(m_main, kJudgeCircle));
    removeTouchFilter();
}

void CGameScene::restart() {
    if (m_field) m_field->gameRestart();
    removeTouchFilter();
    leave();
}

void CGameScene::removeTouchFilter() {
    // Removing this child is what closes the menu for isShowOption(), which has no flag of its
    // own.
    removeChild("TouchFilter");
    removeChild("TouchCamera");
}

}  // namespace orbit
