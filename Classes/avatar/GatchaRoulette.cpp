// The roulette, the pick-up and the retry.

#include "avatar/GatchaMain.h"
#include "foundation/DashboardHost.h"
#include "foundation/GameOption.h"
#include "network/NetworkManager.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr PopupButton kPickupButton{kPickup, "pickup_animation", "pickup_button.csb"};
constexpr PopupButton kRetryButton{kRetry, "retry_animation", "retry_button.csb"};
constexpr auto kRetryCost = "gotcharetrycost";

// Each hop lengthens the interval by 0.01 to 0.109 s. From 0.1 s to beyond 1.5 s that takes 13
// hops at the least, and about 24 on average.
constexpr int kSlowingSpreadMilliseconds = 100;
constexpr float kRevealAfter = 1;

/// These buttons play their touches on themselves, and only come to rest on their effect node.
bool answerOnItself(const PopupButton& button, Widget* sender, TouchEvent event) {
    return isPopupAnswer(sender, event, button.timeline);
}

}  // namespace

// --- The roulette

void CGatchaMain::startRoulette() {
    // m_cardIndex stays as it is, so after a retry the roulette hops on from the card just struck
    // out.
    m_rouletteRunning = true;
    m_hopInterval = kFirstHopSeconds;
}

void CGatchaMain::selectOne(float dt) {
    if (!pickedCard()) return;
    // Each step adds the whole frame time and allows one hop at most. From a cleared timer, a
    // frame of 0.03 s brings the clock to 0.12 s, so the first hop, due after 0.1 s, falls in the
    // fourth step.
    for (int step = 0; step < kRouletteStepsPerFrame; ++step) {
        m_timer += dt;
        if (m_timer <= m_hopInterval) continue;
        m_timer = 0;
        hop();
        m_hopInterval += static_cast<float>(lrand48() % kSlowingSpreadMilliseconds) / 1000 + kLeastSlowing;
        // Returning skips the frame's remaining steps, which could otherwise hop away from the
        // card just picked.
        if (m_hopInterval > kLongestHopSeconds) return pick();
    }
}

void CGatchaMain::hop() {
    // Moves at least one place and passes over struck cards: from 0, with 1 struck, it lands on 2.
    // The bound ends the search even if no card is enabled. All four places must be filled by now.
    for (int tried = 0; tried < kPickPlaces; ++tried) {
        m_cardIndex = (m_cardIndex + 1) % kPickPlaces;
        if (pickedCard()->isEnable()) break;
    }
    for (CMovingNode* card : m_cards) card->setSelect(card == pickedCard());
    CGameOption::getInstance()->playSound(Sound::OptionButton);
}

void CGatchaMain::pick() {
    m_rouletteRunning = false;
    pickedCard()->pickSelect();
    CGameOption::getInstance()->playSound(Sound::ProgressComplete);
    // Counted before the request goes out, so that an answer can never arrive ahead of its own
    // count.
    ++m_unansweredPicks;
    CNetworkManager::getInstance()->sendAvatarReBuy(pickedCard()->getID());
    // The struck cards serve as the count of retries used. The first two picks find 0 and 1 and
    // offer both buttons; the third finds 2 and leaves only the final pick-up.
    const auto struck = std::ranges::count(m_cards, false, &CMovingNode::isEnable);
    showSelectButtons(/*final=*/struck >= kRetries, /*show=*/true);
}

void CGatchaMain::onStartGotcha(const sAvatarInven& /*obtained*/) {
    updateHeader();
    pickAnswered();
}

void CGatchaMain::onPickFail() {
    // The roll appended the card that it gave, and each accepted pick has replaced it.
    const std::vector<sAvatarInven> owned = repository().GetUserInfo().avatar_inven;
    // While the roulette runs again, or a later pick is unanswered, the failure belongs to an
    // earlier card, and the current one must not change. This is read before pickAnswered lowers
    // the count.
    const bool superseded = m_rouletteRunning || m_unansweredPicks > 1;
    if (!superseded && pickedCard() && !owned.empty()) pickedCard()->become(owned.back());
    pickAnswered();
}

void CGatchaMain::pickAnswered() {
    // The floor of 0 keeps a surplus answer from cancelling out the count of a later pick.
    m_unansweredPicks = std::max(m_unansweredPicks - 1, 0);
    if (m_revealDue) showNewAvatar();
}

// --- The choice

void CGatchaMain::bindChoiceButtons() {
    onTouch(stage(), kPickup, this, &CGatchaMain::buttonPickup);
    onTouch(stage(), kFinalPickup, this, &CGatchaMain::buttonPickup);
    onTouch(stage(), kRetry, this, &CGatchaMain::buttonRetry);
    for (const char* button : {kPickup, kFinalPickup, kRetry}) setEnabled(stage(), button, true);
}

// `final` chooses between the pair of buttons and the single one, and the group not chosen is
// always hidden. Passing false for both hides all three.
void CGatchaMain::showSelectButtons(bool final, bool show) {
    for (const PopupButton& button : {kPickupButton, kRetryButton}) {
        orbit::setVisible(stage(), button.name, show && !final);
        setEnabled(stage(), button.name, true);
        if (!final) button.rest(stage());
    }
    orbit::setVisible(stage(), kFinalPickup, show && final);
    if (final) setEnabled(stage(), kFinalPickup, true);
}

void CGatchaMain::buttonPickup(Widget* sender, TouchEvent event) {
    if (!answerOnItself(kPickupButton, sender, event)) return;
    later(kAtOnce, &CGatchaMain::goPickup);
    showScript("circleOK");
}

void CGatchaMain::goPickup() {
    if (!pickedCard()) return;
    pickedCard()->pickup();
    showSelectButtons(false, false);
    later(kRevealAfter, &CGatchaMain::showNewAvatar);
}

void CGatchaMain::showNewAvatar() {
    // Runs when the reveal delay ends and again on answers that come after it. With two picks
    // unanswered, the first answer leaves the reveal due and the second one shows the avatar.
    m_revealDue = m_unansweredPicks > 0;
    DashboardHost* dashboard = dashboardOf(*this);
    if (!m_revealDue && pickedCard() && dashboard) dashboard->showNewAvatar(pickedCard()->getAvatar());
}

// --- The retry

void CGatchaMain::buttonRetry(Widget* sender, TouchEvent event) {
    if (!answerOnItself(kRetryButton, sender, event)) return;
    later(kAfterEffect, &CGatchaMain::goRetry);
    showScript("retry");
    setEnabled(stage(), kRetry, false);
    // A pick-up now would reveal the card and still offer to strike it out.
    setEnabled(stage(), kPickup, false);
}

void CGatchaMain::goRetry() {
    showSelectButtons(false, false);
    showRetryPopup();
}

void CGatchaMain::showRetryPopup() {
    // Built and bound once, then only hidden and shown; the price is read again at each opening.
    if (!m_retryPopup) {
        m_retryPopup = openPurchasePopup("RetryPopup");
        onTouch(m_retryPopup, kBuyButton.name, this, &CGatchaMain::buttonRetryOk);
        onTouch(m_retryPopup, kDeclineButton.name, this, &CGatchaMain::buttonRetryCancel);
    }
    showPrice(m_retryPopup, Currency::Zd, repository().GetConfig(kRetryCost));
    kBuyButton.rest(m_retryPopup);
    kDeclineButton.rest(m_retryPopup);
    enablePopupButtons(m_retryPopup, true);
    orbit::setVisible(m_retryPopup, "", true);
}

void CGatchaMain::buttonRetryOk(Widget* sender, TouchEvent event) {
    if (!kBuyButton.answer(sender, event)) return;
    // Owning exactly the price is enough. On a shortage the popup stays open with its button back
    // at rest, and no card is struck.
    if (repository().GetUserInfo().zd < repository().GetConfigInt(kRetryCost)) {
        if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->showSystemPopup(shortageText("ZD"), "failed");
        return kBuyButton.rest(m_retryPopup);
    }
    showScript("retry");
    later(kAtOnce, &CGatchaMain::goRetryOk);
}

void CGatchaMain::goRetryOk() {
    if (!pickedCard()) return;
    // Comes before the roulette starts, so that hop passes over this card and the next pick counts
    // it as a used retry.
    pickedCard()->setEnable(false);
    orbit::setVisible(m_retryPopup, "", false);
    m_timer = 0;
    startRoulette();
}

void CGatchaMain::buttonRetryCancel(Widget* sender, TouchEvent event) {
    if (!kDeclineButton.answer(sender, event)) return;
    later(kAfterEffect, &CGatchaMain::goRetryCancel);
    enablePopupButtons(m_retryPopup, false);
    // Enables the pick-up and retry buttons again, which buttonRetry had disabled.
    bindChoiceButtons();
}

void CGatchaMain::goRetryCancel() {
    showSelectButtons(false, true);
    orbit::setVisible(m_retryPopup, "", false);
}

}  // namespace orbit
