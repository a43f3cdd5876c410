#pragma once

#include "platform/scene/Sprite.h"

namespace orbit {

inline constexpr float kGhostSeconds = 1;

/// A sprite of the node's picture; null for a node that is no sprite.
Sprite* ghostOf(const Node* node);

/// Puts the ghost where `source` stands and lets it drift away from the screen's centre while it fades and goes.
void releaseGhost(Node& parent, Sprite* ghost, const Node& source);

}  // namespace orbit
