#pragma once

#include "platform/ui/Panel.h"

namespace orbit {

/// A window on a larger area, in whose points the children are placed. It starts at that area's top left, follows a
/// drag, glides on after it and springs back from beyond its ends.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    void setSize(Size size) override;
    /// Never smaller than the view.
    Size innerSize() const;
    void setInnerSize(Size size);

    /// Points from the top, or from the left.
    float scroll() const { return m_scroll; }
    void jumpTo(float scroll);
    void glideTo(float scroll);

protected:
    bool isVertical() const { return m_direction == Direction::Vertical; }
    float along(Vec2 offset) const { return isVertical() ? offset.y : -offset.x; }
    float range() const;
    float speed() const { return m_speed; }

    bool takesDrag(Vec2 direction) const override;
    void dragged(Vec2 offset) override;
    void dragEnded() override;
    void wheeled(Vec2 amount) override;
    void update(float dt) override;

private:
    void scrollTo(float scroll);

    Direction m_direction;
    Size m_innerSize;
    float m_scroll = 0, m_speed = 0, m_draggedThisFrame = 0;
    std::optional<float> m_goal;
    bool m_dragging = false;
};

/// Lines its children up, from the top or from the left, by the sizes they have when one is added or removed.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void setGap(float points);
    /// Null for an index out of range.
    Node* item(int index) const;
    /// The item tapped last; -1 for none.
    int selectedIndex() const { return m_selected; }
    void onSelect(std::function<void(ListView* sender)> handler) { m_onSelect = std::move(handler); }

protected:
    void onChildrenChanged() override;
    void tapped(const Touch& touch) override;
    bool isCulled(const Node& child) const override;

private:
    std::function<void(ListView*)> m_onSelect;
    float m_gap = 0;
    int m_selected = -1;
};

/// Its children are pages as wide as itself, turned by swiping; unless told otherwise, marks show which is open.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {}) : ScrollView(size, Direction::Horizontal) {}

    int page() const { return m_page; }
    void turnTo(int page);
    void showMarks(bool shown) { m_marksShown = shown; }

protected:
    void onChildrenChanged() override;
    void dragEnded() override;
    void wheeled(Vec2 amount) override;
    void drawSubtree(DrawList& list, const Paint& paint) override;

private:
    int m_page = 0, m_pageCount = 0;
    bool m_marksShown = true;
};

}  // namespace orbit
