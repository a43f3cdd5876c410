#pragma once

#include "foundation/Screen.h"
#include "login/SignInScene.h"

namespace orbit {

/// The title. Behind the logo it registers the device and fetches the texts; then a tap signs the stored account in,
/// or opens the login scene.
class CStartScene final : public CSignInScene {
public:
    CStartScene() : CSignInScene("StartScene") {}
    bool init() override;
    void update(float dt) override;

    void MusicPause();
    void MusicResume();

    // The logo's tap.
    void OnQuickStart();
    void OnLoginStart();

    // The start-up chain. A table that is refused starts it over.
    void OnRsaKey(std::string pem) override;
    void OnLanguageInterfaceSuccess(LanguageTable texts) override;
    void OnLanguageInterfaceFaild() override { registerDevice(); }
    void OnLanguageAvatarSuccess(LanguageTable texts) override;
    void OnLanguageAvatarFaild() override { registerDevice(); }
    void OnLanguageItemListSuccess() override;
    void OnLanguageItemListFaild() override { registerDevice(); }
    void OnRequestUnanswered(std::string_view) override { offerRetry(); }

    // The quick login.
    void OnQuickSuccess(std::string, int, int, int, int, int, int, int, int, int, int, double, int, int, int, ConfigMap,
                        std::vector<sConfigGrade>, std::vector<sMyChartInfo>, std::vector<sAvatarInven>,
                        std::vector<sNotice> notices, bool, bool, bool, bool) override {
        startHandOver(notices);
    }
    void OnQuickFaild() override;
    void OnQuickFaildReset() override;
    void OnQuickFaildDevice() override;
    void OnQuickBlock() override { showBlockedMessage(); }
    void OnSongsListFaild() override { OnQuickFaildReset(); }

    // The ID and password forms. Nothing in the game leads to them, and they send nothing.
    void showSignInForm();
    void showSignUpForm();
    void OnSignUpButton(Widget* sender, TouchEvent event);
    void OnGuestButton(Widget*, TouchEvent) {}
    void OnSignInButton(Widget* sender, TouchEvent event);
    void OnForgotPasswordButton(Widget*, TouchEvent) {}
    void OnCancelButton(Widget* sender, TouchEvent event);
    void OnConfirmButton(Widget* sender, TouchEvent event);
    void OnTextFiledTouch(TextField*, TextField::Event event) { liftForKeyboard(this, event); }

    void OnLoginSuccess(std::string, int, int, int, int, int, int, std::string, int, int, int, int, double, int, int,
                        int, ConfigMap, std::vector<sConfigGrade>, std::vector<sMyChartInfo>, std::vector<sAvatarInven>,
                        std::vector<sNotice> notices, bool, bool, bool, bool) override {
        startHandOver(notices);
    }
    void OnLoginFaild() override;
    void OnLoginFaildReset() override;
    void OnLoginFaildDevice() override;
    void OnJoinSuccess() override;
    /// A flag that is true names what was refused.
    void OnJoinFaild(bool id, bool nick, bool email);

private:
    Node* showForm(const std::string& name);
    void returnToForm(const char* name);

    bool m_bStarted = false;
};

}  // namespace orbit
