#pragma once

#include "platform/scene/Node.h"

namespace orbit {

/// A node as large as the screen.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen; the director runs one at a time.
class Scene : public Layer {
public:
    /// The depth of the deepest camera among this scene's children that sees `node`; 0 for the default camera.
    int cameraDepthOf(const Node& node) const;
};

/// The picture is flat and all cameras show it alike. What a camera decides is who is asked first for a touch: the
/// nodes whose mask has its flag come before those of a camera of lesser depth.
class Camera : public Node {
public:
    Camera(unsigned flag, int depth) : flag(flag), depth(depth) {}

    const unsigned flag;
    const int depth;
};

/// A rectangle in the node's colour and opacity.
class ColorLayer : public Node {
public:
    ColorLayer(Color color, Size size);

protected:
    void draw(DrawList& list, const Paint& paint) override;
};

}  // namespace orbit
