#pragma once

#include "platform/scene/Node.h"
#include "platform/webview/Page.h"

namespace orbit::web {

using Activation = std::function<void(const Page::Item& linkOrButton)>;

/// The page as one column of nodes, on a sheet as high as it needs. What is typed goes into the page's items, so the
/// page has to stay while the sheet is in a scene.
Node* typeset(Page& page, float width, const Activation& activate);

}  // namespace orbit::web
