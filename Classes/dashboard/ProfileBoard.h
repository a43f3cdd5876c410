#pragma once

#include "platform/ui/Widget.h"

namespace orbit {

/// The player's page: picture, tier, statistics, balances, passes and the logout. It sends no request, and its
/// statistics are those of the moment when it was built.
class CProfileBoard : public Node {
public:
    bool init() override;

    /// Refreshes the picture, its frame, the name and the marks of the passes and boosters.
    void setProfileIcon();
    void showBalances();

    /// Whether the pass runs; only then are the days left and the share left, in percent, written.
    bool isFreeSongUse(int& days, float& percent) const;
    bool isFreeChartUse(int& days, float& percent) const;

    // A balloon is open while the finger is down. The first covers both passes.
    void showMembershipSongBalloon(Widget* sender, TouchEvent event);
    void showMembershipChartBalloon(Widget* sender, TouchEvent event);
    void showFormBalloon(Widget* sender, TouchEvent event);
    void showAvatarBalloon(Widget* sender, TouchEvent event);
    void showRpBalloon(Widget* sender, TouchEvent event);

    void onLogoutButton(Widget* sender, TouchEvent event);
    void onLogoutConfirm(Widget* sender, TouchEvent event);
    void onLogoutCancel(Widget* sender, TouchEvent event);
    /// Forgets the account and returns to the title.
    void goLogout();

private:
    void showMarks();
    void buildLogoutPopup(Node& parent);
    void enableLogoutButtons(bool enabled);

    Node* m_layout = nullptr;
    Node* m_logoutPopup = nullptr;
};

}  // namespace orbit
