/*
 * Plays the stretch of a button's timeline that belongs to a touch event. The public methods only
 * choose between the ordinary and the sign-in ranges; restart() does the work for them.
 */
#include "foundation/UiEffect.h"

#include "platform/ui/Layout.h"

namespace orbit {
namespace {

struct Ranges {
    FrameRange press, release, cancel;
};

// The press loops for as long as the finger stays down; the release and the cancel run once.
constexpr Ranges kButton{FrameRange{1, 40}.looped(), {41, 60}, {61, 70}};
// Here the cancel loops too, since it is the idle state.
constexpr Ranges kLoginButton{FrameRange{201, 260}.looped(), {261, 275}, FrameRange{30, 200}.looped()};

void restart(Node* node, const std::string& csb, FrameRange range) {
    if (!node) return;
    // Ends a looping press before the next range starts. It stops the node's other actions as
    // well, so do not run unrelated ones on an effect node.
    node->stopAllActions();
    playFrames(node, csb, range);
}

void answer(TouchEvent event, Node* node, const std::string& csb, const Ranges& ranges) {
    switch (event) {
        case TouchEvent::Began: return restart(node, csb, ranges.press);
        case TouchEvent::Ended: return restart(node, csb, ranges.release);
        case TouchEvent::Cancelled: return restart(node, csb, ranges.cancel);
        // A moving finger leaves the press loop running.
        case TouchEvent::Moved: return;
    }
}

}  // namespace

void CUiEffect::touchBeginButtonEffect(Node* node, const std::string& csb) { restart(node, csb, kButton.press); }
void CUiEffect::touchEndButtonEffect(Node* node, const std::string& csb) { restart(node, csb, kButton.release); }
void CUiEffect::touchCancel(Node* node, const std::string& csb) { restart(node, csb, kButton.cancel); }

void CUiEffect::touchBeginLoginButtonEffect(Node* node, const std::string& csb) {
    restart(node, csb, kLoginButton.press);
}

void CUiEffect::touchEndLoginButtonEffect(Node* node, const std::string& csb) {
    restart(node, csb, kLoginButton.release);
}

void CUiEffect::touchLoginCancel(Node* node, const std::string& csb) { restart(node, csb, kLoginButton.cancel); }

void CUiEffect::play(TouchEvent event, Node* node, const std::string& csb) { answer(event, node, csb, kButton); }

void CUiEffect::playLogin(TouchEvent event, Node* node, const std::string& csb) {
    answer(event, node, csb, kLoginButton);
}

}  // namespace orbit
