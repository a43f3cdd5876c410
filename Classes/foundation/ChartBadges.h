#pragma once

#include <string>

/// The pictures that tell a chart's difficulty and level. Each function skips a sprite that is missing, and a
/// difficulty without a picture ("BOSS", for one) leaves the sprite as it is.
namespace orbit {

class Node;

/// The difficulty's name on a strip. `levelname` may be in any case.
void showDifficultyBadge(Node* sprite, const std::string& levelname);

/// The large plate in the difficulty's colour, on which a level is written.
void showDifficultyPlate(Node* sprite, const std::string& levelname);

void showLevelBadge(Node* sprite, int level);

}  // namespace orbit
