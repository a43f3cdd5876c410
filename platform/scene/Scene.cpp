/*
 * Sizes layers to the design size, finds the camera depth that ranks a node, and fills colour
 * layers.
 */
#include "platform/scene/Scene.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"

namespace orbit {

Layer::Layer() { Node::setSize(Director::get().designSize()); }

int Scene::cameraDepthOf(const Node& node) const {
    int depth = 0;
    for (const Node* child : children()) {
        const auto* camera = dynamic_cast<const Camera*>(child);
        // One shared bit is enough: flag 2 matches mask 6. The search starts at 0, so a negative
        // depth never wins.
        if (camera && (camera->flag & node.cameraMask())) depth = std::max(depth, camera->depth);
    }
    return depth;
}

ColorLayer::ColorLayer(Color color, Size size) {
    Node::setColor(color);
    Node::setOpacity(color.a);
    Node::setSize(size);
}

void ColorLayer::draw(DrawList& list, const Paint& paint) { list.fill(Rect::of(size()), paint); }

}  // namespace orbit
