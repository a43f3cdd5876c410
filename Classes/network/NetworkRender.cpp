/*
 * Registers a repeating callback that hands the elapsed time to the network manager, at an
 * interval short enough to reach every frame.
 */
#include "network/NetworkRender.h"

#include "network/NetworkManager.h"

namespace orbit {
namespace {

constexpr float kShorterThanAFrame = 0.001f;

}  // namespace

bool CNetworkRender::init() {
    scheduleOutsideScene("network", kShorterThanAFrame, [this](float dt) { OnUpdate(dt); });
    return true;
}

void CNetworkRender::OnUpdate(float dt) { CNetworkManager::getInstance()->OnUpdate(dt); }

}  // namespace orbit
