#pragma once

#include "platform/ui/ScrollView.h"

namespace orbit {

/// The screen that a notice is for, by the server's numbers.
enum class NoticeTarget { MusicSelection = 1, Generator = 2, Shop = 3 };

inline constexpr Size kBannerSize{845, 300};

/// A view, anchored at its centre, with a page for each notice of that target whose picture has been downloaded.
PageView* makeNoticePages(NoticeTarget target, Size size = kBannerSize);

}  // namespace orbit
