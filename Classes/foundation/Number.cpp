/*
 * Draws a digit by building ten sprites, one for each value, and making only the wanted one
 * visible.
 */
#include "foundation/Number.h"

namespace orbit {

CNumber::CNumber() {
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void CNumber::SetNumber(const std::string& image, int digit, bool single) {
    build(digit, [&](int each) { return make<Sprite>(single ? image : image + std::to_string(each) + ".png"); });
}

void CNumber::SetNumber(const std::string& strip, float width, int digit) {
    const TexturePtr texture = textures::load(strip);
    const float height = texture ? texture->size.height : 0;
    build(digit, [&](int each) {
        // With a width of 20, the digit 3 is cut from x = 60 to 80.
        return make<Sprite>(strip, Rect{static_cast<float>(each) * width, 0, width, height});
    });
}

void CNumber::build(int shown, const std::function<Sprite*(int)>& makeSprite) {
    // The old sprites go before the loop overwrites their pointers in m_digits.
    removeAllChildren();
    for (int digit = 0; Sprite * &sprite : m_digits) {
        sprite = addChild(makeSprite(digit));
        if (sprite) sprite->setVisible(digit == shown);
        ++digit;
    }
}

}  // namespace orbit
