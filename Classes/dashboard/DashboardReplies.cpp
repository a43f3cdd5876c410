// Each reply goes to the board that asked.

#include "avatar/AvatarInventory.h"
#include "avatar/GatchaMain.h"
#include "dashboard/DashboardMain.h"
#include "dashboard/DashboardShop.h"
#include "foundation/PopupParts.h"
#include "repository/InfoRepository.h"

namespace orbit {

// getShop(), getGen() and getAvatar() build their board on first use and keep it hidden, so a
// reply does not depend on the tab having been opened.
void CDashboardMain::OnShopFormSuccess(int zd, int form) { getShop()->OnShopFormSuccess(zd, form); }

void CDashboardMain::OnShopFormFaild() { getShop()->OnShopFormFaild(); }

void CDashboardMain::OnAvatarChangeSuccess(int invenIdx) { getAvatar()->onAvatarChangeSuccess(invenIdx); }

// The board has taken the mark off the card that stays equipped.
void CDashboardMain::OnAvatarChangeFaild() {
    showSystemPopup(kServerError, kAccessFailed);
    // Takes the success path with the avatar that the data store still holds as equipped, which
    // puts the mark back on that card.
    OnAvatarChangeSuccess(repository().GetUserInfo().user_avatar);
}

// Only the reel goes on to the generator. onStartGotcha also takes a single card, which is the
// form OnAvatarReBuySuccess uses.
void CDashboardMain::OnAvatarBuySuccess(std::vector<sAvatarInven> reel, sAvatarInven, int) {
    getGen()->onStartGotcha(reel);
}

void CDashboardMain::OnAvatarBuyFaild() {
    showSystemPopup(shortageText("Form"), kAccessFailed);
    getGen()->onBuyAvatarFail();
}

void CDashboardMain::OnAvatarReBuySuccess(sAvatarInven obtained, int) { getGen()->onStartGotcha(obtained); }

void CDashboardMain::OnAvatarReBuyFaild() {
    showSystemPopup(shortageText("ZD"), kAccessFailed);
    getGen()->onPickFail();
}

void CDashboardMain::OnAvatarUpgradeSuccess(bool, sAvatarInven card) { getAvatar()->successSys(card); }

// The request was answered but the upgrade did not work out, so there is no error popup and the
// board learns which two cards were involved. OnAvatarUpgradeFaild has no cards to name and passes
// kNoCard twice.
void CDashboardMain::OnAvatarUpgradeSuccessToFaild(int first_idx, int last_idx, int) {
    getAvatar()->failSys(first_idx, last_idx);
}

void CDashboardMain::OnAvatarUpgradeFaild() {
    showSystemPopup(kServerError, kAccessFailed);
    getAvatar()->failSys(CAvatarInventory::kNoCard, CAvatarInventory::kNoCard);
}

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
    // These three have handlers that deal with the whole failure, so they return before the
    // general popup below; otherwise the avatar requests would show two.
    if (request == command::kNickCheck) return OnNickFaild();
    if (request == command::kAvatarChange) return OnAvatarChangeFaild();
    if (request == command::kAvatarUpgrade) return OnAvatarUpgradeFaild();
    // A request that changes nothing in the account fails without a word.
    if (!command::changesAccount(request)) return;
    showSystemPopup(kServerError, kAccessFailed);
    // Calls the generator directly, because OnAvatarBuyFaild and OnAvatarReBuyFaild would add a
    // popup about a shortage that nobody reported.
    if (request == command::kAvatarBuyList) getGen()->onBuyAvatarFail();
    if (request == command::kAvatarBuy) getGen()->onPickFail();
}

}  // namespace orbit
