/*
 * Presents the outcome of a play, alone or against a rival. The constructor takes in the results
 * and registers the scene, and init() then settles the win and the summary, fills the boards and
 * starts sound, requests and timed steps. The return button gets its handler only after the
 * entrance has settled. Leaving happens in two steps: goSongSelect() covers the screen with a
 * transition, and goSongSelects() replaces the scene once that has had time to run.
 */
#include "game/result/ResultAllScene.h"

#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "game/result/ResultRules.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/social/Facebook.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"
#include "storyviewer/Tutorial.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr FrameRange kEntrance{0, 60};
/// By then the board has arrived: the way out opens, and a first clear is announced.
constexpr float kSettleSeconds = 1.5f;
constexpr int kTouchPriority = 1;

constexpr auto kTransitionFile = "matching-trans.csb";
constexpr int kTransitionZ = 100000;
// Both count from the tap on return: the boards are hidden at 0.16 seconds, behind the transition,
// and the scene is replaced at 0.8.
constexpr float kCoveredSeconds = 0.16f, kLeaveSeconds = 0.8f;

}  // namespace

CResultAllScene* g_pResult = nullptr;

CResultAllScene::CResultAllScene(const sSongInfo& song, const sChartInfo& chart, const songData& summary, bool single,
                                 bool won, const sMatingEndData& mine, const sMatingEndData& rival, bool firstClear,
                                 int tag)
    : m_won(won),
      m_rivalPrevailed(!won),
      m_single(single),
      m_firstClear(firstClear),
      m_summary(summary),
      m_mine(mine),
      m_rival(rival) {
    setName("ResultScene");
    setTag(tag);
    setSongInfo(song);
    setChartInfo(chart);
    // Registered before init() sends the chart rank request.
    CNetworkManager::getInstance()->SetDelegate(this);
    g_pResult = this;
}

CResultAllScene::~CResultAllScene() {
    m_music.Stop();
    // A newer result scene may already have taken over the pointer, which must then survive the
    // end of this one.
    if (g_pResult == this) g_pResult = nullptr;
}

bool CResultAllScene::init() {
    const std::string layout = localizedLayout("result_all_ui.csb");
    m_root = addChild(loadLayout(layout), 0);
    if (!m_root) return false;
    m_scorePanel = m_root->findChild("score_panel_node");
    // A win also needs the pass rate. m_rivalPrevailed keeps the outcome as it was passed in, so
    // after a win below that rate both flags are false.
    m_won = m_won && m_mine.rate >= result::kPassRate;
    // Replaces the summary given to the constructor with one worked out from the player's own
    // result and chart.
    m_summary = result::summaryOf(m_mine, m_chart);

    openTutorial(*this, "result");
    showCaptions();
    openBackground();
    showBoards();
    playFrames(m_root, layout, kEntrance);
    after(kSettleSeconds, [this] { setTouchListener(); });

    CNetworkManager::getInstance()->sendChartRank(m_chart.chartidx);
    m_music.Play("result_bgm.ogg", true);
    openVote();
    // A first clear is announced once the board has settled; otherwise the rank-up is shown at
    // once.
    if (m_firstClear) {
        after(kSettleSeconds, [this] { FirstExc(); });
    } else {
        showRankup();
    }
    chnageHeaderBar(true);
    changeBgData(true);
    // The special voice needs a first_exc in a play against a rival; in all other cases the rate
    // chooses the voice.
    CGameOption::getInstance()->playSound(m_mine.first_exc && !m_single ? Sound::Voice97
                                                                        : result::voiceFor(m_mine.rate));
    openSharing();
    return true;
}

void CResultAllScene::myPause() {
    pause();
    m_music.Pause();
}

void CResultAllScene::myResume() {
    resume();
    m_music.Resume();
}

// An index that the song does not have gives a default sChartInfo rather than an error.
sChartInfo CResultAllScene::getChartInfo(const sSongInfo& song, int chartidx) {
    const auto chart = std::ranges::find(song.charts, chartidx, &sChartInfo::chartidx);
    return chart == song.charts.end() ? sChartInfo{} : *chart;
}

// Cuts rather than rounds: 98.76 to one place is 98.7.
float CResultAllScene::drop(float x, int places) { return truncateToDecimals(x, places); }

void CResultAllScene::showCaptions() {
    setCaptions(m_root, {{"chart_vote_label", 213}});
    for (const char* board : {"score_panel", "rival_panel"}) {
        setCaptions(
            nodeAt(m_scorePanel, board),
            {{"section-labels-accuracy", 202}, {"section-labels-score", 203}, {"section-labels-charttitle", 200}});
    }
}

void CResultAllScene::showBoards() {
    makeScoreBoard(nodeAt(m_scorePanel, "score_panel"), m_song, m_chart, m_summary, m_mine, true);
    orbit::setVisible(m_root, "button_rival", !m_single);
    orbit::setVisible(m_root, "result_labelbg_175", !m_single);
    // A single play has no rival data to look up, so everything below is for battles.
    if (m_single) return;

    onTouch(m_root, "button_rival", this, &CResultAllScene::OnRivalButton);
    // The rival's song and chart come from the rival's own chart index, as they need not be the
    // player's.
    const int chartidx = repository().GetOtherUserInfo().chartidx;
    const sSongInfo song = repository().GetSongInfoFromChartId(chartidx);
    makeScoreBoard(nodeAt(m_scorePanel, "rival_panel"), song, getChartInfo(song, chartidx), rivalSummary(), m_rival,
                   false);
}

// Measured against the rival's chart, not m_chart.
CResultAllScene::songData CResultAllScene::rivalSummary() const {
    const int chartidx = repository().GetOtherUserInfo().chartidx;
    return result::summaryOf(m_rival, getChartInfo(repository().GetSongInfoFromChartId(chartidx), chartidx));
}

// Both sides can lose: a rival below the pass rate has not won either.
bool CResultAllScene::rivalWon() const { return !m_won && m_rival.rate >= result::kPassRate; }

void CResultAllScene::setTouchListener() {
    if (auto* button = nodeAt<Widget>(m_root, "button_return")) {
        button->setVisible(true);
        button->onClick([this](Widget* sender) { goSongSelect(sender); });
    }
    TouchesListener listener;
    listener.began = [this](const Touches&) { dismissOverlay(); };
    m_touchListener = input::listen(kTouchPriority, std::move(listener));
}

void CResultAllScene::goSongSelect(Widget* sender) {
    CGameOption::getInstance()->playSound(Sound::MainButton);
    // Keeps a second tap from sending the vote and starting the transition again.
    sender->setEnabled(false);
    sendVote();
    // Added to the scene itself and not to m_root, which is hidden a moment later and would take
    // the transition with it.
    playFrames(addChild(loadLayout(kTransitionFile), kTransitionZ), kTransitionFile);
    m_root->runAction(act::sequence({act::delay(kCoveredSeconds), act::hide()}));
    after(kLeaveSeconds, [this] { goSongSelects(); });
}

void CResultAllScene::goSongSelects() {
    CGameOption::getInstance()->stopSound(Sound::MainButton);
    textures::dropUnused();
    social::Facebook::get().removeListener();
    Director::get().replaceScene(routes::makeMusicSelectScene());
}

}  // namespace orbit
