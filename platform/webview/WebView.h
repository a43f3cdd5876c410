#pragma once

#include "platform/net/HttpClient.h"
#include "platform/ui/Panel.h"
#include "platform/webview/Page.h"

namespace orbit {

/// Shows a page's text, links and simple forms; it is not a browser. It is anchored at its centre. Scaling it changes
/// the room that the page has, and leaves the letters undistorted.
///
/// A field's node has the field's name, a button's node its value, and a link's node is named "link".
class WebView : public Panel {
public:
    using StartHandler = std::function<bool(WebView* view, const std::string& url)>;
    using FinishHandler = std::function<void(WebView* view, const std::string& url)>;

    WebView();

    /// Takes the place of a load that is under way. The empty address gives a blank page.
    void loadURL(const std::string& url);

    /// The address that answered last. While a redirect or a link is being asked about, that is where it comes from.
    const std::string& url() const { return m_url; }
    const std::string& title() const { return m_page.title; }

    /// Whether a page that is too long shrinks instead of scrolling.
    void setScalesPageToFit(bool scales) { m_scalesPageToFit = scales; }
    /// Asked before every address, redirects too; false leaves it unloaded.
    void onShouldStartLoading(StartHandler handler) { m_shouldStart = std::move(handler); }
    /// Told of every page that a server sent, whatever its status.
    void onDidFinishLoading(FinishHandler handler) { m_didFinish = std::move(handler); }

    static constexpr Color kPaper{233, 244, 250};

private:
    void load(HttpRequest request, int redirects = 0);
    void receive(const std::string& url, const HttpResponse& response, int redirects);
    void activate(const web::Page::Item& item);
    void submit(const web::Page::Item& button);
    void show(web::Page page);
    void layOut();
    void update(float dt) override;
    Size room() const { return {size().width * scale().x, size().height * scale().y}; }

    web::Page m_page;
    std::string m_url;
    Size m_laidOutFor;
    bool m_scalesPageToFit = false;
    StartHandler m_shouldStart;
    FinishHandler m_didFinish;
    Lifetime m_load;
};

}  // namespace orbit
