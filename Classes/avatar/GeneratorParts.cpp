/*
 * Fills in the numbered captions of the generator's screen and of its purchase popup, and shows a
 * price there with the icon of its currency.
 */
#include "avatar/GeneratorParts.h"

namespace orbit {

void setGeneratorCaptions(Node* holder, const std::string& launchText) {
    setCaptions(holder, {{"spindex_title", 8101}, {"spindex_detail", 118}, {"button_gacha_generate/label", 8102}});
    // `launchText` completes a node path, so it must name a caption node under launch_animation
    // rather than hold the words to show.
    setTwinCaption(holder, "button_gacha_launch/launch_animation/" + launchText, 119);
    setTwinCaption(holder, "button_pickup/pickup_animation/pickup_text", 123);
    setTwinCaption(holder, "button_pickup_final/pickupfinal_animation/pickup_text", 123);
    setTwinCaption(holder, "button_retry/retry_animation/retry_text", 124);
}

Node* addPurchasePopup(Node& parent, const std::string& name) {
    Node* popup = addPopup(parent, kPurchaseLayout, name, kPurchasePopupZ);
    setCaptions(popup, {{"gacha_header_text", 141}, {"gacha_main_text", 127}, {"gacha_refundwarning_text", 128}});
    setTwinCaption(popup, "button_purchase/purchase_animation/purchase_text", 147);
    setTwinCaption(popup, "button_cancel/cancel_animation/cancel_text", 148);
    return popup;
}

// Switches both icons every time, so a popup can be reused for the other currency. The price
// appears exactly as passed.
void showPrice(Node* popup, Currency currency, const std::string& price) {
    setVisible(popup, "price_unit/zd_headericon", currency == Currency::Zd);
    setVisible(popup, "price_unit/form_headericon", currency == Currency::Form);
    setText(popup, "price_numb", price);
}

}  // namespace orbit
