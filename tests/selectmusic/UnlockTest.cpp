/*
 * Pays for locked charts in both currencies and checks what the screen and a restarted game make
 * of it. Form is paid by holding a button, where the time held decides the amount, and ZD by going
 * through two popups. The tests call enter() themselves, so that they can change the players table
 * first, and call it again to see whether a payment outlives the scene.
 */
#include "foundation/GameOption.h"
#include "repository/ChartAccess.h"
#include "tests/selectmusic/Fixture.h"
#include "tests/support/Process.h"

namespace orbit::test {
namespace {

// Chart 103 costs 300 Form and chart 203 20 ZD; chart 403 comes after 402.
class Unlocking : public Selection {
protected:
    // Keeps a finger on the Form button for the given time and lifts it at the given distance from
    // the centre; lifting it off the button cancels the payment. The button must exist, as its
    // node is not checked. The closing 0.2 seconds let the release take effect before the caller
    // looks.
    void hold(float seconds, Vec2 slide = {}) {
        const Vec2 button = game.node("unlock_form_button")->worldBox().centre();
        game.touch(TouchEvent::Began, 0, button);
        game.run(seconds);
        game.touch(TouchEvent::Ended, 0, button + slide);
        game.run(0.2f);
    }
};

TEST_F(Unlocking, TwoHoldsPayExactlyThePriceAndACancelledOneNothing) {
    enter();
    chooseSong(game, "First Light", 103);
    hold(0.5f, {0, 200});
    EXPECT_EQ(game.text("LockNode/Text_1"), "0 / 300 Form");
    EXPECT_EQ(game.text("FormText"), "30000");

    hold(0.5f);
    // Half a second pays about a third of the price; the tolerance takes up small differences in
    // timing.
    EXPECT_NEAR(amountPaid(103), 100, 5);
    EXPECT_FALSE(isEnabled("launch_button"));
    // This is far longer than the remaining 200 need, so the payment has to stop at the price by
    // itself: 30000 - 300 leaves the 29700 seen below.
    hold(3);
    EXPECT_TRUE(game.await("ScoreNode", 4));
    EXPECT_TRUE(isEnabled("launch_button"));
    EXPECT_FALSE(game.isShown("First Light/LockNode"));

    enter();
    EXPECT_EQ(game.text("FormText"), "29700");
    EXPECT_EQ(amountPaid(103), 300);
}

TEST_F(Unlocking, AHoldStopsWhenTheBalanceIsGoneAndARefusalChargesNothing) {
    // The row is changed before enter(), so the scene starts with 70 Form, less than the price of
    // 300.
    game.sql("UPDATE players SET form = 70");
    enter();
    chooseSong(game, "First Light", 103);
    hold(2);
    EXPECT_EQ(game.text("LockNode/Text_1"), "70 / 300 Form");
    EXPECT_EQ(game.text("FormText"), "0");

    repository().SetUserInfoForm(50);  // The server knows better.
    // Only the game believes in these 50, as the first hold emptied the account. The refusal
    // leaves 70 paid, shows the 50 again and disables the button.
    hold(2);
    EXPECT_EQ(amountPaid(103), 70);
    EXPECT_EQ(game.text("FormText"), "50");
    EXPECT_FALSE(isEnabled("unlock_form_button"));
}

TEST_F(Unlocking, ZdIsPaidThroughThePopups) {
    enter();
    chooseSong(game, "Lunar Tide", 203);
    press("unlock_zd_button");
    EXPECT_EQ(game.text("totalprice_numb"), "000020");
    press("UnlockZdPopup/Button_cancel");
    EXPECT_EQ(amountPaid(203), 0);

    // The purchase button of the first popup leads to the second, and only its yes completes the
    // payment.
    press("unlock_zd_button");
    press("Button_purchase");
    press("UnlockZdPopupConfirm/Button_yes");
    EXPECT_TRUE(game.await("ScoreNode", 4));
    EXPECT_TRUE(isEnabled("launch_button"));

    enter();
    EXPECT_EQ(game.text("ZdText"), "9980");
    chooseSong(game, "Comet Carnival", 403);
    EXPECT_EQ(game.text("unlock_zd_method"), "Easy chart unlock");
    // Chart 402 is still locked here, so there is no paying for 403 yet.
    EXPECT_FALSE(isEnabled("unlock_zd_button"));
}

TEST_F(Unlocking, BothKindsOfPaymentSurviveARestart) {
    enter();
    chooseSong(game, "First Light", 103);
    // The price is paid in two parts, so the restart must keep the sum and not just one payment.
    for (const float seconds : {0.5f, 3.f}) hold(seconds);
    enter();
    chooseSong(game, "Lunar Tide", 203);
    for (const char* step : {"unlock_zd_button", "Button_purchase", "UnlockZdPopupConfirm/Button_yes"}) press(step);

    // The save has to come before the copy, or the second game would start from older data.
    CGameOption::getInstance()->fileSave();
    // On a copy, since this game still holds its folder.
    const TempFolder copy;
    std::filesystem::copy(game.dataFolder(), copy.path(), std::filesystem::copy_options::recursive);
    GameProcess again({"--data", copy.path()});
    for (const char* command :
         {"run 4", "tap CircleStart", "await-scene MusicSelectScene 10", "run 1", "tap AllSongs/Button", "run 1"}) {
        again.tell(command);
    }
    EXPECT_EQ(again.text("FormText") + " " + again.text("ZdText"), "29700 9980");
    for (const auto& [song, chart] : {std::pair{"First Light", "Chart103"}, {"Lunar Tide", "Chart203"}}) {
        // The song's row has to be tapped before its chart; a visible ScoreNode then stands for an
        // unlocked chart, as in the tests above.
        for (const std::string& path : {std::string("SelectMusicList/") + song, std::string(chart)}) {
            again.tell("tap " + path);
            again.tell("run 0.5");
        }
        EXPECT_TRUE(again.tree("ScoreNode")["visible"].asBool()) << song;
    }
}

TEST_F(Unlocking, TrialPlaysAndPassesOpenCharts) {
    game.sql("UPDATE players SET playcount = 2");
    enter();
    chooseSong(game, "Comet Carnival", 403);
    // Two plays used leave three, so five are given in all; with a playcount of 5 the number is no
    // longer shown.
    EXPECT_EQ(game.text("freeplay_numb"), "3");
    EXPECT_TRUE(isEnabled("launch_button"));

    game.sql("UPDATE players SET playcount = 5, freestart = datetime('now'), freesong = datetime('now', '+26 hours')");
    enter();
    EXPECT_FALSE(game.isShown("freeplay_numb"));
    // The 26 hours are rounded up to 2 days on the screen, while isFreeSongUseTime() below counts
    // whole days and gives 1.
    EXPECT_EQ(game.text("time_enable"), "2 days");
    auto* membership = game.node<Widget>("selectmusic_membership_song_node/button");
    CSelectMusicScene::m_pGlobalThis->showMembershipBalloonSong(membership, TouchEvent::Began);
    EXPECT_EQ(game.text("selectmusic_membership_song_node/Text"), "All-songs pass\n2 days left");
    CSelectMusicScene::m_pGlobalThis->OnPingSuccess();
    EXPECT_EQ(game.text("Text_song_%var_days"), "2 days");
    // Starting from -1 shows that the 0 days below were written by the call, even though it
    // returns false.
    int days = -1, hours = -1, minutes = -1, seconds = -1;
    EXPECT_FALSE(CSelectMusicScene::isFreeChartUseTime(days, hours, minutes, seconds));
    EXPECT_EQ(days, 0);
    EXPECT_TRUE(CSelectMusicScene::isFreeSongUseTime(days, hours, minutes, seconds));
    EXPECT_EQ(days, 1);
    // The pass opens chart 402 but not 403, which the trial plays did open.
    chooseSong(game, "Comet Carnival", 402);
    EXPECT_TRUE(isEnabled("launch_button"));
    press("Chart403");
    EXPECT_FALSE(isEnabled("launch_button"));
}

}  // namespace
}  // namespace orbit::test
