/*
 * Copies a sprite's texture into a new sprite that drifts, fades and then removes itself.
 */
#include "selectmusic/prototype/Ghost.h"

#include "foundation/Screen.h"

namespace orbit {

Sprite* ghostOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? make<Sprite>(sprite->texture()) : nullptr;
}

void releaseGhost(Node& parent, Sprite* ghost, const Node& source) {
    constexpr int kGhostZ = 100;
    constexpr float kDrift = 100;
    if (!parent.addChild(ghost, kGhostZ)) return;
    // The position is relative to the source's own parent, so `parent` has to be that node for the
    // ghost to cover it.
    ghost->setPosition(source.position());
    ghost->runAction(act::moveBy(kGhostSeconds, (source.position() - kScreenCentre).normalized() * kDrift));
    ghost->runAction(act::sequence({act::fadeOut(kGhostSeconds), act::removeSelf()}));
}

}  // namespace orbit
