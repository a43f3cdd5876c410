/*
 * Opens a provider's page in a centred web view and reads the HTTP replies that follow. Reply text
 * passes through one gate, which logs the request and yields a body only for status 200. The JSON
 * lookup then turns an empty or malformed body into an empty string, so a failed request, broken
 * JSON and a missing id all reach the callback as the same network error.
 */
#include "login/services/WebSignIn.h"

#include <rapidjson/document.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/scene/Director.h"

namespace orbit::webSignIn {

WebView* openPage(const std::string& url, WebView::FinishHandler finished) {
    constexpr float kShareOfScreen = 0.93f;
    const Size screen = Director::get().designSize();
    auto* view = make<WebView>();
    view->setPosition(screen.centre());
    view->setSize({screen.width * kShareOfScreen, screen.height * kShareOfScreen});
    view->setScalesPageToFit(true);
    view->onDidFinishLoading(std::move(finished));
    view->loadURL(url);
    return view;
}

bool isFrom(const std::string& url, const std::string& setting) {
    // An empty setting fails the slash test, so it matches no address instead of matching every
    // one.
    const std::string home = settings::get(setting);
    // Without the slash, a longer host name would pass.
    return home.ends_with('/') && url.starts_with(home);
}

void report(SignInCallback callback, const std::string& text) {
    if (callback) callback(text);
}

void reportProfile(const SignInCallback& callback, const HttpResponse& response) {
    const std::string profile = takeBody(response);
    report(callback, stringMember(profile, "id").empty() ? kSignInNetworkError : profile);
}

void logReply(const HttpResponse& response) {
    // Status 200 goes to the trace log, any other status to the ordinary one.
    const auto log = response.status == kHttpOk ? traceLine : logLine;
    log("%s: status %d, %zu bytes %s", response.tag.c_str(), response.status, response.body.size(),
        response.error.c_str());
}

std::string takeBody(const HttpResponse& response) {
    logReply(response);
    return response.status == kHttpOk ? response.body : std::string();
}

std::string stringMember(const std::string& json, const char* name) {
    rapidjson::Document document;
    // Iteratively, so that no depth of nesting overflows the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject()) return {};
    const auto member = document.FindMember(name);
    // A member of another type counts as missing: {"id": 42} gives an empty string, {"id": "42"}
    // gives 42.
    return member != document.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

}  // namespace orbit::webSignIn
