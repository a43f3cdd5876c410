// The logout and the question before it.

#include "dashboard/ProfileBoard.h"
#include "foundation/DashboardHost.h"
#include "foundation/GameOption.h"
#include "foundation/PopupParts.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/social/Facebook.h"
#include "platform/social/GameServices.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr auto kLayout = "warning_popup/logout_popup.csb";
constexpr int kLogoutZ = 3000;

// A service is left only if the account is linked to it and it holds a session at the moment.
// Apple and Google accounts share the GameServices sign-out, so either flag leads there.
void leaveLinkedServices(const sUserInfo& user) {
    auto& facebook = social::Facebook::get();
    auto& gameServices = social::GameServices::get();
    if (user.facebook && facebook.isLoggedIn()) facebook.logout();
    if ((user.apple || user.google) && gameServices.isSignedIn()) gameServices.signOut();
}

}  // namespace

// Runs when onLogoutButton finds no popup yet. The popup is kept afterwards, so captions and
// handlers are attached here once and not on later openings.
void CProfileBoard::buildLogoutPopup(Node& parent) {
    m_logoutPopup = addPopup(parent, kLayout, "LogoutPopup", kLogoutZ);
    setCaptions(m_logoutPopup, {{"system_header_text", 236}, {"logout_maintext", 237}, {"logout_subtext", 238}});
    setCaptions(kOkButton.effectIn(m_logoutPopup), {{"purchase_text", kOkText}, {"purchase_text_0", kCancelText}});
    kCancelButton.setCaption(m_logoutPopup, kCancelText);
    onTouch(m_logoutPopup, kOkButton.name, this, &CProfileBoard::onLogoutConfirm);
    onTouch(m_logoutPopup, kCancelButton.name, this, &CProfileBoard::onLogoutCancel);
}

// The first answer stands: the fading popup takes no second one.
void CProfileBoard::enableLogoutButtons(bool enabled) {
    for (const PopupButton& button : {kOkButton, kCancelButton}) setTouchEnabled(m_logoutPopup, button.name, enabled);
}

// Acts when the finger lifts, and only while a dashboard is there to hold the popup.
void CProfileBoard::onLogoutButton(Widget*, TouchEvent event) {
    DashboardHost* dashboard = dashboardOf(*this);
    if (event != TouchEvent::Ended || !dashboard) return;
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    if (!m_logoutPopup) buildLogoutPopup(*dashboardLayoutOf(*this));
    if (!m_logoutPopup) return;

    // A kept popup comes back as its last answer left it, with both buttons dead. They are put to
    // rest and enabled again before the next question.
    openKeptPopup(m_logoutPopup, kLayout);
    kOkButton.rest(m_logoutPopup);
    kCancelButton.rest(m_logoutPopup);
    enableLogoutButtons(true);
    // Paired with endGatcha in onLogoutCancel. The confirming path makes no such call, because
    // goLogout replaces the scene.
    dashboard->startGatcha();
}

void CProfileBoard::onLogoutConfirm(Widget* sender, TouchEvent event) {
    if (!kOkButton.answer(sender, event)) return;
    enableLogoutButtons(false);
    // The logout waits for kPopupLinger, which leaves the dismissal started below time to show
    // before the scene changes.
    after(kPopupLinger, [this] { goLogout(); });
    playFrames(m_logoutPopup, kLayout, kDismissal);
}

void CProfileBoard::onLogoutCancel(Widget* sender, TouchEvent event) {
    if (!kCancelButton.answer(sender, event)) return;
    enableLogoutButtons(false);
    hideKeptPopup(m_logoutPopup, kLayout);
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->endGatcha();
}

// The order matters. The linked services are chosen from the user info while it still describes
// this account, the connection is closed before the UUID is reset, and the new connection opens
// after that. The scene is replaced last, when nothing more is needed from this page.
void CProfileBoard::goLogout() {
    leaveLinkedServices(repository().GetUserInfo());
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->stopMusic();
    CNetworkManager::getInstance()->close();
    repository().SetUUID("");
    CNetworkManager::getInstance()->connect();
    Director::get().replaceScene(routes::makeTitleScene());
}

}  // namespace orbit
