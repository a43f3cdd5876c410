#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Image.h"

namespace orbit {

class DrawList;

/// One GL texture. What is to be in it waits here until it is first drawn, so a game that is never drawn needs no GL.
struct Surface {
    struct Patch {
        int x, y;
        Image image;
    };

    Surface(int width, int height) : width(width), height(height) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    const int width, height;
    bool shared = false;  // An atlas page: mipmaps would mix its pictures.
    std::vector<Patch> patches;
    std::shared_ptr<const DrawList> drawing;

    unsigned glName = 0;
    bool hasMipmaps = false;
};

/// A rectangle of a surface.
struct Region {
    std::shared_ptr<Surface> surface;
    PixelRect pixels;
};

/// Packs small images onto shared surfaces, shelf by shelf, so that they draw in one batch.
class Atlas {
public:
    explicit Atlas(int pageSide) : m_side(pageSide) {}

    /// An image too large for a page gets a surface of its own.
    Region add(const Image& image);
    int pageCount() const { return m_pageCount; }

private:
    struct Shelf {
        int y, height, used;
    };

    std::optional<PixelRect> reserve(int width, int height);

    int m_side;
    int m_pageCount = 0;
    std::shared_ptr<Surface> m_page;
    std::vector<Shelf> m_shelves;
};

Region ownSurface(Image image);

}  // namespace orbit
