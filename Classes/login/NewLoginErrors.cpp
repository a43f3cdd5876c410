// The system popup, and the way back from a sign-up that failed.

#include "login/NewLogin.h"
#include "platform/ui/Layout.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr int kErrorHeaderText = 282, kTryAgainText = 1001;

}  // namespace

void CNewLogin::showSystemPopup(const std::string& text, const std::string& header) {
    m_pSystemPopup.show(text, header);
}

void CNewLogin::systemPopupOk(Widget*, TouchEvent event) {
    // Presses and moves also arrive here, and only the release may close the popup.
    if (event == TouchEvent::Ended) m_pSystemPopup.close();
}

void CNewLogin::showError(const std::string& text) {
    showSystemPopup(text, repository().getLanguageID(kErrorHeaderText));
}

void CNewLogin::giveUp() {
    removeLoadingIndicator();
    // Closes all three whether open or not, so close() has to accept a popup that is not showing.
    // The error comes last, over a scene that is already back at its buttons.
    for (SignUpPopup* popup : {&m_nameEntry, &m_nameCheck, &m_emailEntry}) popup->close();
    enableButtons(true);
    showError(repository().getLanguageID(kTryAgainText));
}

}  // namespace orbit
