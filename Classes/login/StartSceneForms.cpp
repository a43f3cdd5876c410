// The ID and password forms.

#include "foundation/Screen.h"
#include "login/StartScene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

// Each name serves twice: with ".csb" added it is the layout file, and alone it is the node's name
// in the scene.
constexpr char kSignInForm[] = "LoginLayer", kSignUpForm[] = "SignUpLayer";
// The indicator lies above the forms.
constexpr int kFormZ = 2, kLoadingZ = 3;

enum class Mark { Cleared, Correct, Wrong };

// Expresses three states through two switches of one widget: Cleared is unselected and enabled,
// Correct is selected and enabled, Wrong is selected and disabled. The disabled look thus stands
// for an error.
void setMark(Node* form, const char* name, Mark mark) {
    setSelected(form, name, mark != Mark::Cleared);
    setEnabled(form, name, mark != Mark::Wrong);
}

/// Marks the fields, and tells whether all are in order.
bool checkSignUp(Node* form) {
    const std::string password = textAt(form, "PASS"), email = textAt(form, "EMAIL");
    // Two empty fields are equal, so emptiness has to be ruled out separately.
    const bool passwordsMatch = !password.empty() && password == textAt(form, "PASS_CHECK");
    const bool emailPlausible = email.find('@') != email.npos && email.find('.') != email.npos;

    bool inOrder = true;
    const auto judge = [&](const char* mark, bool right, Mark whenRight) {
        setMark(form, mark, right ? whenRight : Mark::Wrong);
        // Unlike a chain of &&, this judges every field even after one has failed, so the player
        // sees all the errors at once.
        inOrder &= right;
    };
    judge("C_PASS", passwordsMatch, Mark::Correct);
    judge("C_PASS_CHECK", passwordsMatch, Mark::Correct);
    // Only the server could say that these are correct.
    judge("C_LOGIN", !textAt(form, "ID").empty(), Mark::Cleared);
    judge("C_NICK", !textAt(form, "NICK").empty(), Mark::Cleared);
    judge("C_EMAIL", emailPlausible, Mark::Cleared);
    return inOrder;
}

}  // namespace

// Shows one form at a time. The old one is removed, not hidden, so what was typed there is lost on
// a switch.
Node* CStartScene::showForm(const std::string& name) {
    removeChild(kSignInForm);
    removeChild(kSignUpForm);
    Node* form = addChild(loadLayout(name + ".csb"), kFormZ, name);
    // The list covers the fields of both forms; those that the loaded one lacks come back null and
    // are skipped.
    for (const char* path : {"ID", "PASS", "PASS_CHECK", "NICK", "EMAIL"}) {
        if (auto* field = nodeAt<TextField>(form, path)) {
            field->onEvent(std::bind_front(&CStartScene::OnTextFiledTouch, this));
        }
    }
    return form;
}

void CStartScene::showSignInForm() {
    Node* form = showForm(kSignInForm);
    onTouch(form, "SignUp", this, &CStartScene::OnSignUpButton);
    onTouch(form, "Guest", this, &CStartScene::OnGuestButton);
    onTouch(form, "SignIn", this, &CStartScene::OnSignInButton);
    onTouch(form, "ForgotPassword", this, &CStartScene::OnForgotPasswordButton);
}

void CStartScene::showSignUpForm() {
    Node* form = showForm(kSignUpForm);
    onTouch(form, "Cancel", this, &CStartScene::OnCancelButton);
    onTouch(form, "Confirm", this, &CStartScene::OnConfirmButton);
    orbit::setText(form, "Region", repository().GetCountry());
}

// The counterpart of the two buttons that hide a form and show the indicator. The form was only
// hidden, so the player finds the entries still in place.
void CStartScene::returnToForm(const char* name) {
    removeLoadingIndicator();
    orbit::setVisible(this, name, true);
}

void CStartScene::OnSignUpButton(Widget*, TouchEvent event) {
    if (event == TouchEvent::Ended) showSignUpForm();
}

void CStartScene::OnCancelButton(Widget*, TouchEvent event) {
    if (event == TouchEvent::Ended) showSignInForm();
}

void CStartScene::OnSignInButton(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    orbit::setVisible(this, kSignInForm, false);
    showLoadingIndicator(kLoadingZ);
}

void CStartScene::OnConfirmButton(Widget*, TouchEvent event) {
    // The order matters: checkSignUp() also repaints the marks, so it must run only on a finished
    // press.
    if (event != TouchEvent::Ended || !checkSignUp(findChild(kSignUpForm))) return;
    orbit::setVisible(this, kSignUpForm, false);
    showLoadingIndicator(kLoadingZ);
}

void CStartScene::OnJoinSuccess() {
    removeLoadingIndicator();
    // Joining does not log the player in; the sign-up form gives way to an empty sign-in form.
    showSignInForm();
}

void CStartScene::OnJoinFaild(bool id, bool nick, bool email) {
    // The server reports nothing about the passwords, which were compared before the form was
    // hidden, so their marks never turn wrong here.
    const std::pair<const char*, bool> refusals[] = {
        {"C_LOGIN", id}, {"C_PASS", false}, {"C_PASS_CHECK", false}, {"C_NICK", nick}, {"C_EMAIL", email}};
    for (const auto& [mark, refused] : refusals) {
        // With only `nick` true, C_NICK becomes Wrong and the other four Correct. After the
        // server's answer the ID, nickname and e-mail may be shown as correct, which checkSignUp()
        // leaves open.
        setMark(findChild(kSignUpForm), mark, refused ? Mark::Wrong : Mark::Correct);
    }
    returnToForm(kSignUpForm);
}

void CStartScene::OnLoginFaild() {
    returnToForm(kSignInForm);
    showMessageBox("Login Faild!", "Error");
}

void CStartScene::OnLoginFaildReset() {
    returnToForm(kSignInForm);
    showConnectError();
}

void CStartScene::OnLoginFaildDevice() {
    // Registers the device again first, so that the player's next attempt follows a new
    // registration; the rest is an ordinary failure.
    registerDevice();
    OnLoginFaild();
}

}  // namespace orbit
