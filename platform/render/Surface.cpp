/*
 * Finds images a place on surfaces without calling GL: their pixels wait as patches. An atlas
 * tries its current page and starts a new one when that has no room. Earlier pages live on through
 * the regions that refer to them.
 */
#include "platform/render/Surface.h"

#include <GLES3/gl3.h>

namespace orbit {

Surface::~Surface() {
    if (glName) glDeleteTextures(1, &glName);
}

Region ownSurface(Image image) {
    Region region{std::make_shared<Surface>(image.width, image.height), {0, 0, image.width, image.height}};
    region.surface->patches.push_back({0, 0, std::move(image)});
    return region;
}

Region Atlas::add(const Image& image) {
    // A frame of repeated edge pixels keeps filtering from reaching the neighbours.
    const int width = image.width + 2, height = image.height + 2;
    if (std::max(width, height) > m_side) return ownSurface(image);

    auto place = m_page ? reserve(width, height) : std::nullopt;
    if (!place) {
        m_page = std::make_shared<Surface>(m_side, m_side);
        m_page->shared = true;
        m_shelves.clear();
        ++m_pageCount;
        place = reserve(width, height);
    }
    m_page->patches.push_back({place->x, place->y, image.cut({-1, -1, width, height})});
    // Leaves out the frame: a 10 by 6 image takes 12 by 8, and on an empty page its region starts
    // at (1, 1).
    return {m_page, {place->x + 1, place->y + 1, image.width, image.height}};
}

// Shelves may be somewhat too high: a height of 20 accepts 20 to 34. Null means that this page has
// no room.
std::optional<PixelRect> Atlas::reserve(int width, int height) {
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& s) {
        return s.used + width <= m_side && height <= s.height && s.height <= height * 3 / 2 + 4;
    });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        if (top + height > m_side) return std::nullopt;
        shelf = m_shelves.insert(m_shelves.end(), {top, height, 0});
    }
    shelf->used += width;
    return PixelRect{shelf->used - width, shelf->y, width, height};
}

}  // namespace orbit
