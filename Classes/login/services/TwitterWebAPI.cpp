#include "login/services/TwitterWebAPI.h"

#include "login/services/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/net/Url.h"
#include "platform/scene/Director.h"

namespace orbit {
namespace {

constexpr char kApiUrl[] = "twitterApiUrl";

oAuth g_signer;
SignInCallback g_callback;
std::string g_status;
/// Loads a page in the view, as long as that is shown.
std::function<void(const std::string& url)> g_loadInView;

std::string joined(const OAuthParameters& parameters) {
    std::string form;
    for (const auto& [name, value] : parameters) form.append(form.empty() ? "" : "&").append(name + "=" + value);
    return form;
}

void post(const std::string& url, std::string body, HttpCallback callback) {
    HttpClient::getInstance()->send({.url = url,
                                     .method = HttpRequest::Method::Post,
                                     .body = std::move(body),
                                     .tag = url,
                                     .callback = std::move(callback)});
}

/// The fields of a token reply; none unless it succeeded and holds a token.
OAuthParameters tokenReply(const HttpResponse* response) {
    OAuthParameters fields;
    TwitterWebAPI::SepareteParameter(TwitterWebAPI::PrintResponseLog(response), &fields);
    // An empty token swallows the field that follows it.
    const bool hasToken = fields.contains("oauth_token") && fields.contains("oauth_token_secret");
    return response->status == kHttpOk && hasToken ? fields : OAuthParameters();
}

void keepToken(OAuthParameters reply) {
    g_signer.setOAuthTokenKey(reply["oauth_token"]);
    g_signer.setOAuthTokenSecret(reply["oauth_token_secret"]);
}

}  // namespace

WebView* TwitterWebAPI::OpenWebOAuth(SignInCallback callback) {
    g_callback = std::move(callback);
    g_signer.setConsumerKey(settings::get("twitterConsumerKey"));
    g_signer.setConsumerSecret(settings::get("twitterConsumerSecret"));
    keepToken({});  // A token of an earlier sign-in would spoil this request's signature.
    OAuthParameters none;
    APIRequest(none, settings::get(kApiUrl) + "oauth/request_token", ResponseOAuthToken);

    auto* view = make<WebView>();
    view->setSize(Director::get().designSize());
    view->setScalesPageToFit(true);
    view->onShouldStartLoading(WebStartCheck);
    g_loadInView = view->guard([view](const std::string& url) { view->loadURL(url); });
    return view;
}

void TwitterWebAPI::DeletedWebView() { g_loadInView = nullptr; }

void TwitterWebAPI::ResponseOAuthToken(HttpClient*, const HttpResponse* response) {
    OAuthParameters reply = tokenReply(response);
    if (reply.empty()) return webSignIn::report(g_callback, "Error : failed to get oauth token");
    keepToken(reply);
    const std::string token = urlencode(net::percentDecode(reply["oauth_token"]));
    if (g_loadInView) g_loadInView(settings::get(kApiUrl) + "oauth/authorize?oauth_token=" + token);
}

bool TwitterWebAPI::WebStartCheck(WebView* view, const std::string& url) {
    const std::string callbackUrl = settings::get("twitterCallbackUrl");
    if (!url.starts_with(callbackUrl) || !webSignIn::isFrom(view->url(), kApiUrl)) return true;

    view->setVisible(false);
    const std::string query = url.substr(callbackUrl.size());
    OAuthParameters fields;
    SepareteParameter(query, &fields);
    g_signer.setOAuthPin(fields["oauth_verifier"]);
    post(settings::get(kApiUrl) + "oauth/access_token", query, ResponseAccessToken);
    return true;
}

void TwitterWebAPI::ResponseAccessToken(HttpClient*, const HttpResponse* response) {
    OAuthParameters reply = tokenReply(response);
    if (!reply.contains("user_id")) return webSignIn::report(g_callback, "Error : failed to get access token");
    keepToken(reply);
    g_signer.setOAuthScreenName(reply["screen_name"]);
    webSignIn::report(g_callback, reply["user_id"]);
}

void TwitterWebAPI::UploadScreenShot(const std::string& path, const std::string& status, SignInCallback callback) {
    g_callback = std::move(callback);
    g_status = status;
    const auto picture = files::read(path);
    if (!picture) return webSignIn::report(g_callback, "Error : failed to read the picture");
    OAuthParameters upload{{"media_data", urlencode(base64_encode(bytesOf(*picture), picture->size()))}};
    APIRequest(upload, settings::get("twitterUploadUrl") + "1.1/media/upload.json", ResponseUploadAndRequestStatus);
}

void TwitterWebAPI::ResponseUploadAndRequestStatus(HttpClient*, const HttpResponse* response) {
    const std::string mediaId = webSignIn::stringMember(webSignIn::takeBody(*response), "media_id_string");
    if (mediaId.empty()) return webSignIn::report(g_callback, "Error : failed to upload the picture");
    OAuthParameters update{{"status", urlencode(g_status)}, {"media_ids", urlencode(mediaId)}};
    APIRequest(update, settings::get(kApiUrl) + "1.1/statuses/update.json", ResponseCode);
}

void TwitterWebAPI::ResponseCode(HttpClient*, const HttpResponse* response) {
    PrintResponseLog(response);
    webSignIn::report(g_callback, std::to_string(response->status));
}

void TwitterWebAPI::APIRequest(OAuthParameters& parameters, const std::string& url, HttpCallback callback) {
    std::string header;
    g_signer.getOAuthHeader(eOAuthHttpPost, url, joined(parameters), header);
    SepareteParameter2(header.substr(oAuth::kHeaderPrefix.size()), &parameters);
    post(url, joined(parameters), std::move(callback));
}

void TwitterWebAPI::SepareteParameter(const std::string& text, OAuthParameters* into) {
    for (size_t start = 0; start < text.size();) {
        const size_t equals = text.find('=', start);
        if (equals == text.npos || equals + 1 == text.size()) return;
        const size_t end = std::min(text.find('&', equals + 2), text.size());
        (*into)[text.substr(start, equals - start)] = text.substr(equals + 1, end - equals - 1);
        start = end + 1;
    }
}

void TwitterWebAPI::SepareteParameter2(const std::string& text, OAuthParameters* into) {
    constexpr std::string_view kOpening = "=\"", kClosing = "\",";
    for (size_t start = 0; start < text.size();) {
        const size_t equals = text.find(kOpening, start);
        if (equals == text.npos) return;
        const size_t value = equals + kOpening.size(), end = text.find('"', value);
        if (end == text.npos) return;
        (*into)[text.substr(start, equals - start)] = text.substr(value, end - value);
        start = end + kClosing.size();
    }
}

std::string TwitterWebAPI::PrintResponseLog(const HttpResponse* response) {
    webSignIn::logReply(*response);
    return response->body;
}

}  // namespace orbit
