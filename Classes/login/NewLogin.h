#pragma once

#include "foundation/Nickname.h"
#include "foundation/PopupParts.h"
#include "foundation/Screen.h"
#include "login/SignInScene.h"
#include "login/SignUpPopup.h"

namespace orbit {

class WebView;

/// Where a player without a stored account signs in: through a provider or as a guest. An account that the server
/// does not know goes through the sign-up first.
class CNewLogin final : public CSignInScene {
public:
    enum LoginType { kFacebook, kTwitter, kApple, kGoogle, kGuest };

    CNewLogin();
    ~CNewLogin() override;
    bool init() override;

    void pauseMusic();
    void resumeMusic();
    void goMusicSelect() override;

    // The four buttons and the sign-in panel.
    void StartLoop();
    void showButtons();
    void showStartButtonAnimation(const std::string& layout, Node* holder);
    void repeatButtonAnimation(const std::string& layout, Node* holder);
    void touchButton(Widget* sender, TouchEvent event);
    void closeLoginPopup(Widget* sender, TouchEvent event);

    // The providers' answers. Google and Facebook give a profile in JSON, Twitter the bare id.
    void googleCallback(std::string text);
    void twitterCallback(std::string text);
    void facebookCallback(std::string text);
    void gamecenterCallback(std::string name, std::string id);
    /// Sends "Login" for a provider's account; `name` is the nickname that a sign-up would suggest.
    void loginWith(LoginType type, const std::string& id, const std::string& name);

    // The server's answers to a login.
    void OnLoginSuccess(std::string, int, int, int, int, int, int, std::string, int, int, int, int, double, int, int,
                        int, ConfigMap, std::vector<sConfigGrade>, std::vector<sMyChartInfo>, std::vector<sAvatarInven>,
                        std::vector<sNotice> notices, bool, bool, bool, bool) override {
        acceptLogin(notices);
    }
    void OnGuestLoginSuccess(std::string, int, int, int, int, int, int, std::string, int, int, int, int, double, int,
                             int, int, ConfigMap, std::vector<sConfigGrade>, std::vector<sMyChartInfo>,
                             std::vector<sAvatarInven>, std::vector<sNotice> notices) override {
        acceptLogin(notices);
    }
    void OnLoginFaild() override;
    void OnLoginFaildReset() override { showConnectError(); }
    void OnLoginFaildDevice() override;
    void OnLoginBlock() override;
    void OnGuestLoginBlock() override { OnLoginBlock(); }
    void OnSongsListFaild() override { giveUp(); }
    void OnRequestUnanswered(std::string_view request) override;

    // The sign-up.
    void showNameEnter();
    void enterNickNameOk(Widget* sender, TouchEvent event);
    void enterNickNameCancel(Widget* sender, TouchEvent event);
    void enterNickNameTouch(TextField*, TextField::Event event) { liftForKeyboard(this, event); }
    static NicknameVerdict Check_Filter_Name(const char* name, int min, int max) {
        return checkNickname(name, min, max);
    }

    void showNameCheck();
    void nickNameCheckOk(Widget* sender, TouchEvent event);
    void nickNameCheckCancel(Widget* sender, TouchEvent event);

    void showEnterEmail();
    void EmailOk(Widget* sender, TouchEvent event);
    void EmailCancel(Widget* sender, TouchEvent event);
    void enterEmailTouch(TextField*, TextField::Event event) { liftForKeyboard(this, event); }
    static bool IsAvailableEMail(const std::string& address);

    void showSystemPopup(const std::string& text, const std::string& header);
    void systemPopupOk(Widget* sender, TouchEvent event);

    // The server's answers to the sign-up. "YES" means taken.
    void OnNickCheckYES() override;
    void OnNickCheckNO() override;
    void OnNickFaild() override;
    void OnEmailCheckYES() override;
    void OnEmailCheckNO() override { sendJoin(m_strEMail); }
    void OnEmailCheckFaild() override { giveUp(); }
    void OnJoinSuccess() override { sendLogin(); }
    void OnJoinFacebookFaild(bool facebook, bool, bool) override { onJoinRefused(facebook); }
    void OnJoinTwitterFaild(bool twitter, bool, bool) override { onJoinRefused(twitter); }
    void OnJoinAppleFaild(bool apple, bool, bool) override { onJoinRefused(apple); }
    void OnJoinGoogleFaild(bool google, bool, bool) override { onJoinRefused(google); }
    void OnGuestLoginFaild(bool email, bool nick) override;
    void OnGuestLoginFaild() override;

private:
    void addButtons();
    void enableButtons(bool enabled);
    void onKeyReleased(Key key);
    void stopListening();

    void listenToGameServices();
    void startSignIn(LoginType type);
    void showPanel(WebView* view);
    void hidePanel();
    /// The sign-in panel shows a provider's page, or is about to.
    bool isPanelOpen() const;
    void loginWithProfile(LoginType type, const std::string& profile);
    void sendLogin() const;
    void acceptLogin(const std::vector<sNotice>& notices);

    void openPopup(SignUpPopup& popup);
    void showEmailTaken();
    void sendJoin(const std::string& email) const;
    void onJoinRefused(bool alreadyJoined);
    void showError(const std::string& text);
    /// Back to the four buttons, with an apology.
    void giveUp();

    LoginType m_nLoginType = kGuest;
    Node* m_pLoginMain = nullptr;
    /// Above the sign-up's popups, also those that are built later.
    SystemPopup m_pSystemPopup{*this, SignUpPopup::kZ + 1, std::bind_front(&CNewLogin::systemPopupOk, this)};
    std::string m_strServiceId;
    std::string m_strNickName;
    std::string m_strEMail;
    std::shared_ptr<KeyListener> m_pKeyListener;

    SignUpPopup m_nameEntry{
        *this, {"EnterName", "login_scene/02_entername.csb", "login_buttons/02_ok.csb", "login_buttons/02_cancel.csb"}};
    SignUpPopup m_nameCheck{
        *this, {"CheckName", "login_scene/03_namecheck.csb", "login_buttons/03_yes.csb", "login_buttons/03_no.csb"}};
    SignUpPopup m_emailEntry{
        *this, {"EnterEmail", "login_scene/05_email.csb", "login_buttons/03_yes.csb", "login_buttons/03_no.csb"}};
    bool m_handedOver = false;
};

/// The live login scene, or null. The plug-ins' answers reach it through these two.
extern CNewLogin* g_pLogin;
void receiveGameServicesInfo(std::string id, std::string name);
void recieveFacebookInfo(std::string id, std::string name);

}  // namespace orbit
