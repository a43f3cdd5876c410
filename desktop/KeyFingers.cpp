#include "desktop/KeyFingers.h"

#include <array>

#include "platform/scene/Director.h"

namespace orbit::desktop {
namespace {

struct KeyFinger {
    std::string_view key;
    Vec2 location;
};

// Beside the notes' paths, so that the touch effects do not cover them.
constexpr std::array kFingers{KeyFinger{"E", {456, 472}}, KeyFinger{"D", {456, 168}}, KeyFinger{"I", {680, 472}},
                              KeyFinger{"K", {680, 168}}, KeyFinger{"Space", {568, 320}}};

/// The play has a touch filter exactly while its pause menu is up; a key must not press that menu's buttons.
bool isPlaying(const Scene* scene) { return scene && scene->name() == "GameScene" && !scene->findChild("TouchFilter"); }

}  // namespace

std::optional<Vec2> fingerForKey(std::string_view key) {
    const auto finger = std::ranges::find(kFingers, key, &KeyFinger::key);
    if (finger == kFingers.end() || !isPlaying(Director::get().runningScene())) return std::nullopt;
    return finger->location;
}

}  // namespace orbit::desktop
