#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace orbit {

/// Shows a share of a picture, from 0 to 100 percent. It is anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Kind {
        Bar,     ///< Grows from the midpoint along the axes whose change rate is 1.
        Radial,  ///< Sweeps clockwise round the midpoint from twelve o'clock.
    };

    /// `midpoint` is in fractions of the picture, from its bottom left.
    ProgressTimer(TexturePtr texture, Kind kind, Vec2 midpoint = kAnchorCentre, Vec2 changeRate = {1, 0});

    bool init() override { return m_texture != nullptr; }

    float percent() const { return m_percent; }
    void setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }
    std::string image() const override { return m_texture->name; }

protected:
    void draw(DrawList& list, const Paint& paint) override;

private:
    void drawBar(DrawList& list, const Paint& paint) const;
    void drawRadial(DrawList& list, const Paint& paint) const;

    TexturePtr m_texture;
    Kind m_kind;
    Vec2 m_midpoint, m_changeRate;
    float m_percent = 0;
};

}  // namespace orbit
