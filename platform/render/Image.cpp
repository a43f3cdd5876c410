/*
 * Reads PNG data into premultiplied pixels, writes pixels out as PNG, cuts parts out of an image
 * and finds the area that has ink. A failed decode gives nothing and a failed save gives false.
 */
#include "platform/render/Image.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Files.h"

namespace orbit {
namespace {

constexpr uint32_t kLargestSide = 8192;
constexpr float kDotsPerMetreAtDensityOne = 72 / 0.0254f;
constexpr int kCompressionLevel = 3;

auto newCodec(int flags) { return std::unique_ptr<spng_ctx, void (*)(spng_ctx*)>(spng_ctx_new(flags), spng_ctx_free); }

float densityOf(spng_ctx* png) {
    spng_phys physical{};
    spng_get_phys(png, &physical);
    // Whole dots per metre are not exact, hence the rounding to sixteenths: 5669 comes out just
    // under 2 and becomes 2. Without the chunk the value stays 0 and the density is 1.
    const float density = std::round(physical.ppu_x / kDotsPerMetreAtDensityOne * 16) / 16;
    return density > 0 ? density : 1;
}

}  // namespace

Image Image::blank(int width, int height, Color fill) {
    return {width, height, 1, std::vector<Color>(static_cast<size_t>(width) * height, fill)};
}

std::optional<Image> Image::decode(std::string_view file) {
    const auto png = newCodec(0);
    spng_set_image_limits(png.get(), kLargestSide, kLargestSide);
    spng_ihdr header{};
    // The limits make an oversized picture fail here, before memory is set aside for its pixels.
    if (spng_set_png_buffer(png.get(), file.data(), file.size()) || spng_get_ihdr(png.get(), &header))
        return std::nullopt;

    Image image = blank(static_cast<int>(header.width), static_cast<int>(header.height));
    const size_t bytes = image.pixels.size() * sizeof(Color);
    if (spng_decode_image(png.get(), image.pixels.data(), bytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) return std::nullopt;
    image.density = densityOf(png.get());
    for (Color& pixel : image.pixels) {
        // Clear pixels lose whatever colour they hid.
        if (pixel.a != 255) pixel = pixel.a == 0 ? kClear : pixel.premultiplied();
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    const auto png = newCodec(SPNG_CTX_ENCODER);
    spng_ihdr header{uint32_t(width), uint32_t(height), 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    spng_set_ihdr(png.get(), &header);
    const size_t bytes = pixels.size() * sizeof(Color);
    if (spng_encode_image(png.get(), pixels.data(), bytes, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE)) return false;

    size_t size = 0;
    int error = 0;
    // The buffer now belongs to the caller, who has to free it.
    const std::unique_ptr<void, void (*)(void*)> encoded(spng_get_png_buffer(png.get(), &size, &error), std::free);
    return encoded && files::write(path, {static_cast<const char*>(encoded.get()), size});
}

Image Image::cut(const PixelRect& rect) const {
    Image part = blank(rect.width, rect.height);
    part.density = density;
    for (int y = 0; y < rect.height; ++y) {
        // Positions outside the image repeat its edge: columns -1 to 10 of a width of 10 read 0,
        // 0, 1 to 9 and 9.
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
        // Past this check the row has ink, so the scan from the right needs no bound.
        if (first == width) continue;
        while (at(last, y).a == 0) --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    // A clear image still yields one pixel, not an empty area.
    if (bottom < 0) return {0, 0, 1, 1};
    // Leaves a margin of one pixel where there is room: ink in columns 3 to 5 of 10 gives left 2
    // and width 5.
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

}  // namespace orbit
