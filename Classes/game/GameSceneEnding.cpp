// Every way out of a play.

#include "audio/PlatformAudio.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "game/BattleWait.h"
#include "game/GameLayer.h"
#include "game/GameScene.h"
#include "game/Hud.h"
#include "game/OptionNode.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"
#include "template/Routes.h"

namespace orbit {
namespace {

// Takes the scene from the end of a play to the next one: the result screen when a result arrives,
// music selection when the play is given up, or the title when the charts request fails. Results
// pass through changeSceneGoResult and goResult, and failures mostly through abandon. Each route
// calls leave before it replaces the scene. In a battle, m_battleEnded and m_leaving decide
// between a late result, a timeout and a failed request, so that the first to arrive settles the
// play.
constexpr int kTransitionZ = 200000;
constexpr int kResultTag = -1;
constexpr FrameRange kWinFrames{0, 500}, kLoseFrames{0, 210};
// The play is hidden at 0.16 seconds, under the transition, and the scene changes at 0.8, so the
// first must stay below the second.
constexpr float kOutcomeSeconds = 5, kCoveredSeconds = 0.16f, kTransitionSeconds = 0.8f;
/// From the end of the rival's song. The server gives up on a rival after a minute.
constexpr float kResultPatience = 90;
constexpr int kErrorText = 4101, kNoSuchChartText = 4102, kNotSavedText = 4103, kNoNotesText = 4104;

std::string words(int textId) { return repository().getLanguageID(textId); }

}  // namespace

void CGameScene::OnGameEndSuccess(bool firstClear, int addoperation, int addform, int perfect, int great, int good,
                                  int miss, int score, int maxscore, float rate, int combo, sAvatarInven*) {
    m_firstClear = firstClear;
    // A first clear is entered in the local store under the player's own name and points.
    if (firstClear) {
        const sUserInfo me = repository().GetUserInfo();
        repository().SetChartFirstExp(m_chart.chartidx, me.nick, me.rp);
    }
    // The result scene gets these figures, not the ones counted during the play.
    m_me.result = {.perfect = perfect,
                   .great = great,
                   .good = good,
                   .miss = miss,
                   .combo = combo,
                   .score = score,
                   .max_score = maxscore,
                   .rate = rate,
                   .addform = addform,
                   .addoperation = addoperation};
    changeSceneGoResult();
}

// Does nothing if the battle's result is already in, as there is nothing left to wait for.
void CGameScene::goWait() {
    if (!m_field || m_battleEnded) return;
    // Also stops changeBattleStatusUi from touching the numbers and faces, and lets
    // OnGamePlayMatingLoginSuccess send the final counts again.
    m_waitingForResult = true;
    orbit::setVisible(m_main, "", false);
    orbit::setVisible(m_pauseMenu, "", false);
    orbit::setVisible(m_waitingPanel, "", true);
    if (m_waitingPanel) m_waitingPanel->setMyScore(m_me.accuracy, m_me.score);

    const sSongInfo rivalSong = repository().GetSongInfoFromChartId(repository().GetOtherUserInfo().chartidx);
    // Allows for a rival whose song is longer: 150 seconds against my 120 gives 30 + 90 = 120
    // seconds. A shorter one counts as no difference, which leaves 90. If the result comes first,
    // abandonBattle finds m_battleEnded set and returns.
    after(std::max(rivalSong.total - m_song.total, 0.f) + kResultPatience, [this] { abandonBattle(); });
}

// The socket is back, and the final counts may have gone out while it was cut.
void CGameScene::OnGamePlayMatingLoginSuccess() {
    // Before goWait there are no final counts to repeat, and after the result they are no longer
    // needed.
    if (!m_waitingForResult || m_battleEnded) return;
    CNetworkManager::getInstance()->sendGameMatingEnd(m_summary.perfect, m_summary.great, m_summary.good,
                                                      m_summary.miss, m_summary.maxCombo, m_field->getNowTime());
}

void CGameScene::OnGamePlayMatingGameScore(bool win, sMatingEndData mine, sMatingEndData rival, sAvatarInven*) {
    // The exchange lets one result through; a second would store the figures again and schedule
    // another scene change.
    if (!isBattle() || std::exchange(m_battleEnded, true)) return;
    m_battleWon = win;
    m_firstClear = mine.first_exc;
    m_me.result = mine;
    m_rival.result = rival;

    CInfoRepository& store = repository();
    if (mine.first_exc) store.SetChartFirstExp(m_chart.chartidx, store.GetUserInfo().nick, store.GetUserInfo().rp);
    if (rival.first_exc) {
        // The rival cleared the chart that the rival played, which need not be this one.
        const sOtherUserInfo other = store.GetOtherUserInfo();
        store.SetChartFirstExp(other.chartidx, other.nick, other.rp);
    }

    // A win below kClearAccuracy gets the losing panel, frames and voice, while m_battleWon still
    // passes the win on to the result scene.
    const bool shownAsWin = win && mine.rate >= kClearAccuracy;
    Node* panel = shownAsWin ? m_winPanel : m_losePanel;
    orbit::setVisible(panel, "", true);
    playFrames(panel, shownAsWin ? hud::kWinLayout : hud::kLoseLayout, shownAsWin ? kWinFrames : kLoseFrames);
    const PreloadedSounds& sounds = CGameOption::getInstance()->preloaded;
    PlatformAudio::GetPlatformAudio()->PlaySource(sounds.battleEnd);
    PlatformAudio::GetPlatformAudio()->PlaySource(shownAsWin ? sounds.winVoice : sounds.loseVoice);
    // The panel stands for 5 seconds before the transition begins, so the result scene follows
    // after about 5.8.
    after(kOutcomeSeconds, [this] { changeSceneGoResult(); });
}

// Common to solo plays and battles. Both timers start now: the play's nodes vanish first, and
// goResult runs while the transition covers the screen.
void CGameScene::changeSceneGoResult() {
    after(kTransitionSeconds, [this] { goResult(); });
    after(kCoveredSeconds, [this] {
        for (Node* node : std::initializer_list<Node*>{m_main, m_field, m_waitingPanel, m_panels, m_winPanel,
                                                       m_losePanel, m_fullComboPanel}) {
            orbit::setVisible(node, "", false);
        }
    });
    // The parent check keeps the transition from being added twice, should it already hang in a
    // scene.
    if (m_transition && !m_transition->parent()) addChild(m_transition.get(), kTransitionZ);
    playFrames(m_transition, hud::kTransitionLayout);
}

void CGameScene::goResult() {
    leave();
    // A solo play counts as won here, because m_battleWon has a meaning only in a battle.
    Scene* result = make<CResultAllScene>(m_song, m_chart, m_summary, !isBattle(), !isBattle() || m_battleWon,
                                          m_me.result, m_rival.result, m_firstClear, kResultTag);
    textures::dropUnused();
    Director::get().replaceScene(result);
}

void CGameScene::OnChartsFaild() {
    leave();
    textures::dropUnused();
    Director::get().replaceScene(routes::makeTitleScene());
}

// The play is over but its result was not stored, so the player returns to music selection with a
// message.
void CGameScene::OnGameEndFaild() { abandon(words(kNotSavedText), words(kErrorText)); }

void CGameScene::abandonMissingChart() { abandon(words(kNoSuchChartText), words(kErrorText)); }

// Maps each request that matters to a play onto its way out. Other requests are ignored, and the
// play goes on.
void CGameScene::OnRequestUnanswered(std::string_view request) {
    if (request == command::kCharts) {
        OnChartsFaild();
        showMessageBox(kServerError, "Error");
    }
    if (request == command::kGameEnd) OnGameEndFaild();
    if (request == command::kMatingEnd) abandonBattle();
}

// The notes have had no answer for as long as the server waits for a silent player, though it answers all else.
void CGameScene::OnRequestOverdue(std::string_view request) {
    // Only the charts request is treated differently when overdue: a battle gives up its matching
    // and a solo play returns to music selection, whereas an unanswered one goes to the title.
    if (request != command::kCharts) return OnRequestUnanswered(request);
    isBattle() ? abandonBattle() : abandon(words(kNoNotesText), words(kErrorText));
}

// Only a battle has a matching to give up.
void CGameScene::abandonBattle() {
    // Several timers and failed requests can lead here. These checks let the play count rise and
    // the cancel go out once at most, since abandon sets m_leaving through leave.
    if (!isBattle() || m_battleEnded || m_leaving) return;
    // The server counted the play as the battle began, and tells nothing of it now.
    repository().SetUserInfoPlayCount(addClamped(repository().GetUserInfo().playcount, 1));
    CNetworkManager::getInstance()->sendGameMatingCancel();
    abandon("Matching Failed", "Error");
}

void CGameScene::abandon(const std::string& message, const std::string& title) {
    leave();
    // With no note field, the song is unloaded here.
    if (!m_field) unloadPlaySong();
    Director::get().replaceScene(routes::makeMusicSelectScene());
    showMessageBox(message, title);
}

// Precedes each scene change in this group. It drops the input listeners and effect sounds, and
// sets m_leaving, which abandonBattle checks.
void CGameScene::leave() {
    stopAllActions();
    m_touchListener.reset();
    m_keyListener.reset();
    deleteEffectSounds();
    m_leaving = true;
}

}  // namespace orbit
