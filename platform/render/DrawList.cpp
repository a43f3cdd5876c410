/*
 * Turns pictures, fills and free triangles into one list of vertices, cut into batches. Pictures
 * and fills pass through quad(), which drops what cannot show; it and triangles() get their room
 * from append(), which stamps the current clip and stencil on the batch. clipped() and masked()
 * change those two around a callback and then put them back. begin() has to come first in a frame,
 * as it sets the clip that quad() tests against.
 */
#include "platform/render/DrawList.h"

#include <array>

namespace orbit {
namespace {

/// Beyond this many texels a pixel, linear filtering skips some of them.
constexpr float kMostTexelsPerPixel = 2.4f;

// The alpha scales the colour before it is dropped, so an additive 255, 255, 255, 128 adds about
// 128 to each channel.
Color blended(Color color, Blend blend) {
    const Color premultiplied = color.premultiplied();
    return blend == Blend::Additive ? premultiplied.withAlpha(0) : premultiplied;
}

// Has no size, so every corner of a fill reads the same white point and quad() never finds a fill
// minified.
Rect whiteSpot() { return {textures::white().pixels.x + 1.f, textures::white().pixels.y + 1.f, 0, 0}; }

/// The four cuts along one side of a sliced picture. Borders that do not fit shrink together.
std::array<float, 4> cuts(float start, float length, float before, float after) {
    // Borders of 30 and 30 on a length of 40 are scaled by 2/3 and cut at 0, 20, 20 and 40.
    const float fit = before + after > length ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void DrawList::begin(Size size, float pixelsPerPoint) {
    m_size = size;
    m_pixelsPerPoint = pixelsPerPoint;
    m_clip = Rect::of(size);
    m_stencil = {};
    m_vertices.clear();
    m_batches.clear();
}

void DrawList::picture(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint) {
    // The target shrinks with the source: of 100 drawn 200 wide, ink from 10 to 60 starts 20 in
    // and covers 100.
    const Rect shown = source.intersection(texture.inked);
    if (shown.empty()) return;
    const Vec2 stretch{target.width / source.width, target.height / source.height};
    const PixelRect& pixels = texture.region.pixels;
    const Vec2 density{pixels.width / texture.inked.width, pixels.height / texture.inked.height};
    quad(texture.region.surface,
         {pixels.x + (shown.x - texture.inked.x) * density.x, pixels.y + (shown.y - texture.inked.y) * density.y,
          shown.width * density.x, shown.height * density.y},
         {target.x + (shown.x - source.x) * stretch.x, target.y + (source.maxY() - shown.maxY()) * stretch.y,
          shown.width * stretch.x, shown.height * stretch.y},
         paint);
}

void DrawList::slicedPicture(const Texture& texture, const Slice& slice, const Rect& target, const Paint& paint) {
    if (target.empty()) return;
    if (slice == Slice{}) return picture(texture, Rect::of(texture.size), target, paint);

    // The middle keeps at least a sliver of the picture, or a pill made of two half circles would have none.
    const auto sourceCuts = [](float length, float before, float after) {
        auto at = cuts(0, length, before, after);
        // Two borders of 10 on a length of 20 meet at 10; the middle then runs from 9.75 to 10.25.
        if (at[2] - at[1] < 0.5f) at[1] -= 0.25f, at[2] += 0.25f;
        return at;
    };
    const auto fromX = sourceCuts(texture.size.width, slice.left, slice.right);
    const auto fromY = sourceCuts(texture.size.height, slice.top, slice.bottom);
    const auto toX = cuts(target.x, target.width, slice.left, slice.right);
    // The target counts upwards, so bottom comes first and row 0, the picture's top, lands between
    // toY[2] and toY[3].
    const auto toY = cuts(target.y, target.height, slice.bottom, slice.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
            picture(texture, {fromX[col], fromY[row], fromX[col + 1] - fromX[col], fromY[row + 1] - fromY[row]},
                    {toX[col], toY[2 - row], toX[col + 1] - toX[col], toY[3 - row] - toY[2 - row]}, paint);
        }
    }
}

void DrawList::region(const Region& region, const Rect& target, const Paint& paint) {
    const auto [x, y, width, height] = region.pixels;
    quad(region.surface, {float(x), float(y), float(width), float(height)}, target, paint);
}

void DrawList::fill(const Rect& rect, const Paint& paint) { quad(textures::white().surface, whiteSpot(), rect, paint); }

void DrawList::triangles(std::span<const Corner> corners, const Paint& paint) {
    // An invisible tint still counts while a mask is set or cleared.
    if (corners.empty() || (paint.tint.a == 0 && m_stencil.use == Stencil::Use::Test)) return;
    const auto& surface = textures::white().surface;
    const Vec2 uv{whiteSpot().x / surface->width, whiteSpot().y / surface->height};
    Vertex* out = append(surface, false, corners.size());
    for (const Corner& corner : corners) {
        *out++ = {paint.transform(corner.position), uv, blended(corner.color * paint.tint, paint.blend)};
    }
}

void DrawList::clipped(const Rect& rect, const Affine& transform, const std::function<void()>& content) {
    const Rect outer = m_clip;
    m_clip = outer.intersection(transform.bounds(rect));
    if (!m_clip.empty()) content();
    m_clip = outer;
}

void DrawList::masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content) {
    const Stencil outer = m_stencil;
    // Bits are taken from the lowest up, so adding 1 finds the next: 1 gives 2, 3 gives 4. A
    // second mask inside a plain first one tests 3 and expects 3, or 1 when inverted.
    const auto bit = static_cast<uint8_t>(outer.bits + 1);
    m_stencil = {Stencil::Use::Set, bit};
    mask();
    m_stencil = {Stencil::Use::Test, uint8_t(outer.bits | bit), uint8_t(outer.expected | (inverted ? 0 : bit))};
    content();
    m_stencil = {Stencil::Use::Clear, bit};
    // Drawing the mask again takes its bit back for later masks, so the callback must draw the
    // same both times.
    mask();
    m_stencil = outer;
}

void DrawList::quad(const std::shared_ptr<Surface>& surface, const Rect& pixels, const Rect& target,
                    const Paint& paint) {
    if (paint.tint.a == 0 || m_clip.intersection(paint.transform.bounds(target)).empty()) return;

    const Vec2 across = paint.transform.direction({target.width, 0}),
               up = paint.transform.direction({0, target.height});
    // At 2 pixels a point this is 4.8 texels a point: 500 texels across 100 points are too many,
    // but both directions must exceed it.
    const float limit = kMostTexelsPerPixel * m_pixelsPerPoint;
    const bool minified =
        !surface->shared && pixels.width > across.length() * limit && pixels.height > up.length() * limit;

    const Vec2 origin = paint.transform({target.x, target.y});
    const float left = pixels.x / surface->width, right = pixels.maxX() / surface->width;
    const float top = pixels.y / surface->height, bottom = pixels.maxY() / surface->height;
    const Color color = blended(paint.tint, paint.blend);
    Vertex* out = append(surface, minified, 6);
    out[0] = {origin, {left, bottom}, color};
    out[1] = out[3] = {origin + across, {right, bottom}, color};
    out[2] = out[4] = {origin + up, {left, top}, color};
    out[5] = {origin + across + up, {right, top}, color};
}

DrawList::Vertex* DrawList::append(const std::shared_ptr<Surface>& surface, bool minified, size_t count) {
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    // Only the last batch can grow; joining an earlier one would change the drawing order.
    if (!last || last->surface != surface || last->minified != minified || last->clip != m_clip ||
        last->stencil != m_stencil) {
        m_batches.push_back({surface, minified, m_clip, m_stencil, m_vertices.size(), 0});
    }
    m_batches.back().count += count;
    // Growing may move the vertices, so the returned pointer holds only until the next append().
    m_vertices.resize(m_vertices.size() + count);
    return &m_vertices[m_vertices.size() - count];
}

}  // namespace orbit
