/*
 * Checks that a shared text and path cross JNI unchanged and reach the activity.
 */
#include <gmock/gmock.h>

#include "game/result/ShareTwitter.h"
#include "platform/social/Activity.h"
#include "platform/ui/MessageBox.h"
#include "tests/jni/Jvm.h"

namespace orbit {
namespace {

TEST(NativeShare, HandsTheTextAndThePathToTheActivity) {
    const auto [java, activity] = test::Jvm();
    ASSERT_NE(social::Activity::current(), nullptr);
    // Looking up a missing method has to come back empty and leave JNI usable for the call that
    // follows.
    EXPECT_FALSE(social::Activity::current()->findMethod("noSuchMethod"));
    NativeShare::shareTwitter("궤도 🚀", "/data/screenshot.png");

    const auto shared = static_cast<jstring>(
        java->GetStaticObjectField(activity, java->GetStaticFieldID(activity, "shared", "Ljava/lang/String;")));
    ASSERT_NE(shared, nullptr);
    // Java counts in UTF-16 units, and the rocket takes two of them, so the comparison is made in
    // units too.
    std::u16string units(java->GetStringLength(shared), 0);
    java->GetStringRegion(shared, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    EXPECT_EQ(units, u"궤도 🚀|/data/screenshot.png");
    EXPECT_THAT(shownMessages(), testing::IsEmpty());
}

}  // namespace
}  // namespace orbit
