#pragma once

#include <optional>

#include "server/store/Player.h"

namespace server {

/// An avatar other than the starter, drawn by the catalogue's weights; none when the catalogue offers none.
std::optional<int> drawAvatar(Game& game);

/// A card that nobody owns yet, with the finish (plus, hologram) that its grade may bring by chance.
Card mintCard(Game& game, int avatar, int grade);

/// A candidate for the generator's reel.
Card drawCard(Game& game);

}  // namespace server
