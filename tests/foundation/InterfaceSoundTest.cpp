/*
 * Listens to the mixed output to learn which interface sound is playing. A case plays or stops
 * sounds through the shared options object and compares short stretches of samples with silence or
 * with an earlier recording.
 */
#include "foundation/GameOption.h"
#include "tests/foundation/EmptyScreen.h"
#include "tests/support/Listening.h"

namespace orbit::test {
namespace {

class InterfaceSounds : public EmptyScreen {
protected:
    static constexpr size_t kMoment = Mixer::kRate / 20;

    static bool isHeard() { return listen(kMoment) != silence(kMoment); }
    /// Longer than any sound that does not loop.
    void waitLong() { run(10); }

    CGameOption& options = *CGameOption::getInstance();
};

TEST_F(InterfaceSounds, EachTakesThePlaceOfTheOneBefore) {
    options.playSound(Sound::MainButton);
    // Recorded with nothing else playing. Equal samples further down prove that no rest of the
    // loop is mixed in.
    const Samples alone = listen(kMoment);
    ASSERT_NE(alone, silence(kMoment));

    options.playSound(Sound::CountFormProgress, true);
    options.playSound(Sound::MainButton);
    EXPECT_EQ(listen(kMoment), alone);
    waitLong();
    EXPECT_FALSE(isHeard());

    options.playSound(Sound::CountFormProgress, true);
    // A number without a sound of its own plays nothing but still ends the loop.
    options.playSound(Sound{4711});
    EXPECT_FALSE(isHeard());
}

TEST_F(InterfaceSounds, OnlyTheUnlockLoopCanBeStopped) {
    options.playSound(Sound::MainButton);
    options.stopSound(Sound::MainButton);
    EXPECT_TRUE(isHeard());

    options.playSound(Sound::CountFormProgress, true);
    // The loop outlasts a wait after which the button's sound has ended.
    waitLong();
    EXPECT_TRUE(isHeard());
    options.stopSound(Sound::CountFormProgress);
    EXPECT_FALSE(isHeard());
}

}  // namespace
}  // namespace orbit::test
