/*
 * Draws part of a picture according to a percentage, either as a rectangle cut out of it or as a
 * fan-shaped mask over it. Nothing is drawn at 0 percent, so both ways can count on a positive
 * share.
 */
#include "platform/scene/ProgressTimer.h"

#include "platform/render/DrawList.h"

namespace orbit {

ProgressTimer::ProgressTimer(TexturePtr texture, Kind kind, Vec2 midpoint, Vec2 changeRate)
    : m_texture(std::move(texture)), m_kind(kind), m_midpoint(midpoint), m_changeRate(changeRate) {
    setAnchor(kAnchorCentre);
    if (m_texture) Node::setSize(m_texture->size);
}

void ProgressTimer::draw(DrawList& list, const Paint& paint) {
    if (m_percent > 0) m_kind == Kind::Bar ? drawBar(list, paint) : drawRadial(list, paint);
}

void ProgressTimer::drawBar(DrawList& list, const Paint& paint) const {
    const Vec2 share{mix(1, m_percent / 100, m_changeRate.x), mix(1, m_percent / 100, m_changeRate.y)};
    // At 25 percent with change rate {1, 0} and a central midpoint, the share is {0.25, 1} and the
    // start {0.375, 0}: the strip from 0.375 to 0.625 of the width, at full height.
    const Vec2 start{(1 - share.x) * m_midpoint.x, (1 - share.y) * m_midpoint.y};
    const Size from = m_texture->size, to = size();
    // The texture's rows count from the top and the node's from the bottom, hence the turned y in
    // the source only.
    list.picture(
        *m_texture,
        {from.width * start.x, from.height * (1 - start.y - share.y), from.width * share.x, from.height * share.y},
        {to.width * start.x, to.height * start.y, to.width * share.x, to.height * share.y}, paint);
}

void ProgressTimer::drawRadial(DrawList& list, const Paint& paint) const {
    // Four wedges of at most a quarter turn, long enough to cover the picture's corners.
    const Vec2 hub = size().at(m_midpoint);
    const float reach = 2 * (size().width + size().height);
    const auto rim = [&](int wedge) {
        // Sine for x and cosine for y put angle 0 at the top and turn clockwise; at 50 percent
        // wedge 1 starts at 45 degrees.
        const float angle = radians(m_percent * 3.6f * wedge / 4);
        return Corner{hub + Vec2{std::sin(angle), std::cos(angle)} * reach, kWhite};
    };
    std::vector<Corner> fan;
    for (int wedge = 0; wedge < 4; ++wedge) fan.insert(fan.end(), {{hub, kWhite}, rim(wedge), rim(wedge + 1)});

    // The fan reaches far beyond the picture, so the clip keeps it to the node's box.
    list.clipped(Rect::of(size()), paint.transform, [&] {
        list.masked([&] { list.triangles(fan, {paint.transform}); }, false,
                    [&] { list.picture(*m_texture, Rect::of(m_texture->size), Rect::of(size()), paint); });
    });
}

}  // namespace orbit
