#pragma once

#include "server/battle/Seat.h"

namespace server {

/// Decides a battle, stores both plays and both standings in one transaction, and leaves each seat its result.
///
/// The charts may differ, so accuracy decides; then score, then combo; a dead heat goes to `first`, who waited longer.
void settle(Game& game, Seat& first, Seat& second);

}  // namespace server
