#pragma once

/// What the popups of the screens have in common.

#include <string>

#include "foundation/Screen.h"

namespace orbit {

inline constexpr FrameRange kDismissal{30, 40};
inline constexpr int kShopPopupZ = 10;

inline constexpr int kOkText = 243, kCancelText = 38;
inline constexpr auto kAccessCompleted = "Access completed", kAccessFailed = "Access failed";

/// A few buttons close their popup on release and let the press effect go with it.
enum class ReleaseEffect { Played, None };

/// Plays the effect that goes with the touch on `look` and, on a release, the click. True for a release.
bool isPopupAnswer(Node* look, TouchEvent event, const std::string& timeline,
                   ReleaseEffect release = ReleaseEffect::Played);

/// A button of a popup, the child that shows its effects and holds its captions, and the effects' timeline.
struct PopupButton {
    const char* name;
    const char* effect;
    const char* timeline;

    Node* effectIn(Node* popup) const { return nodeAt(nodeAt(popup, name), effect); }
    void setCaption(Node* popup, int textId) const;
    void rest(Node* popup) const;
    bool answer(Node* sender, TouchEvent event, ReleaseEffect release = ReleaseEffect::Played) const {
        return isPopupAnswer(nodeAt(sender, effect), event, timeline, release);
    }
};

inline constexpr PopupButton kOkButton{"button_ok", "button_ok_animation", "error_button_ok.csb"};
inline constexpr PopupButton kCancelButton{"button_cancel", "cancel_animation", "cancel_button_fx.csb"};
inline constexpr PopupButton kPurchaseButton{"button_purchase", "purchase_animation", "purchase_button_fx.csb"};

/// For a popup that is kept: opening it also calls off a hiding that is still due.
void openKeptPopup(Node* popup, const std::string& file, FrameRange frames = kOpening);
void hideKeptPopup(Node* popup, const std::string& file, float linger = kPopupLinger, FrameRange frames = kDismissal);

/// A scene's one message with a header and an OK button. It is built at its first showing, and then kept.
class SystemPopup {
public:
    /// The handler of the OK button is to call close().
    SystemPopup(Node& scene, int z, Widget::TouchHandler onOk) : m_scene(scene), m_z(z), m_onOk(std::move(onOk)) {}

    void show(const std::string& text, const std::string& header);
    void close();
    bool isShown() const { return m_popup && m_popup->isVisible(); }

private:
    Node& m_scene;
    const int m_z;
    const Widget::TouchHandler m_onOk;
    Node* m_popup = nullptr;
};

/// The message for a price that the balance of "ZD" or "Form" does not cover.
std::string shortageText(const std::string& currency);

}  // namespace orbit
