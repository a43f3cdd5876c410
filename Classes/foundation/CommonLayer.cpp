/*
 * Draws a moving backdrop: a still ground and square, lines that drift sideways, lines that run up
 * and down, and texts that come and go. init builds the sprites and starts the per-frame update,
 * which moves the lines and wraps them around. The texts run apart from update, on delayed calls
 * that keep scheduling one another. The position setters change the axis that update leaves alone,
 * so their effect lasts.
 */
#include "foundation/CommonLayer.h"

#include <cstdlib>

#include "platform/core/Format.h"

namespace orbit {
namespace {

enum Depth { kGroundZ, kSquareZ, kHorizontalZ, kVerticalZ, kTextZ = kVerticalZ };

constexpr float kHorizontalLineY = 600;
constexpr std::array kHorizontalSpeeds{80.f, 75.f, 85.f};
constexpr float kVerticalSpeed = 80;
/// Where, in its own lengths, the centre of a line lies that waits just out of sight.
constexpr float kQueued = 1.5f;

constexpr long kShortestBlinkMs = 3000;
constexpr long kShownSpreadMs = 4000;
constexpr long kHiddenSpreadMs = 2000;

// Milliseconds are drawn and turned into seconds. A spread of 4000 gives 3 to 6.999 seconds, a
// spread of 2000 gives 3 to 4.999.
float blinkSeconds(long spreadMs) { return static_cast<float>(kShortestBlinkMs + lrand48() % spreadMs) / 1000; }

// The position is a fraction of the sprite's own size, so the placing follows the picture and not
// the screen.
void placeInOwnSize(Sprite* sprite, Vec2 fraction) { sprite->setPosition(sprite->size().at(fraction)); }

// Empty slots are skipped, which lets the setters run before the sprites exist.
void forEach(const auto& sprites, const auto& change) {
    for (Sprite* sprite : sprites) {
        if (sprite) change(*sprite);
    }
}

}  // namespace

bool CCommonLayer::init() {
    if (!Layer::init()) return false;

    Sprite* ground = AddSprite("bg.png", 0, 0, kGroundZ);
    ground->setName("BG");
    placeInOwnSize(ground, kAnchorCentre);

    Sprite* square = AddSprite("title-bg-square-01.png", size().centre().x, 0, kSquareZ);
    square->setName("BG2");
    // Anchored at the middle of its lower edge, the square stands on the bottom of the layer.
    square->setAnchor({0.5f, 0});

    addHorizontalLines();
    addVerticalLines();
    addTexts();
    scheduleUpdate();
    return true;
}

// Lines work in pairs with one picture: 0 and 1 use "bg-line-1.png", 2 and 3 use "bg-line-2.png".
// The even one starts with its centre at half its width, the odd one a full width further right,
// so the two join end to end.
void CCommonLayer::addHorizontalLines() {
    for (size_t i = 0; i < m_horizontalLines.size(); ++i) {
        Sprite* line = AddSprite(format("bg-line-%zu.png", i / 2 + 1), 0, kHorizontalLineY, kHorizontalZ);
        line->setX(line->size().width * (i % 2 == 0 ? 0.5f : kQueued));
        m_horizontalLines[i] = line;
    }
}

void CCommonLayer::addVerticalLines() {
    constexpr std::array kHeights{0.5f, 0.5f, kQueued, -1.f};
    for (size_t i = 0; i < m_verticalLines.size(); ++i) {
        m_verticalLines[i] = AddSprite(format("bg-verbose-line%zu.png", i % 2 + 1), 0, 0, kVerticalZ);
        m_verticalLines[i]->setPosition(m_verticalLines[0]->size().at({1, kHeights[i]}));
    }
}

void CCommonLayer::addTexts() {
    for (size_t i = 0; i < m_texts.size(); ++i) {
        m_texts[i] = AddSprite(format("bg-verbose%zu-white.png", i + 1), 0, 0, kTextZ);
        placeInOwnSize(m_texts[i], {1, 0.5f});
        m_texts[i]->setVisible(i == 0);
    }
    startBlinking();
}

// After init, text 0 is visible and stays so through its first wait. The other two are hidden and
// remain so for two waits, 6 to almost 12 seconds, which keeps the texts from blinking in step.
void CCommonLayer::startBlinking() {
    BlinkOff(m_texts[0]);
    BlinkOn(m_texts[1]);
    BlinkOn(m_texts[2]);
}

// Both lines of a pair take the same speed through i / 2; with different speeds they would drift
// apart or overlap.
void CCommonLayer::update(float dt) {
    for (size_t i = 0; i < m_horizontalLines.size(); ++i) MoveLine(m_horizontalLines[i], dt, kHorizontalSpeeds[i / 2]);
    for (size_t i = 0; i < m_verticalLines.size(); ++i) {
        MoveLineHorizen(m_verticalLines[i], dt, kVerticalSpeed, i % 2 == 0);
    }
}

// The running cycles are stopped first. Otherwise a pending call could show a text that was just
// hidden, or a second cycle could run beside the new one.
void CCommonLayer::visibleText(bool visible) {
    forEach(m_texts, [visible](Sprite& text) {
        text.setVisible(visible);
        text.stopAllActions();
    });
    if (visible) startBlinking();
}

void CCommonLayer::visibleLine(bool visible) {
    forEach(m_verticalLines, [visible](Sprite& line) { line.setVisible(visible); });
}

// Times the shown phase: waits, hides the text and hands over to BlinkOff. The two call each other
// without end, until the node's actions are stopped.
void CCommonLayer::BlinkOn(Node* node) {
    if (!node) return;
    node->after(blinkSeconds(kShownSpreadMs), [node] {
        node->setVisible(false);
        BlinkOff(node);
    });
}

// Times the hidden phase, with the smaller spread, and ends by showing the text.
void CCommonLayer::BlinkOff(Node* node) {
    if (!node) return;
    node->after(blinkSeconds(kHiddenSpreadMs), [node] {
        node->setVisible(true);
        BlinkOn(node);
    });
}

// Moves left. At a width of 1000, a line whose centre falls below -500 is wholly out of sight and
// jumps to 1500, behind its partner.
void CCommonLayer::MoveLine(Sprite* sprite, float dt, float speed) {
    if (!sprite) return;
    const float width = sprite->size().width;
    const float x = sprite->position().x - dt * speed;
    sprite->setX(x < -width / 2 ? kQueued * width : x);
}

// Moves along y, in the direction that `down` gives. At a height of 400, a falling line that
// passes -400 goes back to 600, and a rising one that passes 600 goes back to -400.
void CCommonLayer::MoveLineHorizen(Sprite* sprite, float dt, float speed, bool down) {
    if (!sprite) return;
    const float bottom = -sprite->size().height, top = kQueued * sprite->size().height;
    const float y = sprite->position().y + dt * (down ? -speed : speed);
    if (down) {
        sprite->setY(y < bottom ? top : y);
    } else {
        sprite->setY(y > top ? bottom : y);
    }
}

Sprite* CCommonLayer::AddSprite(const std::string& image, float x, float y, int z) {
    auto* sprite = make<Sprite>();
    sprite->setImage(image);
    sprite->setPosition({x, y});
    return addChild(sprite, z);
}

void CCommonLayer::SetLinePositionY(float y) {
    forEach(m_horizontalLines, [y](Sprite& line) { line.setY(y); });
}

void CCommonLayer::SetTextPositionX(float x) {
    forEach(m_texts, [x](Sprite& text) { text.setX(x); });
}

void CCommonLayer::SetLineHorizenPositionX(float x) {
    forEach(m_verticalLines, [x](Sprite& line) { line.setX(x); });
}

}  // namespace orbit
