/*
 * Takes the player from a price popup through a card roll to a choice between keeping the card and
 * trying again. Confirming the popup builds a fresh CGatchaSelection, and taps on the screen then
 * drive its reel. That layer reports back through EndMoving() and selectOne(card, finalOnly), and
 * the choice buttons stay hidden until the second of these calls. Retrying sends the same layer
 * round again; accepting removes it and brings the generator buttons back. m_selection is null
 * while no roll layer exists, so the handlers that use it check it first.
 */
#include "avatar/prototype/Gatcha.h"

#include "foundation/DashboardHost.h"

namespace orbit {
namespace {

constexpr int kLayerZ = 10;

}  // namespace

bool CGatcha::init() {
    m_root = addChild(loadLayout(kGeneratorLayout));
    m_generatorLayer = addChild(loadLayout("generator_main.csb"), kLayerZ);
    m_purchasePopup = addPurchasePopup(*this, "PurchasePopup");
    m_startMessage = nodeAt(m_root, "start_message");
    m_progress = nodeAt<Sprite>(m_root, "progress");
    // The handlers use these four without checking them, so a layout that lacks one has to fail
    // here.
    if (!m_generatorLayer || !m_purchasePopup || !m_startMessage || !m_progress) return false;

    setGeneratorCaptions(m_root, "launch_text");
    setCaptions(m_root, {{"start_message", 8103}});
    setCaptions(m_generatorLayer, {{"button_zd_gen/label", 8102}, {"button_point_gen/label", 8102}});
    playFrames(m_root, kGeneratorLayout, FrameRange{}.looped());
    for (Node* waiting : std::array<Node*, 3>{m_startMessage, m_progress, m_purchasePopup}) waiting->setVisible(false);
    offer(Choice::None);

    onClick(m_root, kRetry, this, &CGatcha::buttonYes);
    onClick(m_root, kPickup, this, &CGatcha::buttonNo);
    onClick(m_root, kFinalPickup, this, &CGatcha::buttonNo);
    onClick(m_generatorLayer, "button_zd_gen", this, &CGatcha::buttonZd);
    onClick(m_generatorLayer, "button_point_gen", this, &CGatcha::buttonPoint);
    onClick(m_purchasePopup, "button_purchase", this, &CGatcha::buttonPurcharge);
    onClick(m_purchasePopup, "button_cancel", this, &CGatcha::buttonPurchargeCancel);
    m_taps = input::listen(
        *this, {.began = [](const orbit::Touch&) { return true; }, .ended = [this](const orbit::Touch&) { Touch(); }});
    return true;
}

// Sets visibility and enabling together, so a hidden button cannot be left enabled. TakeOrRetry
// shows kPickup and kRetry, Take shows kFinalPickup alone, and None hides all three.
void CGatcha::offer(Choice choice) {
    const auto show = [this](const char* button, bool shown) {
        orbit::setVisible(m_root, button, shown);
        setEnabled(m_root, button, shown);
    };
    show(kPickup, choice == Choice::TakeOrRetry);
    show(kRetry, choice == Choice::TakeOrRetry);
    show(kFinalPickup, choice == Choice::Take);
}

// The currency only changes what the popup displays. buttonPurcharge() does the same whichever
// button opened it.
void CGatcha::buttonZd(Widget* /*sender*/) {
    showPrice(m_purchasePopup, Currency::Zd, "0");
    m_purchasePopup->setVisible(true);
}

void CGatcha::buttonPoint(Widget* /*sender*/) {
    showPrice(m_purchasePopup, Currency::Form, "0");
    m_purchasePopup->setVisible(true);
}

void CGatcha::buttonPurchargeCancel(Widget* /*sender*/) { m_purchasePopup->setVisible(false); }

void CGatcha::buttonPurcharge(Widget* /*sender*/) {
    // Removes the layer of an earlier roll, so that two are never stacked.
    closeSelection();
    m_selection = addChild(make<CGatchaSelection>(), kLayerZ, "CGatchaSelection");
    if (!m_selection) return;
    m_selection->setProgressSprite(m_progress);
    m_generatorLayer->setVisible(false);
    m_startMessage->setVisible(true);
    m_purchasePopup->setVisible(false);
    // Touch() starts the reel only in Idle and with the start message visible, so both are set
    // here for the new layer.
    m_state = State::Idle;
}

// The first tap starts the reel and the second begins its stop. Later taps do nothing, as neither
// Ending nor Settled is handled.
void CGatcha::Touch() {
    if (!m_selection) return;
    if (m_state == State::Idle && m_startMessage->isVisible()) {
        m_selection->startFirstRoll();
        m_startMessage->setVisible(false);
        m_state = State::Rolling;
        if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->startGatcha();
    } else if (m_state == State::Rolling) {
        m_selection->endFirstRoll();
        m_state = State::Ending;
    }
}

void CGatcha::selectOne(CMovingNode* card, bool finalOnly) {
    m_pickedCard = card;
    m_progress->setVisible(false);
    offer(finalOnly ? Choice::Take : Choice::TakeOrRetry);
}

// The buttons are withdrawn until the roulette stops again and calls selectOne(card, finalOnly).
void CGatcha::buttonYes(Widget* /*sender*/) {
    if (!m_selection) return;
    m_selection->retry();
    m_progress->setVisible(true);
    offer(Choice::None);
}

void CGatcha::buttonNo(Widget* /*sender*/) { selectOne(); }

// endGatcha() is the counterpart of the startGatcha() that Touch() sent with the first tap.
void CGatcha::selectOne() {
    closeSelection();
    m_progress->setVisible(false);
    m_generatorLayer->setVisible(true);
    m_startMessage->setVisible(false);
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->endGatcha();
}

// The member is cleared before the node is removed, so it never points at a removed layer. The
// picked card sits inside that layer and has to be forgotten with it.
void CGatcha::closeSelection() {
    if (m_selection) std::exchange(m_selection, nullptr)->removeFromParent();
    m_pickedCard = nullptr;
    offer(Choice::None);
}

}  // namespace orbit
