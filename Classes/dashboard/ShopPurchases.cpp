// What a confirmed purchase sends, and what its reply shows.

#include "dashboard/DashboardShop.h"
#include "foundation/DashboardHost.h"
#include "foundation/PopupParts.h"
#include "network/NetworkManager.h"
#include "repository/InfoRepository.h"
#include "repository/Passes.h"

namespace orbit {
namespace {

constexpr int kPurchasedText = 241, kPassRunsText = 270;

// Ties an item to its request. A null passRuns marks an item that is no pass, and buy() then skips
// both the check of the pass and that of the balance.
struct Order {
    void (CNetworkManager::*send)();
    /// For a pass: whether that pass still runs. Of a Form pack the server alone decides.
    bool (CDashboardShop::*passRuns)() const = nullptr;
};

/// By item id.
const std::map<int, Order> kOrders{
    {1, {&CNetworkManager::sendBuyAllCharts7, &CDashboardShop::isOverTimeChart}},
    {2, {&CNetworkManager::sendBuyAllCharts30, &CDashboardShop::isOverTimeChart}},
    {3, {&CNetworkManager::sendBuyAllCharts90, &CDashboardShop::isOverTimeChart}},
    {4, {&CNetworkManager::sendBuyAllSongs7, &CDashboardShop::isOverTimeSong}},
    {5, {&CNetworkManager::sendBuyAllSongs30, &CDashboardShop::isOverTimeSong}},
    {6, {&CNetworkManager::sendBuyAllSongs90, &CDashboardShop::isOverTimeSong}},
    {13, {&CNetworkManager::sendShopForm2100}},
    {14, {&CNetworkManager::sendShopForm4200}},
    {15, {&CNetworkManager::sendShopForm21000}},
    {16, {&CNetworkManager::sendShopForm42000}},
};

// passTimeLeft gives a value only for a running pass, so its presence alone is the answer.
bool runs(Pass pass) { return passTimeLeft(repository().GetUserInfo(), pass).has_value(); }

std::string purchasedText() { return repository().getLanguageID(kPurchasedText); }

std::string passRunsText() { return repository().getLanguageID(kPassRunsText, "ZD", "ZD"); }

}  // namespace

bool CDashboardShop::isOverTimeSong() const { return runs(Pass::AllSongs); }

bool CDashboardShop::isOverTimeChart() const { return runs(Pass::AllCharts); }

// Decides on the device what needs no request. The nickname change comes first and apart, because
// its request takes the name while those in kOrders take no argument. Item 1 with a running chart
// pass gets the pass message, without one and with too little ZD the shortage, and otherwise its
// request. Item 13 is sent straight away.
void CDashboardShop::buy(const ItemData& item) {
    CNetworkManager& network = *CNetworkManager::getInstance();
    // A balance equal to the price is enough: 300 ZD buy an item for 300.
    const bool affordable = item.price <= static_cast<float>(repository().GetUserInfo().zd);
    // Both branches are void calls, so the return just ends buy() after one of them.
    if (item.id == kNicknameItem) return affordable ? network.sendNickChange(m_newNickname) : reportShortage();

    // An item without an order sends nothing and shows nothing.
    if (!kOrders.contains(item.id)) return;
    const auto [send, passRuns] = kOrders.at(item.id);
    // Asked before the balance, so a player who has a running pass and too little ZD hears about
    // the pass.
    if (passRuns && (this->*passRuns)()) return report(passRunsText(), kAccessCompleted);
    if (passRuns && !affordable) return reportShortage();
    (network.*send)();
}

// The meeting point of local refusals and server replies. The header bar is refreshed before the
// popup appears; without a dashboard the message is dropped.
void CDashboardShop::report(const std::string& text, const std::string& header) {
    DashboardHost* dashboard = dashboardOf(*this);
    if (!dashboard) return;
    dashboard->updateHeaderbar();
    dashboard->showSystemPopup(text, header);
}

// A purchase that did not happen is never headed as completed, whether the balance or the server stopped it.
void CDashboardShop::reportShortage() { report(shortageText("ZD"), kAccessFailed); }

// The numbers of the reply are not used; the refreshed header bar and the general text are all
// that is shown.
void CDashboardShop::OnShopFormSuccess(int, int) { report(purchasedText(), kAccessCompleted); }

// The balance was not checked before a Form pack was sent, so a shortage can first come to light
// here.
void CDashboardShop::OnShopFormFaild() { reportShortage(); }

void CDashboardShop::OnBuyFreeSongSuccess(int, const std::string&, const std::string&) {
    report(purchasedText(), kAccessCompleted);
}

// The player is told that the pass still runs, the same text that buy() uses when it finds this
// out before sending.
void CDashboardShop::OnBuyFreeSongFaild() { report(passRunsText(), kAccessFailed); }

void CDashboardShop::OnBuyFreeChartSuccess(int, const std::string&, const std::string&) {
    report(purchasedText(), kAccessCompleted);
}

void CDashboardShop::OnBuyFreeChartFaild() { report(passRunsText(), kAccessFailed); }

}  // namespace orbit
