#pragma once

#include "platform/ui/ScrollView.h"

namespace orbit {

/// A banner, anchored at its centre, with a page for each notice of that target whose picture has been downloaded.
PageView* makeNoticePages(int target);

}  // namespace orbit
