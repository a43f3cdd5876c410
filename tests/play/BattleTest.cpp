// The play's side of a battle; the rival is calls of the scene's handlers.

#include "gamedata/GameData.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/ui/Controls.h"
#include "template/Routes.h"
#include "tests/play/Play.h"

namespace orbit::test {
namespace {

class Battle : public Play {
protected:
    // The rival is put into the repository before the scene starts. Its chart may differ from the
    // player's, which is kEasyChart here, and an rp of -1 shows as "Unrank".
    void meet(int rivalChart = 203, int rivalNotes = 100) {
        repository().SetOtherUserInfo({.nick = "Rival", .rp = -1, .chartidx = rivalChart, .totalnote = rivalNotes});
        start({}, kEasyChart, "Rival");
    }
};

TEST_F(Battle, ThePanelsCompareBothSides) {
    meet();
    EXPECT_FALSE(game.isShown("play_pause_button"));
    EXPECT_FALSE(game.isShown("single_rank_1st"));
    scene().setScores(1, 0, 0, 0, 1, 1);
    // Seven perfect and one miss make 7 / 8 = 87.5%, which the panel splits over two text nodes.
    scene().OnGamePlayMatingGameData(7, 0, 0, 1, 0, 10);
    EXPECT_EQ(game.text("panel_rival/accur_numb") + game.text("panel_rival/accur_numb_0"), "87.5%");
    EXPECT_TRUE(game.isShown("panel_me/rank_aaa"));
    EXPECT_TRUE(game.isShown("panel_rival/rank_b"));
    // The gap from 100 to 87.5 is 12.5, shown without its fraction. The bar's 43.75 is half of
    // 87.5.
    EXPECT_EQ(game.text("parameter_percent"), "12%");
    EXPECT_NEAR(game.node<ProgressTimer>("ProgressSprite")->percent(), 43.75f, 0.01f);
    EXPECT_EQ(game.node("player_info/me_score/number")->color(), kWhite);
    EXPECT_EQ(game.node("player_info/rival_score/number")->color(), (Color{0, 156, 255}));
}

TEST_F(Battle, ARivalWithoutSongOrNotesShowsZero) {
    // Chart 4711 has no song to take a length from, and zero notes leave nothing to divide by, so
    // the five perfect notes reported next must still show as zero.
    meet(4711, 0);
    scene().OnGamePlayMatingGameData(5, 0, 0, 0, 5, 10);
    EXPECT_EQ(game.text("panel_rival/accur_numb"), "0");
    EXPECT_EQ(game.text("rival_info/rival_score/score"), "0");
    EXPECT_EQ(game.text("rival_time/time"), "00:00");
    EXPECT_EQ(game.node<LoadingBar>("time_bar_rival/LoadingBar_4")->percent(), 0);
}

TEST_F(Battle, TheBackgroundPausesWithoutAMenu) {
    meet();
    game.pressBack();
    EXPECT_FALSE(noteField().isGamePause());
    // Unlike the back button, the background does pause the field, but it opens no options, and
    // coming back resumes without a press.
    game.host().setInBackground(true);
    EXPECT_TRUE(noteField().isGamePause());
    EXPECT_FALSE(scene().isShowOption());
    game.host().setInBackground(false);
    EXPECT_FALSE(noteField().isGamePause());
}

TEST_F(Battle, TheFirstToFinishWaitsAndAPoorWinShowsAsALoss) {
    meet();
    ASSERT_TRUE(game.await("waiting_popup", 300));
    EXPECT_EQ(game.text("rival_rp"), "Unrank");
    const float length = repository().GetSongInfoFromChartId(203).total;
    // Leaves 13.5 s of the rival's song; three more seconds make 10.5, shown as 00:10. The half
    // second keeps small frame errors away from the next whole second.
    scene().OnGamePlayMatingGameData(50, 0, 0, 0, 50, length - 13.5f);
    game.run(3);
    EXPECT_EQ(game.text("rival_time/time"), "00:10");

    // The win flag is true, yet the player's own rate of 69.9 brings up the loss node. The rival's
    // first_exc is booked under the rival's nick for chart 203, and the player's chart stays
    // without one.
    scene().OnGamePlayMatingGameScore(true, {.rate = 69.9f}, {.first_exc = true, .chartidx = 203}, nullptr);
    EXPECT_TRUE(game.isShown("lose_node.csb"));
    EXPECT_EQ(repository().GetChartInfo(203).first_exc, "Rival");
    EXPECT_EQ(repository().GetChartInfo(kEasyChart).first_exc, "");
    EXPECT_TRUE(game.awaitScene("ResultScene", 6));
}

TEST_F(Battle, AResultThatNeverComesLeadsBack) {
    // No score handler is called, so the play has to give up waiting by itself.
    meet();
    EXPECT_TRUE(game.awaitScene("MusicSelectScene", 400));
    EXPECT_THAT(shownMessages(), testing::ElementsAre(Message{"Matching Failed", "Error"}));
}

TEST_F(Battle, ASocketsRefusalEndsOnlyABattle) {
    // Without a rival the same kind of refusal must pass without a message.
    start({});
    scene().OnGamePlayMatingLoginFaild();
    EXPECT_THAT(shownMessages(), testing::IsEmpty());
    meet();
    scene().OnGamePlayMatingLoadingFaild();
    EXPECT_TRUE(game.awaitScene("MusicSelectScene"));
}

// Music selection, where the player lands, holds no matching, so the battle socket goes with the play.
TEST_F(Battle, AChartThatIsNotThereLeadsBackAndLetsTheBattleGo) {
    // Set by hand instead of through meet(), which would start the play on kEasyChart.
    repository().SetOtherUserInfo({.nick = "Rival", .rp = -1, .chartidx = 203, .totalnote = 100});
    CGameData::get()->SetPlaySongInfo("First Light", 4711);
    Director::get().replaceScene(routes::makePlayScene(100, "Rival"));
    EXPECT_TRUE(game.awaitScene("MusicSelectScene"));
    // Asserted, because the next line reads the first message.
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], (Message{repository().getLanguageID(4102), repository().getLanguageID(4101)}));
    // The cast to a reference throws if the scene shown is not a network delegate.
    EXPECT_FALSE(dynamic_cast<CNetworkDelegate&>(*Director::get().runningScene()).holdsBattle());
}

}  // namespace
}  // namespace orbit::test
