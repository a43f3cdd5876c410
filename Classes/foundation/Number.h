#pragma once

#include <array>
#include <string>

#include "platform/scene/Sprite.h"

namespace orbit {

/// One digit, drawn with a picture and centred on the node's position. Its sprites take its opacity and colour.
class CNumber : public Node {
public:
    static constexpr int kBase = 10;

    CNumber();

    /// `image` is the prefix of the pictures "0.png" to "9.png" or, with `single`, the one picture of every digit.
    /// A digit outside 0 to 9 shows nothing.
    void SetNumber(const std::string& image, int digit, bool single);
    /// From a strip of cells, each `width` wide, with the digit 0 on the left.
    void SetNumber(const std::string& strip, float width, int digit);

    Size getSize() const { return m_digits[0] ? m_digits[0]->size() : Size{}; }

private:
    void build(int shown, const std::function<Sprite*(int digit)>& makeSprite);

    std::array<Sprite*, kBase> m_digits{};
};

}  // namespace orbit
