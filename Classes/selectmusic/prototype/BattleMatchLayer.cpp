/*
 * Builds a matching screen from tagged sprites and drives it with actions. init places the pieces
 * and starts their endless loops; a touch then releases ghosts of them, reveals the second player
 * and sets the timer that leads to endMatchingOk. The steps are linked by the tags: later ones
 * look a piece up by the tag init gave it and pass over a piece that is not found. The two player
 * cards are reached through pointers instead.
 */
#include "selectmusic/prototype/BattleMatchLayer.h"

#include "foundation/Screen.h"
#include "platform/core/Format.h"
#include "selectmusic/prototype/Ghost.h"

namespace orbit {
namespace {

// The vector tags must stay consecutive, because loops step from the first to the last and derive
// the picture number from the tag. Both cards share kCard, so that tag cannot tell them apart.
enum Tag {
    kBackground = 99,
    kCircle = 100,
    kLeftFrame = 101,
    kRightFrame = 102,
    kFirstVector = 111,
    kLastVector = 118,
    kFirstSpinner = 120,
    kSecondSpinner = 121,
    kCard = 200,
    kVersus = 210,
    kMatchingCaption = 220,
};

constexpr Vec2 kCaptionPlace{568, 153};
constexpr float kBreakUpDelay = 6;
const std::string kPlayerIcon = "player_icon_sample.png", kSampleSong = "Halo - Orbiter";

// Gives null when no sprite could be made, and the callers check for it before adding actions.
Sprite* centredSprite(const std::string& file) {
    auto* sprite = make<Sprite>(file);
    if (sprite) sprite->setPosition(kScreenCentre);
    return sprite;
}

}  // namespace

bool CBattleMatchLayer::init() {
    // The final place depends on the picture's size, which is known once the sprite exists, so it
    // is added at a provisional position first.
    if (Sprite* background = addPicture("1_bg.png", {}, 0, kBackground))
        background->setPosition(background->size().centre());
    if (Sprite* circle = addPicture("2_scale_circle.png", kScreenCentre, 10, kCircle)) {
        circle->setScale(0.6f);
        circle->setOpacity(0);
        actionScaleCircle(circle);
    }
    addPicture("3_1_main_frame_left.png", {249, 320}, 20, kLeftFrame);
    addPicture("3_2_main_frame_right.png", {887, 320}, 20, kRightFrame);
    for (int tag = kFirstVector; tag <= kLastVector; ++tag) {
        // Tag 111 gives picture 1 and tag 118 gives picture 8. Odd and even numbers turn in
        // opposite directions.
        const int number = tag - kFirstVector + 1;
        addChild(actionRotationFrame(format("5_%d_trans_vector.png", number), number % 2 == 1), 20, tag);
    }
    addChild(actionRotationFrame("6_1_spin_vector.png", true), 20, kFirstSpinner);
    addChild(actionRotationFrame("6_2_spin_vector.png", false), 20, kSecondSpinner);

    m_playerOne = addChild(make<CPlayerNode>(kPlayerIcon, true, "PLAYER 01", 1500, kSampleSong, 146), 20, kCard);
    m_playerTwo =
        addChild(make<CPlayerNode>("waiting_icon.png", false, "PLAYER 02", 1583, kSampleSong, 146), 20, kCard);
    addPicture("vs.png", kScreenCentre, 30, kVersus);
    addPicture("matching.png", kCaptionPlace, 30, kMatchingCaption);
    runOn(kMatchingCaption, act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));

    m_touches = input::listen(1, TouchesListener{.began = [this](const Touches& touches) { onTouchesBegan(touches); }});
    return true;
}

Sprite* CBattleMatchLayer::addPicture(const std::string& file, Vec2 position, int z, int tag) {
    Sprite* picture = addChild(make<Sprite>(file), z, tag);
    if (picture) picture->setPosition(position);
    return picture;
}

void CBattleMatchLayer::runOn(int tag, const Action& action) {
    if (Node* child = findChild(tag)) child->runAction(action);
}

Sprite* CBattleMatchLayer::actionRotationFrame(const std::string& file, bool positive) {
    Sprite* frame = centredSprite(file);
    if (frame) frame->runAction(act::forever(act::rotateBy(1, positive ? 30 : -30)));
    return frame;
}

Sprite* CBattleMatchLayer::actionRotationFrame3D(const std::string& file, bool positive, bool) {
    constexpr float kSkewX = -54, kDegreesPerSecond = 34;
    Sprite* frame = centredSprite(file);
    if (!frame) return nullptr;
    // The direction affects the tilt alone; the turn below runs the same way for both values.
    const Vec2 skew{kSkewX, positive ? kDegreesPerSecond : -kDegreesPerSecond};
    frame->setSkew(skew);
    frame->setScale(1.5f);
    // Seen flat, a turn about the vertical axis is a width that follows the cosine.
    frame->runAction(act::forever(act::tween(360 / kDegreesPerSecond, [](Node& node, float progress) {
        // The width is worked out from the height scale, which stays at 1.5. Taking it from the
        // current width would multiply the cosines together from step to step. A quarter of the
        // way round the width is 0, and halfway it is -1.5, a mirrored picture.
        node.setScale({node.scale().y * std::cos(radians(360 * progress)), node.scale().y});
    })));
    return frame;
}

void CBattleMatchLayer::actionScaleCircle(Node* circle) {
    // One round lasts 1.6 s: the circle grows for a second while it fades in and out again, then
    // shrinks to nothing unseen. The first round starts at the scale set in init, later ones from
    // zero.
    const Action swell = act::together({act::scaleTo(1, 1.f), act::sequence({act::fadeIn(0.5f), act::fadeOut(0.5f)})});
    if (circle) circle->runAction(act::forever(act::sequence({swell, act::scaleTo(0.6f, 0.f)})));
}

void CBattleMatchLayer::startMatchedEffect(const Node* node) {
    Sprite* ghost = ghostOf(node);
    if (!ghost) return;
    releaseGhost(*this, ghost, *node);
    // A piece exactly at the centre has no direction to drift in, so its ghost also grows to
    // double size. The circle, the first spinner and the versus sign take this way.
    if (node->position() == kScreenCentre) ghost->runAction(act::scaleTo(kGhostSeconds, 2.f));
}

void CBattleMatchLayer::onTouchesBegan(const Touches&) {
    if (m_playerOne) m_playerOne->startMatchedEffect();
    if (m_playerTwo) revealRival();
    after(kBreakUpDelay, [this] { endMatchingOk(); });
}

void CBattleMatchLayer::revealRival() {
    Node* flash = addChild(make<ColorLayer>(kWhite.withAlpha(200), kScreenSize), 10000);
    flash->runAction(act::sequence({act::fadeOut(1), act::removeSelf()}));
    for (const int tag : {kCircle, kLeftFrame, kRightFrame, kFirstSpinner, kVersus}) startMatchedEffect(findChild(tag));
    // The caption leaves because complete.png appears at the same place.
    removeChild(kMatchingCaption);

    // The icon changes before the effect starts, so that the ghost carries the rival's picture and
    // not the waiting icon.
    m_playerTwo->ChangeIconImage(kPlayerIcon);
    m_playerTwo->startMatchedEffect();
    if (Sprite* complete = addPicture("complete.png", kCaptionPlace, 100, kNoTag)) {
        complete->setOpacity(0);
        // The steps add up to 4 s, so the picture is gone before the break-up that follows 6 s
        // after the touch.
        complete->runAction(act::sequence({act::fadeIn(2), act::delay(1), act::fadeOut(1), act::removeSelf()}));
    }
}

void CBattleMatchLayer::endMatchingOk() {
    if (Node* circle = findChild(kCircle)) {
        circle->setVisible(false);
        // The pulse repeats for ever and would otherwise go on running on the hidden circle.
        circle->stopAllActions();
    }
    for (const int tag : {kLeftFrame, kRightFrame, kFirstSpinner}) runOn(tag, act::scaleTo(1, 8.f));

    // Removing the piece at the end also ends the endless turn it has been making since init.
    const Action vanish = act::sequence({act::scaleTo(1, 0.01f), act::removeSelf()});
    for (int tag = kFirstVector; tag <= kLastVector; ++tag) runOn(tag, vanish);
    for (const int tag : {kVersus, kFirstSpinner, kSecondSpinner}) runOn(tag, vanish);

    runOn(kBackground, act::fadeOut(1));
    for (CPlayerNode* card : {m_playerOne, m_playerTwo}) {
        if (card) card->fadeOut();
    }
}

}  // namespace orbit
