/*
 * Runs the sign-in scene: it loads a layout, gives each provider button an animated face and
 * passes a finished tap to startSignIn. The server's answer either starts the hand-over to music
 * selection through acceptLogin or leads to the sign-up, a message or back to the buttons. The
 * scene announces itself in g_pLogin when constructed and registers for provider answers
 * afterwards. stopListening undoes both, and runs at the hand-over as well as on destruction.
 */
#include "login/NewLogin.h"

#include "audio/AudioPlayer.h"
#include "foundation/GameOption.h"
#include "foundation/UiEffect.h"
#include "login/RingLayer.h"
#include "network/Commands.h"
#include "platform/scene/Director.h"
#include "platform/social/Facebook.h"
#include "platform/social/GameServices.h"
#include "platform/ui/Layout.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr char kMainLayout[] = "login_main.csb";
constexpr int kMainZ = 2, kLoadingZ = 100000;
constexpr FrameRange kIntro{0, 60}, kLoop = FrameRange{61, 930}.looped();
constexpr FrameRange kButtonIntro{0, 30}, kButtonIdle = FrameRange{30, 200}.looped();
// The first two delays match the intros at 60 frames a second: 60 frames take one second, 30 take
// half. Changing a range without its delay would cut the intro short or leave a pause before the
// loop.
constexpr float kLoopDelay = 1, kButtonDelay = 0.5f, kLoadingDelay = 0.1f;
// Marks the holder inside a button's widget, and also the face that addButtons puts into that
// holder.
constexpr int kHolderTag = 0, kFaceZ = 10;

struct ProviderButton {
    CNewLogin::LoginType type;
    std::string_view widget;
    const char* layout;
    Caption detail;
};

// The widget string is both the path for finding the button in the layout and the name that
// touchButton compares with the sender. That works because these paths have no slash, and each
// entry needs its own.
constexpr ProviderButton kButtons[] = {
    {CNewLogin::kFacebook, "facebook_position", "login_buttons/button01_facebook.csb", {"facebook_detail", 12}},
    {CNewLogin::kGoogle,
     "google_apple_position",
     "login_buttons/button02_googleapple.csb",
     {"google_node/google_detail", 13}},
    {CNewLogin::kTwitter, "twitter_position", "login_buttons/button03_twitter.csb", {"twitter_detail", 15}},
    {CNewLogin::kGuest, "guest_position", "login_buttons/button04_guest.csb", {"guest_detail", 16}},
};

// Null if the layout lacks the widget or its holder. addButtons and showStartButtonAnimation both
// skip such a button.
Node* holderOf(Node* main, const ProviderButton& button) {
    const Node* widget = nodeAt(main, button.widget);
    return widget ? widget->findChild(kHolderTag) : nullptr;
}

}  // namespace

CNewLogin* g_pLogin = nullptr;

CNewLogin::CNewLogin() : CSignInScene("NewLogin") { g_pLogin = this; }

CNewLogin::~CNewLogin() {
    // After a hand-over this is the second call, which finds nothing left to release.
    stopListening();
    // After the hand-over the shared player is the next scene's.
    if (!m_handedOver) CAudioPlayer::getInstance()->Stop();
}

bool CNewLogin::init() {
    if (!CSignInScene::init()) return false;
    addChild(make<CNewLoginLayer>(), kLogoZ, kLogoName);

    m_pLoginMain = addChild(loadLayout(kMainLayout), kMainZ);
    setCaptions(m_pLoginMain, {{"intro_message", 18}});
    playFrames(m_pLoginMain, kMainLayout, kIntro);
    after(kLoopDelay, [this] { StartLoop(); });
    addButtons();
    after(kButtonDelay, [this] { showButtons(); });
    onTouch(m_pLoginMain, "access_panel/quit_button", this, &CNewLogin::closeLoginPopup);

    m_pKeyListener = input::listen(1, KeyListener{[this](Key key) { onKeyReleased(key); }});
    listenToGameServices();
    CGameOption::getInstance()->playSound(Sound::Voice116);
    return true;
}

void CNewLogin::pauseMusic() { CAudioPlayer::getInstance()->Pause(); }

void CNewLogin::resumeMusic() { CAudioPlayer::getInstance()->Resume(); }

void CNewLogin::StartLoop() { playFrames(m_pLoginMain, kMainLayout, kLoop); }

void CNewLogin::openPopup(SignUpPopup& popup) {
    popup.open();
    after(kLoopDelay, [this] { StartLoop(); });
}

void CNewLogin::addButtons() {
    for (const ProviderButton& button : kButtons) {
        Node* holder = holderOf(m_pLoginMain, button);
        if (!holder) continue;
        onTouch(m_pLoginMain, button.widget, this, &CNewLogin::touchButton);
        // Stays hidden until showButtons runs after kButtonDelay, so the face is not seen before
        // its intro plays.
        holder->setVisible(false);
        Node* face = holder->addChild(loadLayout(button.layout), kFaceZ, kHolderTag);
        setCaptions(
            face,
            {button.detail, {"guest_warn", 17}, {"able_node/available_text", 4}, {"able_node/unavailable_text", 5}});
        if (button.type == kGuest) orbit::setVisible(face, "able_node/available_text", true);
    }
}

void CNewLogin::showButtons() {
    for (const ProviderButton& button : kButtons) {
        showStartButtonAnimation(button.layout, holderOf(m_pLoginMain, button));
    }
}

void CNewLogin::showStartButtonAnimation(const std::string& layout, Node* holder) {
    if (!holder) return;
    holder->setVisible(true);
    playFrames(holder, layout, kButtonIntro);
    // The layout name is captured as a copy, because the caller's string is gone by the time the
    // timer fires.
    after(kButtonDelay, [this, layout, holder] { repeatButtonAnimation(layout, holder); });
}

void CNewLogin::repeatButtonAnimation(const std::string& layout, Node* holder) {
    playFrames(holder, layout, kButtonIdle);
}

void CNewLogin::enableButtons(bool enabled) {
    for (const ProviderButton& button : kButtons) setTouchEnabled(m_pLoginMain, button.widget, enabled);
}

void CNewLogin::touchButton(Widget* sender, TouchEvent event) {
    const auto* button = std::ranges::find(kButtons, sender->name(), &ProviderButton::widget);
    if (button == std::end(kButtons)) return;
    // The effect gets every touch event so that it can follow press and release; the sign-in below
    // waits for Ended.
    CUiEffect::playLogin(event, sender->findChild(kHolderTag), button->layout);
    if (event != TouchEvent::Ended) return;
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    startSignIn(button->type);
}

void CNewLogin::onKeyReleased(Key key) {
    // Once a login is accepted, the replies in flight carry the player on to music selection whatever the key says.
    if (key != Key::Back || isLoading()) return;
    // Closes one thing per press. The system popup comes first because it lies above the sign-up's
    // popups. The handlers get a null sender and an Ended event, as if their button had been
    // released, so they must not rely on the sender.
    if (m_pSystemPopup.isShown()) return systemPopupOk(nullptr, TouchEvent::Ended);
    if (m_emailEntry.isOpen()) return EmailCancel(nullptr, TouchEvent::Ended);
    if (m_nameCheck.isOpen()) return nickNameCheckCancel(nullptr, TouchEvent::Ended);
    if (m_nameEntry.isOpen()) return enterNickNameCancel(nullptr, TouchEvent::Ended);
    if (isPanelOpen()) return closeLoginPopup(nullptr, TouchEvent::Ended);
    // With nothing open the key leads back to the title, where pressing it twice ends the game.
    Director::get().replaceScene(routes::makeTitleScene());
}

void CNewLogin::acceptLogin(const std::vector<sNotice>& notices) {
    if (Node* indicator = showLoadingIndicator(kLoadingZ)) {
        indicator->setVisible(false);
        // Shown after a tenth of a second, so a hand-over that is quicker than that does not make
        // the indicator flash.
        indicator->runAction(act::sequence({act::delay(kLoadingDelay), act::show()}));
    }
    startHandOver(notices);
}

// A refused login becomes a sign-up. The buttons sleep so that no second sign-in starts behind the
// name entry; giveUp and OnLoginBlock are among the ways that wake them.
void CNewLogin::OnLoginFaild() {
    showNameEnter();
    enableButtons(false);
}

void CNewLogin::OnLoginFaildDevice() {
    registerDevice();
    showNameEnter();
}

void CNewLogin::OnLoginBlock() {
    showBlockedMessage();
    // A guest's sign-up put the buttons to sleep; a blocked guest would otherwise face four that say "AVAILABLE" and
    // do nothing, with only the back key left. Another provider, or another guest, may still sign in.
    enableButtons(true);
}

void CNewLogin::OnRequestUnanswered(std::string_view request) {
    // The account stands by now. Back at the buttons, a guest would open a second one.
    if (request == command::kSongsList || request == command::kAvatarList) return offerRetry();
    // Nobody here waits for a registration.
    if (request != command::kDevice) giveUp();
}

void CNewLogin::goMusicSelect() {
    // Set before the base class changes the scene, because the destructor reads it to decide
    // whether the music may be stopped. The listeners go next, so a late provider answer cannot
    // start another login during the change.
    m_handedOver = true;
    stopListening();
    CSignInScene::goMusicSelect();
}

void CNewLogin::stopListening() {
    m_pKeyListener.reset();
    // A newer login scene may have put itself into g_pLogin before this one is destroyed. Going on
    // would then clear its pointer and remove its listeners. The check also makes a repeated call
    // harmless.
    if (g_pLogin != this) return;
    g_pLogin = nullptr;
    social::Facebook::get().removeListener();
    social::GameServices::get().removeListener();
}

}  // namespace orbit
