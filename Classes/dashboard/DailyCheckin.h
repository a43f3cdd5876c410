#pragma once

#include "platform/ui/Widget.h"

namespace orbit {

/// The daily check-in. All that it shows is fixed; it asks the server nothing and stores nothing. Add it at its
/// parent's origin. Its OK removes the panel and leaves this node behind, empty.
class CDailyCheckin : public Node {
public:
    bool init() override;

    /// Divides the bar, which runs to `total`, into numbered steps.
    void makeGrid(float total, float steps);
    void OkDailyCheckIn(Widget* sender, TouchEvent event);

private:
    Ref<Node> m_panel;
};

}  // namespace orbit
