#pragma once

#include "login/services/WebSignIn.h"

namespace orbit {

/// Google's OAuth 2.0 flow for installed applications: a page's title carries a code, the code buys a token, and the
/// token the profile. One sign-in at a time. Settings: "googleClientId", "googleAccountsUrl" and "googleApiUrl".
class GoogleLogin {
public:
    /// The caller shows the view. The callback hears the profile as JSON, or an error.
    static WebView* OpenWebOAuth(SignInCallback callback);

    static void WebOAuthCallback(WebView* view, const std::string& url);
    /// 1 for a code, which is then being exchanged; -1 for a refusal; 0 for any other page.
    static int CheckAndGetAuthToken(const std::string& title);
    static void RequestAccessToken(const std::string& code);
    static void ResponseAccessToken(HttpClient* client, const HttpResponse* response);
    static void ResponseProfile(HttpClient* client, const HttpResponse* response);

private:
    static inline SignInCallback s_callback;
};

}  // namespace orbit
