/*
 * Moves the reel's cards, draws their avatars and plays their pick states. Speed and the moving
 * and ending flags are static, so one call starts, brakes or stops every card, while each card
 * shifts its own parent in update. A card that passes the left end wraps round and draws again
 * through setIcon, makeAvatarRandom and addIcon. The layout is loaded by the first addIcon, and
 * the selection methods depend on it.
 */
#include "avatar/MovingNode.h"

#include "avatar/CardFace.h"
#include "avatar/CardRules.h"
#include "avatar/GatchaMain.h"
#include "foundation/AvatarDB.h"
#include "foundation/Screen.h"

namespace orbit {
namespace {

constexpr auto kLayout = "select_node_new.csb";
constexpr auto kHighlight = "card_select", kStrike = "card_disable_overlay";
constexpr FrameRange kResting{0, 1}, kPicked{1, 30}, kTaken{30};

/// The distance between two lines: a card comes round one place behind the last.
constexpr float kPitch = 238;
// About 833 points per second, each second: a reel at full speed stands still after 3 s.
constexpr float kDeceleration = 0.33333f * CMovingNode::kFullSpeed;
constexpr float kGlideSecondsPerPoint = 0.005f;

}  // namespace

CMovingNode::CMovingNode(std::vector<sAvatarInven> candidates) : m_candidates(std::move(candidates)) {
    m_fMovingSpeed = kFullSpeed;
    m_bMoving = m_bEnding = false;
}

bool CMovingNode::init() {
    scheduleUpdate();
    return true;
}

void CMovingNode::setStartEnd(float start, float end) {
    m_startX = start;
    m_endX = end;
}

void CMovingNode::update(float dt) {
    if (!m_bMoving || !parent()) return;
    float x = parent()->position().x - m_fMovingSpeed * dt;
    if (x <= m_endX) {
        // Carries the overshoot along, so that the spacing survives uneven frames. With start
        // 1000, end -300 and x at -310, the card goes to 1000 - 10 + 238 = 1228.
        x = m_startX + (x - m_endX) + kPitch;
        setIcon();
    }
    parent()->setX(x);
}

void CMovingNode::start() {
    m_bEnding = false;
    m_bMoving = true;
}

void CMovingNode::updateMoveSpeed(float dt) {
    if (m_bEnding) m_fMovingSpeed = std::max(m_fMovingSpeed - dt * kDeceleration, 0.f);
}

void CMovingNode::stopMove() {
    m_fMovingSpeed = 0;
    m_bMoving = false;
}

void CMovingNode::setIcon() {
    int id = 0;
    const std::string file = makeAvatarRandom(id);
    addIcon(id, file);
}

size_t CMovingNode::drawIndex() const {
    // The record of drawn indices belongs to the board, so that its cards share one draw without
    // repeats. A card outside a generator gets index 0.
    for (Node* above = parent(); above; above = above->parent()) {
        if (auto* generator = dynamic_cast<CGatchaMain*>(above)) return generator->getRandomAvatarIndex();
    }
    return 0;
}

std::string CMovingNode::makeAvatarRandom(int& id) {
    if (m_candidates.empty()) {
        m_avatar = CAvatarDB::getInstance()->getRandomAvatar();
    } else {
        // The board's index can reach 14 whatever the list's length: with 10 candidates, a 12
        // becomes 9, the last one.
        const sAvatarInven& candidate = m_candidates[std::min(drawIndex(), m_candidates.size() - 1)];
        id = candidate.idx;
        m_avatar = avatarOf(candidate);
    }
    return m_avatar.getFileNameSmall();
}

void CMovingNode::addIcon(int id, const std::string& file) {
    m_id = id;
    if (!m_layout) m_layout = addChild(loadLayout(kLayout));
    m_item = nodeAt(m_layout, "item");
    // Only a tier that is a whole multiple of kTierPerGrade has a grade; any other gives -1.
    const int grade = m_avatar.tier % AvatarUnit::kTierPerGrade == 0 ? m_avatar.tier / AvatarUnit::kTierPerGrade : -1;
    m_picture = showCardFace(m_item, file, m_avatar.name, {.grade = grade, .hologram = true});
    orbit::setVisible(m_item, "hologram_" + gradeMark(grade, false) + "/silver_digitalline", false);
}

void CMovingNode::become(const sAvatarInven& card) {
    m_avatar = avatarOf(card);
    // m_avatar has to be set first, since addIcon reads its name and tier. The card keeps its old
    // id.
    addIcon(m_id, m_avatar.getFileNameSmall());
}

void CMovingNode::setSelect(bool on) { orbit::setVisible(m_item, kHighlight, on); }

bool CMovingNode::isSelect() const {
    const Node* highlight = nodeAt(m_item, kHighlight);
    return highlight && highlight->isVisible();
}

void CMovingNode::setEnable(bool on) {
    Node* strike = nodeAt(m_item, kStrike);
    if (!strike) return;
    strike->setVisible(!on);
    if (on) return;
    // Striking out also ends the picked animation and returns the card to rest; enabling merely
    // lifts the overlay.
    m_layout->stopAllActions();
    playFrames(m_layout, kLayout, kResting);
}

bool CMovingNode::isEnable() const {
    const Node* strike = nodeAt(m_item, kStrike);
    return strike && !strike->isVisible();
}

void CMovingNode::pickSelect() {
    if (m_item) playFrames(m_layout, kLayout, kPicked);
}

void CMovingNode::pickup() {
    if (!m_item) return;
    m_layout->stopAllActions();
    playFrames(m_layout, kLayout, kTaken);
}

float glideToRest(Node& holder, Vec2 place) {
    // The time grows with the distance, so all cards glide at 200 points per second.
    const float seconds = (place - holder.position()).length() * kGlideSecondsPerPoint;
    holder.runAction(act::moveTo(seconds, place));
    return seconds;
}

}  // namespace orbit
