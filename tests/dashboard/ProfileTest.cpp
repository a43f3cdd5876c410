/*
 * Checks the profile board against the player row it is drawn from. A case writes assignments into
 * that row through enterWith, or earns the values by a purchase or a played chart, then opens the
 * dashboard and reads its nodes by name. Columns that an assignment leaves out keep what an
 * earlier step wrote, so the steps within one test build on one another. The last two cases log
 * out: one follows the old values into a new account, the other watches the sign-in to the game
 * services.
 */
#include "dashboard/ProfileBoard.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "platform/social/GameServices.h"
#include "tests/dashboard/Fixture.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

class Profile : public Dashboard {
protected:
    /// One letter a game: won, lost or still to play.
    std::string series() const {
        // A hidden node adds no letter, so a player without a series gives an empty string and not
        // "---". A shown node with neither mark counts as still to play: up_play = 2 with up_win =
        // 1 reads "ox-".
        std::string marks;
        for (const std::string node : {"battle_progress_1st", "battle_progress_2nd", "battle_progress_3rd"}) {
            if (!game.isShown(node)) continue;
            marks += game.isShown(node + "/tiercheck_o") ? 'o' : game.isShown(node + "/tiercheck_x") ? 'x' : '-';
        }
        return marks;
    }

    // Holds a finger on the button for half a second, by when the balloon has to be fully opaque,
    // then lifts it and expects the balloon to be gone. The text is read after that, since fading
    // changes the opacity and leaves the label in place.
    std::string balloonOf(const std::string& button) {
        const Vec2 at = game.node(button)->worldBox().centre();
        game.touch(TouchEvent::Began, 0, at);
        game.run(0.5f);
        EXPECT_EQ(game.node(button + "/balloon_c")->opacity(), 255);
        game.touch(TouchEvent::Ended, 0, at);
        game.run(0.5f);
        EXPECT_EQ(game.node(button + "/balloon_c")->opacity(), 0);
        return game.text(button + "/Text");
    }
};

TEST_F(Profile, ShowsTheStanding) {
    // A negative rp is shown as 0: the first row holds -5 and reads "0" and Unranked. Ranks
    // without a step, Unranked and Master, expect an empty step.
    const struct {
        std::string row, rp, badge, name, step, series;
    } cases[] = {
        {"first_rp = -1, rp = -5", "0", "Unranked", "Unranked", "", ""},
        {"first_rp = 700, rp = 700", "700", "Gold", "Gold 2", "rank_2", ""},
        {"first_rp = 1200, rp = 1300, up_play = 2, up_win = 1", "1300", "Diamond", "Diamond 3", "rank_3", "ox-"},
        {"first_rp = 2200, rp = 2250", "2250", "Master", "Master", "", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.row);
        enterWith(expected.row);
        EXPECT_EQ(game.text("RPText"), expected.rp);
        EXPECT_EQ(game.text("total_rp"), expected.rp);
        EXPECT_EQ(shownIn("rank_node"), expected.badge);
        EXPECT_EQ(shownIn("rank_icon"), expected.badge);
        EXPECT_EQ(game.text("rankname"), expected.name);
        EXPECT_EQ(shownIn("rank_numb"), expected.step);
        EXPECT_EQ(series(), expected.series);
    }
    // Reads the bar as the last row left it, so a row added after 2250 would change the expected
    // 50.
    EXPECT_EQ(game.node<LoadingBar>("LoadingBar_2")->percent(), 50);
}

TEST_F(Profile, ShowsTheStatisticsAndCountsTheBalancesUp) {
    // The fraction of a second is dropped, hours appear once there are some, and no part is
    // padded: 3725 = 3600 + 2 * 60 + 5 reads "1:2:5".
    for (const auto& [seconds, text] : {std::pair{"59.9", "0:59"}, {"3725", "1:2:5"}, {"86399", "23:59:59"}}) {
        enterWith(std::string("playcount = 9, completion = 7, ticket = 3, playtime = ") + seconds);
        EXPECT_EQ(game.text("playtime"), text);
    }
    EXPECT_EQ(game.text("completion"), "7/9");
    EXPECT_EQ(game.text("TicketText"), "0");
    // The number is still climbing right after the board opens, so this has to come before the run
    // of one second that lets it reach 30000.
    EXPECT_LT(std::stoi(game.text("form/number")), 30000);
    game.run(1);
    EXPECT_EQ(game.text("form/number") + " " + game.text("zd/number"), "30000 10000");
}

TEST_F(Profile, KeepsUpWithAPurchase) {
    enter();
    for (const char* step : {"Button_shop", "button_render", "item_13/button", "button_purchase"}) press(step);
    takeMessage();
    press("Button_profile");
    // Item 13 costs 50 ZD and brings 2100 Form: 10000 - 50 = 9950 and 30000 + 2100 = 32100.
    EXPECT_EQ(game.text("form/number") + " " + game.text("zd/number"), "32100 9950");
}

TEST_F(Profile, KeepsUpWithAPlay) {
    game.show(routes::makeMusicSelectScene());
    startSinglePlay(game, "First Light", 101);
    ASSERT_TRUE(AutoPlayer(game, 101).playToEnd());
    ASSERT_TRUE(game.awaitScene("ResultScene"));
    enter();
    EXPECT_EQ(game.text("completion") + " " + game.text("fc_count"), "1/1 1");
    // Comparing the total with a single score works because exactly one play has been made.
    EXPECT_EQ(game.text("total_score"), game.sql("SELECT score FROM plays"));
    EXPECT_NE(game.text("playtime"), "0:0");
}

TEST_F(Profile, TheAllChartsPassTakesThePlaceOfTheAllSongsPass) {
    // A text that is no date counts as no pass, so the button stays disabled.
    enterWith("freesong = 'soon'");
    EXPECT_FALSE(isEnabled("membership_song_button"));
    EXPECT_EQ(balloonOf("button_none_RP"), "RP booster\n0 days left");

    // Days are rounded up: one hour left is told as "1 days", and the 50 hours further down as "3
    // days".
    enterWith("freestart = datetime('now'), freesong = datetime('now', '+1 hour')");
    EXPECT_TRUE(isEnabled("membership_song_button"));
    EXPECT_FALSE(game.isShown("membership_chart_button"));
    EXPECT_THAT(balloonOf("button_none_song_chart"), testing::HasSubstr("1 days"));

    // The song pass from the step before is still in the row, so this has both passes running and
    // the chart pass has to hide the other's button.
    enterWith("freechart = datetime('now', '+50 hours')");
    EXPECT_FALSE(game.isShown("membership_song_button"));
    EXPECT_TRUE(game.isShown("membership_chart_button"));
    EXPECT_THAT(balloonOf("button_none_song_chart"), testing::HasSubstr("3 days"));
}

TEST_F(Profile, TheBalloonThatNoButtonOpensTellsOnlyTheAllChartsPass) {
    const auto chartBalloon = [this] {
        auto* area = game.node<Widget>("button_none_song_chart");
        // The handler is called directly because no button leads to it. With just the song pass
        // running it tells 0 days; 26 hours of the chart pass are told as 2.
        scene().getProfile()->showMembershipChartBalloon(area, TouchEvent::Began);
        game.run(0.6f);
        EXPECT_EQ(game.node("button_none_song_chart/balloon_c")->opacity(), 255);
        scene().getProfile()->showMembershipChartBalloon(area, TouchEvent::Cancelled);
        game.run(0.3f);
        EXPECT_EQ(game.node("button_none_song_chart/balloon_c")->opacity(), 0);
        return game.text("button_none_song_chart/Text");
    };
    enterWith("freestart = datetime('now'), freesong = datetime('now', '+50 hours')");
    EXPECT_EQ(chartBalloon(), repository().getLanguageID(263, 0));

    enterWith("freechart = datetime('now', '+26 hours')");
    EXPECT_EQ(chartBalloon(), repository().getLanguageID(263, 2));
}

TEST_F(Profile, AfterALogoutANewGuestInheritsNothing) {
    game.sql("UPDATE players SET zd = 1, rp = 750, first_rp = 700, freechart = datetime('now', '+1 day')");
    enterWith("playcount = 9");
    repository().AddMyChartsInfo(103, 300);
    const sUserInfo old = repository().GetUserInfo();
    const std::string oldId = repository().GetUUID();

    press("Button_logout");
    EXPECT_FALSE(isEnabled("Button_shop"));
    game.press("LogoutPopup/button_cancel");
    // The popup is already closing when this tap arrives. It must not log the player out, which
    // the unchanged id shows a second later; the rest of the test needs the old account until
    // then.
    game.tap("LogoutPopup/button_ok");
    game.run(1);
    ASSERT_EQ(repository().GetUUID(), oldId);
    EXPECT_FALSE(game.isShown("LogoutPopup"));
    EXPECT_TRUE(isEnabled("Button_shop"));

    press("Button_logout");
    press("LogoutPopup/button_ok");
    EXPECT_EQ((*json::parse(*files::read(files::writablePath() + "data")))["uuid"], "");
    game.openLogin();
    game.press("guest_position");
    game.signUp("Second");
    game.expectMusicSelectionAs("Second");

    const sUserInfo user = repository().GetUserInfo();
    EXPECT_NE(repository().GetUUID(), oldId);
    EXPECT_EQ(std::tuple(user.zd, user.rp, user.playcount, user.freechart), std::tuple(10000, -1, 0, ""));
    EXPECT_NE(user.user_avatar, old.user_avatar);
    EXPECT_EQ(user.avatar_inven.size(), old.avatar_inven.size());
    EXPECT_THAT(repository().GetMyChartInfo(), testing::IsEmpty());

    // What is bought now is charged to the new account.
    enter();
    for (const char* step : {"Button_shop", "button_render", "item_13/button", "button_purchase"}) press(step);
    // Ordered by id, the old account comes first and keeps its 1 ZD, while the new one pays 50 out
    // of its 10000.
    EXPECT_EQ(game.sql("SELECT group_concat(zd) FROM (SELECT zd FROM players ORDER BY id)"), "1,9950");
}

TEST_F(Profile, ALogoutLeavesTheGameServicesOnlyForALinkedPlayer) {
    settings::set("gameServicesPlayerId", "7");
    social::GameServices::get().init();
    // The unlinked round has to run first: it leaves the services signed in, and init() is not
    // called again before the linked round signs them out.
    for (const bool linked : {false, true}) {
        repository().SetUserInfoGoogle(linked);
        enter();
        press("Button_logout");
        press("LogoutPopup/button_ok");
        EXPECT_EQ(social::GameServices::get().isSignedIn(), !linked);
    }
}

}  // namespace
}  // namespace orbit::test
