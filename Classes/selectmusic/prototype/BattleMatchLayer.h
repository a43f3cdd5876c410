#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "selectmusic/prototype/PlayerNode.h"

namespace orbit {

/// A prototype of an animated matching screen with placeholder players. A touch stands for the match: it bursts, and
/// six seconds later the screen breaks apart. Nothing leads here.
class CBattleMatchLayer : public Layer {
public:
    bool init() override;

    void onTouchesBegan(const Touches& touches);
    void endMatchingOk();
    void runMatchOk() {}

    /// A picture at the screen's centre that turns for ever, clockwise when `positive`.
    static Sprite* actionRotationFrame(const std::string& file, bool positive);
    /// The same for a tilted one that turns about the vertical axis.
    static Sprite* actionRotationFrame3D(const std::string& file, bool positive, bool);
    static void actionScaleCircle(Node* circle);

    void startMatchedEffect(const Node* node);
    static void remove(Node* node) { node->removeFromParent(); }

private:
    Sprite* addPicture(const std::string& file, Vec2 position, int z, int tag);
    void revealRival();
    void runOn(int tag, const Action& action);

    CPlayerNode* m_playerOne = nullptr;
    CPlayerNode* m_playerTwo = nullptr;
    std::shared_ptr<TouchesListener> m_touches;
};

}  // namespace orbit
