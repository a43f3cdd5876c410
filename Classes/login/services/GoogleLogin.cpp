#include "login/services/GoogleLogin.h"

#include "login/services/Encoding.h"
#include "platform/core/Settings.h"

namespace orbit {
namespace {

constexpr char kAccountsUrl[] = "googleAccountsUrl";
constexpr char kRedirectUri[] = "urn:ietf:wg:oauth:2.0:oob";
constexpr std::string_view kSuccessTitle = "Success code=", kRefusalTitle = "Denied error";

}  // namespace

WebView* GoogleLogin::OpenWebOAuth(SignInCallback callback) {
    s_callback = std::move(callback);
    const std::string url = settings::get(kAccountsUrl) + "o/oauth2/auth?response_type=code&scope=email%20profile" +
                            "&redirect_uri=" + kRedirectUri + "&client_id=" + settings::get("googleClientId");
    return webSignIn::openPage(url, WebOAuthCallback);
}

void GoogleLogin::WebOAuthCallback(WebView* view, const std::string& url) {
    if (webSignIn::isFrom(url, kAccountsUrl) && CheckAndGetAuthToken(view->title()) != 0) view->removeFromParent();
}

int GoogleLogin::CheckAndGetAuthToken(const std::string& title) {
    if (title.starts_with(kSuccessTitle)) {
        RequestAccessToken(title.substr(kSuccessTitle.size()));
        return 1;
    }
    if (!title.starts_with(kRefusalTitle)) return 0;
    webSignIn::report(s_callback, kSignInDenied);
    return -1;
}

void GoogleLogin::RequestAccessToken(const std::string& code) {
    HttpClient::getInstance()->send({
        .url = settings::get(kAccountsUrl) + "o/oauth2/token",
        .method = HttpRequest::Method::Post,
        .body = "code=" + urlencode(code) + "&client_id=" + settings::get("googleClientId") +
                "&redirect_uri=" + kRedirectUri + "&grant_type=authorization_code",
        .tag = "Google token",
        .callback = ResponseAccessToken,
    });
}

void GoogleLogin::ResponseAccessToken(HttpClient* client, const HttpResponse* response) {
    const std::string token = webSignIn::stringMember(webSignIn::takeBody(*response), "access_token");
    if (token.empty()) return webSignIn::report(s_callback, kSignInNetworkError);
    client->send({
        .url = settings::get("googleApiUrl") + "oauth2/v1/userinfo?alt=json&access_token=" + urlencode(token),
        .tag = "Google profile",
        .callback = ResponseProfile,
    });
}

void GoogleLogin::ResponseProfile(HttpClient*, const HttpResponse* response) {
    webSignIn::reportProfile(s_callback, *response);
}

}  // namespace orbit
