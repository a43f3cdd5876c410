/*
 * Keeps a fill colour, a sliced picture and a clipping flag for a container; the setters change
 * this state, and the drawing methods read it.
 */
#pragma once

#include "platform/ui/Widget.h"

namespace orbit {

/// A rectangle that holds other nodes, anchored at its bottom left.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setFill(Color color) { m_fill = color; }
    std::string image() const override { return m_skin.name(); }
    void setImage(const std::string& file) override { m_skin.load(file); }
    void setSlice(const Slice& slice) { m_skin.slice = slice; }
    void setClipping(bool clipping) { m_clipping = clipping; }

protected:
    // Reports the same flag by which drawSubtree clips, so the two cannot disagree.
    bool clipsChildren() const override { return m_clipping; }
    void draw(DrawList& list, const Paint& paint) override;
    void drawSubtree(DrawList& list, const Paint& paint) override;

private:
    Color m_fill = kClear;
    Skin m_skin;
    bool m_clipping = false;
};

}  // namespace orbit
