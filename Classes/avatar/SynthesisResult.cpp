// The synthesis effect, the server's verdict and the two popups that tell it.

#include "avatar/AvatarInventory.h"
#include "avatar/CardFace.h"
#include "avatar/CardRules.h"
#include "foundation/DashboardHost.h"
#include "foundation/GameOption.h"
#include "foundation/PopupParts.h"
#include "network/NetworkManager.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

// The 200 frames last 200 / 60 = 3.3333 seconds at 60 frames a second, which is kEffectSeconds.
// Change the two together, or the effect is cut short or stands still before the result.
constexpr FrameRange kFusing{0, 200};
constexpr float kEffectSeconds = 3.3333f;

constexpr auto kSuccess = "SynthSuccess", kSuccessLayout = "synthesis_success_fx.csb";
constexpr FrameRange kCelebrating = FrameRange{41, 280}.looped();
constexpr float kCelebratesAfter = 0.5f, kMarkGap = 10;

constexpr auto kFailure = "SynthFail", kFailureLayout = "synthesis_failed_fx.csb";
constexpr FrameRange kFallingApart{0, 65};

constexpr PopupButton kConfirmButton{"button_confirm", "button_confirm_fx", "error_button_ok.csb"};
constexpr float kConfirmLinger = 0.1f;

// The text has to be set before the width is read, because the mark is placed by the width of the
// new name. With the name at x = 100 and 80 wide, the mark goes to 100 + 80 + 10 = 190. When the
// name or the mark for this grade is not in the layout, the name is still set and no mark is
// shown.
void showNameAndRank(Node* popup, const sAvatarInven& card) {
    setText(popup, "avatar_name", avatarName(card));
    const Node* name = nodeAt(popup, "avatar_name");
    Node* mark = nodeAt(popup, "card_rank_" + gradeMark(card.grade, card.plus));
    if (!name || !mark) return;
    mark->setX(name->position().x + name->size().width + kMarkGap);
    mark->setVisible(true);
}

void removePopup(Node* popup) {
    if (popup) popup->removeFromParent();
}

}  // namespace

// Two things then run side by side, the effect and the request, and either may finish first.
// m_bEffectEnd and m_nResultState record which of them is done, and the later one opens the result
// popup.
void CAvatarInventory::goSynthesis() {
    removePopup(hostedPopup(kPurchasePopup));
    // The pair is spent, whatever comes of it.
    setEnabled(m_pLayout, kContinueButton, false);
    // Without this reset, an effect that ends before the reply would show the verdict of the
    // previous synthesis.
    m_nResultState = Result::None;
    Node* effect = hostedPopup(kEffect);
    // With no effect to wait for, the wait counts as over. Otherwise receiveVerdict() would hold
    // the result back for an endSysAction() that nobody calls.
    m_bEffectEnd = effect == nullptr;
    if (effect) {
        effect->setVisible(true);
        fillSynthesisSlots(effect, repository().GetAvatarInvenExp(m_nMaterialIdx));
        playFrames(effect, kEffectLayout, kFusing);
        effect->after(kEffectSeconds, [this] { endSysAction(); });
        CGameOption::getInstance()->playSound(Sound::Entrance);
    }
    // Sent last, so that the reply finds both flags already set for this round.
    CNetworkManager::getInstance()->sendAvatarUpgrade(m_nSelectIdx, m_nMaterialIdx);
}

// If the verdict is not in yet, showResult() does nothing here and receiveVerdict() opens the
// popup later. The effect is removed after that, so a result that is ready is hosted before the
// effect goes.
void CAvatarInventory::endSysAction() {
    m_bEffectEnd = true;
    showResult();
    removePopup(hostedPopup(kEffect));
}

void CAvatarInventory::successSys(const sAvatarInven& card) {
    // Stored first, because receiveVerdict() may open the popup at once, and that reads
    // m_resultAvatar.
    m_resultAvatar = card;
    receiveVerdict(Result::Success);
}

// Both indices are kept for showFailSys(), which looks the two cards up again, and the first one
// is the card selected again after OK.
void CAvatarInventory::failSys(int first, int second) {
    m_nSelectIdx = first;
    m_nMaterialIdx = second;
    // Two empty indices mean there is no pair to show. The effect is taken down, the state stays
    // as it was and no failure popup opens.
    if (first == kNoCard && second == kNoCard) return removePopup(hostedPopup(kEffect));
    receiveVerdict(Result::Failure);
}

// While the effect is still playing the verdict is only stored, and endSysAction() shows it. The
// header is refreshed in either case, without waiting for the effect.
void CAvatarInventory::receiveVerdict(Result result) {
    m_nResultState = result;
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->updateHeaderbar();
    if (m_bEffectEnd) showResult();
}

// Result::None matches neither line, so calling this before the verdict is harmless.
void CAvatarInventory::showResult() {
    if (m_nResultState == Result::Success) showSuccessSys();
    if (m_nResultState == Result::Failure) showFailSys();
}

// The captions, the card and its rank are filled in only when the popup is built. One that is
// still hosted just plays its opening again.
void CAvatarInventory::showSuccessSys() {
    Node* popup = hostedPopup(kSuccess);
    if (!popup) {
        popup = hostPopup(kSuccessLayout, kSuccess);
        setCaptions(popup, {{"success_header_text", 252}, {"success_detail_text", 8112}});
        kConfirmButton.setCaption(popup, kOkText);
        onTouch(popup, kConfirmButton.name, this, &CAvatarInventory::successConfirm);
        fillSlot(popup, "synth_card_01", m_resultAvatar);
        showNameAndRank(popup, m_resultAvatar);
    }
    playFrames(popup, kSuccessLayout, kOpening);
    kConfirmButton.rest(popup);
    CGameOption::getInstance()->playSound(Sound::ProgressComplete);
    after(kCelebratesAfter, [this] { showSuccessSysLoop(); });
}

// Fetched by name again, since OK can remove the popup within the half second before this runs and
// a captured pointer would then dangle.
void CAvatarInventory::showSuccessSysLoop() { playFrames(hostedPopup(kSuccess), kSuccessLayout, kCelebrating); }

void CAvatarInventory::showFailSys() {
    if (m_nSelectIdx == kNoCard && m_nMaterialIdx == kNoCard) return;
    Node* popup = hostedPopup(kFailure);
    if (!popup) {
        popup = hostPopup(kFailureLayout, kFailure);
        setCaptions(popup, {{"failed_header_text", 253},
                            {"failed_detail_text", 8113},
                            {"synth_point_text_01", 254},
                            {"synth_point_text_02", 254}});
        kConfirmButton.setCaption(popup, kOkText);
        onTouch(popup, kConfirmButton.name, this, &CAvatarInventory::failConfirm);
        // Slot 1 is the selected card and slot 2 the material, so the second pass fills
        // "synth_card_02" and "synth_point_value_02".
        for (const auto& [number, idx] : {std::pair{1, m_nSelectIdx}, {2, m_nMaterialIdx}}) {
            const sAvatarInven card = repository().GetAvatarFromInven(idx);
            fillSlot(popup, format("synth_card_%02d", number), card);
            orbit::setText(popup, format("synth_point_value_%02d", number), format("%d", card.synthpoint));
        }
    }
    playFrames(popup, kFailureLayout, kFallingApart);
    kConfirmButton.rest(popup);
    CGameOption::getInstance()->playSound(Sound::ErrorMessage);
}

void CAvatarInventory::successConfirm(Widget* sender, TouchEvent event) { confirmResult(kSuccess, sender, event); }

void CAvatarInventory::failConfirm(Widget* sender, TouchEvent event) { confirmResult(kFailure, sender, event); }

// The popup stays for another 0.1 seconds while the inventory behind it is already being
// refreshed.
void CAvatarInventory::confirmResult(const std::string& popupName, Widget* sender, TouchEvent event) {
    if (!kConfirmButton.answer(sender, event, ReleaseEffect::None)) return;
    orbit::runAction(hostedPopup(popupName), "", act::sequence({act::delay(kConfirmLinger), act::removeSelf()}));
    showCards();
    // The detail panel would go on describing a card that is gone, or no longer full.
    if (m_nResultState == Result::Success) m_nSelectIdx = m_resultAvatar.idx;
    // After a failure m_nSelectIdx is still the first index that failSys() received. Details and
    // mark both use the index settled above, so they point at the same card.
    showDetails(getAvatarData(m_nSelectIdx));
    markSelected(cardButton(m_nSelectIdx));
}

}  // namespace orbit
