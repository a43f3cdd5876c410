/*
 * Supplies the button answers and the open and close steps that popups share, and a message popup
 * built on them. SystemPopup creates its layout on first use and then only shows and hides it, so
 * show() has to reset whatever the last closing left behind.
 */
#include "foundation/PopupParts.h"

#include "foundation/GameOption.h"
#include "foundation/UiEffect.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr auto kSystemLayout = "popup_system.csb";

}  // namespace

bool isPopupAnswer(Node* look, TouchEvent event, const std::string& timeline, ReleaseEffect release) {
    // ReleaseEffect::None leaves out the effect of the release only; a press or a cancel still
    // plays its own.
    if (event != TouchEvent::Ended || release == ReleaseEffect::Played) CUiEffect::play(event, look, timeline);
    if (event != TouchEvent::Ended) return false;
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    return true;
}

void PopupButton::setCaption(Node* popup, int textId) const {
    setTwinCaption(effectIn(popup), "purchase_text", textId);
}

void PopupButton::rest(Node* popup) const { CUiEffect::touchCancel(effectIn(popup), timeline); }

void openKeptPopup(Node* popup, const std::string& file, FrameRange frames) {
    if (!popup) return;
    popup->stopAllActions();
    popup->setVisible(true);
    playFrames(popup, file, frames);
}

void hideKeptPopup(Node* popup, const std::string& file, float linger, FrameRange frames) {
    playFrames(popup, file, frames);
    // The empty path means the popup itself. It stays visible, and isShown() true, until `linger`
    // has passed.
    runAction(popup, "", act::sequence({act::delay(linger), act::hide()}));
}

void SystemPopup::show(const std::string& text, const std::string& header) {
    // If the layout fails to load, m_popup stays null and the next show() tries again.
    if (!m_popup) {
        m_popup = addPopup(m_scene, kSystemLayout, "SystemPopup", m_z);
        kOkButton.setCaption(m_popup, kOkText);
        onTouch(m_popup, kOkButton.name, m_onOk);
    }
    setText(m_popup, "system_header_text", header);
    setText(m_popup, "system_text", text);
    CGameOption::getInstance()->playSound(Sound::ErrorMessage);
    openKeptPopup(m_popup, kSystemLayout);
    kOkButton.rest(m_popup);
}

void SystemPopup::close() {
    hideKeptPopup(m_popup, kSystemLayout);
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
}

std::string shortageText(const std::string& currency) {
    constexpr int kShortageText = 234;
    return repository().getLanguageID(kShortageText, currency, currency);
}

}  // namespace orbit
