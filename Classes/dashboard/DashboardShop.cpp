// The banner, the tabs and the rows.

#include "dashboard/DashboardShop.h"

#include "foundation/GameOption.h"
#include "foundation/NoticePages.h"
#include "foundation/Screen.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "repository/InfoRepository.h"
#include "repository/ServerFiles.h"

namespace orbit {
namespace {

constexpr float kFirstRowX = 135, kRowPitch = 250, kListHeight = 352;

// The server numbers the categories differently from ITEM_CATEGORY.
constexpr int kServerMembership = 1, kServerTools = 3, kServerRender = 4;

// A tab's widget in the layout, the id of its caption and the method that a click calls.
struct Tab {
    const char* box;
    int captionId;
    void (CDashboardShop::*handler)(Widget*);
};

constexpr Tab kTabs[] = {
    {"button_membership", 7130, &CDashboardShop::membershipButton},
    {"button_skins", 7131, &CDashboardShop::skinsButton},
    {"button_tools", 7132, &CDashboardShop::toolsButton},
    {"button_render", 7133, &CDashboardShop::renderButton},
};

// The price text lies under the mark and repeats its name, as in "zd_payment/zd_payment_text".
// Both marks of a row get the price, but only the one for its currency is shown.
void showPayment(Node* row, const std::string& mark, bool shown, const std::string& price) {
    setVisible(row, mark, shown);
    setText(row, mark + "/" + mark + "_text", price);
}

}  // namespace

bool CDashboardShop::init() {
    m_layout = addChild(loadLayout("shop.csb"));
    setCaptions(m_layout, {{"zd_note", 7134}, {"form_note", 7135}, {"shop_main_eventpic/welcome", 7136}});
    if (Node* holder = nodeAt(m_layout, "shop_main_eventpic")) {
        PageView* banner = makeNoticePages(NoticeTarget::Shop);
        banner->showMarks(false);
        holder->addChild(banner, 0, "banner");
    }

    for (const Tab& tab : kTabs) {
        setCaptions(nodeAt(m_layout, tab.box), {{"label", tab.captionId}});
        onClick(m_layout, tab.box, this, tab.handler);
    }
    setSelected(m_layout, "button_membership", true);
    setEnabled(m_layout, "button_membership", false);
    setEnabled(m_layout, "button_skins", false);
    setEnabled(m_layout, "button_tools", true);

    // Must be set before the first fill, because clearRows() and makeItem() do nothing to the list
    // without it.
    m_rowContainer = nodeAt(m_layout, "item_scroll/shop_scroll_node");
    // The membership rows are ready behind the banner, which showPopup() puts in front.
    fillMembership();
    return true;
}

void CDashboardShop::showPopup() { showBanner(true); }

void CDashboardShop::showBanner(bool shown) {
    // Node has a setVisible of its own that would hide the free function, hence the orbit:: here.
    orbit::setVisible(m_layout, "shop_main_eventpic", shown);
    orbit::setVisible(m_layout, "item_scroll", !shown);
}

void CDashboardShop::allCheck(bool selected) {
    for (const Tab& tab : kTabs) setSelected(m_layout, tab.box, selected);
}

// The part that the four tab handlers share. It clears all the marks before it sets one, so a
// single tab is selected, and leaves the list to the caller.
void CDashboardShop::openTab(const char* tab) {
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    showBanner(false);
    allCheck(false);
    setSelected(m_layout, tab, true);
}

void CDashboardShop::membershipButton(Widget*) {
    openTab("button_membership");
    fillMembership();
}

void CDashboardShop::skinsButton(Widget*) {
    openTab("button_skins");
    fillSkin();
}

void CDashboardShop::toolsButton(Widget*) {
    openTab("button_tools");
    fillTool();
}

void CDashboardShop::renderButton(Widget*) {
    openTab("button_render");
    fillRender();
}

// The x that fillRows() returns serves as the list's width. Three items stand at 135, 385 and 635
// and give 885.
void CDashboardShop::fillMembership() { setListWidth(fillRows(kServerMembership, ITEM_CATEGORY::Membership)); }

// Shows no items; it empties the list and makes it 270 wide.
void CDashboardShop::fillSkin() {
    clearRows();
    setListWidth(2 * kFirstRowX);
}

// Adds one more margin at the end: three items give 885 + 135 = 1020.
void CDashboardShop::fillTool() { setListWidth(fillRows(kServerTools, ITEM_CATEGORY::Tools) + kFirstRowX); }

void CDashboardShop::fillRender() { setListWidth(fillRows(kServerRender, ITEM_CATEGORY::Render)); }

// Goes back to the start so that the next tab does not open scrolled. m_rows is left alone, so an
// item can still be looked up by id after its row is gone.
void CDashboardShop::clearRows() {
    if (auto* list = nodeAt<ScrollView>(m_layout, "item_scroll")) list->jumpTo(0);
    if (m_rowContainer) m_rowContainer->removeAllChildren();
}

// The two arguments name the same category in two numberings: serverCategory picks the items from
// the data store, and category is what the row records.
float CDashboardShop::fillRows(int serverCategory, ITEM_CATEGORY category) {
    clearRows();
    float x = kFirstRowX;
    for (const sItemInfo& item : repository().getItemInfoList()) {
        if (item.category != serverCategory) continue;
        makeItem({.iconFile = item.filename + ".png",
                  .name = repository().getLanguageItemID(item.name_idx),
                  .detail = repository().getLanguageItemID(item.information_idx),
                  .payment = item.iszd ? ItemPaymentType::Zd : ItemPaymentType::Form,
                  .category = category,
                  .price = static_cast<float>(item.price),
                  .position = {x, 0},
                  .id = item.idx});
        x += kRowPitch;
    }
    return x;
}

void CDashboardShop::setListWidth(float width) {
    if (auto* list = nodeAt<ScrollView>(m_layout, "item_scroll")) list->setInnerSize({width, kListHeight});
}

Node* CDashboardShop::makeItem(const ItemData& item) {
    // Without a container the layout is not even loaded, and the item is not recorded.
    Node* row = m_rowContainer ? loadLayout("shop_item_node.csb") : nullptr;
    if (!row) return nullptr;
    item.showIcon(nodeAt(row, "item_icon_node"));
    orbit::setText(row, "item_name", item.name);
    orbit::setText(row, "item_detail", item.detail);
    showPayment(row, "zd_payment", item.payment == ItemPaymentType::Zd, item.priceText());
    showPayment(row, "form_payment", item.payment == ItemPaymentType::Form, item.priceText());
    if (auto* button = nodeAt<Widget>(row, "button")) {
        // The nickname item needs a name before it can be bought, so it opens the entry popup
        // instead of the purchase popup.
        const auto open =
            item.id == kNicknameItem ? &CDashboardShop::showNickChangePopup : &CDashboardShop::showPurchase;
        // showPurchase gets only the sender and reads the item's id from this tag.
        button->setTag(item.id);
        button->onClick(std::bind_front(open, this));
    }
    row->setPosition(item.position);
    // Filling a tab again overwrites the record under the same id, so repeated visits add no
    // duplicates.
    m_rows[item.id] = item;
    return m_rowContainer->addChild(row, 0, "item_" + std::to_string(item.id));
}

// The server chose the file's name.
void ItemData::showIcon(Node* holder) const {
    if (!holder) return;
    holder->removeAllChildren();
    // A name that fails the check leaves the holder empty; the rest of the row still appears.
    if (isSafeServerFileName(iconFile)) holder->addChild(make<Sprite>(iconFile));
}

}  // namespace orbit
