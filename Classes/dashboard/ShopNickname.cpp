// The nickname change: the entry popup, the server's check and the success popup.

#include "dashboard/DashboardShop.h"
#include "foundation/DashboardHost.h"
#include "foundation/GameOption.h"
#include "foundation/Nickname.h"
#include "foundation/PopupParts.h"
#include "foundation/UiEffect.h"
#include "network/NetworkManager.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr auto kEntryLayout = "namereset_enter.csb", kEntryName = "NameReset";
constexpr auto kSuccessLayout = "namereset_success.csb", kSuccessName = "resetNameSuccess";
constexpr int kSuccessZ = 1000;
constexpr int kForbiddenText = 271, kTooLongText = 272, kTooShortText = 273, kTakenText = 274;

// Whatever is neither too long nor too short counts as forbidden, kNicknameValid included, so call
// this only for a refused name.
int complaintAbout(int verdict) {
    return verdict == kNicknameTooLong ? kTooLongText : verdict == kNicknameTooShort ? kTooShortText : kForbiddenText;
}

}  // namespace

int CDashboardShop::Check_Filter_Name(const char* name, int min, int max) { return checkNickname(name, min, max); }

// Looked up by name on every call and not stored, so the reply handlers can tell from a null
// result that the popup is gone.
Node* CDashboardShop::namePopup() const { return nodeAt(dashboardLayoutOf(*this), kEntryName); }

// Builds the popup if the layout has none, and otherwise reuses the one that is there. Captions
// and button handlers belong to the building; the text field, the animation and the buttons' rest
// state are set at every opening.
void CDashboardShop::showNickChangePopup(Widget*) {
    Node* popup = namePopup();
    if (Node* dashboardLayout = dashboardLayoutOf(*this); dashboardLayout && !popup) {
        popup = addPopup(*dashboardLayout, kEntryLayout, kEntryName, kShopPopupZ);
        setCaptions(popup, {{"namereset_headertext", 255}});
        setNicknameCaptions(popup);
        kOkButton.setCaption(popup, kOkText);
        kCancelButton.setCaption(popup, kCancelText);
        onTouch(popup, kOkButton.name, this, &CDashboardShop::nickResetOkButton);
        onTouch(popup, kCancelButton.name, this, &CDashboardShop::nickResetOkCancel);
    }
    CGameOption::getInstance()->playSound(Sound::ErrorMessage);
    if (auto* field = nodeAt<TextField>(popup, "name_textfield")) {
        // Guarded: a field that goes down with the scene still reports that its keyboard closed.
        field->onEvent(guard(std::bind_front(&CDashboardShop::enterNickResetTextField, this)));
        // Each opening starts from the current nickname, not from what was typed the last time.
        field->setText(repository().GetUserInfo().nick);
    }
    playFrames(popup, kEntryLayout, kOpening);
    kOkButton.rest(popup);
    kCancelButton.rest(popup);
}

// The whole dashboard makes room for the keyboard.
void CDashboardShop::enterNickResetTextField(TextField*, TextField::Event event) {
    liftForKeyboard(dashboardLayoutOf(*this), event);
}

// The name is checked on the device first, and only a valid one goes to the server. The reply then
// arrives in one of three handlers: OnNickCheckYES for a taken name, OnNickCheckNO for a free one,
// OnNickFaild for an error.
void CDashboardShop::nickResetOkButton(Widget* sender, TouchEvent event) {
    if (!kOkButton.answer(sender, event)) return;
    // Kept beyond this popup: the purchase popup displays it and buy() sends it.
    m_newNickname = textAt(namePopup(), "name_textfield");
    const int verdict = Check_Filter_Name(m_newNickname.c_str(), kShortestNickname, kLongestNickname);
    if (verdict == kNicknameValid) {
        CNetworkManager::getInstance()->sendNickCheck(m_newNickname);
        // Both buttons stay disabled while the server checks, so a second name cannot replace
        // m_newNickname before the reply. refuseName enables them again.
        enableNameButtons(false);
    } else {
        // The popup stays open after a refusal, so the effect of the press is cancelled before the
        // complaint is shown.
        CUiEffect::touchCancel(kOkButton.effectIn(namePopup()), "login_buttons/02_ok.csb");
        refuseName(repository().getLanguageID(complaintAbout(verdict)));
    }
}

void CDashboardShop::nickResetOkCancel(Widget* sender, TouchEvent event) {
    if (kCancelButton.answer(sender, event)) closeNamePopup();
}

void CDashboardShop::enableNameButtons(bool enabled) {
    setEnabled(namePopup(), kOkButton.name, enabled);
    setEnabled(namePopup(), kCancelButton.name, enabled);
}

// The entry popup stays, for another name.
void CDashboardShop::refuseName(const std::string& text) {
    enableNameButtons(true);
    report(text, "Access Fail");
}

// The buttons are disabled before the dismissal starts, so the closing popup accepts no further
// answer.
void CDashboardShop::closeNamePopup() {
    enableNameButtons(false);
    closePopup(namePopup(), "item_purchase_node.csb", kPopupLinger, kDismissal);
}

// YES means that the name already exists, so this is the refusal. The OK button is put back to
// rest for the next try.
void CDashboardShop::OnNickCheckYES() {
    kOkButton.rest(namePopup());
    refuseName(repository().getLanguageID(kTakenText));
}

// NO means that nobody has the name. The change is sold like any other shop item, so the purchase
// popup opens with m_newNickname and nothing is renamed until that purchase is confirmed. A reply
// that finds the entry popup gone opens nothing.
void CDashboardShop::OnNickCheckNO() {
    if (!namePopup()) return;
    openPurchase(kNicknameItem);
    closeNamePopup();
}

// An error reply is reported only while the entry popup is still there to take another name.
void CDashboardShop::OnNickFaild() {
    if (namePopup()) refuseName(kServerError);
}

// Reached once the server has accepted the change. The header bar is refreshed even if a success
// popup is already open; a new popup is built only when none is found by name.
void CDashboardShop::OnNickChangeSuccess(const std::string& nick) {
    DashboardHost* dashboard = dashboardOf(*this);
    if (!dashboard) return;
    dashboard->updateHeaderbar();
    Node& dashboardLayout = *dashboardLayoutOf(*this);
    Node* popup = dashboardLayout.findChild(kSuccessName);
    if (!popup) {
        popup = addPopup(dashboardLayout, kSuccessLayout, kSuccessName, kSuccessZ);
        setCaptions(popup, {{"namereset_headertext", 259}, {"continue_text", 258}, {"success_text", 260}});
        orbit::setText(popup, "canceled_text", nick);
        onTouch(popup, "Button_1", this, &CDashboardShop::closeNickSuccess);
    }
    playFrames(popup, kSuccessLayout, kOpening);
}

// Moving or pressing does nothing; the popup closes when the finger lifts.
void CDashboardShop::closeNickSuccess(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    closePopup(nodeAt(dashboardLayoutOf(*this), kSuccessName), kSuccessLayout, kPopupLinger, kDismissal);
}

// A refused change is reported as a lack of ZD, the same message that buy() gives when it stops
// the change itself.
void CDashboardShop::OnNickChangeFaild() { reportShortage(); }

}  // namespace orbit
