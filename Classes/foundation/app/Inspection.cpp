#include "foundation/app/Inspection.h"

#include <map>

#include "platform/scene/Director.h"

namespace orbit::inspection {
namespace {

/// Shows a node over the running scene.
[[maybe_unused]] void showOver(Node* node, const std::string& name, Vec2 position = {}) {
    constexpr int kAboveTheScreen = 5000;
    if (!Director::get().runningScene()->addChild(node, kAboveTheScreen, name)) return;
    node->setPosition(position);
}

const std::map<std::string, void (*)()> kScreens{
    // Shared widgets

    // Title

    // Music selection

    // The play

    // Dashboard

    // Avatars
};

}  // namespace

bool openScreen(const std::string& name) {
    const auto screen = kScreens.find(name);
    if (screen == kScreens.end() || !Director::get().runningScene()) return false;
    screen->second();
    return true;
}

std::optional<float> playClock() { return std::nullopt; }

}  // namespace orbit::inspection
