/*
 * Stacks the ring pictures at the screen's centre and sets them moving: one spins flat, two tilt,
 * the second of these joining late. Timers then call two virtual hooks, which a subclass overrides
 * to add its own flourishes.
 */
#include "login/RingLayer.h"

namespace orbit {
namespace {

constexpr float kTurnSeconds = 20, kFullTurn = 360;
constexpr float kFirstRingSwing = 40, kSecondRingSwing = 200, kSecondRingDelay = 3;
constexpr float kFirstLineAt = 2, kFirstBlinkAt = 8;

// Both tilting rings share picture, z and pace, so only the swing tells their movements apart.
Action tumble(float swing) { return act::forever(act::orbit(kTurnSeconds, kFullTurn, swing)); }

}  // namespace

bool CRingLayer::init() {
    if (!Layer::init()) return false;
    addPiece("CircleBG", "title-bg-circle-01.png", 1);
    addPiece("JudgeCircle", "play-judgecircle.png", 2);
    addPiece("CircleRotationLine", "title-bg-circle-02.png", 2)
        ->runAction(act::forever(act::rotateBy(kTurnSeconds, kFullTurn)));
    addPiece("CircleZRotationLine_1", "title-bg-circle-03.png", 3)->runAction(tumble(kFirstRingSwing));
    Node* ring = addPiece("CircleZRotationLine_2", "title-bg-circle-03.png", 3);
    // At an even pace of 360 degrees in 20 seconds, starting 3 seconds late leaves this ring 54
    // degrees behind the first.
    ring->after(kSecondRingDelay, [this, ring] { OnPlayCircleZRotationLine2(ring); });

    after(kFirstLineAt, [this] { PlayCircleLine(); });
    after(kFirstBlinkAt, [this] { PlayCircleBlink(); });
    return true;
}

void CRingLayer::OnPlayCircleZRotationLine2(Node* ring) { ring->runAction(tumble(kSecondRingSwing)); }

void CRingLayer::OnDeleteNode(Node* child) {
    if (child && child->parent() == this) child->removeFromParent();
}

Sprite* CRingLayer::addPiece(const std::string& name, const std::string& image, int z, Vec2 position) {
    Sprite* piece = addChild(make<Sprite>(), z, name);
    piece->setImage(image);
    piece->setPosition(position);
    return piece;
}

}  // namespace orbit
