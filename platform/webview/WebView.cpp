#include "platform/webview/WebView.h"

#include "platform/core/Settings.h"
#include "platform/net/Url.h"
#include "platform/ui/ScrollView.h"
#include "platform/webview/Typesetting.h"

namespace orbit {
namespace {

using Item = web::Page::Item;

constexpr int kMostRedirects = 8;

web::Page failurePage(const std::string& reason) {
    return {.items = {{.kind = Item::Kind::Heading, .text = "This page cannot be shown"}, {.text = reason}}};
}

}  // namespace

WebView::WebView() {
    setName("WebView");
    setAnchor(kAnchorCentre);
    setFill(kPaper);
    setTouchEnabled(true);
    scheduleUpdate();
}

void WebView::loadURL(const std::string& url) {
    if (!url.empty()) return load({.url = url});
    m_load.renew();
    m_url.clear();
    show({});
}

void WebView::load(HttpRequest request, int redirects) {
    if (const auto handler = m_shouldStart; handler && !handler(this, request.url)) return;
    m_load.renew();
    request.followRedirects = false;
    request.headers.push_back("Accept-Language: " + settings::language());
    request.callback = m_load.guard([this, url = request.url, redirects](HttpClient*, const HttpResponse* response) {
        receive(url, *response, redirects);
    });
    HttpClient::getInstance()->sendImmediate(std::move(request));
}

void WebView::receive(const std::string& url, const HttpResponse& response, int redirects) {
    m_url = url;
    if (response.status == 0) return show(failurePage(response.error));
    if (!response.redirectUrl.empty()) {
        if (redirects == kMostRedirects) return show(failurePage("It redirects too often."));
        return load({.url = response.redirectUrl}, redirects + 1);
    }
    const bool mute = !response.succeeded() && response.body.empty();
    show(mute ? failurePage("Status " + std::to_string(response.status)) : web::Page::parse(response.body));
    if (const auto handler = m_didFinish) handler(this, url);
}

void WebView::activate(const Item& item) {
    if (item.kind == Item::Kind::Link) return load({.url = net::resolveUrl(m_url, item.value)});
    if (item.form != Item::kNoForm) submit(item);
}

void WebView::submit(const Item& button) {
    std::string fields;
    for (const Item& item : m_page.items) {
        const bool otherButton = item.kind == Item::Kind::Submit && &item != &button;
        if (item.form != button.form || item.name.empty() || otherButton) continue;
        fields += (fields.empty() ? "" : "&") + net::percentEncode(item.name) + "=" + net::percentEncode(item.value);
    }
    const web::Page::Form& form = m_page.forms[button.form];
    const std::string target = net::resolveUrl(m_url, form.action);
    if (form.post) return load({.url = target, .method = HttpRequest::Method::Post, .body = fields});
    load({.url = target.substr(0, target.find_first_of("?#")) + "?" + fields});
}

void WebView::show(web::Page page) {
    // The old page's widgets write to its items up to the moment they leave.
    removeAllChildren();
    m_page = std::move(page);
    layOut();
}

void WebView::update(float) {
    if (room() != m_laidOutFor) layOut();
}

void WebView::layOut() {
    removeAllChildren();
    m_laidOutFor = room();
    if (m_laidOutFor.empty()) return;

    Node* sheet = web::typeset(m_page, m_laidOutFor.width, [this](const Item& item) { activate(item); });
    const float height = sheet->size().height;
    const float zoom = m_scalesPageToFit ? std::min(m_laidOutFor.height / height, 1.f) : 1;

    auto* window = addChild(make<ScrollView>(m_laidOutFor));
    window->setScale({1 / scale().x, 1 / scale().y});
    window->setInnerSize({m_laidOutFor.width, height * zoom});
    window->addChild(sheet);
    sheet->setScale(zoom);
    sheet->setAnchor(kAnchorCentre);
    sheet->setPosition(window->innerSize().centre());
}

}  // namespace orbit
