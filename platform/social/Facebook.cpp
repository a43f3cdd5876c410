/*
 * Logs a player in through a web dialog and keeps only the user id, which alone decides whether
 * someone is logged in. The dialog's page is watched until it heads for the redirect address; the
 * token found there is used to fetch the profile, and the listener hears the result. Init must
 * come before a log-in, since it builds the addresses.
 */
#include "platform/social/Facebook.h"

#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "platform/net/Url.h"
#include "platform/scene/Director.h"
#include "platform/social/Share.h"
#include "platform/social/WebDialog.h"

namespace orbit::social {
namespace {

constexpr char kDialogName[] = "FacebookDialog";

}  // namespace

FacebookListener::~FacebookListener() {
    // The check keeps an old listener's end from unseating a newer one.
    if (Facebook::get().listener() == this) Facebook::get().removeListener();
}

Facebook& Facebook::get() {
    static Facebook& instance = *new Facebook;
    return instance;
}

void Facebook::init() {
    const std::string web = settings::get("facebookWebUrl");
    m_redirectUrl = web + "connect/login_success.html";
    // The redirect address is encoded because its own colons and slashes must stay inside one
    // query value.
    m_dialogUrl = web + "v2.8/dialog/oauth?response_type=token&redirect_uri=" + net::percentEncode(m_redirectUrl) +
                  "&client_id=" + net::percentEncode(settings::get("facebookAppId"));
    m_profileUrl = settings::get("facebookGraphUrl") + "v2.8/me?fields=id&access_token=";
}

void Facebook::login() {
    // Taking down an earlier dialog this way does not report it as cancelled; only its button and
    // the back key do.
    closeDialog();
    m_attempt.renew();
    auto* dialog = make<WebDialog>("Facebook", [this] { report(false, "cancelled"); });
    Director::get().overlay().addChild(dialog, 0, kDialogName);
    dialog->view().onShouldStartLoading([this](WebView*, const std::string& url) { return shouldLoad(url); });
    dialog->view().loadURL(m_dialogUrl);
}

void Facebook::dialog(const FacebookShare& share) {
    // The tests run left to right, so the box appears only for a logged-in player's photo. It does
    // so even when no listener is set.
    const bool shown =
        isLoggedIn() && share.type == FacebookShare::Type::Photo && showSavedPicture(share.title, share.image);
    if (!m_listener) return;
    shown ? m_listener->onSharedSuccess(share.image) : m_listener->onSharedFailed("nothing to share");
}

bool Facebook::shouldLoad(const std::string& url) {
    const size_t mark = url.find_first_of("?#");
    // Compares just the part before the first "?" or "#", as the answer is appended after it.
    // Other pages load as usual.
    if (url.substr(0, mark) != m_redirectUrl) return true;

    closeDialog();
    const std::string token = mark == url.npos ? "" : net::formField(url.substr(mark + 1), "access_token");
    token.empty() ? report(false, "denied") : fetchUser(token);
    return false;
}

void Facebook::fetchUser(const std::string& token) {
    const auto keepUser = [this](HttpClient*, const HttpResponse* response) {
        const auto user = response->succeeded() ? json::parse(response->body) : std::nullopt;
        // A failed request or an unreadable body leaves the id empty, which also ends any earlier
        // log-in.
        m_userId = user ? json::text(*user, "id") : "";
        report(isLoggedIn(), isLoggedIn() ? "" : "no profile");
    };
    HttpClient::getInstance()->send(
        {.url = m_profileUrl + net::percentEncode(token), .callback = m_attempt.guard(keepUser)});
}

void Facebook::closeDialog() { Director::get().overlay().removeChild(kDialogName); }

void Facebook::report(bool ok, const std::string& message) {
    if (m_listener) m_listener->onLogin(ok, message);
}

}  // namespace orbit::social
