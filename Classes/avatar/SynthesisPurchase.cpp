// From the synthesis button to the purchase.

#include "avatar/AvatarInventory.h"
#include "avatar/CardRules.h"
#include "foundation/DashboardHost.h"
#include "foundation/PopupParts.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

constexpr auto kLayout = "synthesis_purchase.csb";
constexpr int kSynthesisZ = 100;
constexpr float kEffectStartsAfter = 0.166f, kCancelLinger = 0.2f;

}  // namespace

// The popup is looked up by name under the dashboard's layout at each use, so no pointer to it has
// to be kept or cleared.
Node* CAvatarInventory::hostedPopup(const std::string& name) const { return nodeAt(dashboardLayoutOf(*this), name); }

Node* CAvatarInventory::hostPopup(const std::string& file, const std::string& name) {
    Node* host = dashboardLayoutOf(*this);
    return host ? addPopup(*host, file, name, kSynthesisZ) : nullptr;
}

void CAvatarInventory::fillSlot(Node* popup, const std::string& slot, const sAvatarInven& card) {
    makeAvatarCard(nodeAt(popup, slot + "/select_button"), card);
}

// Slot 02 shows the base card, 03 the material and 01 the result. The result is the local copy of
// the material with its grade raised by one, so slot 03 must be filled before that copy changes.
void CAvatarInventory::fillSynthesisSlots(Node* popup, int resultExperience) {
    sAvatarInven card = repository().GetAvatarFromInven(m_nMaterialIdx);
    fillSlot(popup, "synth_card_02", repository().GetAvatarFromInven(m_nSelectIdx));
    fillSlot(popup, "synth_card_03", card);
    card.grade = addClamped(card.grade, 1);
    card.invenExp = resultExperience;
    fillSlot(popup, "synth_card_01", card);
}

// --- The material page

void CAvatarInventory::synthesisButton(Widget* /*sender*/) {
    if (m_nSelectIdx < 0 || !cardButton(m_nSelectIdx)) return;
    // showSameCards switches to the Browse page on its way, so the Material page has to be set
    // after it.
    showSameCards(getAvatarData(m_nSelectIdx));
    showPage(CardMode::Material);
    setEnabled(m_pLayout, kContinueButton, false);
}

void CAvatarInventory::showSameCards(const sAvatarInven& base) {
    showPage(CardMode::Browse);
    // bind_front stores its own copy of `base`, so the filter does not depend on the caller's
    // reference.
    fillGrid(std::bind_front(isMaterialFor, base));
}

void CAvatarInventory::synthesisCancelButton(Widget* /*sender*/) { showCards(); }

void CAvatarInventory::synthesisContinueButton(Widget* /*sender*/) {
    // The cost follows from the base card, not the material, and owning exactly that much is
    // enough. Nothing is charged here.
    if (repository().GetUserInfo().form >= synthesisCost(repository().GetAvatarFromInven(m_nSelectIdx))) {
        showSynthesisPopup();
    } else if (DashboardHost* dashboard = dashboardOf(*this)) {
        dashboard->showSystemPopup(shortageText("Form"), kAccessFailed);
    }
}

// --- The popup

void CAvatarInventory::showSynthesisPopup() {
    Node* popup = hostedPopup(kPurchasePopup);
    // Captions and touch handlers are set only when the popup is built. One that is still there is
    // used again, and its cards, rate and cost are filled in anew below.
    if (!popup) {
        popup = hostPopup(kLayout, kPurchasePopup);
        setCaptions(popup, {{"synth_header_text", 250},
                            {"synth_warn_text", 251},
                            {"synthesis_rate_text", 8110},
                            {"synthesis_cost_text", 8111}});
        kPurchaseButton.setCaption(popup, 147);
        kCancelButton.setCaption(popup, kCancelText);
        onTouch(popup, kPurchaseButton.name, this, &CAvatarInventory::SynthPurchase);
        onTouch(popup, kCancelButton.name, this, &CAvatarInventory::SynthCancel);
    }
    const sAvatarInven base = repository().GetAvatarFromInven(m_nSelectIdx);
    fillSynthesisSlots(popup, 0);
    // Padded to two digits: a rate of 5 reads 05.
    orbit::setText(popup, "synthesis_rate_value", format("%02d", repository().GetAvatar(base.avatar_idx).synthesis));
    orbit::setText(popup, "synthesis_cost_value", format("%d", synthesisCost(base)));
    playFrames(popup, kLayout, kOpening);
    kPurchaseButton.rest(popup);
    kCancelButton.rest(popup);
}

void CAvatarInventory::SynthPurchase(Widget* sender, TouchEvent event) {
    if (!kPurchaseButton.answer(sender, event)) return;
    // The popup starts to close and the effect's layout is put up, still hidden, while this delay
    // runs, so both come before goSynthesis.
    after(kEffectStartsAfter, [this] { goSynthesis(); });
    closePopup(hostedPopup(kPurchasePopup), kLayout);
    orbit::setVisible(hostPopup(kEffectLayout, kEffect), "", false);
}

// Opening the popup has only displayed things, so there is nothing to undo: the chosen base and
// material stay selected, and the popup just closes.
void CAvatarInventory::SynthCancel(Widget* sender, TouchEvent event) {
    if (kCancelButton.answer(sender, event, ReleaseEffect::None))
        closePopup(hostedPopup(kPurchasePopup), kLayout, kCancelLinger);
}

}  // namespace orbit
