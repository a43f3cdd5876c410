/*
 * Checks that the virtual operations of CNetworkDelegate sit in the vtable in one fixed order.
 * slotOf turns a pointer to a member into its vtable index by reading the pointer's raw bytes, and
 * the test compares a hand-written list of operations, row by row, with consecutive slots starting
 * behind the destructor. No object is created and no handler is called: the member pointers alone
 * carry the information. The reading rests on the Itanium layout, so a platform whose ABI encodes
 * member pointers differently needs another slotOf.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "network/NetworkDelegate.h"

namespace orbit {
namespace {

// In the Itanium C++ ABI a pointer to a virtual member function holds one more than its offset into the vtable.
template <class Member>
std::optional<size_t> slotOf(Member member) {
    // Such a pointer is two words long, the function part and an adjustment of this; only the
    // first is wanted.
    std::uintptr_t word = 0;
    // A pointer to member cannot be cast to an integer, so its bytes are copied. The size is that
    // of the word, which leaves the adjustment behind it unread.
    std::memcpy(&word, &member, sizeof word);
    // The address of a non-virtual function is taken to be even, so an odd word marks a virtual
    // one. An operation that loses its virtual yields nullopt, which equals no number, and its row
    // fails.
    if (word % 2 == 0) return std::nullopt;
    // With 8-byte pointers the first handler lies at offset 16 and is stored as 17: (17 - 1) / 8
    // gives slot 2.
    return (word - 1) / sizeof(void*);
}

// The virtual destructor takes two entries: one that destroys and one that also frees.
constexpr size_t kFirstHandler = 2;

// The order of the virtual operations is part of the interface; what we added to it comes after all the handlers.
TEST(Delegate, TheHandlersKeepTheirSlotsAndOurOwnOperationsFollowThem) {
    using D = CNetworkDelegate;
    // A new handler must not go between two of these, because those behind it would move up a
    // slot; an operation of our own belongs at the end, here and in the class. The overloaded
    // OnGuestLoginFaild needs its casts, as the bare name does not say which of the two is meant,
    // and each has a slot of its own.
    const std::vector<std::optional<size_t>> inOrder{
        slotOf(&D::OnRsaKey),
        slotOf(&D::OnLoginSuccess),
        slotOf(&D::OnLoginFaild),
        slotOf(&D::OnLoginFaildReset),
        slotOf(&D::OnLoginFaildDevice),
        slotOf(&D::OnQuickSuccess),
        slotOf(&D::OnLoginBlock),
        slotOf(&D::OnQuickFaild),
        slotOf(&D::OnQuickFaildReset),
        slotOf(&D::OnQuickFaildDevice),
        slotOf(&D::OnQuickBlock),
        slotOf(&D::OnJoinSuccess),
        slotOf(&D::OnJoinFacebookFaild),
        slotOf(&D::OnJoinTwitterFaild),
        slotOf(&D::OnJoinAppleFaild),
        slotOf(&D::OnJoinGoogleFaild),
        slotOf(&D::OnNickCheckYES),
        slotOf(&D::OnNickCheckNO),
        slotOf(&D::OnNickFaild),
        slotOf(&D::OnEmailCheckYES),
        slotOf(&D::OnEmailCheckNO),
        slotOf(&D::OnEmailCheckFaild),
        slotOf(&D::OnSongsListSuccess),
        slotOf(&D::OnSongsListFaild),
        slotOf(&D::OnSongsAddFavorites),
        slotOf(&D::OnSongsDelFavorites),
        slotOf(&D::OnChartsSuccess),
        slotOf(&D::OnChartsFaild),
        slotOf(&D::OnChartsAddZDSuccess),
        slotOf(&D::OnChartsAddZDFaild),
        slotOf(&D::OnChartsRankSuccess),
        slotOf(&D::OnChartsRankFaild),
        slotOf(&D::OnChartsRankSingleSuccess),
        slotOf(&D::OnChartsRankSingleFaild),
        slotOf(&D::OnChartsRankMultiSuccess),
        slotOf(&D::OnChartsRankMultiFaild),
        slotOf(&D::OnChartsGoodSuccess),
        slotOf(&D::OnChartsGoodFaild),
        slotOf(&D::OnChartsLoseSuccess),
        slotOf(&D::OnChartsLoseFaild),
        slotOf(&D::OnGameEndSuccess),
        slotOf(&D::OnGameEndFaild),
        slotOf(&D::OnGamePlaySuccess),
        slotOf(&D::OnGamePlayFaild),
        slotOf(&D::OnGamePlayMatingSuccess),
        slotOf(&D::OnGamePlayMatingFaild),
        slotOf(&D::OnGamePlayMatingLoginSuccess),
        slotOf(&D::OnGamePlayMatingLoginFaild),
        slotOf(&D::OnGamePlayMatingPing),
        slotOf(&D::OnGamePlayMatingError),
        slotOf(&D::OnGamePlayMatingCancelSuccess),
        slotOf(&D::OnGamePlayMatingCancelFaild),
        slotOf(&D::OnGamePlayMatingGameStart),
        slotOf(&D::OnGamePlayMatingGameData),
        slotOf(&D::OnGamePlayMatingGameEndSuccess),
        slotOf(&D::OnGamePlayMatingGameEndFalid),
        slotOf(&D::OnGamePlayMatingGameScore),
        slotOf(&D::OnGamePlayMatingGameQuit),
        slotOf(&D::OnGamePlayMatingLoadingData),
        slotOf(&D::OnGamePlayMatingLoadingFinish),
        slotOf(&D::OnGamePlayMatingLoadingFaild),
        slotOf(&D::OnShopFormSuccess),
        slotOf(&D::OnShopFormFaild),
        slotOf(&D::OnAvatarInvenListSuccess),
        slotOf(&D::OnAvatarInvenListFaild),
        slotOf(&D::OnAvatarPluginListSuccess),
        slotOf(&D::OnAvatarPluginListFaild),
        slotOf(&D::OnAvatarListSuccess),
        slotOf(&D::OnAvatarListFaild),
        slotOf(&D::OnAvatarChangeSuccess),
        slotOf(&D::OnAvatarChangeFaild),
        slotOf(&D::OnAvatarBuySuccess),
        slotOf(&D::OnAvatarBuyFaild),
        slotOf(&D::OnAvatarReBuySuccess),
        slotOf(&D::OnAvatarReBuyFaild),
        slotOf(&D::OnAvatarUpgradeSuccess),
        slotOf(&D::OnAvatarUpgradeSuccessToFaild),
        slotOf(&D::OnAvatarUpgradeFaild),
        slotOf(&D::OnUserChartsFirstExc),
        slotOf(&D::OnNickChangeSuccess),
        slotOf(&D::OnNickChangeFaild),
        slotOf(&D::OnLanguageInterfaceSuccess),
        slotOf(&D::OnLanguageInterfaceFaild),
        slotOf(&D::OnLanguageAvatarSuccess),
        slotOf(&D::OnLanguageAvatarFaild),
        slotOf(&D::OnLanguageStorySuccess),
        slotOf(&D::OnLanguageStoryFaild),
        slotOf(&D::OnBuyFreeSongSuccess),
        slotOf(&D::OnBuyFreeSongFaild),
        slotOf(&D::OnBuyFreeChartSuccess),
        slotOf(&D::OnBuyFreeChartFaild),
        slotOf(&D::OnLanguageItemListSuccess),
        slotOf(&D::OnLanguageItemListFaild),
        slotOf(&D::OnGuestLoginSuccess),
        slotOf(static_cast<void (D::*)(bool, bool)>(&D::OnGuestLoginFaild)),
        slotOf(static_cast<void (D::*)()>(&D::OnGuestLoginFaild)),
        slotOf(&D::OnGuestLoginBlock),
        slotOf(&D::OnAddSNSSuccess),
        slotOf(&D::OnAddSNSFaild),
        slotOf(&D::OnAddSNSFacebookFaild),
        slotOf(&D::OnAddSNSTwitterFaild),
        slotOf(&D::OnAddSNSAppleFaild),
        slotOf(&D::OnAddSNSGoogleFaild),
        slotOf(&D::OnDelSNSSuccess),
        slotOf(&D::OnDelSNSFaild),
        slotOf(&D::OnPingSuccess),
        slotOf(&D::OnMyPlayChartsSuccess),
        slotOf(&D::OnMyPlayChartsFaild),
        // Our own.
        slotOf(&D::OnRequestUnanswered),
        slotOf(&D::holdsBattle),
        slotOf(&D::ridesOutOutages),
    };
    // EXPECT lets the loop run on after a mismatch. An operation inserted in the middle therefore
    // fails the row at that point and those after it, and the first failure shows where the order
    // broke. Row 0 is OnRsaKey, expected in slot 2 and reported as number 1. An operation declared
    // after the last one listed moves none of these and goes unnoticed until it gets a row.
    for (size_t row = 0; row < inOrder.size(); ++row)
        EXPECT_EQ(inOrder[row], kFirstHandler + row) << "the operation after the destructor numbered " << row + 1;
}

}  // namespace
}  // namespace orbit
