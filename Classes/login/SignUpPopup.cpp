/*
 * Runs the life of one yes/no popup on behalf of its scene. The node is looked up by name each
 * time instead of being stored, so it cannot dangle after destroy(). build() comes first, then
 * open() and close() as often as needed, since closing only hides the node.
 */
#include "login/SignUpPopup.h"

#include "foundation/PopupParts.h"
#include "foundation/Screen.h"
#include "foundation/UiEffect.h"
#include "platform/ui/Layout.h"

namespace orbit {
namespace {

constexpr FrameRange kOpeningFrames{0, 31};
constexpr float kHideDelay = 0.66f;

}  // namespace

Node* SignUpPopup::build(Widget::TouchHandler onYes, Widget::TouchHandler onNo) const {
    Node* popup = addPopup(m_scene, m_design.layout, m_design.name, kZ);
    onTouch(popup, "02_yes", std::move(onYes));
    onTouch(popup, "02_no", std::move(onNo));
    return popup;
}

void SignUpPopup::destroy() {
    // Makes a later close() return at once instead of reaching for a node that is gone.
    m_open = false;
    m_scene.removeChild(m_design.name);
}

void SignUpPopup::open() {
    if (!node()) return;
    setOpen(true);
    openKeptPopup(node(), m_design.layout, kOpeningFrames);
    // The node is kept between openings, so its buttons may still show the last press.
    resetButtons();
}

void SignUpPopup::close(std::function<void()> then) {
    // A second close, as from a double tap, does nothing, and its `then` is dropped.
    if (!m_open) return;
    setOpen(false);
    hideKeptPopup(node(), m_design.layout, kHideDelay, kClosing);
    // Waits as long as the hiding takes, so the next popup does not overlap this one.
    if (then) node()->after(kHideDelay, std::move(then));
}

void SignUpPopup::setOpen(bool open) {
    m_open = open;
    for (const char* widget : {"02_yes", "02_no", "name_textfield"}) setTouchEnabled(node(), widget, open);
}

void SignUpPopup::playYes(TouchEvent event) const {
    CUiEffect::play(event, nodeAt(node(), "02_yes/button_yes_animation"), m_design.yesEffect);
}

void SignUpPopup::playNo(TouchEvent event) const {
    CUiEffect::play(event, nodeAt(node(), "02_no/button_no_animation"), m_design.noEffect);
}

void SignUpPopup::resetButtons() const {
    playYes(TouchEvent::Cancelled);
    playNo(TouchEvent::Cancelled);
}

}  // namespace orbit
