/*
 * Builds a page view from the notices for one target, using pictures that are already on disk. A
 * notice whose picture is missing or does not load gets no page, so the view can be empty.
 */
#include "foundation/NoticePages.h"

#include "platform/core/Files.h"
#include "platform/scene/Sprite.h"
#include "repository/InfoRepository.h"
#include "repository/ServerFiles.h"

namespace orbit {

PageView* makeNoticePages(NoticeTarget target, Size size) {
    auto* pages = make<PageView>(size);
    pages->setAnchor(kAnchorCentre);
    for (const sNotice& notice : repository().GetNoticeList()) {
        const auto path = downloadPath(fileNameOfUrl(notice.imageUrl));
        if (NoticeTarget{notice.target} != target || !path || !files::exists(*path)) continue;
        if (auto* picture = make<Sprite>(*path)) {
            // With its anchor at the corner, the picture exactly covers the page of its size.
            picture->setAnchor({});
            auto* page = make<Panel>(picture->size());
            page->addChild(picture);
            pages->addChild(page);
        }
    }
    return pages;
}

}  // namespace orbit
