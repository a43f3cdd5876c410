#pragma once

#include <string>

#include "tests/support/Game.h"

/// Music selection, worked by real taps. Tutorials that come up on the way are tapped through.
namespace orbit::test {

/// From the closed folders to the song's chart panel. `chartidx` 0 stays with its easiest chart.
void chooseSong(Game& game, const std::string& title, int chartidx = 0);

/// From a chosen chart to the loading panel of a single play.
void launchAlone(Game& game);

/// Both, and on until the play scene runs.
void startSinglePlay(Game& game, const std::string& title, int chartidx = 0);

}  // namespace orbit::test
