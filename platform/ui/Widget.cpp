#include "platform/ui/Widget.h"

namespace orbit {
namespace {

/// How far a finger travels before it drags.
constexpr float kDragSlop = 10;

}  // namespace

Widget::Widget() {
    setAnchor(kAnchorCentre);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled || m_listener) return;
    m_listener =
        input::listen(*this, {.began = [this](const Touch& touch) { return begin(touch); },
                              .moved = [this](const Touch& touch) { move(touch); },
                              .ended = [this](const Touch& touch) { end(touch, true); },
                              .cancelled = [this](const Touch& touch) { end(touch, false); },
                              .swallows = true,
                              .wheel = [this](Vec2 location, Vec2 amount) { return wheel(location, amount); }});
}

bool Widget::contains(Vec2 location) const { return Rect::of(size()).contains(toWorld().inverse()(location)); }

bool Widget::isReachableAt(Vec2 location) const {
    if (!m_touchEnabled || !m_enabled || !isShown() || !contains(location)) return false;
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && (!widget->m_enabled || (widget->clipsChildren() && !widget->contains(location)))) return false;
    }
    return true;
}

std::vector<Widget*> Widget::selfAndAncestors() {
    std::vector<Widget*> widgets;
    for (Node* node = this; node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) widgets.push_back(widget);
    }
    return widgets;
}

Widget* Widget::dragTaker(Vec2 direction) {
    for (Widget* widget : selfAndAncestors()) {
        if (widget->m_touchEnabled && widget->takesDrag(direction)) return widget;
    }
    return nullptr;
}

bool Widget::begin(const Touch& touch) {
    if (m_held || !isReachableAt(touch.location)) return false;
    m_held = m_pressed = true;
    report(TouchEvent::Began, touch);
    return true;
}

void Widget::move(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    if (m_dragTaker) {
        m_dragTaker->dragged(touch.location - m_lastLocation);
    } else if (travel.length() > kDragSlop && (m_dragTaker = dragTaker(travel))) {
        m_pressed = false;
        m_dragTaker->dragged(travel);
        report(TouchEvent::Cancelled, touch);
    } else {
        m_pressed = contains(touch.location);
        report(TouchEvent::Moved, touch);
    }
    m_lastLocation = touch.location;
}

void Widget::end(const Touch& touch, bool lifted) {
    m_held = m_pressed = false;
    if (m_dragTaker) return std::exchange(m_dragTaker, nullptr)->dragEnded();
    if (!lifted || !isReachableAt(touch.location)) return report(TouchEvent::Cancelled, touch);

    const std::vector<Widget*> told = selfAndAncestors();
    report(TouchEvent::Ended, touch);
    if (const auto handler = m_onClick) handler(this);
    for (Widget* widget : told) widget->tapped(touch);
}

bool Widget::wheel(Vec2 location, Vec2 amount) {
    if (!isReachableAt(location)) return false;
    // Most wheels turn one way only, so where nothing scrolls that way they scroll the other.
    for (const Vec2 way : {amount, Vec2{-amount.y, -amount.x}}) {
        if (Widget* taker = dragTaker(way)) {
            taker->wheeled(way);
            break;
        }
    }
    return true;
}

void Widget::report(TouchEvent event, const Touch& touch) {
    touched(event, touch);
    // A copy: the handler may set another.
    if (const TouchHandler handler = m_onTouch) handler(this, event);
}

void Widget::onExit() {
    m_held = m_pressed = false;
    if (m_dragTaker) std::exchange(m_dragTaker, nullptr)->dragEnded();
}

void Skin::load(const std::string& file) {
    if (TexturePtr loaded = textures::load(file)) texture = std::move(loaded);
}

void Skin::draw(DrawList& list, const Rect& target, const Paint& paint) const {
    if (texture) list.slicedPicture(*texture, slice, target, paint);
}

}  // namespace orbit
