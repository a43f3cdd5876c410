// Each reply goes to the board that asked.

#include "dashboard/DashboardMain.h"
#include "dashboard/DashboardShop.h"
#include "dashboard/PopupParts.h"

namespace orbit {

void CDashboardMain::OnShopFormSuccess(int zd, int form) { getShop()->OnShopFormSuccess(zd, form); }

void CDashboardMain::OnShopFormFaild() { getShop()->OnShopFormFaild(); }

void CDashboardMain::OnAvatarBuyFaild() { showSystemPopup(shortageText("Form"), kAccessFailed); }

void CDashboardMain::OnAvatarReBuyFaild() { showSystemPopup(shortageText("ZD"), kAccessFailed); }

void CDashboardMain::OnAvatarUpgradeFaild() { showSystemPopup(kServerError, kAccessFailed); }

void CDashboardMain::OnNickCheckYES() { getShop()->OnNickCheckYES(); }

void CDashboardMain::OnNickCheckNO() { getShop()->OnNickCheckNO(); }

void CDashboardMain::OnNickChangeSuccess(std::string nick) { getShop()->OnNickChangeSuccess(nick); }

void CDashboardMain::OnNickChangeFaild() { getShop()->OnNickChangeFaild(); }

void CDashboardMain::OnBuyFreeSongSuccess(int zd, std::string freestart, std::string freesong) {
    getShop()->OnBuyFreeSongSuccess(zd, freestart, freesong);
}

void CDashboardMain::OnBuyFreeSongFaild() { getShop()->OnBuyFreeSongFaild(); }

void CDashboardMain::OnBuyFreeChartSuccess(int zd, std::string freestart, std::string freechart) {
    getShop()->OnBuyFreeChartSuccess(zd, freestart, freechart);
}

void CDashboardMain::OnBuyFreeChartFaild() { getShop()->OnBuyFreeChartFaild(); }

void CDashboardMain::OnNickFaild() { getShop()->OnNickFaild(); }

void CDashboardMain::OnRequestUnanswered(std::string_view request) {
    if (request == command::kNickCheck) OnNickFaild();
}

}  // namespace orbit
