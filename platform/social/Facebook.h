#pragma once

#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace orbit::social {

struct FacebookUser {
    std::string id, name, firstName, lastName;
    bool isInstalled = false;
};

struct FacebookShare {
    enum class Type { None, Link, Photo };

    Type type = Type::None;
    std::string title, image;
};

/// Called on the main thread.
class FacebookListener {
public:
    /// Leaves the plug-in's slot, if it still holds it.
    virtual ~FacebookListener();

    virtual void onLogin(bool ok, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onAPI(const std::string& tag, const std::string& json) = 0;
    virtual void onPermission(bool ok, const std::string& message) = 0;
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::vector<FacebookUser>& friends) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;
    virtual void onGetUserInfo(const FacebookUser& user) = 0;
};

/// The Facebook plug-in. A log-in lasts until the process ends; its token is never stored.
class Facebook {
public:
    static Facebook& get();

    /// Reads the settings "facebookAppId", "facebookWebUrl" and "facebookGraphUrl".
    void init();

    void setListener(FacebookListener* listener) { m_listener = listener; }
    void removeListener() { m_listener = nullptr; }
    FacebookListener* listener() const { return m_listener; }

    /// Opens the log-in dialog, named "FacebookDialog", above the scene. The listener hears how it ends.
    void login();
    void logout() { m_userId.clear(); }
    bool isLoggedIn() const { return !m_userId.empty(); }
    const std::string& userId() const { return m_userId; }
    /// Empty: the log-in does not ask for the permission to see them.
    std::vector<FacebookUser> friends() const { return {}; }

    /// The share dialog, for a photo and a player who is logged in. It posts nothing: it tells where the picture is.
    void dialog(const FacebookShare& share);

private:
    Facebook() = default;

    bool shouldLoad(const std::string& url);
    void fetchUser(const std::string& token);
    void closeDialog();
    void report(bool ok, const std::string& message);

    FacebookListener* m_listener = nullptr;
    std::string m_dialogUrl, m_redirectUrl, m_profileUrl;
    std::string m_userId;
    Lifetime m_attempt;
};

}  // namespace orbit::social
