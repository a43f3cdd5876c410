#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "platform/core/Files.h"

namespace orbit {
namespace {

constexpr int kLargestSide = 8192;
constexpr float kDotsPerMetreAtDensityOne = 72 / 0.0254f;

float densityOf(std::string_view png) {
    const size_t chunk = png.substr(0, png.find("IDAT")).find("pHYs");
    if (chunk == std::string_view::npos || chunk + 8 > png.size()) return 1;
    uint32_t dotsPerMetre = 0;
    for (const char byte : png.substr(chunk + 4, 4)) dotsPerMetre = dotsPerMetre << 8 | static_cast<uint8_t>(byte);
    const float density = std::round(dotsPerMetre / kDotsPerMetreAtDensityOne * 16) / 16;
    return density > 0 ? density : 1;
}

}  // namespace

Image Image::blank(int width, int height, Color fill) {
    return {width, height, 1, std::vector<Color>(static_cast<size_t>(width) * height, fill)};
}

std::optional<Image> Image::decode(std::string_view file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    stbi_uc* decoded = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!decoded) return std::nullopt;

    const auto* first = reinterpret_cast<const Color*>(decoded);
    Image image{width, height, densityOf(file), {first, first + static_cast<size_t>(width) * height}};
    stbi_image_free(decoded);
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? kClear : pixel.premultiplied();
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    return stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), 0) && files::write(path, png);
}

Image Image::cut(const PixelRect& rect) const {
    Image part = blank(rect.width, rect.height);
    part.density = density;
    for (int y = 0; y < rect.height; ++y) {
        const Color* row = &at(0, std::clamp(rect.y + y, 0, height - 1));
        for (int x = 0; x < rect.width; ++x) part.at(x, y) = row[std::clamp(rect.x + x, 0, width - 1)];
    }
    return part;
}

PixelRect Image::inkedArea() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        int first = 0, last = width - 1;
        while (first < width && at(first, y).a == 0) ++first;
        if (first == width) continue;
        while (at(last, y).a == 0) --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    if (bottom < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

}  // namespace orbit
