/*
 * Rolls a row of cards, lets them come to rest in numbered slots and picks one by a highlight that
 * hops ever more slowly. m_state leads update() through it: Ending slows the reel down until
 * settle() lines the cards up, EndAllRoll() then switches to Roulette, and runRoulette() ends in
 * Picked. The reel is driven by static calls on CMovingNode, not card by card. The parent hears of
 * the end of the roll and of each pick, and its retry() call puts the state back to Roulette.
 */
#include "avatar/prototype/GatchaSelection.h"

#include "avatar/prototype/Gatcha.h"
#include "platform/core/Format.h"

namespace orbit {
namespace {

constexpr auto kHighlightLayout = "selection_node.csb";
constexpr FrameRange kLanding{0, 60};
constexpr int kLayerZ = 10, kStrikeZ = 100;

constexpr std::array kSamples{2, 3, 4, 6, 7, 8};
constexpr float kSettlingSpeed = 400;
/// Of the cards lined up from the left, the first that stays.
constexpr int kFirstPickSlot = 3;

/// Where a card is on the reel; an empty slot lies beyond them all.
float reelX(const CMovingNode* card) { return card ? card->parent()->position().x : INFINITY; }

}  // namespace

bool CGatchaSelection::init() {
    m_layout = addChild(loadLayout("generator_1st_select.csb"), kLayerZ);
    m_highlight = addChild(loadLayout(kHighlightLayout), kLayerZ, "highlight");
    // addCards() reads the positions of the first and last slot unchecked, as the two ends of the
    // reel, so both must exist.
    if (!itemNode(0) || !itemNode(kSlots - 1) || !m_highlight) return false;
    addCards();
    for (int place = 0; place < kPickPlaces; ++place) {
        const Node* centre = nodeAt(reel(), format("item_node_center%02d", place + 1));
        // The highlight and the strikes are not children of the reel, so the centres are taken out
        // of its coordinates once, here.
        if (centre) m_centres[place] = reel()->toParent()(centre->position());
    }
    m_highlight->setVisible(false);
    m_highlight->setPosition(m_centres.front());
    scheduleUpdate();
    return true;
}

// Slots count from 0 in the code and from 1 in the layout: slot 0 is "item_node_01" and slot 9 is
// "item_node_10".
Node* CGatchaSelection::itemNode(int slot) const { return nodeAt(reel(), format("item_node_%02d", slot + 1)); }

void CGatchaSelection::addCards() {
    const auto* sample = nodeAt<Sprite>(reel(), "item_node_04/frame_1");
    // Taken before the sample's parent is emptied, since that removes the sample as well.
    const TexturePtr background = sample ? sample->texture() : nullptr;
    if (sample) sample->parent()->removeAllChildren();

    // Stops one short of kSlots. The last slot only marks an end of the reel, and its entry in
    // m_cards stays null.
    for (int slot = 0; slot < kSlots - 1; ++slot) {
        if (!itemNode(slot)) continue;
        Node* holder = reel()->addChild(make<Node>());
        holder->setPosition(itemNode(slot)->position());
        CMovingNode* card = m_cards[slot] = holder->addChild(make<CMovingNode>(), 0, "card");
        if (background) card->addChild(make<Sprite>(background));
        card->setStartEnd(itemNode(kSlots - 1)->position().x, itemNode(0)->position().x);
        const int number = kSamples[lrand48() % kSamples.size()];
        card->addIcon(number, format("plugin-item-sample%02d.png", number));
    }
}

CMovingNode* CGatchaSelection::getNearNode(Vec2 point) const {
    // An empty slot is infinitely far away and loses to any card. Of two cards equally near, the
    // one earlier in m_cards wins.
    return std::ranges::min(m_cards, {}, [point](const CMovingNode* card) { return std::abs(reelX(card) - point.x); });
}

void CGatchaSelection::startFirstRoll() {
    CMovingNode::startRoll();
    CMovingNode::start();
    m_timer = 0;
    m_state = State::Rolling;
}

void CGatchaSelection::endFirstRoll() {
    CMovingNode::endRoll();
    m_state = State::Ending;
}

void CGatchaSelection::update(float dt) {
    if (m_state == State::Roulette) runRoulette(dt);
    // The state stays Ending while the cards glide to rest, so m_settled is what keeps settle()
    // from running again in every frame of the glide.
    if (m_state != State::Ending || m_settled) return;
    CMovingNode::updateMoveSpeed(dt);
    if (CMovingNode::getMoveSpeed() < kSettlingSpeed) settle();
}

void CGatchaSelection::settle() {
    m_settled = true;
    CMovingNode::stopMove();
    // Sorted from left to right, so that each card glides to the slot of its rank and none has to
    // cross another. The null entry sorts last.
    std::ranges::stable_sort(m_cards, {}, reelX);
    float lastGlide = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_cards[slot] && itemNode(slot))
            lastGlide = glideToRest(*m_cards[slot]->parent(), itemNode(slot)->position());
    }
    after(lastGlide, [this] { EndAllRoll(); });
}

void CGatchaSelection::EndAllRoll() {
    // Emptied first, so that no entry past the kept places still points at a card that is removed
    // below.
    const auto lined = std::exchange(m_cards, {});
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slot 3 becomes place 0 and slot 6 place 3. For the rest the holder is removed, and the
        // card goes with it.
        if (const int place = slot - kFirstPickSlot; place >= 0 && place < kPickPlaces) {
            m_cards[place] = lined[slot];
        } else if (lined[slot]) {
            lined[slot]->parent()->removeFromParent();
        }
    }
    m_highlight->setVisible(true);
    if (auto* screen = dynamic_cast<CGatcha*>(parent())) screen->EndMoving();
    m_state = State::Roulette;
    m_timer = 0;
}

// Each step adds the whole dt, so the roulette's clock runs kRouletteStepsPerFrame times as fast
// as real time. Once the interval has grown past kLongestHopSeconds the pick stands, and the
// return keeps the remaining steps from hopping on.
void CGatchaSelection::runRoulette(float dt) {
    for (int step = 0; step < kRouletteStepsPerFrame; ++step) {
        m_timer += dt;
        if (m_timer > m_hopInterval) hop();
        if (m_hopInterval <= kLongestHopSeconds) continue;

        m_state = State::Picked;
        playFrames(m_highlight, kHighlightLayout, kLanding);
        if (auto* screen = dynamic_cast<CGatcha*>(parent())) {
            screen->selectOne(m_cards[m_current], std::ranges::count(m_disabled, true) >= kRetries);
        }
        return;
    }
}

void CGatchaSelection::hop() {
    constexpr int kSlowingSteps = 100, kStepsPerSecond = 2000;
    m_timer = 0;
    // Skips struck places: from place 0 with place 1 struck, the highlight goes to 2. The bound
    // ends the search after one full circle even if every place is struck.
    for (int tried = 0; tried < kPickPlaces; ++tried) {
        m_current = (m_current + 1) % kPickPlaces;
        if (!m_disabled[m_current]) break;
    }
    m_highlight->setPosition(m_centres[m_current]);
    // Adds a random 0 to 0.0495 seconds to the least slowing, so a draw of 50 adds 0.025. This
    // chance decides how many hops there are, and so where the highlight stops.
    m_hopInterval += kLeastSlowing + static_cast<float>(lrand48() % kSlowingSteps) / kStepsPerSecond;
}

void CGatchaSelection::retry() {
    if (Node* strike = addChild(loadLayout("disabled.csb"), kStrikeZ)) strike->setPosition(m_centres[m_current]);
    m_disabled[m_current] = true;
    m_state = State::Roulette;
    // With the interval at zero the highlight leaves the struck card on the first step that adds
    // any time.
    m_hopInterval = m_timer = 0;
}

}  // namespace orbit
