/*
 * Shows an eighth of the picture at a time and moves that window down each frame. When it has
 * passed the bottom, the sweep stops and a timer starts the next.
 */
#include "foundation/LightEffect.h"

namespace orbit {
namespace {

constexpr float kBandsPerPicture = 8;

}  // namespace

CLightEffect::CLightEffect(const std::string& image)
    : m_sprite(addChild(make<Sprite>(image))), m_pictureSize(m_sprite ? m_sprite->size() : Size{}) {
    scheduleUpdate();
}

void CLightEffect::runEffect(float speed, float delay) {
    if (!m_sprite) return;
    m_sweeping = true;
    m_speed = speed;
    m_delay = delay;
    m_offset = 0;
}

void CLightEffect::update(float dt) {
    if (!m_sweeping) return;
    m_offset += m_speed * dt;
    m_sprite->setTextureRect({0, m_offset, m_pictureSize.width, m_pictureSize.height / kBandsPerPicture});
    m_sprite->setAnchor({0.5f, 1});
    // The band moves with its window, so the picture seems to stand still. At height 800 and
    // offset 200, the top edge is at y 200.
    m_sprite->setPosition({0, m_pictureSize.height / 2 - m_offset});
    if (m_offset > m_pictureSize.height) {
        m_sweeping = false;
        after(m_delay, [this] { ReRun(); });
    }
}

}  // namespace orbit
