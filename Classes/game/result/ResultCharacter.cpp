// The character's side: the avatar with its face, background and experience, and who won.

#include "foundation/AvatarDB.h"
#include "foundation/Screen.h"
#include "game/result/ResultRules.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

// Marks the background among the holder's children, so that `showBackground` can take out the old
// one and leave its siblings alone.
constexpr int kBackgroundTag = 1100;
constexpr FrameRange kBackgroundOpening{0, 150}, kBackgroundLoop{150, FrameRange::kEnd, true};
// 150 frames in 2.5 seconds make 60 frames a second. The loop is started by this time and not by
// the animation's end, so it has to change along with the opening's frame range.
constexpr float kBackgroundOpeningSeconds = 2.5f;
constexpr int kSilverGrade = 2, kGoldGrade = 3;

// Any grade other than silver or gold, zero included, gets the bronze background.
std::string backgroundFile(int grade) {
    if (grade == kGoldGrade) return "result_ver201608/gold_bg/bg_gold.csb";
    if (grade == kSilverGrade) return "result_ver201608/silver_bg/bg_silver.csb";
    return "result_ver201608/basic_bg/bg_basic_bronze.csb";
}

// The old background goes before the new one comes, so a change from opening to loop, or from one
// player to the other, never leaves two on top of each other.
void showBackground(Node& root, int grade, FrameRange frames) {
    Node* holder = root.findChild("result_bg");
    if (!holder) return;
    const std::string file = backgroundFile(grade);
    holder->removeChild(kBackgroundTag);
    playFrames(holder->addChild(loadLayout(file), 0, kBackgroundTag), file, frames);
}

void showAvatar(Node& root, Sprite* picture) {
    Node* host = root.findChild("result_avatar_node");
    if (!host) return;
    host->removeAllChildren();
    host->addChild(picture);
}

// When no sprite can be made for the expression, the picture already on show stays.
void showFace(Node& root, const AvatarUnit& avatar, int expression) {
    if (Sprite* picture = makeAvatarSprite(avatar, expression)) showAvatar(root, picture);
}

// The capacity grows with the card's grade: with max_exp 100, add_exp 50 and grade 2 it is 200, so
// 50 points fill a quarter of the bar and read "50 / 200". A capacity of zero gives an empty bar
// instead of a division by zero.
void showExperience(Node& root, const sAvatarInven& card) {
    const sAvatar avatar = repository().GetAvatar(card.avatar_idx);
    const int capacity = avatar.max_exp + avatar.add_exp * card.grade;
    const float share = capacity > 0 ? static_cast<float>(card.invenExp) / static_cast<float>(capacity) : 0;
    setPercent(&root, "op_node/operation_point_bar", share * 100);
    setText(&root, "op_node/operation_point_numb", format("%d / %d", card.invenExp, capacity));
}

// Puts the rival's card together from two sources: avatar and grade from the opponent's record,
// experience from the battle's result. The other fields keep their defaults.
sAvatarInven rivalCard(const sMatingEndData& result) {
    const sOtherUserInfo opponent = repository().GetOtherUserInfo();
    sAvatarInven card;
    card.avatar_idx = opponent.avatar_idx;
    card.grade = opponent.grade;
    card.invenExp = result.exp;
    return card;
}

}  // namespace

void CResultAllScene::openBackground() {
    if (Node* grade = m_root->findChild("chara_grade_node")) grade->removeAllChildren();
    showBackground(*m_root, repository().GetEquippedAvatar().grade, kBackgroundOpening);
    after(kBackgroundOpeningSeconds, [this] { runBackgroundLoop(); });
}

// The timer may fire while the rival is on show. The background is then the rival's and already
// looping, and `changeBgData` brings back the player's own loop later.
void CResultAllScene::runBackgroundLoop() {
    if (!m_showsRival) showBackground(*m_root, repository().GetEquippedAvatar().grade, kBackgroundLoop);
}

// Turns the whole character side to one player. The plain picture has to come first: the face
// check may put an expression in its place, and where it does not, as after a battle the player
// won, the plain picture stays.
void CResultAllScene::changeBgData(bool mine) {
    const sAvatarInven card = mine ? repository().GetEquippedAvatar() : rivalCard(m_rival);
    showAvatar(*m_root, make<Sprite>(CAvatarDB::getInstance()->getAvatar(card.avatar_idx).getFileNameLarge()));
    if (mine) {
        checkMyFace(m_summary, m_won);
    } else {
        checkOtherFace(rivalSummary(), rivalWon());
    }
    showExperience(*m_root, card);
    showBackground(*m_root, card.grade, kBackgroundLoop);
    showOutcome(mine);
}

// After a single play all three nodes are hidden; after a battle exactly one of the two texts
// shows.
void CResultAllScene::showOutcome(bool mine) {
    const bool won = mine ? m_won : rivalWon();
    orbit::setVisible(m_root, "win_lose_node", !m_single);
    orbit::setVisible(m_root, "win_lose_node/result_win_text", !m_single && won);
    orbit::setVisible(m_root, "win_lose_node/result_lose_text", !m_single && !won);
}

// The rival shows only while the button is held: Began turns the boards, character and header
// over, and the touch's end or cancellation turns them back. Moved must be passed over, or the
// slightest slide of the finger would count as a release.
void CResultAllScene::OnRivalButton(Widget*, TouchEvent event) {
    if (event == TouchEvent::Moved) return;
    m_showsRival = event == TouchEvent::Began;
    orbit::setVisible(m_scorePanel, "rival_panel", m_showsRival);
    orbit::setVisible(m_scorePanel, "score_panel", !m_showsRival);
    changeBgData(!m_showsRival);
    chnageHeaderBar(!m_showsRival);
}

// In single play the face depends on the play and on whether the chart's best is a full combo. In
// a battle only a defeat changes it.
void CResultAllScene::checkMyFace(const songData& summary, bool won) {
    if (m_single) {
        const sMyRank best = repository().getPlayChartInfo().my;
        changeMyFace(result::faceFor(summary, result::isFullCombo(best.miss, best.score)));
    } else if (!won) {
        changeMyFace(kFaceAngry);
    }
}

// No best record is consulted for the rival, so a full combo that is not excellent earns a smile
// here, not a laugh.
void CResultAllScene::checkOtherFace(const songData& summary, bool won) {
    if (!m_single) changeOtherFace(won ? result::faceFor(summary, false) : kFaceAngry);
}

void CResultAllScene::changeMyFace(int expression) { showFace(*m_root, equippedAvatar(), expression); }

void CResultAllScene::changeOtherFace(int expression) {
    showFace(*m_root, CAvatarDB::getInstance()->getAvatar(repository().GetOtherUserInfo().avatar_idx), expression);
}

}  // namespace orbit
