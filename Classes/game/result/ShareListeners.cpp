/*
 * Receives what the Facebook plug-in reports during login, sharing and friend requests.
 * `FacebookLog` writes each report to the log and does nothing more. The two listeners built on it
 * override a few handlers; each override calls the base first, so the log stays complete, and then
 * adds its own step: a message box for a failed share, or a call to an optional callback.
 */
#include "game/result/ShareListeners.h"

#include "platform/core/Log.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr int kShareFailedText = 290;

// For handlers that log just their name. They pass `__func__`, which has to be read in the handler
// itself; in here it would give this function's name.
void traceHandler(const char* name) { traceLine("##FB> %s", name); }

void traceFriend(const social::FacebookUser& user) {
    traceLine("##FB> -------------------------------");
    for (const std::string& field : {user.id, user.name, user.firstName, user.lastName}) {
        traceLine("##FB>> %s", field.c_str());
    }
    traceLine("##FB>> %s", user.isInstalled ? "app is installed" : "app is not installed");
    traceLine("##FB");
}

}  // namespace

void FacebookLog::onLogin(bool ok, const std::string& message) {
    traceLine(ok ? "Login successful %s" : "Login failed %s", message.c_str());
}

void FacebookLog::onSharedSuccess(const std::string& message) { traceLine("##FB onSharedSuccess:%s", message.c_str()); }

void FacebookLog::onSharedFailed(const std::string& message) { logLine("##FB onSharedFailed:%s", message.c_str()); }

void FacebookLog::onSharedCancel() { traceLine("##FB onSharedCancel"); }

void FacebookLog::onAPI(const std::string& tag, const std::string& json) {
    traceLine("##FB onAPI: tag -> %s, json -> %s", tag.c_str(), json.c_str());
}

void FacebookLog::onPermission(bool ok, const std::string& message) {
    traceLine("##FB onPermission: %d, error: %s", ok, message.c_str());
}

// The report brings no list with it, so the friends are read from the plug-in.
void FacebookLog::onFetchFriends(bool ok, const std::string& message) {
    traceLine("##FB %s: %d = %s", __func__, ok, message.c_str());
    for (const social::FacebookUser& user : social::Facebook::get().friends()) traceFriend(user);
}

void FacebookLog::onRequestInvitableFriends(const std::vector<social::FacebookUser>&) { traceHandler(__func__); }

void FacebookLog::onInviteFriendsWithInviteIdsResult(bool, const std::string&) { traceHandler(__func__); }

void FacebookLog::onInviteFriendsResult(bool, const std::string&) { traceHandler(__func__); }

void FacebookLog::onGetUserInfo(const social::FacebookUser&) { traceHandler(__func__); }

// Only a successful login announces the user; a failed one is just logged.
void CShareFacebookListener::onLogin(bool ok, const std::string& message) {
    FacebookLog::onLogin(ok, message);
    if (ok) announceUser();
}

// The one report here that the player gets to see, as a message box with a text in their language.
void CShareFacebookListener::onSharedFailed(const std::string& message) {
    FacebookLog::onSharedFailed(message);
    showMessageBox(repository().getLanguageID(kShareFailedText), "");
}

// The outcome is logged but not tested: whether anyone is told depends on the user id that
// `announceUser` finds.
void CShareFacebookListener::onPermission(bool ok, const std::string& message) {
    FacebookLog::onPermission(ok, message);
    announceUser();
}

// Needs both a callback and a known user. Calling an empty `std::function` would throw, and an
// empty id means there is nobody to announce.
void CShareFacebookListener::announceUser() const {
    const std::string& userId = social::Facebook::get().userId();
    if (onUser && !userId.empty()) onUser(userId, "");
}

// The callback gets no data; it only learns that the user's information has arrived.
void CGameShareListener::onGetUserInfo(const social::FacebookUser& user) {
    FacebookLog::onGetUserInfo(user);
    if (onUserInfo) onUserInfo();
}

}  // namespace orbit
