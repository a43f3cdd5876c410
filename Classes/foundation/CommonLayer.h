#pragma once

#include <array>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace orbit {

/// A full-screen backdrop with lines that scroll without end and three texts that blink at random.
class CCommonLayer : public Layer {
public:
    bool init() override;
    void update(float dt) override;

    void visibleText(bool visible);
    /// Shows or hides the vertical lines.
    void visibleLine(bool visible);

    /// Each waits a few seconds, then hides (BlinkOn) or shows (BlinkOff) the node and starts the other.
    static void BlinkOn(Node* node);
    static void BlinkOff(Node* node);

    /// These scroll a line, sideways or along the height, and wrap it round once it is out of sight.
    static void MoveLine(Sprite* sprite, float dt, float speed);
    static void MoveLineHorizen(Sprite* sprite, float dt, float speed, bool down);

    /// A picture that does not load gives an empty sprite.
    Sprite* AddSprite(const std::string& image, float x, float y, int z);

    void SetLinePositionY(float y);
    void SetTextPositionX(float x);
    /// Moves the vertical lines.
    void SetLineHorizenPositionX(float x);

private:
    void addHorizontalLines();
    void addVerticalLines();
    void addTexts();
    void startBlinking();

    std::array<Sprite*, 6> m_horizontalLines{};  // Pairs of one picture, side by side.
    std::array<Sprite*, 4> m_verticalLines{};    // The even ones go down, the odd ones up.
    std::array<Sprite*, 3> m_texts{};
};

}  // namespace orbit
