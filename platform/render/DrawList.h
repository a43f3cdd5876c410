#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace orbit {

enum class Blend { Normal, Additive };

/// Where and in what tint something is drawn.
struct Paint {
    Affine transform;
    Color tint = kWhite;
    Blend blend = Blend::Normal;
};

/// The borders of a picture that keep their width when it is stretched.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Slice&) const = default;
};

struct Corner {
    Vec2 position;
    Color color;
};

/// One frame as triangles, batched as they come, with no GL in sight. Colours are premultiplied, so adding light is
/// blending with an alpha of 0 and breaks no batch.
class DrawList {
public:
    struct Vertex {
        Vec2 position, uv;
        Color color;
    };

    /// Each mask in force owns one bit of the stencil buffer.
    struct Stencil {
        enum class Use : uint8_t { Test, Set, Clear };
        Use use = Use::Test;
        uint8_t bits = 0, expected = 0;

        bool operator==(const Stencil&) const = default;
    };

    /// One draw call.
    struct Batch {
        std::shared_ptr<Surface> surface;
        bool minified;
        Rect clip;
        Stencil stencil;
        size_t first, count;
    };

    /// Empties the list for an area of `size` points.
    void begin(Size size, float pixelsPerPoint);

    /// `source` counts from the picture's top left, `target` from the bottom left.
    void picture(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint);
    void slicedPicture(const Texture& texture, const Slice& slice, const Rect& target, const Paint& paint);
    void region(const Region& region, const Rect& target, const Paint& paint);
    void fill(const Rect& rect, const Paint& paint);
    /// Three corners each.
    void triangles(std::span<const Corner> corners, const Paint& paint);

    /// What `content` draws shows only inside the upright bounds of `rect`.
    void clipped(const Rect& rect, const Affine& transform, const std::function<void()>& content);
    /// What `content` draws shows only where `mask` puts triangles or, inverted, only where it puts none.
    void masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content);

    Size size() const { return m_size; }
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    void quad(const std::shared_ptr<Surface>& surface, const Rect& pixels, const Rect& target, const Paint& paint);
    Vertex* append(const std::shared_ptr<Surface>& surface, bool minified, size_t count);

    Size m_size;
    float m_pixelsPerPoint = 1;
    Rect m_clip;
    Stencil m_stencil;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

}  // namespace orbit
