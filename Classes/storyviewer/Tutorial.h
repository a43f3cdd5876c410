#pragma once

#include <functional>
#include <string>

#include "storyviewer/VeskViewer.h"

namespace orbit {

inline constexpr int kTutorialZ = 1000000;
inline constexpr auto kTutorialName = "Tutorial";

/// The script of that stem in the player's language, which is also its key among the played tutorials.
std::string tutorialFile(const std::string& stem);

/// Plays a tutorial above the content of `screen`. When it is over the viewer goes away and `onEnd` is called.
/// Null if it was played before: then nothing happens, and `onEnd` is not called.
VeskViewer* openTutorial(Node& screen, const std::string& stem, std::function<void()> onEnd = {});

}  // namespace orbit
