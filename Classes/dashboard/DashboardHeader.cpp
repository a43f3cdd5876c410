// The header and the system popup.

#include "dashboard/DashboardMain.h"
#include "foundation/GameOption.h"
#include "foundation/PopupParts.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

constexpr auto kSystemPopup = "popup_system.csb";

}  // namespace

void CDashboardMain::updateHeaderbar() {
    const sUserInfo user = repository().GetUserInfo();
    orbit::setText(m_layout, "NickName", user.nick);
    showTier(nodeAt(m_layout, "rank_node"), tierOf(user.first_rp).name);
    orbit::setText(m_layout, "RPText", std::to_string(std::max(user.rp, 0)));
    orbit::setText(m_layout, "FormText", std::to_string(user.form));
    orbit::setText(m_layout, "TicketText", "0");
    orbit::setText(m_layout, "ZdText", std::to_string(user.zd));
}

void CDashboardMain::showSystemPopup(const std::string& text, const std::string& header) {
    if (!m_systemPopup) {
        m_systemPopup = addPopup(*this, kSystemPopup, "SystemPopup", 0);
        kOkButton.setCaption(m_systemPopup, kOkText);
        onTouch(m_systemPopup, kOkButton.name, this, &CDashboardMain::systemPopupOk);
    }
    orbit::setText(m_systemPopup, "system_header_text", header);
    orbit::setText(m_systemPopup, "system_text", text);
    CGameOption::getInstance()->playSound(Sound::ErrorMessage);
    openKeptPopup(m_systemPopup, kSystemPopup);
    kOkButton.rest(m_systemPopup);
}

void CDashboardMain::systemPopupOk(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    removeChild("WaitPopup");
    hideKeptPopup(m_systemPopup, kSystemPopup);
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
}

}  // namespace orbit
