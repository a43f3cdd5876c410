#pragma once

#include "platform/webview/WebView.h"

namespace orbit::social {

/// A plug-in's own window on a web page, over the whole screen. Its button "close" and the back key cancel it.
class WebDialog : public Panel {
public:
    WebDialog(std::string title, std::function<void()> cancelled);
    bool init() override;

    WebView& view() const { return *m_view; }

private:
    void onExit() override;
    void cancel();

    std::string m_title;
    std::function<void()> m_cancelled;
    WebView* m_view = nullptr;
    std::shared_ptr<KeyListener> m_backKey;
};

}  // namespace orbit::social
