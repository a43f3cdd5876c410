// Opening an account: the nickname, its confirmation and, after a refused guest, an e-mail address.

#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "login/NewLogin.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/social/Facebook.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit {
namespace {

// Both the nickname and the e-mail popup give their text field this node name, and
// SignUpPopup::setOpen() switches it on and off by the same literal, so a rename has to reach all
// of these places.
constexpr char kFieldName[] = "name_textfield";
constexpr int kPlaceholderText = 30, kMalformedEmailText = 281;

/// Whether the button has been pressed; if so, with its sound.
bool isPress(TouchEvent event, Sound sound) {
    // Touch handlers are called for the other phases of a touch too, so only the final Ended
    // counts as a press and makes a sound; the handlers below return early on anything else.
    if (event == TouchEvent::Ended) CGameOption::getInstance()->playSound(sound);
    return event == TouchEvent::Ended;
}

// A popup without the field is left as it is. The handler is taken by value so that it can be
// moved into the field.
void prepareField(Node* popup, const std::string& text, std::function<void(TextField*, TextField::Event)> handler) {
    auto* field = nodeAt<TextField>(popup, kFieldName);
    if (!field) return;
    field->setPlaceholder(repository().getLanguageID(kPlaceholderText));
    field->setText(text);
    field->onEvent(std::move(handler));
}

}  // namespace

// The popup is built once and then kept, so its field is filled from m_strNickName only at that
// first build. Coming back from the confirmation by "no" therefore shows the field as it was left.
void CNewLogin::showNameEnter() {
    if (!m_nameEntry.node()) {
        Node* popup = m_nameEntry.build(std::bind_front(&CNewLogin::enterNickNameOk, this),
                                        std::bind_front(&CNewLogin::enterNickNameCancel, this));
        setCaptions(popup, {{"02_header_text", 29},
                            {"02_yes/button_yes_animation/ok_text", 37},
                            {"02_no/button_no_animation/cancel_text", 38}});
        setNicknameCaptions(popup);
        prepareField(popup, m_strNickName, std::bind_front(&CNewLogin::enterNickNameTouch, this));
    }
    openPopup(m_nameEntry);
}

// The button animation follows every phase of the touch, hence playYes() before the press is
// tested.
void CNewLogin::enterNickNameOk(Widget*, TouchEvent event) {
    m_nameEntry.playYes(event);
    if (!isPress(event, Sound::DashboardMenu)) return;
    // The name is stored before it is judged, so a refused one stays in m_strNickName too.
    // showNameCheck() and sendJoin() later read this member, not the field.
    m_strNickName = textAt(m_nameEntry.node(), kFieldName);
    const NicknameVerdict verdict = Check_Filter_Name(m_strNickName.c_str(), kShortestNickname, kLongestNickname);
    showNicknameVerdict(m_nameEntry.node(), verdict);
    // No request goes out for a malformed name; the button is put back so that the player can
    // correct the text and press again.
    if (verdict != kNicknameValid) return m_nameEntry.playYes(TouchEvent::Cancelled);
    // The popup stays open while the server looks: OnNickCheckYES() shows its verdict in it, and
    // OnNickCheckNO() closes it.
    CNetworkManager::getInstance()->sendNickCheck(m_strNickName);
}

void CNewLogin::enterNickNameCancel(Widget*, TouchEvent event) {
    m_nameEntry.playNo(event);
    if (!isPress(event, Sound::DashboardMenu)) return;
    m_nameEntry.close();
    enableButtons(true);
}

// YES means that the nickname exists already, so it cannot be used; NO means that it is free.
void CNewLogin::OnNickCheckYES() {
    m_nameEntry.resetButtons();
    showNicknameTaken(m_nameEntry.node());
}

void CNewLogin::OnNickCheckNO() {
    // The confirmation follows only when the first popup has gone. close() drops its continuation
    // if the popup is not open, so an answer that arrives after Cancel opens nothing.
    m_nameEntry.close([this] { showNameCheck(); });
}

void CNewLogin::OnNickFaild() {
    showMessageBox("serverError", "serverError");
    Director::get().replaceScene(routes::makeTitleScene());
    social::Facebook::get().removeListener();
}

void CNewLogin::showNameCheck() {
    if (!m_nameCheck.node()) {
        Node* popup = m_nameCheck.build(std::bind_front(&CNewLogin::nickNameCheckOk, this),
                                        std::bind_front(&CNewLogin::nickNameCheckCancel, this));
        setCaptions(popup, {{"03_header_text", 39},
                            {"warn_notchange", 40},
                            {"02_yes/button_yes_animation/yes_text", 41},
                            {"02_no/button_no_animation/no_text", 42}});
    }
    // Set at each opening, outside the build, because the kept popup may still show the name of an
    // earlier attempt.
    orbit::setText(m_nameCheck.node(), "name_label", m_strNickName);
    openPopup(m_nameCheck);
}

void CNewLogin::nickNameCheckOk(Widget*, TouchEvent event) {
    m_nameCheck.playYes(event);
    if (!isPress(event, Sound::DashboardMenu)) return;
    m_nameCheck.close();
    sendJoin("");
}

void CNewLogin::nickNameCheckCancel(Widget*, TouchEvent event) {
    m_nameCheck.playNo(event);
    if (isPress(event, Sound::DashboardMenu)) m_nameCheck.close([this] { showNameEnter(); });
}

// Each way of signing in has its own request. A guest has no service account, so that one goes
// without m_strServiceId; a login type outside these five sends nothing.
void CNewLogin::sendJoin(const std::string& email) const {
    CNetworkManager& network = *CNetworkManager::getInstance();
    switch (m_nLoginType) {
        case kFacebook: return network.sendJoinFacebook(email, m_strServiceId, m_strNickName);
        case kTwitter: return network.sendJoinTwitter(email, m_strServiceId, m_strNickName);
        case kApple: return network.sendJoinAppleGameCenter(email, m_strServiceId, m_strNickName);
        case kGoogle: return network.sendJoinGoogleGameCenter(email, m_strServiceId, m_strNickName);
        case kGuest: return network.sendGuestJoin(email, m_strNickName);
    }
}

// An account that exists already is no dead end: the join turns into an ordinary login.
void CNewLogin::onJoinRefused(bool alreadyJoined) { alreadyJoined ? sendLogin() : giveUp(); }

// Whichever flag is set, the player is asked for another address. The overload without flags
// stands for a plain failure and only gives the buttons back.
void CNewLogin::OnGuestLoginFaild(bool, bool) { showEmailTaken(); }

void CNewLogin::OnGuestLoginFaild() {
    showError("Wrong. Guest Faile. Please try again.");
    enableButtons(true);
}

void CNewLogin::showEnterEmail() {
    if (!m_emailEntry.node()) {
        Node* popup = m_emailEntry.build(std::bind_front(&CNewLogin::EmailOk, this),
                                         std::bind_front(&CNewLogin::EmailCancel, this));
        setCaptions(popup, {{"email_purpose", 283},
                            {"error_node/error_used", 284},
                            {"02_yes/button_yes_animation/yes_text", 37},
                            {"02_no/button_no_animation/no_text", 38}});
    }
    // Unlike the nickname, the address starts empty at every opening, so this stands outside the
    // build.
    prepareField(m_emailEntry.node(), "", std::bind_front(&CNewLogin::enterEmailTouch, this));
    openPopup(m_emailEntry);
}

void CNewLogin::showEmailTaken() {
    showEnterEmail();
    orbit::setVisible(m_emailEntry.node(), "error_node", true);
    orbit::setVisible(m_emailEntry.node(), "error_node/error_used", true);
}

void CNewLogin::EmailOk(Widget*, TouchEvent event) {
    m_emailEntry.playYes(event);
    if (!isPress(event, Sound::ErrorMessage)) return;
    m_strEMail = textAt(m_emailEntry.node(), kFieldName);
    if (!IsAvailableEMail(m_strEMail)) {
        showError(repository().getLanguageID(kMalformedEmailText));
        // The popup is still open here, and the player can mend the address and press again.
        return m_emailEntry.resetButtons();
    }
    // The popup is removed rather than hidden, so if the address turns out to be taken,
    // showEmailTaken() builds a new one.
    m_emailEntry.destroy();
    CNetworkManager::getInstance()->sendEmailCheck(m_strEMail);
}

void CNewLogin::EmailCancel(Widget*, TouchEvent event) {
    m_emailEntry.playNo(event);
    if (!isPress(event, Sound::ErrorMessage)) return;
    m_emailEntry.close();
    enableButtons(true);
}

void CNewLogin::OnEmailCheckYES() {
    showEmailTaken();
    m_nameCheck.destroy();
}

bool CNewLogin::IsAvailableEMail(const std::string& address) {
    const std::string_view text = address.c_str();
    // One past the latest '@' that is not the first letter, and past the latest '.' that follows one at a distance.
    size_t at = 0, dot = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@' && i > 0) at = i + 1;
        if (text[i] == '.' && at > 0 && i > at) dot = i + 1;
    }
    return dot > 0 && dot < text.size();
}

}  // namespace orbit
