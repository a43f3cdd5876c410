// The system popup, and the way back from a sign-up that failed.

#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "foundation/UiEffect.h"
#include "login/NewLogin.h"
#include "platform/ui/Layout.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr char kLayout[] = "popup_system.csb";
constexpr FrameRange kClosingFrames{30, 40};
constexpr int kHideTag = 1;
constexpr int kErrorHeaderText = 282, kTryAgainText = 1001;

}  // namespace

void CNewLogin::showSystemPopup(const std::string& text, const std::string& header) {
    if (!m_pSystemPopup) {
        // Above the sign-up's popups, also those that are built later.
        m_pSystemPopup = addPopup(*this, kLayout, "SystemPopup", SignUpPopup::kZ + 1);
        if (!m_pSystemPopup) return;
        setCaptions(m_pSystemPopup, {{"button_ok/button_ok_animation/purchase_text", 243},
                                     {"button_ok/button_ok_animation/purchase_text_0", 243}});
        onTouch(m_pSystemPopup, "button_ok", this, &CNewLogin::systemPopupOk);
    }
    m_pSystemPopup->stopAction(kHideTag);
    m_pSystemPopup->setVisible(true);
    orbit::setText(m_pSystemPopup, "system_header_text", header);
    orbit::setText(m_pSystemPopup, "system_text", text);
    CGameOption::getInstance()->playSound(Sound::ErrorMessage);
    playFrames(m_pSystemPopup, kLayout, kOpening);
    CUiEffect::touchCancel(nodeAt(m_pSystemPopup, "button_ok/button_ok_animation"), "error_button_ok.csb");
}

void CNewLogin::systemPopupOk(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    playFrames(m_pSystemPopup, kLayout, kClosingFrames);
    m_pSystemPopup->runAction(act::sequence({act::delay(kPopupLinger), act::hide()}), kHideTag);
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
}

void CNewLogin::showError(const std::string& text) {
    showSystemPopup(text, repository().getLanguageID(kErrorHeaderText));
}

void CNewLogin::giveUp() {
    removeLoadingIndicator();
    for (SignUpPopup* popup : {&m_nameEntry, &m_nameCheck, &m_emailEntry}) popup->close();
    enableButtons(true);
    showError(repository().getLanguageID(kTryAgainText));
}

}  // namespace orbit
