/*
 * Receives the reports of the Facebook and game services plug-ins and boils them down to one
 * event: an account is known. Facebook's login and permission reports meet in reportUser(), which
 * passes on the user id; the game services report a connection, and the player id goes out with a
 * display name. Both call the handler set beforehand, and the remaining reports end in the log.
 */
#include "login/PluginListeners.h"

#include "platform/core/Log.h"

namespace orbit {

using social::Facebook;
using social::FacebookUser;
using social::GameServices;

// Reached after a login and again after a permission report, so the handler can be called more
// than once for the same user. Without a handler or a user id nothing happens.
void CLoginFacebookListener::reportUser() const {
    if (m_pHandler && !Facebook::get().userId().empty()) m_pHandler(Facebook::get().userId(), "");
}

void CLoginFacebookListener::onLogin(bool ok, const std::string& message) {
    if (!ok) return logLine("Login failed %s", message.c_str());
    traceLine("Login successful %s", message.c_str());
    reportUser();
}

void CLoginFacebookListener::onPermission(bool ok, const std::string& message) {
    traceLine("##FB onPermission: %d, error: %s", ok, message.c_str());
    // The outcome of the permission request does not matter here: what counts is whether a user id
    // is there.
    reportUser();
}

void CLoginFacebookListener::onFetchFriends(bool ok, const std::string& message) {
    traceLine("##FB onFetchFriends: %d = %s", ok, message.c_str());
    // The report itself carries no list; the friends are read from the Facebook object.
    for (const FacebookUser& user : Facebook::get().friends()) {
        traceLine("##FB>> %s, %s, %s, %s, installed: %d", user.id.c_str(), user.name.c_str(), user.firstName.c_str(),
                  user.lastName.c_str(), user.isInstalled);
    }
}

void CLoginFacebookListener::onSharedSuccess(const std::string&) { traceLine("##FB %s", __func__); }
void CLoginFacebookListener::onSharedFailed(const std::string&) { traceLine("##FB %s", __func__); }
void CLoginFacebookListener::onSharedCancel() { traceLine("##FB %s", __func__); }
void CLoginFacebookListener::onAPI(const std::string&, const std::string&) { traceLine("##FB %s", __func__); }
void CLoginFacebookListener::onInviteFriendsResult(bool, const std::string&) { traceLine("##FB %s", __func__); }
void CLoginFacebookListener::onGetUserInfo(const FacebookUser&) { traceLine("##FB %s", __func__); }

void CLoginFacebookListener::onRequestInvitableFriends(const std::vector<FacebookUser>&) {
    traceLine("##FB %s", __func__);
}

void CLoginFacebookListener::onInviteFriendsWithInviteIdsResult(bool, const std::string&) {
    traceLine("##FB %s", __func__);
}

void CGameServicesListener::onConnectionStatusChanged(int status) {
    // Every status other than connected, a lost connection included, is logged and goes no
    // further.
    if (status != GameServices::kConnected) return traceLine("connection status change: %d", status);
    const GameServices& services = GameServices::get();
    if (m_pHandler) m_pHandler(services.playerId(), services.playerAccountField("display_name"));
}

void CGameServicesListener::onScoreSubmitted(const std::string& board, int score, bool, bool, bool) {
    traceLine("score %d submitted to %s", score, board.c_str());
}

void CGameServicesListener::onIncrementalAchievementUnlocked(const std::string& name) {
    traceLine("incremental achievement %s unlocked", name.c_str());
}

void CGameServicesListener::onIncrementalAchievementStep(const std::string& name, int step) {
    traceLine("incremental achievement %s at step %d", name.c_str(), step);
}

void CGameServicesListener::onAchievementUnlocked(const std::string& name, bool isNew) {
    traceLine("achievement %s unlocked, new: %d", name.c_str(), isNew);
}

}  // namespace orbit
