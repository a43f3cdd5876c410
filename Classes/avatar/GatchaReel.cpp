// The roll: from the server's candidates to four cards at rest.

#include "avatar/GatchaMain.h"
#include "foundation/GameOption.h"

namespace orbit {
namespace {

constexpr auto kOverlay = "gacha_overlay", kOverlayLayout = "gacha_overlay.csb";
constexpr float kShortestRollSeconds = 2.2f;
// A new spread of 0 to 0.999 s is drawn on each frame of the roll, not once per roll. With 2.7 s
// on the clock about half the draws stop the reel; from 3.2 s on, every draw does.
constexpr int kStopSpreadMilliseconds = 1000;
/// Below this speed the cards leave the reel for their places.
constexpr float kSettlingSpeed = 100;

}  // namespace

// Lines that already hold a card keep it and only get the new candidates. The reel is started
// after the loop, because constructing a card clears the moving flag that all cards share.
void CGatchaMain::onStartGotcha(const std::vector<sAvatarInven>& candidates) {
    for (int line = 0; line < kLines; ++line) {
        if (Node* holder = lineNode(line)) holder->setPosition(m_lineStarts[line]);
        if (m_lineCards[line]) {
            m_lineCards[line]->addAvatarList(candidates);
        } else {
            addLineCard(line, candidates);
        }
    }
    orbit::setVisible(m_generatePopup, "", false);
    startLoopEffect();
    m_rolling = true;
    CMovingNode::start();
    CGameOption::getInstance()->playSound(Sound::SlideChangeScene);
    updateHeader();
}

void CGatchaMain::startLoopEffect() {
    if (Node* container = nodeAt(stage(), kOverlay)) {
        m_overlay = container->addChild(loadLayout(kOverlayLayout));
        container->setVisible(true);
    }
    if (Node* transition = nodeAt(stage(), "spindex_trans")) transition->removeAllChildren();
    playFrames(m_root, kOverlayLayout, FrameRange{}.looped());
}

void CGatchaMain::endLoopEffect() {
    if (Node* container = nodeAt(stage(), kOverlay)) {
        container->stopAllActions();
        container->setVisible(false);
    }
}

int CGatchaMain::getRandomAvatarIndex() {
    // Once all 15 bits are set, the loop below could find no free index and would never end.
    if (m_drawn.all()) m_drawn.reset();
    int index = 0;
    do {
        index = static_cast<int>(lrand48() % kCandidates);
    } while (m_drawn[index]);
    m_drawn[index] = true;
    return index;
}

// Only asks for the stop: the cards roll on until the brake has brought them from 2500 to below
// 100, close to 2.9 s from full speed.
void CGatchaMain::Touch() {
    m_stopRequested = true;
    m_timer = kShortestRollSeconds;
    CMovingNode::endRoll();
}

void CGatchaMain::roll(float dt) {
    CMovingNode::updateMoveSpeed(dt);
    m_timer += dt;
    const float spread = static_cast<float>(lrand48() % kStopSpreadMilliseconds) / 1000;
    if (m_timer > kShortestRollSeconds + spread) m_stopRequested = true;
    if (!m_stopRequested) return;

    CMovingNode::endRoll();
    // One slow frame can take the speed all the way to 0, so that alone does not tell that the cards are placed.
    const bool placed = m_cards.front() != nullptr;
    if (!placed && CMovingNode::getMoveSpeed() < kSettlingSpeed) placeCards();
}

// Measures from the card's holder, since that is what the reel moves. Cards already in m_cards
// count as taken, so no card gets two places.
CMovingNode* CGatchaMain::nearestFreeCard(Vec2 place) const {
    const auto distance = [place](const CMovingNode* card) { return (card->parent()->position() - place).length(); };
    CMovingNode* nearest = nullptr;
    for (CMovingNode* card : m_lineCards) {
        if (!card || std::ranges::count(m_cards, card) > 0) continue;
        if (!nearest || distance(card) < distance(nearest)) nearest = card;
    }
    return nearest;
}

void CGatchaMain::placeCards() {
    // With more than three of the seven lines empty there would be too few cards, and the null
    // from nearestFreeCard would be dereferenced below.
    if (std::ranges::count(m_lineCards, nullptr) > kLines - kPickPlaces) return;
    // Has to precede the glides: a running reel sets the holder's x every frame and would fight
    // the move.
    CMovingNode::stopMove();
    float lastGlide = 0;
    for (int place = 0; place < kPickPlaces; ++place) {
        m_cards[place] = nearestFreeCard(m_cardPlaces[place]);
        lastGlide = glideToRest(*m_cards[place]->parent(), m_cardPlaces[place]);
    }
    for (CMovingNode* card : m_lineCards) {
        if (card) card->setVisible(std::ranges::count(m_cards, card) > 0);
    }
    later(lastGlide, &CGatchaMain::EndAllRoll);
}

void CGatchaMain::EndAllRoll() {
    endLoopEffect();
    m_rolling = false;
    startRoulette();
}

}  // namespace orbit
