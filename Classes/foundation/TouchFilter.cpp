/*
 * Counts the fingers that are down and makes its listener swallow touches from the second finger
 * on, or while touches are switched off.
 */
#include "foundation/TouchFilter.h"

namespace orbit {

bool TouchFilter::init() {
    TouchListener listener;
    listener.began = std::bind_front(&TouchFilter::onTouchBegan, this);
    listener.moved = std::bind_front(&TouchFilter::onTouchMoved, this);
    listener.ended = std::bind_front(&TouchFilter::onTouchEnded, this);
    listener.cancelled = std::bind_front(&TouchFilter::onTouchCancelled, this);
    listener.wheel = [this](Vec2, Vec2) { return !m_passThrough; };
    m_listener = input::listen(*this, std::move(listener));
    return true;
}

bool TouchFilter::onTouchBegan(const Touch&) {
    // The count relies on a matching end or cancel, so an override of these handlers has to call
    // the base.
    ++m_touchesDown;
    if (!m_passThrough || m_touchesDown > 1) m_listener->swallows = true;
    return true;
}

void TouchFilter::onTouchEnded(const Touch&) {
    --m_touchesDown;
    m_listener->swallows = false;
}

}  // namespace orbit
