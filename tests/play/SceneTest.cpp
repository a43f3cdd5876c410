// Around the notes: loading, the displays, the pause menu and the ways out.

#include "audio/PlatformAudio.h"
#include "foundation/app/Inspection.h"
#include "gamedata/GameData.h"
#include "tests/play/Play.h"

namespace orbit::test {
namespace {

using testing::ElementsAre;

class PlayScene : public Play {
protected:
    static float songPosition() { return PlatformAudio::GetPlatformAudio()->GetSourceOffset(options().playSongSource); }
    /// The digits with these tags, a dimmed one as '_' and an invisible one not at all.
    std::string digits(const std::string& path, int firstTag, int count) {
        std::string text;
        // The highest tag is the leftmost digit, so counting down gives the text in reading order.
        // With tags 10001 to 10004, a count of 12 reads "__12", its leading zeros being dimmed.
        for (int tag = firstTag + count - 1; tag >= firstTag; --tag) {
            const Node* digit = game.node(path)->findChild(tag);
            if (digit->opacity() > 0) text += digit->opacity() < 255 ? '_' : digit->image().end()[-5];
        }
        return text;
    }
};

TEST_F(PlayScene, TheFirstPlayWaitsForItsTutorial) {
    options().clearTutorial();
    ASSERT_TRUE(startPlay(game, kEasyChart));
    // Ten seconds would carry a running clock far past 0; it still stands at its starting value of
    // -2.
    game.run(10);
    EXPECT_TRUE(game.isShown("Tuto"));
    EXPECT_EQ(inspection::playClock(), -2);
    game.finishTutorials();
    runTo(0);
}

TEST_F(PlayScene, TheDisplaysFollowTheCounts) {
    start({});
    scene().setTotalNote(1000);
    // Scores arrive as numbers or as text, and "800x" counts as 800. The list is unsorted: 900,
    // 800, the current play and 700 fill the four rows, and the 600 drops out.
    scene().OnMyPlayChartsSuccess(R"({"charts": [{"score": "700", "end": "c"}, {"score": 900, "end": "a"},
                                                 {"score": "600", "end": "d"}, {"score": "800x", "end": "b"}]})");
    scene().setScores(12, 0, 0, 200, 0, 1);
    ASSERT_THAT(scene().score(), testing::AllOf(testing::Gt(700), testing::Lt(800)));
    EXPECT_EQ(digits("lower-pane-ctrl/perfect", 10001, 4), "__12");
    EXPECT_EQ(digits("lower-pane-ctrl/great", 10011, 4), "___0");
    EXPECT_EQ(digits("lower-pane-ctrl/miss", 10031, 4), "_200");
    EXPECT_EQ(digits("lower-pane-ctrl/score", 10041, 5), "__" + std::to_string(scene().score()));
    // 12 perfects out of 212 are 5.66 percent, shown as 5.6 without a point: one digit is
    // invisible, one is dimmed, then come 5 and 6.
    EXPECT_EQ(digits("lower-pane-ctrl/rate", 1, 4), "_56");
    std::vector<std::string> labels;
    for (const std::string row : {"1st", "2nd", "3rd", "4th"}) {
        labels.push_back(game.text("single_rank_" + row + "/single_label"));
    }
    EXPECT_THAT(labels, ElementsAre("a", "b", "Now Playing", "c"));
}

TEST_F(PlayScene, ThePauseHoldsTheSongAndSavesItsOptionsOnlyOnOk) {
    options().sync = 37;
    start({});
    runTo(3);
    game.tap("play_pause_button");
    const float pausedAt = clock();
    game.press("Button_3");
    game.run(0.5f);
    EXPECT_EQ(game.text("sync_numb"), "+37ms");
    game.press("Slider_sync");
    EXPECT_EQ(game.text("vol_numb_0"), "50%");
    // The slider has already changed the label to 50%, but Cancel must leave the option itself at
    // 100.
    game.press("bottom_ctrl_0/Button_cancel");
    game.run(0.6f);
    EXPECT_EQ(options().volume, 100u);

    game.press("Button_3");
    game.press("Slider_sync");
    game.press("bottom_ctrl_0/Button_ok");
    game.run(0.6f);
    // Reading the file again shows what Ok has really stored. The sync then reads 35, not the 37
    // set at the start.
    options().fileLoad();
    EXPECT_EQ(options().sync, 35);
    EXPECT_EQ(options().volume, 50u);
    // The menus ran for more than a second of game time, yet the clock has not moved at all.
    EXPECT_EQ(clock(), pausedAt);

    game.press("Button_1");
    game.run(1);
    EXPECT_FALSE(game.isShown("all_ctrl"));
    EXPECT_GT(clock(), pausedAt + 0.9f);
    EXPECT_NEAR(clock(), songPosition(), 0.035f);
}

TEST_F(PlayScene, TheBackgroundPausesUntilThePlayerResumes) {
    start({});
    // The pause falls into the lead-in, before the song has begun to sound.
    runTo(-1);
    game.host().setInBackground(true);
    game.host().setInBackground(false);
    // Coming back to the foreground does not resume by itself; the menu waits for the back key.
    game.run(2);
    EXPECT_TRUE(game.isShown("Button_1"));
    game.pressBack();
    runTo(-0.1f);
    // Resuming must not start the song at once: it has to wait until the clock reaches 0.
    EXPECT_EQ(songPosition(), 0);
    runTo(0.5f);
    EXPECT_NEAR(clock(), songPosition(), 0.035f);
}

TEST_F(PlayScene, ARestartKeepsTheSongAndCountsAfresh) {
    ASSERT_TRUE(startPlay(game, kEasyChart));
    // Five seconds without a touch leave misses behind. The accuracy of 100 at the end shows that
    // the restart dropped them.
    runTo(5);
    game.pressBack();
    game.press("Button_2");
    game.press("RestartPopup/Button_ok");
    AutoPlayer player(game, kEasyChart);
    ASSERT_TRUE(player.playUntil(5));
    EXPECT_NEAR(clock(), songPosition(), 0.035f);
    ASSERT_TRUE(player.playToEnd());
    EXPECT_EQ(scene().accuracy(), 100);
    EXPECT_TRUE(game.awaitScene("ResultScene"));
}

TEST_F(PlayScene, QuittingCountsThePlayAndFreesTheSong) {
    start({});
    // Read before quitting, because the count goes up as soon as Ok is pressed, ahead of the
    // change of scene.
    const int plays = repository().GetUserInfo().playcount;
    game.pressBack();
    game.press("Button_4");
    game.press("QuitPopup/Button_ok");
    EXPECT_EQ(repository().GetUserInfo().playcount, plays + 1);
    ASSERT_TRUE(game.awaitScene("MusicSelectScene"));
    // -1 means that no audio source is held for the song any more.
    EXPECT_EQ(options().playSongSource, -1);
    // The server has counted it as well, so the next sign-in keeps it.
    game.reloadAccount();
    EXPECT_EQ(repository().GetUserInfo().playcount, plays + 1);
}

TEST_F(PlayScene, ARefusedResultLeadsBackWithAMessage) {
    start({tap(0, 1)});
    // The server knows of no play in progress, so it takes no result.
    game.sql("UPDATE players SET playing = NULL");
    // The long limit leaves time for the song to end, which is when the result is sent and
    // refused.
    EXPECT_TRUE(game.awaitScene("MusicSelectScene", 300));
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"The result could not be saved.", "Error"}));
}

TEST_F(PlayScene, AnUnknownChartLeadsBackWithAMessageInThePlayersLanguage) {
    CNetworkManager::getInstance()->sendLanguageInterface("ko");
    // Lets the language reply arrive before the scene needs its texts.
    game.run(1);
    // Pairs a song that exists with a chart number that does not.
    CGameData::get()->SetPlaySongInfo(repository().GetSongList().front().name, 4711);
    game.show(make<CGameScene>());
    EXPECT_TRUE(game.awaitScene("MusicSelectScene"));
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"채보를 찾을 수 없습니다.", "오류"}));
}

TEST_F(PlayScene, TheStandAloneLayersRunToTheirEnd) {
    for (const std::string name : {"CGameBackgroundLayer", "GameStaticAnimationLayer", "CBeatEffect"}) {
        ASSERT_TRUE(inspection::openScreen(name));
        ASSERT_TRUE(game.awaitScene(name));
    }
    // A beat every 1.2 s, whose glows set out 1.5 s before it.
    game.run(1.65f);
    const Node* glow = game.node("LeftClipper")->findChild(24000);
    ASSERT_TRUE(glow);
    EXPECT_NEAR(glow->position().x, 245, 12);
    // By now the effect has run out, and its glows must have left the clipper empty.
    game.run(25);
    EXPECT_THAT(game.node("RightClipper")->children(), testing::IsEmpty());
}

}  // namespace
}  // namespace orbit::test
