#pragma once

#include "foundation/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace orbit {

/// The turning and tilting rings at the centre of the title and of the login scene.
class CRingLayer : public Layer {
public:
    bool init() override;

    void OnPlayCircleZRotationLine2(Node* ring);
    /// Stops what the child runs and lets it go; a node that is not this layer's own child stays where it is.
    void OnDeleteNode(Node* child);

    /// The two flourishes, first called after 2 and 8 seconds. The bare rings have none.
    virtual void PlayCircleLine() {}
    virtual void PlayCircleBlink() {}

protected:
    /// A picture that does not load gives a sprite that shows nothing.
    Sprite* addPiece(const std::string& name, const std::string& image, int z, Vec2 position = kScreenCentre);
};

/// The login scene's backdrop.
class CNewLoginLayer final : public CRingLayer {};

}  // namespace orbit
