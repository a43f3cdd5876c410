/*
 * Picks a tutorial's script by the player's language and plays it in a viewer laid over a screen.
 */
#include "storyviewer/Tutorial.h"

#include "platform/core/Settings.h"

namespace orbit {
namespace {

const std::string kFolder = "avatar_res";
constexpr auto kFont = "universal_orbitune_font_regular2.ttf";

}  // namespace

std::string tutorialFile(const std::string& stem) {
    return kFolder + "/" + stem + (settings::language() == "ko" ? ".txt" : "_ja.txt");
}

VeskViewer* openTutorial(Node& screen, const std::string& stem, std::function<void()> onEnd) {
    VeskViewer* viewer = VeskViewer::create(tutorialFile(stem), kFont);
    if (!viewer) return nullptr;
    viewer->SetResourceSearchPath(kFolder);
    viewer->SetEndCallback([viewer, onEnd = std::move(onEnd)] {
        viewer->removeFromParent();
        if (onEnd) onEnd();
    });
    // Added last: entering a running scene starts the script at once, which needs the folder and
    // may already reach the end callback.
    return screen.addChild(viewer, kTutorialZ, kTutorialName);
}

}  // namespace orbit
