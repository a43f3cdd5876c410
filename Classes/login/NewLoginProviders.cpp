// From a provider's button to the "Login" request.

#include "foundation/Screen.h"
#include "login/NewLogin.h"
#include "login/PluginListeners.h"
#include "login/services/GoogleLogin.h"
#include "login/services/TwitterWebAPI.h"
#include "network/NetworkManager.h"
#include "platform/core/Json.h"

namespace orbit {
namespace {

constexpr char kPanelName[] = "access_panel", kFacebookListenerName[] = "FacebookListener";
constexpr int kShowPanelTag = 1;
constexpr float kPanelDelay = 0.25f, kPageScaleY = 0.8f;
constexpr Vec2 kPageCentre{kScreenCentre.x, 250};

}  // namespace

// Answers that come after stopListening has cleared g_pLogin are dropped. The order here is id,
// then name, the reverse of gamecenterCallback.
void receiveGameServicesInfo(std::string id, std::string name) {
    if (g_pLogin) g_pLogin->loginWith(CNewLogin::kGoogle, id, name);
}

void recieveFacebookInfo(std::string id, std::string name) {
    if (g_pLogin) g_pLogin->loginWith(CNewLogin::kFacebook, id, name);
}

void CNewLogin::listenToGameServices() {
    // As a child, the listener lives no longer than the scene, which is why stopListening has to
    // deregister it.
    auto* listener = addChild(make<CGameServicesListener>());
    listener->SetHandler(receiveGameServicesInfo);
    social::GameServices::get().setListener(listener);
}

void CNewLogin::startSignIn(LoginType type) {
    CNetworkManager::getInstance()->clearCookie();
    if (type == kFacebook) {
        // Removes the listener of an earlier tap, so repeated attempts do not pile up children
        // under the same name.
        removeChild(kFacebookListenerName);
        auto* listener = addChild(make<CLoginFacebookListener>(), 0, kFacebookListenerName);
        listener->SetHandler(recieveFacebookInfo);
        social::Facebook::get().setListener(listener);
        social::Facebook::get().login();
    } else if (type == kGoogle) {
        TwitterWebAPI::DeletedWebView();
        showPanel(GoogleLogin::OpenWebOAuth(guard(std::bind_front(&CNewLogin::googleCallback, this))));
    } else if (type == kTwitter) {
        showPanel(TwitterWebAPI::OpenWebOAuth(guard(std::bind_front(&CNewLogin::twitterCallback, this))));
    } else {
        // A guest has no provider page or id and goes straight to the name entry.
        enableButtons(false);
        m_nLoginType = kGuest;
        showNameEnter();
    }
}

void CNewLogin::showPanel(WebView* view) {
    Node* panel = nodeAt(m_pLoginMain, kPanelName);
    Node* frame = nodeAt(panel, "access_node");
    if (!view || !frame) return;
    // A show action still pending from an earlier tap is replaced. The tag also lets hidePanel
    // cancel it during the quarter second before the panel appears.
    panel->stopAction(kShowPanelTag);
    panel->runAction(act::sequence({act::delay(kPanelDelay), act::show()}), kShowPanelTag);
    // Fits the page to the panel's width: a panel 900 wide and a page 600 wide give 1.5. The
    // vertical scale is fixed.
    view->setScale({panel->size().width / view->size().width, kPageScaleY});
    view->setPosition(kPageCentre);
    // Keeps the frame at one page at most.
    frame->removeAllChildren();
    frame->addChild(view);
}

void CNewLogin::hidePanel() {
    Node* panel = nodeAt(m_pLoginMain, kPanelName);
    if (!panel) return;
    // An error can come sooner than the panel shows.
    panel->stopAction(kShowPanelTag);
    panel->setVisible(false);
}

// Looks for a page in the frame rather than at the panel's visibility, because the page is added
// 0.25 seconds before the panel shows. The back key can thus close it during that time too.
bool CNewLogin::isPanelOpen() const {
    const Node* frame = nodeAt(m_pLoginMain, "access_panel/access_node");
    return frame && !frame->children().empty();
}

// Acts on whatever event arrives. Emptying the frame matters as much as hiding the panel, since
// isPanelOpen would otherwise still report a page.
void CNewLogin::closeLoginPopup(Widget*, TouchEvent) {
    TwitterWebAPI::DeletedWebView();
    hidePanel();
    if (Node* frame = nodeAt(m_pLoginMain, "access_panel/access_node")) frame->removeAllChildren();
}

void CNewLogin::googleCallback(std::string text) { loginWithProfile(kGoogle, text); }

void CNewLogin::facebookCallback(std::string text) { loginWithProfile(kFacebook, text); }

void CNewLogin::twitterCallback(std::string text) {
    hidePanel();
    TwitterWebAPI::DeletedWebView();
    // An error text closes the panel without a login. Twitter's answer carries no name, so the
    // nickname already stored is passed on.
    if (!text.starts_with(kSignInErrorPrefix)) loginWith(kTwitter, text, m_strNickName);
}

void CNewLogin::gamecenterCallback(std::string name, std::string id) {
    // The word "null" has to be caught here, because loginWith turns away only an empty id.
    if (id == "null") return showError("Wrong. GameCenter. Please try again.");
    loginWith(kApple, id, name);
}

void CNewLogin::loginWithProfile(LoginType type, const std::string& profile) {
    hidePanel();
    // A profile that cannot be parsed sends nothing, and one with an empty id stops in loginWith.
    // The panel is closed in either case.
    if (const auto user = json::parse(profile)) loginWith(type, json::text(*user, "id"), json::text(*user, "name"));
}

// Type and id are stored before sending because sendLogin reads them from the members, and
// OnJoinSuccess calls it again after a sign-up. An empty id returns first and leaves the earlier
// values untouched.
void CNewLogin::loginWith(LoginType type, const std::string& id, const std::string& name) {
    if (id.empty()) return;
    m_nLoginType = type;
    m_strServiceId = id;
    m_strNickName = name;
    CNetworkManager::getInstance()->LoadCookie();
    sendLogin();
}

void CNewLogin::sendLogin() const {
    CNetworkManager& network = *CNetworkManager::getInstance();
    switch (m_nLoginType) {
        case kFacebook: return network.sendLoginFacebook(m_strServiceId);
        case kTwitter: return network.sendLoginTwitter(m_strServiceId);
        case kApple: return network.sendLoginAppleGameCenter(m_strServiceId);
        case kGoogle: return network.sendLoginGoogleGameCenter(m_strServiceId);
        case kGuest: return;  // A guest's join is its login.
    }
}

}  // namespace orbit
