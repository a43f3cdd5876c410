#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace orbit {

/// Shows a picture through a band that sweeps down it, again and again.
class CLightEffect : public Node {
public:
    explicit CLightEffect(const std::string& image);

    /// `speed` is in points a second, `delay` the seconds between two sweeps.
    void runEffect(float speed, float delay);
    void ReRun() { runEffect(m_speed, m_delay); }
    void update(float dt) override;

private:
    Sprite* m_sprite;
    Size m_pictureSize;
    bool m_sweeping = false;
    float m_offset = 0;
    float m_speed = 0;
    float m_delay = 0;
};

}  // namespace orbit
