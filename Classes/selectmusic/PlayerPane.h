#pragma once

#include <string>

#include "foundation/AvatarUnit.h"
#include "platform/scene/Node.h"
#include "repository/Records.h"

/// A player's card on the loading panel. The player's own and the rival's are made alike; a null one is skipped.
namespace orbit::playerPane {

struct Player {
    std::string nick;
    int rp = 0;
    int first_rp = 0;
    /// The rating that decides whether the tier is named with its sub-step.
    int captionRating = 0;
};

void showAvatar(Node* pane, const AvatarUnit& avatar);
/// Fills the pane, as one that is still loading, and plays its entrance.
void present(Node* pane, const std::string& layout, const Player& player, const sSongInfo& song,
             const sChartInfo& chart);
void showProgress(Node* pane, float percent);
void showLoaded(Node* pane, bool loaded = true);

}  // namespace orbit::playerPane
