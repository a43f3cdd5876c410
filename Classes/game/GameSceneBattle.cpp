// The rival: live counts, the comparison, and the characters' moods.

#include "foundation/AvatarDB.h"
#include "foundation/FaceSystem.h"
#include "foundation/MultiNumber.h"
#include "foundation/Screen.h"
#include "game/BattleWait.h"
#include "game/GameScene.h"
#include "game/Hud.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

// Turns the judgement counts the rival sends during a battle into a score, an accuracy, a
// comparison bar and the faces of both characters. OnGamePlayMatingGameData drives it:
// setOtherScores fills m_rival first, and the steps after it read m_rival and m_me, the latter
// kept by setScores. reactToGap then picks the faces from the accuracy gap, and m_statusCoolDown
// spaces those choices out.
constexpr int kBattleNodeZ = 100;
constexpr Color kLeaderColor{0, 156, 255};

// Put into m_statusCoolDown by reactToGap; changeBattleStatusUi reacts again once that has fallen
// to zero or below.
constexpr float kMoodSeconds = 10;
/// Accuracies no further apart than this are level; after kTenseSeconds of that both characters show it.
constexpr float kLevelGap = 1, kTenseSeconds = 20;

// The faces for a gap strictly greater than `lead`, given by who is ahead rather than by player.
struct Mood {
    float lead;
    Face leader, trailer;
};
// Must run from the widest lead to the narrowest, because the first match wins. A gap of 12 fails
// 20 but passes 10, so the leader smiles and the trailer is angry; a gap of exactly 20 also lands
// in that second row.
constexpr std::array kMoods{Mood{20, kFaceLaugh, kFaceSad}, Mood{10, kFaceSmile, kFaceAngry},
                            Mood{5, kFaceNeutral, kFaceSpecial}, Mood{kLevelGap, kFaceNeutral, kFaceNeutral}};

// The comparison is strict, so on a tie both numbers stay white.
void showNumber(CMultiNumber* number, int score, int otherScore) {
    if (!number) return;
    number->SetNumber(hud::kLargeDigits, hud::kScoreDigits, score, hud::kBlankDigit, true);
    number->setColor(score > otherScore ? kLeaderColor : kWhite);
    number->setVisible(true);
}

}  // namespace

// The nickname is stored before the battle check; introduceBattle writes it on the rival's panel
// later. The solo ranking gives way in a battle.
void CGameScene::setOtherUser(const std::string& nickname) {
    m_rivalNick = nickname;
    if (!isBattle()) return;
    orbit::setVisible(m_main, "single_rank", false);
    // A hidden picture keeps the rival's texture in the cache.
    const AvatarUnit avatar = CAvatarDB::getInstance()->getAvatar(repository().GetOtherUserInfo().avatar_idx);
    if (Sprite* picture = addChild(make<Sprite>(avatar.getFileNameLarge()))) picture->setVisible(false);
}

Node* CGameScene::battleNode() const { return nodeAt(m_panels, "lower-pane-ctrl/BattleNode"); }

// Replaces the contents of the lower pane. The name "BattleNode" must agree with the path in
// battleNode(), through which the later updates find their labels.
void CGameScene::initBattlePanels(Node& lowerPane) {
    lowerPane.removeAllChildren();
    Node* battle = lowerPane.addChild(loadLayout(hud::kBattleLayout), kBattleNodeZ, "BattleNode");
    for (const auto& [side, name] : {std::pair{&m_me, "panel_me"}, {&m_rival, "panel_rival"}}) {
        Node* panel = nodeAt(battle, name);
        buildDigits(*side, panel, "_node");
        orbit::setText(panel, "accur_numb", "0");
        orbit::setText(panel, "accur_numb_0", "0%");
    }
}

// setOtherScores has to come first, since the waiting panel, the mood and the bar all read the
// accuracy and score it stores.
void CGameScene::OnGamePlayMatingGameData(int perfect, int great, int good, int miss, int, float playtime) {
    if (!m_field || !isBattle()) return;
    setOtherScores(perfect, great, good, miss, 0);
    if (m_waitingPanel) m_waitingPanel->setOtherScore(playtime, m_rival.accuracy, m_rival.score);
    changeBattleStatusUi();
    // After changeBattleStatusUi, so that a fresh setback replaces the mood face just chosen for
    // the rival.
    if (m_rival.noticeSetback({perfect, great, good, miss})) changeRivalCharFace(kFaceSad);
    updateBattlePercent(m_me.accuracy, m_rival.accuracy);
}

// Only counts come over the socket; the score follows from the rival's own chart and card.
void CGameScene::setOtherScores(int perfect, int great, int good, int miss, int) {
    const std::array counts{perfect, great, good, miss};
    for (size_t i = 0; i < counts.size(); ++i)
        hud::updateSmallScore(m_rival.counters[i], counts[i], hud::kCounterTags[i]);

    const sOtherUserInfo rival = repository().GetOtherUserInfo();
    const int total = m_rules.chartTotal(repository().GetChartInfo(rival.chartidx), rival.grade, rival.plus);
    const Score score = m_rules.score({perfect, great, good, miss}, total, rival.totalnote);
    // Stored before setNowScoreRival, which draws the rate text from it.
    m_rival.accuracy = score.rate;
    setNowScoreRival(m_rival.scoreNode, truncateToInt(score.points));
    showRankLetter(nodeAt(battleNode(), "panel_rival/rival_rank"), m_rival.accuracy);
}

void CGameScene::setNowScoreRival(Node* node, int score) {
    // The digits are redrawn only when the score differs from the stored one; the rate text is
    // refreshed on each call.
    if (std::exchange(m_rival.score, score) != score) hud::showScore(node, score);
    setRateRival(m_rival.accuracy);
}

void CGameScene::setRateRival(float percent) { hud::showRateText(nodeAt(battleNode(), "panel_rival"), percent); }

void CGameScene::updateBattlePercent(float mine, float rival) {
    const float gap = mine - rival;
    // Level players stand at 50, and a lead of mine lowers the bar: 90 against 70 gives a gap of
    // 20 and a bar at 40, while 70 against 90 gives 60 and a text of -20%.
    setPercent(battleNode(), "parameter/ProgressSprite", 50 - gap / 2);
    orbit::setText(battleNode(), "parameter_etc/parameter_percent", format("%d%%", truncateToInt(gap)));
}

void CGameScene::changeBattleStatusUi() {
    if (m_waitingForResult || !m_panels) return;
    showNumber(m_me.number, m_me.score, m_rival.score);
    showNumber(m_rival.number, m_rival.score, m_me.score);
    if (isBattle() && m_statusCoolDown <= 0) reactToGap();
}

void CGameScene::reactToGap() {
    const float gap = m_me.accuracy - m_rival.accuracy;
    const auto mood = std::ranges::find_if(kMoods, [gap](const Mood& m) { return std::abs(gap) > m.lead; });
    m_statusCoolDown = kMoodSeconds;
    if (mood != kMoods.end()) {
        changeMyCharFace(gap > 0 ? mood->leader : mood->trailer);
        changeRivalCharFace(gap > 0 ? mood->trailer : mood->leader);
        // Marks the last time the players were apart. If that was at 40 seconds of play and they
        // stay level, the tense faces come from 60 seconds on.
        m_lastApartTime = m_playTime;
        // A calm pair of faces need not last.
        if (mood->leader == mood->trailer) m_statusCoolDown = 0;
    } else if (m_lastApartTime <= m_playTime - kTenseSeconds) {
        changeMyCharFace(kFaceSpecial);
        changeRivalCharFace(kFaceSpecial);
    }
    // Set after the face change, because changeMyCharFace refuses while the hold is above zero.
    m_myFaceHold = kFaceHoldSeconds;
}

void CGameScene::changeRivalCharFace(int face) {
    Node* host = nodeAt(m_main, "Characters/cha_rival_node");
    if (!host || !isBattle()) return;
    const AvatarUnit avatar = CAvatarDB::getInstance()->getAvatar(repository().GetOtherUserInfo().avatar_idx);
    // Made before the old one is removed, so a picture that cannot be made leaves the present face
    // standing.
    Sprite* character = makeAvatarSprite(avatar, face);
    if (!character) return;
    host->removeAllChildren();
    host->addChild(character);
}

}  // namespace orbit
