#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace orbit {

/// Ramps a stream from its present volume to a target, in a scene or not, and leaves its parent a second after that.
class ToVolume : public Node {
public:
    using EndCallback = std::function<void(ToVolume*)>;

    ToVolume(int slot, float target, float seconds) : m_slot(slot), m_duration(seconds), m_target(target) {}
    bool init() override;

    int slot() const { return m_slot; }
    void SetEndCallback(EndCallback callback) { m_onEnd = std::move(callback); }

private:
    void step(float dt);

    const int m_slot;
    float m_elapsed = 0;
    const float m_duration;
    float m_start = 0;
    const float m_target;
    EndCallback m_onEnd;
};

}  // namespace orbit
