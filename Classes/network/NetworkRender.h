#pragma once

#include "platform/scene/Node.h"

namespace orbit {

/// Drives the manager's timers once a frame, whatever scene is showing. It is in no scene itself.
class CNetworkRender : public Node {
public:
    bool init() override;
    void OnUpdate(float dt);
};

}  // namespace orbit
