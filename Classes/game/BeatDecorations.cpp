#include "game/BeatDecorations.h"

#include "game/Pictures.h"

namespace orbit {
namespace {

constexpr float kCirclePictureScale = 4;
constexpr float kCircleEndDistance = 10;
constexpr int kGlowZ = 1;

}  // namespace

Sprite* makeLaneGlow(int lane) {
    auto* glow = make<Sprite>();
    glow->setImage(pictures::kLaneGlow);
    glow->setFlipX(!field::isLeftLine(lane));
    glow->setFlipY(field::isBottomLine(lane));
    return glow;
}

bool CGradCircle::init() {
    if (Sprite* picture = addChild(make<Sprite>(pictures::kBeatCircle), 0, 0)) picture->setScale(kCirclePictureScale);
    return true;
}

void CGradCircle::myUpdate(float dt, float) {
    m_distance -= m_speed * dt;
    if (m_distance < kCircleEndDistance) return removeFromParent();
    setScale(m_distance / kStartDistance);
}

void CGlowLine::AddGlowTime() {
    for (int lane = 0; lane < field::kCornerLanes; ++lane) {
        addChild(makeLaneGlow(lane), kGlowZ, m_glowCount++)->setPosition(field::kCorners[lane]);
    }
}

// Walks the glows that are under way, not the tags handed out, so the cost does not grow with the song.
void CGlowLine::updateClipper(float dt) {
    constexpr size_t kLaunch = field::kCornerLanes;
    const std::vector<Node*> glows = children();
    for (size_t first = 0; first + kLaunch <= glows.size(); ++first) {
        const int tag = glows[first]->tag();
        if (tag % kLaunch != 0 || glows[first + kLaunch - 1]->tag() != tag + field::kCornerLanes - 1) continue;
        for (size_t i = first; i < first + kLaunch; ++i) Moving(dt, static_cast<Sprite*>(glows[i]));
    }
}

void CGlowLine::Moving(float dt, Sprite* glow) {
    const Vec2 toCentre = field::kCentre - glow->position();
    const float step = m_speed * dt;
    if (toCentre.length() - step < field::ringRadius()) {
        // Rounding could leave a lane's glow a hair outside the ring, never to move again: a launch ends as one.
        const int first = glow->tag() - glow->tag() % field::kCornerLanes;
        for (int lane = 0; lane < field::kCornerLanes; ++lane) removeChild(first + lane);
        return;
    }
    glow->setPosition(glow->position() + toCentre.normalized() * step);
}

}  // namespace orbit
