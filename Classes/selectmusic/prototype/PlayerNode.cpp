/*
 * Builds one player's card from sprites and labels at fixed places, with one table for each side.
 * The constructor adds all the parts; the icon, the difficulty and the frame are also kept as
 * members, because the later effects need them. Ghosts become children of the card too, so fadeOut
 * reaches any that are still there.
 */
#include "selectmusic/prototype/PlayerNode.h"

#include "platform/core/Format.h"
#include "platform/scene/Label.h"
#include "selectmusic/prototype/Ghost.h"

namespace orbit {
namespace {

struct Places {
    Vec2 icon, frame, name, rp, caption, difficulty, bpm;
};

constexpr Places kLeft{{113, 409}, {127, 318}, {137, 331}, {111, 301}, {102, 259}, {108, 211}, {203, 221}};
constexpr Places kRight{{1019, 409}, {1009, 318}, {996, 331}, {1023, 301}, {873, 259}, {993, 221}, {1047, 160}};
constexpr Color kGrey{166, 166, 166};

Label* centred(const std::string& text, float size, Color color) {
    return make<Label>(text, TextStyle{"font/arial.ttf", size, color, Align::Center});
}

Sprite* snapshotOf(Node& node) {
    const Vec2 position = node.position();
    // The node is moved for the rendering so that it lies within a texture of its own size, and
    // put back afterwards. A node of 100 by 40 anchored at its middle goes to 50, 20.
    node.setPosition(node.size().at(node.anchor()));
    TexturePtr picture = renderToTexture(node, node.size());
    node.setPosition(position);
    return make<Sprite>(std::move(picture));
}

}  // namespace

CPlayerNode::CPlayerNode(const std::string& icon, bool left, const std::string& name, int rp,
                         const std::string& caption, int bpm) {
    const Places& at = left ? kLeft : kRight;
    const TextStyle captionStyle{"hb-username-glyph-24pt.fnt", 24, kWhite, left ? Align::Left : Align::Right,
                                 VAlign::Middle};
    m_icon = addPart(make<Sprite>(icon), at.icon);
    addPart(centred(name, 24, kWhite), at.name);
    addPart(centred(format("RP %d", rp), 24, kGrey), at.rp);
    // The right caption is anchored at its left edge, so its place in the table marks where the
    // text begins.
    if (Node* label = addPart(make<Label>(caption, captionStyle), at.caption); label && !left)
        label->setAnchor({0, 0.5f});
    m_difficulty = addPart(make<Sprite>("difficulty.png"), at.difficulty);
    m_frame = addPart(make<Sprite>(left ? "player_frame_left.png" : "player_frame_right.png"), at.frame, 5);
    addPart(centred(format("%d BPM", bpm), 20, kGrey), at.bpm);
}

Node* CPlayerNode::addPart(Node* part, Vec2 position, int z) {
    // A part that could not be added is not positioned.
    if (addChild(part, z)) part->setPosition(position);
    return part;
}

void CPlayerNode::ChangeIconImage(const std::string& file) {
    if (m_icon) m_icon->setImage(file);
}

void CPlayerNode::startMatchedEffect() {
    // A part that is null is passed on as it is, and the overload below skips it.
    for (Node* part : {m_icon, m_difficulty, m_frame}) startMatchedEffect(part, true);
}

void CPlayerNode::startMatchedEffect(Node* node, bool useTexture) {
    if (node) releaseGhost(*this, useTexture ? ghostOf(node) : snapshotOf(*node), *node);
}

void CPlayerNode::fadeOut() {
    for (Node* part : children()) part->runAction(act::fadeOut(1));
}

}  // namespace orbit
