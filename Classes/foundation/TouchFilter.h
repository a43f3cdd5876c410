#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Node.h"

namespace orbit {

/// Lets only one finger at a time through to the nodes below it, or none while the screen is busy.
class TouchFilter : public Node {
public:
    bool init() override;

    void enableTouch(bool on) { m_passThrough = on; }

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

private:
    int m_touchesDown = 0;
    std::shared_ptr<TouchListener> m_listener;
    bool m_passThrough = true;
};

}  // namespace orbit
