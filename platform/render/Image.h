#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace orbit {

/// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in memory, row by row from the top, with premultiplied alpha.
struct Image {
    int width = 0, height = 0;
    /// Pixels per point. The bake records it in a PNG as 72 dots per inch for each.
    float density = 1;
    std::vector<Color> pixels;

    static Image blank(int width, int height, Color fill = kClear);
    /// Of a PNG.
    static std::optional<Image> decode(std::string_view file);
    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Where the rectangle reaches beyond the image, the edge pixels repeat.
    Image cut(const PixelRect& rect) const;
    /// The pixels that show, and the clear ones next to them, which filtering blends them with.
    PixelRect inkedArea() const;
};

}  // namespace orbit
