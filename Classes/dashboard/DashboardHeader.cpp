// The header and the system popup.

#include "dashboard/DashboardMain.h"
#include "dashboard/ProfileBoard.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"

namespace orbit {

// The tier comes from first_rp but the number beside it from rp, with anything below zero shown as
// 0. The profile board is refreshed only if it has been built; this never builds it.
void CDashboardMain::updateHeaderbar() {
    const sUserInfo user = repository().GetUserInfo();
    orbit::setText(m_layout, "NickName", user.nick);
    showTier(nodeAt(m_layout, "rank_node"), tierOf(user.first_rp).name);
    orbit::setText(m_layout, "RPText", std::to_string(std::max(user.rp, 0)));
    orbit::setText(m_layout, "FormText", std::to_string(user.form));
    orbit::setText(m_layout, "TicketText", "0");
    orbit::setText(m_layout, "ZdText", std::to_string(user.zd));
    if (m_profile) m_profile->showBalances();
}

void CDashboardMain::showSystemPopup(const std::string& text, const std::string& header) {
    m_systemPopup.show(text, header);
}

// Also takes away a "WaitPopup" that may still be up, not just the system popup itself.
void CDashboardMain::systemPopupOk(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    removeChild("WaitPopup");
    m_systemPopup.close();
}

}  // namespace orbit
