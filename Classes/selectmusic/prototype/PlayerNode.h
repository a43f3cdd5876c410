#pragma once

#include "platform/scene/Sprite.h"

namespace orbit {

/// A player's card on the matching layer. It stays at the origin; its parts stand at the screen's left or right.
class CPlayerNode : public Node {
public:
    CPlayerNode(const std::string& icon, bool left, const std::string& name, int rp, const std::string& caption,
                int bpm);

    void ChangeIconImage(const std::string& file);
    /// Ghosts of the icon, the difficulty and the frame.
    void startMatchedEffect();
    /// Without `useTexture` the ghost is a snapshot of the node, which then need not be a sprite.
    void startMatchedEffect(Node* node, bool useTexture);
    void fadeOut();
    static void remove(Node* node) { node->removeFromParent(); }

private:
    Node* addPart(Node* part, Vec2 position, int z = 10);

    Node* m_icon = nullptr;
    Node* m_difficulty = nullptr;
    Node* m_frame = nullptr;
};

}  // namespace orbit
