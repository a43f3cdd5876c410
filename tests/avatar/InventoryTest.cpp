/*
 * Works through the card inventory on the dashboard: looking at cards, equipping one, and fusing
 * two full cards of a kind into one of the next grade. Cards are written straight into the
 * server's database, and opening the screen reloads the account, so they must be given before it
 * opens. The fusion tests also hold back the server's reply, because the result may appear only
 * once both the reply and the effect are over.
 */
#include "avatar/AvatarInventory.h"
#include "avatar/CardRules.h"
#include "platform/ui/Controls.h"
#include "tests/avatar/Boards.h"
#include "tests/support/AutoPlayer.h"

namespace orbit::test {
namespace {

using testing::HasSubstr;

// Names a part inside a card's node. Without a part it is the button that a touch on the card
// presses.
std::string card(int idx, const std::string& part = "select_button") { return format("card_%d/", idx) + part; }

using Inventory = Boards;

TEST_F(Inventory, ShowsEachCardInItsPlaceAndTheTouchedOneInDetail) {
    // The ceiling rises with the grade: 100, 110 and 120 for grades 0 to 2. The first card is thus
    // half full, the second full, and the third has no grade left to rise to.
    const int plus = give(2, 2, 60, true), full = give(3, 0, 100), top = give(4, 3, 130), fifth = give(5, 1, 0);
    open("Button_avatar");
    // The starter comes first, so this is the fourth card and ends the top row. The fifth starts
    // the next row, back at the left and 220 lower.
    EXPECT_EQ(game.node(format("card_%d", top))->position(), (Vec2{597, 330}));
    EXPECT_EQ(game.node(format("card_%d", fifth))->position(), (Vec2{108, 110}));
    EXPECT_EQ(game.text(card(plus, "numb_progress")), "60 / 120");
    EXPECT_TRUE(game.isShown(card(plus, "frame_text_silverplus")));
    EXPECT_FALSE(game.isShown(card(plus, "hologram_silver")));

    game.press(card(plus));
    EXPECT_TRUE(game.isShown("grade_node/silver_plus"));
    EXPECT_EQ(game.text("score_value"), "060");
    EXPECT_FLOAT_EQ(game.node<LoadingBar>("op_gauge")->percent(), 50);
    for (const auto& [idx, fusible] : {std::pair{plus, false}, {full, true}, {top, false}}) {
        game.press(card(idx));
        EXPECT_EQ(isEnabled("button_synthesis"), fusible) << idx;
    }
    // An avatar that is not in the table has no ceiling, and the percentage must not divide by it.
    EXPECT_EQ(experiencePercent({.avatar_idx = 999, .invenExp = 5}), 0) << "a ceiling of 0";
}

TEST_F(Inventory, TheEquippedCardPlaysAndRaisesTheScore) {
    const int starter = repository().GetUserInfo().user_avatar, gold = give(7, 3, 0, true);
    open("Button_avatar");
    EXPECT_TRUE(game.isShown(card(starter, "card_selection")));
    game.press(card(gold));
    game.press("button_install");
    ASSERT_TRUE(game.await(card(gold, "card_selection")));
    EXPECT_FALSE(game.isShown(card(starter, "card_selection")));

    const sChartInfo chart = repository().GetSongList().front().charts.front();
    ASSERT_TRUE(startPlay(game, chart.chartidx));
    AutoPlayer player(game, chart.chartidx);
    ASSERT_TRUE(player.playUntil(1));
    EXPECT_THAT(game.node("cha_me_node")->children().front()->image(), HasSubstr("avatar_0007"));
    ASSERT_TRUE(player.playToEnd());
    ASSERT_TRUE(game.awaitScene("ResultScene"));
    // On a chart of level 5 this would be 50000 + 5000 + 4500 = 59500, give or take a point.
    EXPECT_NEAR(repository().GetChartInfo(chart.chartidx).my.score, 50000 + chart.level * 1000 + 3 * (1000 + 500), 1);
}

class Synthesis : public Boards {
protected:
    // The first touch selects the card to improve. After the synthesis button the same kind of
    // touch chooses the material.
    void choosePair() {
        game.press(card(base));
        game.press("button_synthesis");
        game.press(card(material));
    }
    void buy() {
        game.press("button_continue");
        game.press("SynthPopup/button_purchase");
        ASSERT_TRUE(game.await("SynthFx"));
    }

    // Both are given while the fixture is built, after the sign-in and before a test opens the
    // screen. They are alike and full, and the material, given second, has the higher id.
    int base = give(2, 0, 100);
    int material = give(2, 0, 100);
};

TEST_F(Synthesis, OffersOnlyFullCardsAlikeAndKeepsItsPageAndModeTogether) {
    // None of these can be the material: the base itself, one of another grade, one a point short
    // of full, and one of another avatar.
    const std::array others{base, give(2, 1, 110), give(2, 0, 99), give(3, 0, 100)};
    open("Button_avatar");
    choosePair();
    for (const int idx : others) EXPECT_FALSE(game.node(card(idx))) << idx;

    game.press("button_continue");
    EXPECT_EQ(game.text("synthesis_cost_value"), "500");
    EXPECT_EQ(game.text("synthesis_rate_value"), "70");
    // The preview shows the result, an empty card of the next grade with its ceiling of 110.
    EXPECT_EQ(game.text("synth_card_01/numb_progress"), "0 / 110");
    game.press("SynthPopup/button_cancel");
    EXPECT_EQ(game.node("cancel_animation/ripple")->opacity(), 0) << "Cancel plays no release effect";
    game.run(0.5f);
    EXPECT_FALSE(game.node("SynthPopup"));

    // Leaving by a tab must not turn the next touch into the choice of a material.
    game.press("Button_options");
    game.press("Button_avatar");
    game.press(card(others.back()));
    game.press("button_install");
    EXPECT_TRUE(game.await(card(others.back(), "card_selection")));
}

TEST_F(Synthesis, IsPricedInForm) {
    // One less than the price of 500.
    game.sql("UPDATE players SET form = 499");
    open("Button_avatar");
    choosePair();
    game.press("button_continue");
    EXPECT_THAT(game.text("system_text"), HasSubstr("Form"));
    dismissMessage();
    // Only the client's copy is raised, and that is enough to open the popup. The price is checked
    // here before the server is asked.
    repository().SetUserInfoForm(500);
    game.press("button_continue");
    EXPECT_TRUE(game.isShown("SynthPopup"));
}

/// Holds back the verdict until it is told to pass it on.
struct SlowLine : CNetworkDelegate {
    void OnAvatarUpgradeSuccess(bool success, sAvatarInven fused) override {
        // The arguments are captured by value, since they are gone by the time the verdict is
        // passed on.
        pass = [=](CNetworkDelegate& to) { to.OnAvatarUpgradeSuccess(success, fused); };
    }
    void OnAvatarUpgradeSuccessToFaild(int first, int last, int exp) override {
        pass = [=](CNetworkDelegate& to) { to.OnAvatarUpgradeSuccessToFaild(first, last, exp); };
    }
    void OnAvatarUpgradeFaild() override { pass = &CNetworkDelegate::OnAvatarUpgradeFaild; }

    std::function<void(CNetworkDelegate&)> pass;
};

/// The parameter tells whether the reply comes after the effect's end.
class Verdict : public Synthesis, public testing::WithParamInterface<bool> {
protected:
    /// Runs until just after the later of the reply and the effect's end.
    void synthesise(const std::string& meddling = "SELECT 1") {
        open("Button_avatar");
        choosePair();
        // Runs after the screen has loaded the account, so the database can be changed without the
        // client noticing.
        game.sql(meddling);
        SlowLine line;
        CNetworkManager::getInstance()->SetDelegate(&line);
        buy();
        // Five seconds outlast the effect, one second leaves it running. In both cases the reply
        // has arrived by then and waits in the slow line.
        game.run(GetParam() ? 5 : 1);
        // The dashboard must be back in place before this function returns, as the slow line is a
        // local object.
        CNetworkManager::getInstance()->SetDelegate(&dashboard());
        EXPECT_EQ(game.isShown("SynthFx"), !GetParam());
        ASSERT_TRUE(line.pass);
        line.pass(dashboard());
        if (!GetParam()) {
            game.run(2.2f);
            // The verdict has been known for 2.2 seconds, but nothing may show it until the effect
            // has ended, which happens within the next 0.2.
            EXPECT_FALSE(game.node("SynthSuccess") || game.node("SynthFail"));
            game.run(0.2f);
        }
        EXPECT_FALSE(game.node("SynthFx"));
    }
};

TEST_P(Verdict, SuccessAndFailureShowWhatTheServerStored) {
    // Rounds go on until both outcomes have been seen. The odds of 80 successes in a row are about
    // 4 in 10^13, so a missing outcome points to a real failure.
    bool succeeded = false, failed = false;
    // The server throws its own dice: 70 in 100 succeed.
    for (int tries = 0; tries < 80 && !(succeeded && failed); ++tries) {
        // Each round gets the price of exactly one synthesis, and the cards of earlier rounds are
        // cleared away.
        game.sql("UPDATE players SET form = 500; DELETE FROM cards WHERE avatar_idx = 2");
        base = give(2, 0, 100);
        material = give(2, 0, 100);
        synthesise();
        EXPECT_EQ(game.text("FormText"), "0");
        const int newest = number("SELECT max(idx) FROM cards");
        // A success stores a new card, whose id is above the material's. After a failure the
        // material is still the newest.
        if (newest != material) {
            succeeded = true;
            EXPECT_TRUE(game.isShown("SynthSuccess/card_rank_bronze"));
        } else {
            failed = true;
            // A failure costs experience: a card that was full at 100 is down to 50.
            EXPECT_EQ(game.text("SynthFail/synth_card_02/numb_progress"), "50 / 100");
        }
        game.press("button_confirm");
        EXPECT_EQ(game.node("button_confirm_fx/ripple")->opacity(), 0) << "Confirm plays no release effect";
        game.run(0.2f);
        ASSERT_FALSE(game.node("button_confirm"));
        EXPECT_TRUE(game.isShown(card(newest)));
        // The base is used up by a success and survives a failure.
        EXPECT_EQ(game.isShown(card(base)), newest == material);
        EXPECT_FALSE(isEnabled("button_synthesis"));
    }
    EXPECT_TRUE(succeeded && failed);
}

TEST_P(Verdict, ARefusalShowsNoResultAndLeavesAWayBack) {
    // The client still shows enough form and lets the purchase through, so it is the server that
    // refuses.
    synthesise("UPDATE players SET form = 0");
    EXPECT_EQ(game.text("system_text"), "Server Error");
    EXPECT_FALSE(game.node("button_confirm"));
    dismissMessage();
    EXPECT_FALSE(isEnabled("button_continue"));
    // This button leads back to the list, where the base is still present.
    game.press("button_continue_0");
    EXPECT_TRUE(game.isShown(card(base)));
}

INSTANTIATE_TEST_SUITE_P(ReplyIsLate, Verdict, testing::Bool());

}  // namespace
}  // namespace orbit::test
