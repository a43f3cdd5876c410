#include "foundation/PopupParts.h"

#include "foundation/GameOption.h"
#include "foundation/UiEffect.h"
#include "repository/InfoRepository.h"

namespace orbit {

void PopupButton::setCaption(Node* popup, int textId) const {
    setCaptions(effectIn(popup), {{"purchase_text", textId}, {"purchase_text_0", textId}});
}

void PopupButton::rest(Node* popup) const { CUiEffect::touchCancel(effectIn(popup), timeline); }

bool PopupButton::answer(Node* sender, TouchEvent event) const {
    CUiEffect::play(event, nodeAt(sender, effect), timeline);
    if (event != TouchEvent::Ended) return false;
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    return true;
}

void openKeptPopup(Node* popup, const std::string& file) {
    if (!popup) return;
    popup->stopAllActions();
    popup->setVisible(true);
    playFrames(popup, file, kOpening);
}

void hideKeptPopup(Node* popup, const std::string& file) {
    playFrames(popup, file, kDismissal);
    runAction(popup, "", act::sequence({act::delay(kPopupLinger), act::hide()}));
}

std::string shortageText(const std::string& currency) {
    constexpr int kShortageText = 234;
    return repository().getLanguageID(kShortageText, currency, currency);
}

}  // namespace orbit
