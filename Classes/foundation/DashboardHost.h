#pragma once

#include <string>

#include "foundation/AvatarUnit.h"
#include "platform/scene/Node.h"

namespace orbit {

/// What a board may ask of the dashboard that shows it.
///
/// The tree is scene, layout root, "show_node", board, and all four have their origin at the screen's bottom left.
/// A board may fill x 216 to 1104 and y 32 to 544 (888 by 512 points, centre 660, 288); the sky is behind it, the
/// header above it and the tab bar to its left. Its popups go on the layout root, at the screen's centre.
class DashboardHost {
public:
    /// Shows the nickname, the tier and the balances that the data store holds now.
    virtual void updateHeaderbar() = 0;
    virtual void showSystemPopup(const std::string& text, const std::string& header) = 0;
    /// Reveals the avatar and adds it to the owned list. Its OK unlocks the tabs and replaces the generator board.
    virtual void showNewAvatar(AvatarUnit unit) = 0;
    /// These two lock and unlock the tabs.
    virtual void startGatcha() = 0;
    virtual void endGatcha() = 0;
    virtual void stopMusic() = 0;

protected:
    ~DashboardHost() = default;
};

/// Where a board's popups go; null for a board that stands in no dashboard's tree.
inline Node* dashboardLayoutOf(const Node& board) { return board.parent() ? board.parent()->parent() : nullptr; }

/// Null for a board that stands in no dashboard's tree, as during its own init().
inline DashboardHost* dashboardOf(const Node& board) {
    const Node* layout = dashboardLayoutOf(board);
    return layout ? dynamic_cast<DashboardHost*>(layout->parent()) : nullptr;
}

}  // namespace orbit
