#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "network/NetworkDelegate.h"

namespace orbit {
namespace {

// In the Itanium C++ ABI a pointer to a virtual member function holds one more than its offset into the vtable.
template <class Member>
std::optional<size_t> slotOf(Member member) {
    std::uintptr_t word = 0;
    std::memcpy(&word, &member, sizeof word);
    if (word % 2 == 0) return std::nullopt;
    return (word - 1) / sizeof(void*);
}

// The virtual destructor takes two entries: one that destroys and one that also frees.
constexpr size_t kFirstHandler = 2;

// The order of the virtual operations is part of the interface; what we added to it comes after all the handlers.
TEST(Delegate, TheHandlersKeepTheirSlotsAndOurOwnOperationsFollowThem) {
    using D = CNetworkDelegate;
    EXPECT_EQ(slotOf(&D::OnRsaKey), kFirstHandler);
    EXPECT_EQ(slotOf(&D::OnGameEndSuccess), kFirstHandler + 40);
    EXPECT_EQ(slotOf(&D::OnShopFormSuccess), kFirstHandler + 61);
    EXPECT_EQ(slotOf(static_cast<void (D::*)(bool, bool)>(&D::OnGuestLoginFaild)), kFirstHandler + 94);
    EXPECT_EQ(slotOf(static_cast<void (D::*)()>(&D::OnGuestLoginFaild)), kFirstHandler + 95);
    EXPECT_EQ(slotOf(&D::OnMyPlayChartsFaild), kFirstHandler + 107);
    EXPECT_EQ(slotOf(&D::OnRequestUnanswered), kFirstHandler + 108);
    EXPECT_EQ(slotOf(&D::holdsBattle), kFirstHandler + 109);
}

}  // namespace
}  // namespace orbit
