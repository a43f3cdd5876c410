#pragma once

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Node.h"

namespace orbit {

/// A node that can be touched: while it and its ancestors are visible and enabled, inside every clipping ancestor.
/// It swallows the touches it takes, one at a time. Lifting the finger outside cancels; so does a drag that a scroll
/// view takes over. Setting a handler replaces the last one.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();

    void onTouch(TouchHandler handler) { m_onTouch = std::move(handler); }
    /// Runs after the touch handler, when the finger lifts inside.
    void onClick(std::function<void(Widget* sender)> handler) { m_onClick = std::move(handler); }

    /// A disabled widget looks so and takes no touches.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);

protected:
    void onExit() override;
    bool isPressed() const { return m_pressed; }
    virtual bool contains(Vec2 location) const;
    virtual bool clipsChildren() const { return false; }
    /// The widget's own answer to a touch; it comes before the handler's.
    virtual void touched(TouchEvent, const Touch&) {}
    /// The finger lifted inside this widget, or inside one below it.
    virtual void tapped(const Touch&) {}

    // A drag, or a turn of the wheel, goes to the nearest widget from the touched one up that takes its direction.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }
    virtual void dragged(Vec2 /*offset*/) {}
    virtual void dragEnded() {}
    virtual void wheeled(Vec2 /*amount*/) {}

private:
    bool isReachableAt(Vec2 location) const;
    std::vector<Widget*> selfAndAncestors();
    Widget* dragTaker(Vec2 direction);
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch, bool lifted);
    bool wheel(Vec2 location, Vec2 amount);
    void report(TouchEvent event, const Touch& touch);

    TouchHandler m_onTouch;
    std::function<void(Widget*)> m_onClick;
    std::shared_ptr<TouchListener> m_listener;
    Widget* m_dragTaker = nullptr;  // This or an ancestor; forgotten on leaving the scene.
    Vec2 m_lastLocation;
    bool m_enabled = true, m_touchEnabled = false, m_held = false, m_pressed = false;
};

/// A picture that a widget stretches over a rectangle.
struct Skin {
    TexturePtr texture;
    Slice slice;

    explicit operator bool() const { return texture != nullptr; }
    /// A file that does not load changes nothing.
    void load(const std::string& file);
    std::string name() const { return texture ? texture->name : std::string(); }
    void draw(DrawList& list, const Rect& target, const Paint& paint) const;
};

}  // namespace orbit
