#pragma once

#include <map>
#include <string>

#include "platform/ui/TextField.h"

namespace orbit {

enum class ItemPaymentType { Zd = 1, Form = 2 };
enum class ITEM_CATEGORY { Membership = 1, Tools = 2, Render = 4 };

/// One row of the shop. It outlives the row's nodes, so it refers to none of them.
struct ItemData {
    std::string iconFile;
    std::string name;
    std::string detail;
    ItemPaymentType payment = ItemPaymentType::Zd;
    ITEM_CATEGORY category = ITEM_CATEGORY::Membership;
    float price = 0;
    Vec2 position;
    int id = 0;

    std::string priceText() const { return std::to_string(static_cast<long long>(price)); }
    /// In place of what the holder showed.
    void showIcon(Node* holder) const;
};

/// The shop board: an event banner, the items of one tab, and the popups that buy them. Every balance and date comes
/// from the data store, where the server's reply has put it before a result operation is called.
class CDashboardShop : public Node {
public:
    bool init() override;

    /// Opens the shop on its event banner.
    void showPopup();

    // The tabs and their lists.
    void membershipButton(Widget* sender);
    void skinsButton(Widget* sender);
    void toolsButton(Widget* sender);
    void renderButton(Widget* sender);
    void allCheck(bool selected);
    void fillMembership();
    void fillSkin();
    void fillTool();
    void fillRender();
    /// Adds and records a row; null when its layout does not load.
    Node* makeItem(const ItemData& item);

    // The purchase popup. The sender of showPurchase carries the item's id as its tag.
    void showPurchase(Widget* sender);
    void PurchaseButton(Widget* sender, TouchEvent event);
    void CancelButton(Widget* sender, TouchEvent event);
    void closePurchase();
    void HidePurchase();
    /// Only plays the effects of an OK button.
    void FailConfirm(Widget* sender, TouchEvent event);

    /// True while the pass runs, by the server's clock.
    bool isOverTimeSong() const;
    bool isOverTimeChart() const;

    void OnShopFormSuccess(int zd, int form);
    void OnShopFormFaild();
    void OnBuyFreeSongSuccess(int zd, const std::string& freestart, const std::string& freesong);
    void OnBuyFreeSongFaild();
    void OnBuyFreeChartSuccess(int zd, const std::string& freestart, const std::string& freechart);
    void OnBuyFreeChartFaild();

    // The nickname change: entry, the server's check, the purchase popup, success.
    void showNickChangePopup(Widget* sender);
    void enterNickResetTextField(TextField* sender, TextField::Event event);
    void nickResetOkButton(Widget* sender, TouchEvent event);
    void nickResetOkCancel(Widget* sender, TouchEvent event);
    void closeNickSuccess(Widget* sender, TouchEvent event);
    /// Answers a NicknameVerdict.
    static int Check_Filter_Name(const char* name, int min, int max);

    /// The name is taken.
    void OnNickCheckYES();
    /// The name is free.
    void OnNickCheckNO();
    /// The check got neither answer.
    void OnNickFaild();
    void OnNickChangeSuccess(const std::string& nick);
    void OnNickChangeFaild();

private:
    static constexpr int kNicknameItem = 7;

    void showBanner(bool shown);
    void openTab(const char* tab);
    /// Returns the x that one more row would have.
    float fillRows(int serverCategory, ITEM_CATEGORY category);
    void clearRows();
    void setListWidth(float width);

    void buildPurchasePopup(Node& parent);
    void openPurchase(int itemId);
    void enablePurchaseButtons(bool enabled);
    void dismissPurchase();
    void buy(const ItemData& item);
    /// Refreshes the dashboard's header and shows its system popup.
    void report(const std::string& text, const std::string& header);
    void reportShortage();

    Node* namePopup() const;
    void enableNameButtons(bool enabled);
    void refuseName(const std::string& text);
    void closeNamePopup();

    Node* m_layout = nullptr;
    Node* m_purchasePopup = nullptr;
    Node* m_rowContainer = nullptr;
    std::map<int, ItemData> m_rows;
    int m_selectedItem = 0;
    std::string m_newNickname;
};

}  // namespace orbit
