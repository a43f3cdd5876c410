/*
 * Checks that texts pushed from a Java thread wait for the game's next frame before they reach the
 * repository.
 */
#include <gmock/gmock.h>

#include "repository/InfoRepository.h"
#include "tests/jni/Jvm.h"
#include "tests/support/Game.h"

namespace orbit {
namespace {

TEST(Push, WhatAJavaThreadDeliversReachesTheStoreInTheNextFrame) {
    const auto [java, activity] = test::Jvm();
    test::Game game;
    java->CallStaticVoidMethod(activity, java->GetStaticMethodID(activity, "deliverPushes", "()V"));
    ASSERT_FALSE(java->ExceptionCheck());
    // The Java call has returned, but without a frame nothing may have changed yet.
    EXPECT_EQ(repository().GetToken(), "");

    game.frame();
    EXPECT_EQ(repository().GetToken(), "fresh");
    EXPECT_THAT(repository().GetPushTexts(), testing::ElementsAre("first", "궤도 🚀"));
}

}  // namespace
}  // namespace orbit
