// Waiting for a rival, and for the battle to start.

#include "foundation/AvatarDB.h"
#include "gamedata/GameData.h"
#include "selectmusic/PlayerPane.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

// The order matters: fadeHintsIn shows the first hint at once and judges by it whether the hints
// are already up.
constexpr std::array kHints{"singleplay_01", "singleplay_02", "singleplay_03", "singleplay_04", "singleplay_05"};
constexpr FrameRange kRivalArrives{136, 215};

// Seconds since the launch.
constexpr float kFailureCountsAfter = 1.5f, kTapCountsAfter = 2.5f, kSearchBeginsAt = 4.5f;
constexpr float kPingInterval = 1;

// Progress is sent in whole numbers, so of the values up to 100 only 100 itself passes this mark.
constexpr float kRivalLoadedAbove = 99.5f;
/// How long a player who is ready waits without a word from the other side.
constexpr float kStartPatience = 30;
// Lets awaitBattleStart stop its own timer without touching the scene's other delayed steps.
constexpr int kPatienceTag = 1;

void fadeHintsIn(Node* panel) {
    const Node* first = nodeAt(panel, kHints.front());
    // waitForRival calls this again and again; a visible first hint means the fade has begun and
    // must not restart.
    if (!first || first->isVisible()) return;
    for (const char* name : kHints) {
        Node* hint = panel->findChild(name);
        if (!hint) continue;
        hint->setVisible(true);
        hint->setOpacity(0);
        // The first hint fades in at once and the others a quarter of a second later.
        hint->runAction(act::sequence({act::delay(hint == first ? 0 : 0.25f), act::fadeIn(0.5f)}));
    }
}

}  // namespace

// The empty name matches no hint, so all are hidden, which also lets fadeHintsIn begin afresh.
void CSelectMusicScene::hideHints() { showOnly(m_pLoadingNode, kHints, ""); }

// Advances the search by dt seconds. The first call reports the play, unless the single button has
// done so, and the reply to that report is what asks for a match.
void CSelectMusicScene::waitForRival(float dt) {
    if (!std::exchange(m_bGamePlaySent, true)) network().sendGamePlay(CGameData::get()->GetPlaySongChartIndex());
    if (!m_bMatchingDone && (m_fPingTimer += dt) >= kPingInterval) {
        // Restarts even when no ping goes out, so pings keep to the timer's beat: with beats at 4
        // and 5 seconds, the first ping leaves at 5, not at 4.5.
        m_fPingTimer = 0;
        if (m_fMatchingTime >= kSearchBeginsAt) network().sendGameMatingPing();
    }
    m_fMatchingTime += dt;
    fadeHintsIn(m_pLoadingNode);
}

bool CSelectMusicScene::onTouchBegan(const Touch&) {
    if (m_bLaunching && m_fMatchingTime > kTapCountsAfter) {
        // The server pairs only those who have pinged, so before that the matching is left without a word.
        if (m_fMatchingTime >= kSearchBeginsAt) network().sendGameMatingCancel();
        // Clears m_bLaunching, so a second tap does nothing.
        playAlone();
        options().playSound(Sound::DashboardMenu);
        options().playSound(Sound::Voice123);
    }
    return true;
}

// Pings are held back while m_bMatchingDone is set; the accepted request lets them flow.
void CSelectMusicScene::OnGamePlayMatingSuccess() { m_bMatchingDone = false; }

void CSelectMusicScene::OnGamePlayMatingFaild() {
    // A failure in the first 1.5 seconds, or after the search has ended, is ignored.
    if (!m_bLaunching || m_fMatchingTime <= kFailureCountsAfter) return;
    network().sendGameMatingCancel();
    playAlone();
}

void CSelectMusicScene::OnGamePlayMatingGameStart(std::string nick, int rp, int first_rp, int chartidx, int avatar_idx,
                                                  int grade, bool plus, int totalnote) {
    // A repeated start must not replace the rival already found.
    if (hasRival()) return;
    // Too late: the cancel frees the other player.
    if (!m_bLaunching) return network().sendGameMatingCancel();

    repository().SetOtherUserInfo({nick, rp, first_rp, chartidx, avatar_idx, grade, totalnote, plus});
    // From here on a tap or a matching failure no longer turns the launch into a single play.
    m_bLaunching = false;
    m_rivalFound = true;
    m_fPingTimer = 0;
    // Moved only after the repository call above has used the name.
    m_strRivalNick = std::move(nick);
    hideHints();
    playFrames(m_pLoadingNode, kLoadingLayout, kRivalArrives);
    // Leaves time for the arrival animation before the rival's pane is filled.
    later(1.5f, &CSelectMusicScene::fillMatchingOtherData);
    options().playSound(Sound::Voice124);
}

void CSelectMusicScene::fillMatchingOtherData() {
    const sOtherUserInfo rival = repository().GetOtherUserInfo();
    playerPane::showAvatar(m_pPlayerRival, CAvatarDB::getInstance()->getAvatar(rival.avatar_idx));
    playerPane::present(m_pPlayerRival, "player_rival.csb", {rival.nick, rival.rp, rival.first_rp, rival.rp},
                        repository().GetSongInfoFromChartId(rival.chartidx), repository().GetChartInfo(rival.chartidx));
    // The rival may have finished loading during the arrival animation, before this pane was
    // filled.
    if (m_fRivalLoadPercent > kRivalLoadedAbove) changeLoadEndUIOther();
    downloadOgg();
}

void CSelectMusicScene::OnGamePlayMatingLoadingData(float persent) {
    if (!hasRival()) return;
    m_fRivalLoadPercent = persent;
    if (persent > kRivalLoadedAbove) changeLoadEndUIOther();
    // Each word from the rival restarts the patience of a player who is ready.
    if (m_loadingEnded) awaitBattleStart();
}

void CSelectMusicScene::changeLoadEndUIOther() { playerPane::showLoaded(m_pPlayerRival); }

void CSelectMusicScene::awaitBattleStart() {
    // The old timer goes first, so one full wait counts from now; once the battle is starting,
    // none is set.
    stopAction(kPatienceTag);
    if (!m_battleStarting) later(kStartPatience, &CSelectMusicScene::failMatching, kPatienceTag);
}

// The exchange stands last, so a message that comes before the rival or the decoded song does not
// mark the battle as starting.
void CSelectMusicScene::OnGamePlayMatingLoadingFinish() {
    // A socket that reconnects hears this a second time.
    if (!hasRival() || m_decodedSong < 0 || std::exchange(m_battleStarting, true)) return;
    // Drops the patience timer too, which would otherwise fail a match that is about to begin.
    stopAllActions();
    later(0.83f, &CSelectMusicScene::goGameScene);
}

void CSelectMusicScene::OnGamePlayMatingLoadingFaild() {
    if (hasRival()) failMatching();
}

// The socket is back, and what was said while it was cut is lost.
void CSelectMusicScene::OnGamePlayMatingLoginSuccess() {
    if (hasRival() && m_loadingEnded) network().sendGameMatingLoadingEnd();
}

void CSelectMusicScene::OnGamePlayMatingLoginFaild() {
    // Counts both while searching and once paired; with neither, the lost login is ignored.
    if (m_bLaunching || hasRival()) failMatching();
}

void CSelectMusicScene::failMatching() { startOver("Matching Failed"); }

}  // namespace orbit
