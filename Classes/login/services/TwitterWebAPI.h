#pragma once

#include "login/services/OAuth.h"
#include "login/services/WebSignIn.h"

namespace orbit {

/// A small Twitter client: the OAuth 1.0a sign-in in a web view, and a status with a picture. One flow at a time.
/// Settings: "twitterConsumerKey", "twitterConsumerSecret", "twitterCallbackUrl", "twitterApiUrl", "twitterUploadUrl".
class TwitterWebAPI {
public:
    /// The caller shows the view. The callback hears the user id, or an error.
    static WebView* OpenWebOAuth(SignInCallback callback);
    /// The view is no longer shown: a request token that comes now loads nothing.
    static void DeletedWebView();

    static void ResponseOAuthToken(HttpClient* client, const HttpResponse* response);
    /// Catches the verifier on the way to the callback address. Always true.
    static bool WebStartCheck(WebView* view, const std::string& url);
    static void ResponseAccessToken(HttpClient* client, const HttpResponse* response);

    /// Posts as the user who signed in last. The callback hears the status update's HTTP status, or an error.
    static void UploadScreenShot(const std::string& path, const std::string& status, SignInCallback callback);
    static void ResponseUploadAndRequestStatus(HttpClient* client, const HttpResponse* response);
    static void ResponseCode(HttpClient* client, const HttpResponse* response);

    /// A signed POST. The values come percent-encoded; the protocol's parameters join them, in the map and the body.
    static void APIRequest(OAuthParameters& parameters, const std::string& url, HttpCallback callback);

    /// Reads a=1&b=2. A value has at least one character.
    static void SepareteParameter(const std::string& text, OAuthParameters* into);
    /// Reads a="1",b="2".
    static void SepareteParameter2(const std::string& text, OAuthParameters* into);
    /// Returns the body, which stays out of the log.
    static std::string PrintResponseLog(const HttpResponse* response);
};

}  // namespace orbit
