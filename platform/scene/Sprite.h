#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Node.h"

namespace orbit {

/// A picture, or a rectangle of one, anchored at its centre. Making one of a file that does not load gives null.
class Sprite : public Node {
public:
    /// Shows nothing.
    Sprite();
    explicit Sprite(const std::string& file);
    /// `rect` counts from the picture's top left.
    Sprite(const std::string& file, const Rect& rect);
    explicit Sprite(TexturePtr texture);

    bool init() override { return !m_failed; }

    const TexturePtr& texture() const { return m_texture; }
    /// Shows the whole of it, at its own size unless the sprite has been stretched.
    void setTexture(TexturePtr texture);
    void setTextureRect(const Rect& rect);
    std::string image() const override { return m_texture ? m_texture->name : std::string(); }
    /// A file that does not load changes nothing.
    void setImage(const std::string& file) override;

    /// Stretches the picture.
    void setSize(Size size) override;
    void setSlice(const Slice& slice) { m_slice = slice; }
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlippedY() const { return m_flipY; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(DrawList& list, const Paint& paint) override;

private:
    TexturePtr m_texture;
    Rect m_rect;
    Slice m_slice;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false, m_flipY = false, m_stretched = false, m_failed = false;
};

/// A render texture: what `node` looks like now within (0, 0) to `size` of its parent's space, upright and at the
/// screen's resolution.
TexturePtr renderToTexture(Node& node, Size size);

}  // namespace orbit
