// The popup that asks before a purchase. It is built once and serves every item.

#include "dashboard/DashboardShop.h"
#include "foundation/DashboardHost.h"
#include "foundation/GameOption.h"
#include "foundation/PopupParts.h"

namespace orbit {
namespace {

constexpr auto kLayout = "item_purchase_node.csb";

// Rewrites everything that depends on the item, because the popup still carries the previous one.
// Items of the Tools category use the panel with the new nickname, all others the panel with name
// and detail; one panel is always hidden.
void showItem(Node* popup, const ItemData& item, const std::string& newNickname) {
    const bool renames = item.category == ITEM_CATEGORY::Tools;
    setVisible(popup, "item_normal", !renames);
    setVisible(popup, "item_namereset", renames);
    if (renames) {
        setText(popup, "item_namereset/shop_item_name", item.name);
        setText(popup, "item_namereset/username_text", newNickname);
    } else {
        setText(popup, "item_normal/shop_item_name", item.name);
        setText(popup, "item_normal/shop_item_detail", item.detail);
    }
    item.showIcon(nodeAt(popup, "shop_item_icon_node"));

    // Both lines get the same price, as the ticket and discount rows between them are hidden. The
    // payment type picks the ZD or the Form icon, and another type would show neither.
    for (const std::string line : {"originalprice", "totalprice"}) {
        setText(popup, line + "_numb", item.priceText());
        setVisible(popup, line + "_unit/zd_headericon", item.payment == ItemPaymentType::Zd);
        setVisible(popup, line + "_unit/form_headericon", item.payment == ItemPaymentType::Form);
    }
}

}  // namespace

// Sets only what is the same for every item: captions, hidden rows and handlers. The rest is left
// to showItem, which runs at each opening.
void CDashboardShop::buildPurchasePopup(Node& parent) {
    m_purchasePopup = addPopup(parent, kLayout, "PruchasePopup", kShopPopupZ);
    setCaptions(m_purchasePopup, {{"shop_header_text", 141},
                                  {"originalprice_label", 143},
                                  {"totalprice_label", 144},
                                  {"ticket_label", 145},
                                  {"discount_label", 146},
                                  {"item_normal/refundwarning_text", 128},
                                  {"item_namereset/username_label", 7137}});
    kPurchaseButton.setCaption(m_purchasePopup, 147);
    kCancelButton.setCaption(m_purchasePopup, 148);
    for (const char* unused :
         {"ticket_slider", "ticket_label", "ticket_numb", "discount_label", "discount_numb", "discount_unit"}) {
        orbit::setVisible(m_purchasePopup, unused, false);
    }
    onTouch(m_purchasePopup, kPurchaseButton.name, this, &CDashboardShop::PurchaseButton);
    onTouch(m_purchasePopup, kCancelButton.name, this, &CDashboardShop::CancelButton);
}

// The tag of a shop row's widget has to be its item id, since it is the key into m_rows.
void CDashboardShop::showPurchase(Widget* sender) { openPurchase(sender->tag()); }

// Entered from a shop row and, for kNicknameItem, from the name check. An id without a row is
// dropped here, which is what lets m_rows.at() below succeed.
void CDashboardShop::openPurchase(int itemId) {
    Node* dashboardLayout = dashboardLayoutOf(*this);
    if (!dashboardLayout || !m_rows.contains(itemId)) return;
    if (!m_purchasePopup) buildPurchasePopup(*dashboardLayout);

    CGameOption::getInstance()->playSound(Sound::StoreItemSelect);
    // The last dismissal left the buttons dead, so every opening has to revive them.
    enablePurchaseButtons(true);
    kPurchaseButton.rest(m_purchasePopup);
    kCancelButton.rest(m_purchasePopup);
    openKeptPopup(m_purchasePopup, kLayout);
    // PurchaseButton reads this when the player confirms; the popup itself does not carry the id.
    m_selectedItem = itemId;
    showItem(m_purchasePopup, m_rows.at(itemId), m_newNickname);
}

void CDashboardShop::enablePurchaseButtons(bool enabled) {
    setTouchEnabled(m_purchasePopup, kPurchaseButton.name, enabled);
    setTouchEnabled(m_purchasePopup, kCancelButton.name, enabled);
}

// The dismissal comes first, so the buttons are dead before anything is sent. It merely starts a
// timer, and m_selectedItem is still that of this popup when buy() runs. The row is looked up
// again, and if it has gone, nothing is bought.
void CDashboardShop::PurchaseButton(Widget* sender, TouchEvent event) {
    if (!kPurchaseButton.answer(sender, event)) return;
    dismissPurchase();
    if (const auto row = m_rows.find(m_selectedItem); row != m_rows.end()) buy(row->second);
}

void CDashboardShop::CancelButton(Widget* sender, TouchEvent event) {
    if (kCancelButton.answer(sender, event)) dismissPurchase();
}

// The buttons go dead at once, so that one popup sends at most one purchase.
void CDashboardShop::dismissPurchase() {
    enablePurchaseButtons(false);
    // Closing takes two waits of kPopupLinger: one before closePurchase starts the dismissal
    // frames, and one for them to play before HidePurchase.
    after(kPopupLinger, [this] { closePurchase(); });
}

void CDashboardShop::closePurchase() {
    playFrames(m_purchasePopup, kLayout, kDismissal);
    after(kPopupLinger, [this] { HidePurchase(); });
}

// The popup is hidden and not removed, because m_purchasePopup is reused by the next openPurchase.
void CDashboardShop::HidePurchase() { orbit::setVisible(m_purchasePopup, "", false); }

// The result of answer() is dropped: a press here has no consequence beyond what the button does
// itself.
void CDashboardShop::FailConfirm(Widget* sender, TouchEvent event) { kOkButton.answer(sender, event); }

}  // namespace orbit
