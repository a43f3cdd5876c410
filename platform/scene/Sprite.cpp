/*
 * Shows a texture, or a rectangle of it, and can turn a node's drawing into a texture. The sprite
 * takes its size from the rectangle shown until someone sets a size; from then on, new pictures
 * are fitted to that size.
 */
#include "platform/scene/Sprite.h"

#include "platform/scene/Director.h"

namespace orbit {

Sprite::Sprite() { setAnchor(kAnchorCentre); }

Sprite::Sprite(TexturePtr texture) : Sprite() {
    // Only a missing texture handed in here makes init fail; a sprite made without arguments is
    // valid and empty.
    m_failed = !texture;
    setTexture(std::move(texture));
}

Sprite::Sprite(const std::string& file) : Sprite(textures::load(file)) {}

Sprite::Sprite(const std::string& file, const Rect& rect) : Sprite(file) { setTextureRect(rect); }

void Sprite::setTexture(TexturePtr texture) {
    m_texture = std::move(texture);
    if (m_texture) setTextureRect(Rect::of(m_texture->size));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    // Calls the base version on purpose: the sprite's own setSize would mark it as stretched and
    // freeze its size.
    if (!m_stretched) Node::setSize(rect.size());
}

void Sprite::setImage(const std::string& file) {
    if (TexturePtr texture = textures::load(file)) setTexture(std::move(texture));
}

void Sprite::setSize(Size size) {
    m_stretched = true;
    Node::setSize(size);
}

void Sprite::draw(DrawList& list, const Paint& paint) {
    if (!m_texture) return;
    const Size size = this->size();
    // Mirrors within the node's box: the axis is negated, then moved back by the full size. In a
    // box 100 wide, x = 30 lands on -30 + 100 = 70.
    const Affine flip{{m_flipX ? -1.f : 1.f, 0}, {0, m_flipY ? -1.f : 1.f}, size.at({1.f * m_flipX, 1.f * m_flipY})};
    const Paint flipped{paint.transform * flip, paint.tint, m_blend};
    if (m_slice == Slice{}) {
        list.picture(*m_texture, m_rect, Rect::of(size), flipped);
    } else {
        list.slicedPicture(*m_texture, m_slice, Rect::of(size), flipped);
    }
}

TexturePtr renderToTexture(Node& node, Size size) {
    if (size.empty()) return nullptr;
    const float density = Director::get().pixelsPerPoint();
    auto drawing = std::make_shared<DrawList>();
    drawing->begin(size, density);
    node.render(*drawing, {});

    // Rounds up so that a partly covered last pixel keeps its place: 10.3 points at density 1.5
    // are 15.45 pixels, so 16.
    const auto pixels = [density](float points) { return static_cast<int>(std::ceil(points * density)); };
    auto surface = std::make_shared<Surface>(pixels(size.width), pixels(size.height));
    surface->drawing = std::move(drawing);
    return std::make_shared<Texture>(
        Texture{{}, size, Rect::of(size), {surface, {0, 0, surface->width, surface->height}}});
}

}  // namespace orbit
