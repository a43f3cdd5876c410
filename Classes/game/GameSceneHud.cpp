// The player's score, and what shows it: the panes, the character and the ranking.

#include "foundation/AvatarDB.h"
#include "foundation/ChartBadges.h"
#include "foundation/FaceSystem.h"
#include "foundation/MultiNumber.h"
#include "foundation/Screen.h"
#include "game/BattleWait.h"
#include "game/GameScene.h"
#include "game/Hud.h"
#include "network/NetworkManager.h"
#include "platform/core/Json.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

// Scores the player's judgements and shows the outcome in the panes, on the character's face and
// in the ranking. InitScoreLabel and createScoreUi find or build the nodes first; after that
// setScores is the centre, storing counts, score and accuracy in m_me and refreshing whatever
// depends on them. In a battle it also compares both sides and sends the counts to the server. The
// ranking is redrawn both there and when the earlier results arrive, so either may come first.
constexpr std::array kCounterNames{"perfect", "great", "good", "miss"};
constexpr float kMyNumberShift = -5, kRivalNumberShift = 85;
// Measured in play time between two sends of the counts in a battle.
constexpr float kShortestSendGap = 0.05f;

constexpr std::array kRankingRows{"single_rank_1st", "single_rank_2nd", "single_rank_3rd", "single_rank_4th"};
constexpr uint8_t kRowOpacity = 178;
constexpr Color kFirstPlace{0, 217, 217, kRowOpacity}, kOtherPlace{164, 164, 164, kRowOpacity};

// The number starts hidden: showNumber reveals it in play, and introducePlayer reveals the
// player's own at the count-in of a solo play. Without a host the result is null.
CMultiNumber* addScoreNumber(Node* host, float x) {
    if (!host) return nullptr;
    auto* number = host->addChild(make<CMultiNumber>(), 0, "number");
    number->SetNumberAnimation(hud::kLargeDigits, hud::kScoreDigits, 0, "play-pane-num-large-0.png", true);
    number->setVisible(false);
    number->setX(x);
    return number;
}

// `place` counts from 1. The running play is white even in first place, so it stands out from the
// earlier results.
void fillRankingRow(Node& row, size_t place, const myOldChartsResult& result) {
    const Color color = result.current ? kWhite : place == 1 ? kFirstPlace : kOtherPlace;
    // The texts carry the colour themselves.
    row.setCascadeColor(false);
    row.setCascadeOpacity(false);
    row.setColor(color);
    row.setOpacity(kRowOpacity);
    for (const auto& [name, text] : {std::pair{"single_rank", std::to_string(place)},
                                     {"single_label", result.end},
                                     {"single_score", std::to_string(result.score)}}) {
        setText(&row, name, text);
        setTextColor(&row, name, color);
    }
}

// The score may come as a number or as text. Text is read in base 10, so "12500" gives 12500 and
// text that starts with no number gives 0.
int readScore(const Json::Value& result) {
    const Json::Value& score = json::member(result, "score");
    return score.isString() ? truncateToInt(static_cast<double>(std::strtoll(score.asCString(), nullptr, 10)))
                            : json::integer(result, "score");
}

}  // namespace

void CGameScene::setSongName(const std::string& title) { orbit::setText(m_panels, "upper-pane-ctrl/songtitle", title); }

void CGameScene::setBpm(int bpm) { orbit::setText(m_panels, "upper-pane-ctrl/bpm", std::to_string(bpm)); }

void CGameScene::setDifficulty(const std::string& levelname) {
    showDifficultyBadge(nodeAt(m_panels, "upper-pane-ctrl/difficulty"), levelname);
}

void CGameScene::setLevel(int level) { showLevelBadge(nodeAt(m_panels, "upper-pane-ctrl/song_level"), level); }

void CGameScene::setTime(float seconds) {
    // Also keeps the division below from running on a zero length.
    if (m_totalTime <= 0) return;
    // Shows the time left while the bar shows the time gone: 30 seconds into 120 leaves 90 on the
    // clock and puts the bar at 25.
    orbit::setText(m_panels, "upper-pane-ctrl/time", hud::minutesAndSeconds(m_totalTime - seconds));
    setPercent(m_panels, "upper-pane-ctrl/rankbar_0", seconds / m_totalTime * 100);
}

void CGameScene::InitScoreLabel() {
    Node* pane = nodeAt(m_panels, "lower-pane-ctrl");
    if (!pane) return;
    // A battle replaces the whole pane and has its own rate texts, so m_rateNode is set only for a
    // solo play. setRate splits the same way.
    if (isBattle()) return initBattlePanels(*pane);
    buildDigits(m_me, pane, "");
    m_rateNode = pane->findChild("rate");
    hud::MakeRateNode(m_rateNode);
}

// The index ties together a counter, its name in kCounterNames and its tag, in the order perfect,
// great, good, miss. In the battle layout the suffix turns "perfect" into "perfect_node".
void CGameScene::buildDigits(Side& side, Node* panel, const std::string& suffix) {
    for (size_t i = 0; i < side.counters.size(); ++i) {
        side.counters[i] = nodeAt(panel, kCounterNames[i] + suffix);
        hud::MakeScoreNode(side.counters[i], hud::kCounterTags[i]);
    }
    side.scoreNode = nodeAt(panel, "score" + suffix);
    hud::MakeScoreNodeLarge(side.scoreNode);
}

void CGameScene::createScoreUi() {
    Node* info = nodeAt(m_panels, "player_info");
    m_me.number = addScoreNumber(nodeAt(info, "me_score"), kMyNumberShift);
    // Only a battle has a second number to fill.
    if (isBattle()) m_rival.number = addScoreNumber(nodeAt(info, "rival_score"), kRivalNumberShift);
    orbit::setVisible(info, "rival_score", isBattle());
    orbit::setText(info, "player_me", repository().GetUserInfo().nick);
    orbit::setVisible(info, "player_me", false);
}

// Takes running totals, not increments. The order matters: the old counts are compared before they
// are overwritten, and score and accuracy are stored before the calls that draw or compare them.
void CGameScene::setScores(int perfect, int great, int good, int miss, int combo, float playTime) {
    const std::array now{perfect, great, good, miss};
    const std::array before{m_counts.perfect, m_counts.great, m_counts.good, m_counts.miss};
    for (size_t i = 0; i < now.size(); ++i) {
        // Digits whose count has not changed are left alone.
        if (now[i] != before[i]) hud::updateSmallScore(m_me.counters[i], now[i], hud::kCounterTags[i]);
    }
    m_counts = {perfect, great, good, miss};
    m_playTime = playTime;

    const Score score = m_rules.score(m_counts, m_chartTotal, m_totalNotes);
    // The score before this update is kept for the best-score check further down.
    const int scoreBefore = std::exchange(m_me.score, truncateToInt(score.points));
    m_me.accuracy = score.rate;
    setRate(m_me.accuracy);
    setNowScore(m_me.scoreNode, m_me.score);
    changeBattleStatusUi();

    showRankLetter(nodeAt(battleNode(), "panel_me/me_rank"), m_me.accuracy);
    // A send at 10.00 seconds blocks the next until the play time is past 10.05, which limits
    // traffic when notes come close together.
    if (isBattle() && m_lastBattleSend + kShortestSendGap < playTime) {
        m_lastBattleSend = playTime;
        CNetworkManager::getInstance()->sendGameMatingData(perfect, great, good, miss, combo, std::trunc(playTime));
    }

    if (m_me.noticeSetback(m_counts)) holdMyFace(kFaceSad);
    // Looks at the score before this update, so the laugh comes one call after the best is passed:
    // with a best of 1000, going from 990 to 1010 does nothing yet, and the next call triggers it.
    // The exchange comes last, so the flag is set only when the best really is passed, and the
    // laugh comes once.
    if (m_bestScore > 0 && m_bestScore < scoreBefore && !std::exchange(m_bestPassed, true)) holdMyFace(kFaceLaugh);
    if (m_waitingPanel) m_waitingPanel->setMyScore(m_me.accuracy, m_me.score);
    updateSingleRanking();
}

// Answers true at most twice per side, because each flag can be set only once. A first great gives
// true, further greats give false, and a first miss after them gives true again. The totals never
// need to be compared with earlier ones.
bool CGameScene::Side::noticeSetback(const Judgements& counts) {
    if (counts.miss > 0 && !std::exchange(hasMissed, true)) return true;
    return (counts.great > 0 || counts.good > 0 || counts.miss > 0) && !std::exchange(hasSlipped, true);
}

// Compares with the current score, which catches a best passed by the final notes, when no further
// setScores call would notice it.
void CGameScene::touchLastNote() {
    if (m_bestScore >= m_me.score) return;
    m_bestPassed = true;
    holdMyFace(kFaceLaugh);
}

// In a battle the comparison bar moves along with the score, using the accuracy setScores has just
// stored.
void CGameScene::setNowScore(Node* node, int score) {
    hud::showScore(node, score);
    if (isBattle()) updateBattlePercent(m_me.accuracy, m_rival.accuracy);
}

void CGameScene::setRate(float percent) {
    if (isBattle()) return hud::showRateText(nodeAt(battleNode(), "panel_me"), percent);
    hud::showRate(m_rateNode, percent);
    setPercent(m_panels, "lower-pane-ctrl/rankbar", percent);
}

// The hold starts after the change, as changeMyCharFace refuses during a hold. If one is already
// running, the face stays as it is and its hold starts afresh.
void CGameScene::holdMyFace(int face) {
    changeMyCharFace(face);
    m_myFaceHold = kFaceHoldSeconds;
}

void CGameScene::changeMyCharFace(int face) {
    Node* host = nodeAt(m_main, "Characters/cha_me_node");
    if (!host || face == m_myFace || m_myFaceHold > 0) return;
    Sprite* character = makeAvatarSprite(equippedAvatar(), face);
    if (!character) return;
    host->removeAllChildren();
    host->addChild(character);
    // Recorded only once the new picture is in place, so a face that could not be made can be
    // asked for again.
    m_myFace = face;
}

void CGameScene::OnMyPlayChartsSuccess(std::string history) {
    const std::optional<Json::Value> reply = json::parse(history);
    // An unreadable reply leaves the earlier results as they were; they are cleared only after
    // this check.
    if (!reply) return;
    m_earlierResults.clear();
    for (const Json::Value& result : json::array(*reply, "charts")) {
        m_earlierResults.push_back({readScore(result), json::text(result, "end")});
    }
    std::stable_sort(m_earlierResults.begin(), m_earlierResults.end());
    updateSingleRanking();
}

void CGameScene::updateSingleRanking() {
    Node* ranking = nodeAt(m_main, "single_rank");
    if (!ranking) return;
    std::vector<myOldChartsResult> shown;
    // Takes one fewer than there are rows, so the running play always has a place: of five earlier
    // results the first three are shown, with the current one as the fourth. The list must already
    // be sorted for these to be the right three.
    std::copy_n(m_earlierResults.begin(), std::min(m_earlierResults.size(), kRankingRows.size() - 1),
                std::back_inserter(shown));
    // Added last, so that the stable sort leaves it behind earlier results that compare equal.
    shown.push_back({m_me.score, "Now Playing", true});
    std::stable_sort(shown.begin(), shown.end());

    for (size_t i = 0; i < kRankingRows.size(); ++i) {
        Node* row = ranking->findChild(kRankingRows[i]);
        if (!row) continue;
        // With fewer results than rows, the spare rows are hidden.
        row->setVisible(i < shown.size());
        if (i < shown.size()) fillRankingRow(*row, i + 1, shown[i]);
    }
}

}  // namespace orbit
