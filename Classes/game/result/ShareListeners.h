#pragma once

#include <functional>

#include "platform/scene/Node.h"
#include "platform/social/Facebook.h"

namespace orbit {

/// Logs whatever the Facebook plug-in reports.
class FacebookLog : public Node, public social::FacebookListener {
public:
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
};

/// The plug-in's listener while the result shows. It tells the player of a share that failed.
class CShareFacebookListener : public FacebookLog {
public:
    void onLogin(bool ok, const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onPermission(bool ok, const std::string& message) override;

    /// Optional; hears who is logged in.
    std::function<void(const std::string& userId, const std::string& text)> onUser;

private:
    void announceUser() const;
};

class CGameShareListener : public FacebookLog {
public:
    void onGetUserInfo(const social::FacebookUser& user) override;

    /// Optional.
    std::function<void()> onUserInfo;
};

}  // namespace orbit
