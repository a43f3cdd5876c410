#pragma once

#include "login/services/WebSignIn.h"

namespace orbit {

/// Facebook's OAuth 2.0 implicit grant in a web view: the redirect carries a token, and the token buys the profile.
/// The login scene uses the plug-in instead. Settings: "facebookAppId", "facebookWebUrl" and "facebookGraphUrl".
class FacebookLogin {
public:
    /// The caller shows the view. The callback hears the profile as JSON, or an error.
    static WebView* OpenWebOAuth(SignInCallback callback);

    static void WebOAuthCallback(WebView* view, const std::string& url);
    /// 1 for a token, whose profile is then being fetched; -1 for a refusal; 0 for any other page.
    static int CheckAndGetAuthToken(const std::string& url);
    static void RequestAccessToken(const std::string& token);
    static void ResponseAccessToken(HttpClient* client, const HttpResponse* response);

private:
    static inline SignInCallback s_callback;
};

/// The game has no Game Center sign-in: the callback is never called.
class GameCenterLogin {
public:
    static void CheckLogin(std::function<void(std::string name, std::string id)>) {}
};

}  // namespace orbit
