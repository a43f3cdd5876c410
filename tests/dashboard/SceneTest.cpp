/*
 * Exercises the dashboard scene as a whole: switching tabs, its music, the way back, tutorials,
 * messages, the avatar reveal and the daily check-in. Most cases open the scene through the
 * fixture, act by pressing named nodes or calling the scene's own callbacks, and then read which
 * node is shown. Timing matters throughout, because several cases depend on an action arriving
 * before a closing or a waiting time is over.
 */
#include "audio/AudioPlayer.h"
#include "avatar/GatchaMain.h"
#include "foundation/AvatarDB.h"
#include "foundation/AvatarData.h"
#include "foundation/app/Inspection.h"
#include "tests/dashboard/Fixture.h"

namespace orbit::test {
namespace {

// A position near zero after a tab change means that another file was started; a larger one means
// that the music played on.
float musicTime() { return CAudioPlayer::getInstance()->getTime(); }

TEST_F(Dashboard, EachTabShowsItsBoardAloneAndTheCustomizeTabIsDead) {
    enter();
    EXPECT_TRUE(isSelected("Button_profile"));
    // The shop's board does not exist before its tab is first pressed.
    EXPECT_EQ(game.node("ShopBoard"), nullptr);
    // The profile tab comes twice in a row: pressing the selected tab again must leave its board
    // shown.
    for (const auto& [tab, board] : {std::pair{"Button_options", "OptionBoard"},
                                     {"Button_shop", "ShopBoard"},
                                     {"Button_generator", "GeneratorBoard"},
                                     {"Button_avatar", "AvatarBoard"},
                                     {"Button_profile", "ProfileBoard"},
                                     {"Button_profile", "ProfileBoard"}}) {
        press(tab);
        EXPECT_EQ(shownIn("show_node"), board);
        EXPECT_TRUE(isSelected(tab));
    }
    EXPECT_FALSE(isSelected("Button_shop"));

    scene().startGatcha();
    // Between startGatcha and endGatcha the tabs do not respond, so this press must not bring up
    // the shop.
    press("Button_shop");
    scene().endGatcha();
    press("Button_customize");
    EXPECT_EQ(shownIn("show_node"), "ProfileBoard");

    // The board itself works; it is the disabled button that keeps it out of reach.
    game.node<Widget>("Button_customize")->setEnabled(true);
    press("Button_customize");
    EXPECT_EQ(shownIn("show_node"), "CustomizeBoard");
}

TEST_F(Dashboard, TheMusicChangesOnlyWithItsFileAndWaitsInTheBackground) {
    enter();
    press("Button_options");
    press("Button_profile");
    EXPECT_GT(musicTime(), 1.9f);
    press("Button_shop");
    EXPECT_LT(musicTime(), 1);
    // The options tab keeps whatever is playing: the shop's music runs on here, as the profile's
    // did above. Going from there to the profile starts a different file.
    press("Button_options");
    EXPECT_GT(musicTime(), 1.3f);
    press("Button_profile");
    const float before = musicTime();
    EXPECT_LT(before, 1);

    game.host().setInBackground(true);
    // A second passes for the game while the music stands still. After the return it goes on from
    // the same place instead of starting over.
    game.run(1);
    EXPECT_NEAR(musicTime(), before, 0.05f);
    game.host().setInBackground(false);
    game.run(1);
    EXPECT_GT(musicTime(), before + 0.9f);
}

TEST_F(Dashboard, TheBackButtonWorksAfterASecondAndTheKeyAtOnce) {
    // The scene is shown directly so that the first press falls within its opening second and is
    // ignored. With the 0.4 seconds added, the second press is late enough to leave.
    game.show(make<CDashboardMain>());
    press("Button_back");
    EXPECT_EQ(game.scene(), "DashBoard");
    game.run(0.4f);
    press("Button_back");
    EXPECT_EQ(game.scene(), "MusicSelectScene");

    game.run(1);
    game.press("dashboard_button");
    ASSERT_TRUE(game.awaitScene("DashBoard"));
    game.pressBack();
    EXPECT_TRUE(game.awaitScene("MusicSelectScene", 0.1f));
}

TEST(DashboardTutorials, EachPlaysOnce) {
    Game game;
    game.signIn();
    // The scene is built anew for the second round, so what has been played must be remembered
    // outside it. The empty tab name stands for the tutorial met on entering, before a tab is
    // pressed.
    for (const bool first : {true, false}) {
        game.show(make<CDashboardMain>());
        for (const std::string tab : {"", "Button_options", "Button_shop", "Button_profile"}) {
            if (!tab.empty()) game.press(tab);
            EXPECT_EQ(game.isShown("Tutorial"), first) << tab;
            game.finishTutorials();
        }
    }
}

TEST_F(Dashboard, ANewMessageSurvivesTheClosingOfTheLast) {
    enter();
    scene().showSystemPopup("one", "first");
    game.press("SystemPopup/button_ok");
    // Arrives while the first popup is still closing. The end of that closing must not take the
    // new message with it, and the "none" below shows that the first one is not left behind.
    scene().showSystemPopup("two", "second");
    game.run(1);
    EXPECT_EQ(takeMessage(), "second: two");
    EXPECT_EQ(takeMessage(), "none");
}

TEST_F(Dashboard, ARefusedAvatarPurchaseNamesItsCurrency) {
    enter();
    scene().OnAvatarBuyFaild();
    EXPECT_THAT(takeMessage(), testing::StartsWith("Access failed: You do not have enough Form"));
    scene().OnAvatarReBuyFaild();
    EXPECT_THAT(takeMessage(), testing::StartsWith("Access failed: You do not have enough ZD"));
}

TEST_F(Dashboard, ARevealShowsOneGradeSavesTheAvatarAndEndsAtAFreshGenerator) {
    enter();
    std::set<float> gradeHeights;
    int serial = 0;
    for (const auto& [tier, grade] : {std::pair<int, std::string>{30, "gold"}, {20, "silver"}, {0, "basic"}}) {
        AvatarUnit unit = CAvatarDB::getInstance()->getAvatar(serial + 1);
        unit.avatarId = serial + 1;
        unit.tier = tier;
        // The reference keeps the used generator alive after the scene lets go of it, so that its
        // missing parent can be checked below.
        const Ref<Node> usedGenerator = scene().getGen();
        scene().startGatcha();
        scene().showNewAvatar(unit);
        game.run(2);

        EXPECT_EQ(shownIn("NewAvatar/frame_node"), grade);
        EXPECT_EQ(shownIn("NewAvatar/grade_text"), "popup_" + grade + "_text");
        EXPECT_EQ(game.isShown("gold_front"), grade == "gold");
        EXPECT_EQ(game.isShown("silver_back"), grade == "silver");
        EXPECT_EQ(game.node("NewAvatar/avatar_node")->children().size(), 1u);
        EXPECT_NE(game.text("NewAvatar/character_comment"), "");
        // Serials count owned avatars from 0, while the catalogue ids used above start at 1. The
        // increment here moves on to the next round.
        EXPECT_EQ(CAvatarData::getInstance()->getAvatarUnit(serial++).name, unit.name);
        gradeHeights.insert(game.node("NewAvatar/grade_text")->position().y);

        press("NewAvatar/button_ok");
        EXPECT_FALSE(game.isShown("NewAvatar"));
        EXPECT_EQ(usedGenerator->parent(), nullptr);
        EXPECT_EQ(shownIn("show_node"), "GeneratorBoard");
        EXPECT_TRUE(isSelected("Button_generator") && isEnabled("Button_shop"));
    }
    // A set holding one height after three reveals means that the grade text stands equally high
    // for gold, silver and basic.
    EXPECT_EQ(gradeHeights.size(), 1u);
}

TEST_F(Dashboard, TheCheckInNumbersItsBarAndCloses) {
    enter();
    ASSERT_TRUE(inspection::openScreen("CDailyCheckin"));
    const std::vector<Node*> grid = game.node("progress_bar")->children();
    // The bar has 19 marks of two nodes, the second being the number. They go up in steps of 20 to
    // 19 * 20 = 380, with 400 at the end, which puts the last mark at 380 / 400 = 0.95 of the
    // frame. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(grid.size(), 2u * 19);
    EXPECT_EQ(grid[1]->text() + " " + grid.back()->text() + " " + game.text("Text_8th"), "20 380 400");
    EXPECT_FLOAT_EQ(grid.back()->position().x, 0.95f * game.node("progress_bar_frame")->size().width);
    EXPECT_EQ(game.text("Text_3days_left_to_complete"), "2 days left to complete");
    press("ok_button");
    EXPECT_THAT(game.node("DailyCheck")->children(), testing::IsEmpty());
}

}  // namespace
}  // namespace orbit::test
