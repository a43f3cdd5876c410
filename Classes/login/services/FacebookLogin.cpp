#include "login/services/FacebookLogin.h"

#include "login/services/Encoding.h"
#include "platform/core/Settings.h"
#include "platform/net/Url.h"

namespace orbit {
namespace {

std::string redirectUri() { return settings::get("facebookWebUrl") + "connect/login_success.html"; }

}  // namespace

WebView* FacebookLogin::OpenWebOAuth(SignInCallback callback) {
    s_callback = std::move(callback);
    const std::string url = settings::get("facebookWebUrl") + "v2.8/dialog/oauth?response_type=token&scope=email" +
                            "&redirect_uri=" + redirectUri() + "&client_id=" + settings::get("facebookAppId");
    return webSignIn::openPage(url, WebOAuthCallback);
}

void FacebookLogin::WebOAuthCallback(WebView* view, const std::string& url) {
    if (CheckAndGetAuthToken(url) != 0) view->removeFromParent();
}

int FacebookLogin::CheckAndGetAuthToken(const std::string& url) {
    const size_t separator = url.find_first_of("?#");
    if (separator == url.npos || url.substr(0, separator) != redirectUri()) return 0;

    const std::string answer = url.substr(separator + 1);
    if (answer.starts_with("access_token=")) {
        RequestAccessToken(net::formField(answer, "access_token"));
        return 1;
    }
    if (!answer.starts_with("error=access_denied")) return 0;
    webSignIn::report(s_callback, kSignInDenied);
    return -1;
}

void FacebookLogin::RequestAccessToken(const std::string& token) {
    HttpClient::getInstance()->send({
        .url =
            settings::get("facebookGraphUrl") + "v2.8/me?fields=name,email,location&access_token=" + urlencode(token),
        .tag = "Facebook profile",
        .callback = ResponseAccessToken,
    });
}

void FacebookLogin::ResponseAccessToken(HttpClient*, const HttpResponse* response) {
    webSignIn::reportProfile(s_callback, *response);
}

}  // namespace orbit
