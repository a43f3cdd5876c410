/*
 * Works the options window as a player would and checks the outcome in the saved gameoption.json,
 * in the texts on screen and in a song played afterwards. The fixture opens the window on a new
 * dashboard. Changes are looked for in the file only after the window is left, by a new dashboard,
 * the back button or the shutdown.
 */
#include "dashboard/NoteSpeed.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "tests/dashboard/Fixture.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

class Options : public Dashboard {
protected:
    Options() {
        enter();
        press("Button_options");
    }

    // Taps at a share of the slider's width, from 0 at the left to 1 at the right.
    void slide(const std::string& slider, float share) {
        const Rect box = game.node(slider)->worldBox();
        game.tapAt({box.x + share * box.width, box.centre().y});
    }

    static Json::Value saved() { return *json::parse(*files::read(files::writablePath() + "gameoption.json")); }
};

TEST(NoteSpeed, StepsGrowWithTheSpeedAndStopAtBothEnds) {
    // Follows step until it returns the speed it was given, listing each new speed in tenths: 1.1
    // shows as 11. Rounding hides the float error that repeated steps build up.
    const auto walk = [](float speed, float (*step)(float)) {
        std::string shown;
        for (; step(speed) != speed; speed = step(speed)) shown += format("%g ", std::round(step(speed) * 10));
        return shown;
    };
    EXPECT_EQ(walk(1, noteSpeed::faster), "11 12 13 14 15 16 17 18 19 20 25 30 35 40 45 50 60 70 80 90 100 ");
    EXPECT_EQ(walk(10, noteSpeed::slower), "90 80 70 60 50 45 40 35 30 25 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 ");
    // A speed beyond the upper end is left alone in both directions, so neither walk takes a step.
    EXPECT_EQ(walk(11, noteSpeed::faster) + walk(11, noteSpeed::slower), "");
}

TEST_F(Options, EachSwitchChangesItsOwnSetting) {
    for (const auto& [box, key] : {std::pair{"checkbox_fade", "Fade"},
                                   {"checkbox_feedback", "TouchEffect"},
                                   {"checkbox_toucharea", "TouchArea"},
                                   {"checkbox_lockedsongs", "ShowLockSong"},
                                   {"checkbox_perf", "Optimize"}}) {
        enter();
        Json::Value expected = saved();
        press("Button_options");
        EXPECT_EQ(isSelected(box), expected[key].asBool()) << box;
        press(box);
        // Flips 0 and 1. Comparing the whole file afterwards also proves that no other setting
        // changed.
        expected[key] = 1 - expected[key].asInt();
        enter();
        EXPECT_EQ(saved(), expected) << box;
    }
}

TEST_F(Options, TheAmountsReachTheFileAndTheNextPlay) {
    EXPECT_EQ(game.text("sync_numb") + " " + game.text("sfx_percent") + " " + game.text("speed"), "+0ms 100% 1.0");
    EXPECT_FALSE(game.isShown("checkbox_twitter"));
    slide("sync_slider", 0);
    EXPECT_EQ(game.text("sync_numb"), "-250ms");
    // The left end is -250 ms and the slider spans 500, so 0.57 gives -250 + 285 = +35.
    slide("sync_slider", 0.57f);
    slide("sfx_slider", 0.4f);
    // Three steps up and one down: 1.0, 1.1, 1.2, 1.3, then 1.2.
    for (const char* button : {"speed_up", "speed_up", "speed_up", "speed_down"}) press(button);
    EXPECT_EQ(game.text("sync_numb") + " " + game.text("sfx_percent") + " " + game.text("speed"), "+35ms 40% 1.2");

    EXPECT_TRUE(isSelected("checkbox_high"));
    press("checkbox_middle");
    // A second press on the chosen box must not clear it, or neither quality would be selected.
    press("checkbox_middle");
    EXPECT_TRUE(isSelected("checkbox_middle"));
    EXPECT_FALSE(isSelected("checkbox_high"));

    press("checkbox_toucharea");
    press("checkbox_perf");
    press("Button_back");
    EXPECT_EQ(saved()["Sync"], 35);
    EXPECT_EQ(saved()["Volume"], 40);
    EXPECT_EQ(saved()["VoiceVolume"], 1);
    EXPECT_FLOAT_EQ(saved()["Speed"].asFloat(), 1.2f);

    game.run(1);
    startSinglePlay(game, "First Light");
    game.run(8);
    EXPECT_FALSE(game.node("lane-ctrl/toucharea")->isVisible());
    EXPECT_FALSE(game.node("bg_base")->isVisible());
    // Going back in mid-song brings up controls that must show the same amounts as the options
    // did.
    game.pressBack();
    game.run(1);
    EXPECT_EQ(game.text("all_ctrl/sync_numb") + " " + game.text("all_ctrl/vol_numb_0"), "+35ms 40%");
}

TEST_F(Options, ClosingTheWindowSavesThem) {
    press("checkbox_perf");
    // The window is still open here, with no back button pressed, so the shutdown itself has to
    // save.
    Director::get().shutDown();
    EXPECT_EQ(saved()["Optimize"], 1);
}

}  // namespace
}  // namespace orbit::test
