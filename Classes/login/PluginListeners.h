/*
 * Declares the two scene nodes that stand between the social plug-ins and the login code. Whoever
 * creates one sets a handler first, then lets the plug-in report to it; the handler gets the
 * account's id and name as its own copies. It is a plain function pointer and carries no object,
 * so the receiver has to find its scene by other means.
 */
#pragma once

#include "platform/scene/Node.h"
#include "platform/social/Facebook.h"
#include "platform/social/GameServices.h"

namespace orbit {

// Each of these turns a plug-in's reports into one call, and logs the rest. They are nodes so that a scene can own
// them.

using AccountHandler = void (*)(std::string id, std::string name);

class CLoginFacebookListener final : public Node, public social::FacebookListener {
public:
    /// Facebook gives it no name.
    void SetHandler(AccountHandler handler) { m_pHandler = handler; }

    void onLogin(bool ok, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool ok, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onRequestInvitableFriends(const std::vector<social::FacebookUser>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;
    void onGetUserInfo(const social::FacebookUser& user) override;

private:
    // The one place from which the Facebook handler is called.
    void reportUser() const;

    // Null until SetHandler() is called; a report that comes earlier is dropped, not kept for
    // later.
    AccountHandler m_pHandler = nullptr;
};

class CGameServicesListener final : public Node, public social::GameServicesListener {
public:
    // A later call replaces the earlier handler, since there is room for just one.
    void SetHandler(AccountHandler handler) { m_pHandler = handler; }

    void onConnectionStatusChanged(int status) override;
    // The three flags for a new best are not used; only the board and the score reach the log.
    void onScoreSubmitted(const std::string& board, int score, bool allTimeBest, bool weeklyBest,
                          bool dailyBest) override;
    void onIncrementalAchievementUnlocked(const std::string& name) override;
    void onIncrementalAchievementStep(const std::string& name, int step) override;
    void onAchievementUnlocked(const std::string& name, bool isNew) override;

private:
    AccountHandler m_pHandler = nullptr;
};

}  // namespace orbit
