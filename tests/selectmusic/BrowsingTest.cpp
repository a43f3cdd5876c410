/*
 * Plays through the song selection screen: folders, charts, previews, rankings, favourites,
 * notices and the back key. A test arranges the server's tables or the options, enters the scene,
 * presses nodes by their path and reads the result from the nodes, the repository or the files on
 * the device. Entering reloads the account, so songs and notices that exist only in the repository
 * are added after that. The fixture's press also lets half a second pass, while game.tap does not,
 * and the tests about haste rely on this.
 */
#include "foundation/GameOption.h"
#include "platform/core/Browser.h"
#include "platform/core/Settings.h"
#include "platform/sound/MusicPlayer.h"
#include "tests/selectmusic/Fixture.h"

namespace orbit::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Browsing : public Selection {
protected:
    // The list holds other rows too; only those with a SongNode are songs, and such a row bears
    // the song's title as its name.
    std::vector<std::string> listed() const {
        std::vector<std::string> titles;
        for (const Node* row : game.node("SelectMusicList")->children()) {
            if (row->findChild("SongNode")) titles.push_back(row->name());
        }
        return titles;
    }

    // Choosing a song also plays a voice, which would be counted as a tune if it were still
    // sounding.
    int tunesAfterTheVoice() {
        game.run(3);
        return tunesPlaying();
    }

    // Asks for each id from 0 to 63 and adds 1 for an active one; a tune with a higher id would be
    // missed.
    static int tunesPlaying() {
        int count = 0;
        for (int id = 0; id < 64; ++id) count += MusicPlayer::get().isActive(id);
        return count;
    }
};

TEST_F(Browsing, EachFolderCountsAndListsItsSongsFromTheTopSlot) {
    enter();
    // Read before a folder is opened, while the first folder still lies in the top slot.
    const float top = game.node("AllSongs")->position().y;
    // A song is counted in each folder that has one of its charts, so the four level folders add
    // up to 16 with only 6 songs.
    const std::pair<std::string, size_t> folders[] = {{"AllSongs", 6}, {"Level1_4", 6}, {"Level5_7", 5},
                                                      {"Level8_9", 3}, {"Level10", 2},  {"MyFavorites", 0}};
    for (const auto& [name, songs] : folders) {
        SCOPED_TRACE(name);
        // Taken before the press, because opening moves the folder to the top and closing must
        // bring it back here.
        const float home = game.node(name)->position().y;
        EXPECT_EQ(game.text(name + "/Count"), std::to_string(songs) + " SONGS");
        press(name + "/Button");
        EXPECT_NEAR(game.node(name)->position().y, top, 0.01);
        EXPECT_EQ(listed().size(), songs);
        press(name + "/Button");
        EXPECT_NEAR(game.node(name)->position().y, home, 0.01);
    }
    // This one opens no list at all.
    press("Original/Button");
    EXPECT_EQ(game.node("SelectMusicList"), nullptr);
}

TEST_F(Browsing, ALevelFolderShowsItsOwnChartsAndCanLeaveOutLockedOnes) {
    // Set before entering, so that the lists are built without the locked charts.
    CGameOption::getInstance()->showLockSong = 0;
    enter();
    game.tap("Level5_7/Button");
    game.tap("Level5_7/Button");  // Too soon to close it again.
    game.run(0.5f);
    // The folder otherwise lists five songs. That it is open at all shows that the second tap was
    // ignored.
    EXPECT_THAT(listed(), ElementsAre("First Light"));
    press("SelectMusicList/First Light");
    // The row shows the chart that brought the song into this folder, whose level lies between 5
    // and 7.
    EXPECT_EQ(game.text("First Light/LevelNumberText"), "5");
    EXPECT_EQ(game.text("ChartName"), "\"Daybreak\" by Mission Control");
}

TEST_F(Browsing, ChoosingPlaysOnePreviewAndTheLaunchButtonFollowsTheChart) {
    enter();
    EXPECT_FALSE(isEnabled("launch_button"));
    chooseSong(game, "First Light");
    EXPECT_TRUE(files::exists(onDevice("first_lightp.ogg")));
    EXPECT_EQ(tunesAfterTheVoice(), 2);
    EXPECT_TRUE(isEnabled("launch_button"));

    // A locked chart can still be chosen and looked at, but not launched.
    press("Chart103");
    EXPECT_EQ(repository().getPlayChartInfo().chartidx, 103);
    EXPECT_TRUE(game.isShown("First Light/LockNode"));
    EXPECT_FALSE(isEnabled("launch_button"));

    press("SelectMusicList/Lunar Tide");
    // Still two after another song was chosen: had the first preview gone on, there would be
    // three.
    EXPECT_EQ(tunesAfterTheVoice(), 2);
    EXPECT_FALSE(game.isShown("First Light/SelectedNode"));
    EXPECT_TRUE(game.isShown("Lunar Tide/SelectedNode"));
    // The preview ends by itself, and one tune remains.
    EXPECT_TRUE(game.runUntil([] { return tunesPlaying() == 1; }, 60));

    // Closing the folder drops the choice, so the launch button must go dead with it.
    press("AllSongs/Button");
    EXPECT_EQ(game.text("TitlePanel/Title"), "Select Category");
    EXPECT_FALSE(isEnabled("launch_button"));
}

TEST_F(Browsing, TheWheelScrollsALongListAndALongTitleScrollsItself) {
    enter();
    sSongInfo song = repository().GetSong("First Light");
    // The copy gets a new name and goes into the repository after enter(), whose reload reads the
    // server's tables.
    song.name = "A title that is much too long for its row, and for the panel too";
    repository().SetSongs(song);
    chooseSong(game, song.name);
    // Choosing the song has moved the list, so its row was reached by scrolling.
    EXPECT_GT(game.node<ListView>("SelectMusicList")->scroll(), 0);
    EXPECT_EQ(game.text("TextPanel/TitleSub"), song.name);
    EXPECT_EQ(game.text("TitlePanel/SubTitle"), song.name);
}

TEST_F(Browsing, TheRankBoardComesWithAPlayedChartAndShowsBothRankings) {
    // One battle and one single play on the same chart, with different scores, so that each
    // ranking can be told from the other.
    game.sql(R"(INSERT INTO plays (player, chart, battle, perfect, great, score, rate)
                VALUES (1, 101, 1, 90, 4, 50000, 99.99), (1, 101, 0, 60, 34, 40000, 80))");
    enter();
    chooseSong(game, "First Light");
    // Neither play has a miss, which makes a full combo, but both have greats and so fall short of
    // the higher mark.
    EXPECT_TRUE(game.isShown("FullComboImg"));
    EXPECT_FALSE(game.isShown("EXCImg"));
    press("RankBoardNode/Handle");
    // 99.99 is cut to one decimal; rounding would show 100.0.
    EXPECT_EQ(game.text("RankList/Rate"), "99.9%");
    press("RankBoardNode/Single");
    EXPECT_EQ(game.text("RankList/Score"), "40000");
    // The two boxes exclude each other, so choosing Single has cleared Match.
    EXPECT_FALSE(game.node<CheckBox>("Match")->isSelected());
    press("RankBoardNode/Match");
    EXPECT_EQ(game.text("MyScore"), "50000");
    // The board was filled three times by now, and the avatar must have been replaced each time
    // instead of added.
    EXPECT_EQ(game.node("RankBoardNode")->findChild("Avatar_node")->children().size(), 1u);

    press("Chart102");
    // Chart 102 has no play, so the board is taken away and the view returns to its start.
    EXPECT_EQ(game.node("RankBoardNode"), nullptr);
    EXPECT_EQ(game.node<ScrollView>("ScrollView")->scroll(), 0);
}

TEST_F(Browsing, ASongIsSavedAndUnsavedWithoutTouchingAnythingElse) {
    enter();
    chooseSong(game, "First Light");
    press("favorite_button");
    press("downloadPopup/Button_cancel");
    EXPECT_FALSE(files::exists(onDevice("first_light.ogg")));

    // The second round shows that unsaving leaves the song ready to be saved again.
    for (int round = 0; round < 2; ++round) {
        press("favorite_button");
        press("downloadPopup/Button_ok");
        EXPECT_TRUE(files::exists(onDevice("first_light.ogg")));
        // The favourite is written to the options file at once, not when the scene ends.
        EXPECT_THAT(files::read(onDevice("gameoption.json")).value_or(""), HasSubstr("First Light"));
        EXPECT_TRUE(game.isShown("First Light/star_icon"));
        EXPECT_EQ(game.text("MyFavorites/Count"), "1 SONGS");

        press("favorite_button");
        EXPECT_FALSE(files::exists(onDevice("first_light.ogg")));
        // Only the full song is deleted; the preview has its own file and stays.
        EXPECT_TRUE(files::exists(onDevice("first_lightp.ogg")));
        EXPECT_EQ(game.text("MyFavorites/Count"), "0 SONGS");
    }
}

TEST_F(Browsing, AFavouriteThatCannotBeFetchedSaysSoAndIsOfferedAgain) {
    enter();
    sSongInfo song = repository().GetSong("First Light");
    song.name = "Lost Signal";
    song.file = "lost_signal.ogg";  // The server has no such file.
    repository().SetSongs(song);
    chooseSong(game, song.name);
    press("favorite_button");
    press("downloadPopup/Button_ok");
    ASSERT_TRUE(game.await("MessageBox", 10));
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"The song could not be downloaded.", "Error"}));
    EXPECT_FALSE(game.isShown("Lost Signal/DLGage"));
    EXPECT_FALSE(game.isShown("Lost Signal/star_icon"));
    EXPECT_EQ(game.text("MyFavorites/Count"), "0 SONGS");
    // A failed download must not be remembered as a favourite, or the next start would list a song
    // that is not on the device.
    EXPECT_THAT(files::read(onDevice("gameoption.json")).value_or(""), testing::Not(HasSubstr("Lost Signal")));

    press("MessageBox/OK");
    press("favorite_button");
    // That the popup is there to be cancelled shows that the button still offers to save.
    press("downloadPopup/Button_cancel");
    // The failure must not block the launch of another song.
    press("SelectMusicList/First Light");
    launchAlone(game);
    EXPECT_TRUE(game.awaitScene("GameScene"));
}

TEST_F(Browsing, ASongFileCannotNameAFileOfTheGame) {
    enter();
    sSongInfo song = repository().GetSong("First Light");
    song.name = "Thief";
    // This is the name of a file the game itself keeps in the folder where songs are stored, so a
    // download under it would replace that file.
    song.file = "data";
    repository().SetSongs(song);
    const auto identity = files::read(onDevice("data"));
    ASSERT_TRUE(identity);

    chooseSong(game, song.name);
    press("favorite_button");
    press("downloadPopup/Button_ok");
    press("MessageBox/OK");
    launchAlone(game);
    ASSERT_TRUE(game.await("MessageBox"));
    // Saving and launching each try to fetch the song, hence the same message twice.
    const Message failed{"The song could not be downloaded.", "Error"};
    EXPECT_THAT(shownMessages(), ElementsAre(failed, failed));
    press("MessageBox/OK");
    EXPECT_TRUE(game.await("AllSongs"));
    // Compares the whole content with what was read before the first attempt.
    EXPECT_EQ(files::read(onDevice("data")), identity);
}

// Both fade in, so neither may lie half-seen beneath the notices.
TEST_F(Browsing, TheNoticesHideTheSongPanelAndTheEmblemUntilASongIsChosen) {
    enter();
    // With no notice to show, the emblem stands in their place.
    EXPECT_TRUE(game.isShown("NoticeInfoNode/emblem"));
    files::write(onDevice("mine.png"), *files::read("ui/zd.png"));
    repository().AddNotice("http://host/mine.png", "", 1);
    // Shown directly, because enter() would reload the account after the notice was added.
    game.show(make<CSelectMusicScene>());
    EXPECT_FALSE(game.isShown("NoticeInfoNode/emblem"));
    EXPECT_FALSE(game.isShown("SongInfoNode"));
    chooseSong(game, "First Light");
    EXPECT_EQ(game.node("NoticeInfoNode"), nullptr);
    EXPECT_TRUE(game.isShown("SongInfoNode/favorite_button"));
}

TEST_F(Browsing, TheTickerShowsEachPushTextOnce) {
    repository().AddPushText("first");
    repository().AddPushText("second");
    enter();
    EXPECT_EQ(game.text("AchieveNotice/Text_1"), "first");
    // Long enough for one text to pass. After the second wait the ticker is gone, so neither text
    // comes round again.
    game.run(15);
    EXPECT_EQ(game.text("AchieveNotice/Text_1"), "second");
    game.run(15);
    EXPECT_EQ(game.node("AchieveNotice"), nullptr);
}

TEST_F(Browsing, OnlyDownloadedNoticesOfThisScreenGetAPage) {
    for (const char* name : {"mine.png", "other.png"}) files::write(onDevice(name), *files::read("ui/zd.png"));
    // Of the three notices, the first has the file and the place number 1 of this screen, the
    // second has place 2, and the third has no file on the device.
    repository().AddNotice("http://host/mine.png", "", 1);
    repository().AddNotice("http://host/other.png", "", 2);
    repository().AddNotice("http://host/absent.png", "", 1);
    game.show(make<CSelectMusicScene>());
    EXPECT_EQ(game.node("NoticePages")->children().size(), 1u);

    std::string opened;
    // Catches the address instead of opening a browser.
    browser::setOpener([&](const std::string& url) { opened = url; });
    press("button_twitter");
    EXPECT_EQ(opened, settings::get("twitterProfileUrl"));
}

TEST_F(Browsing, TheBackKeyAsksOnceAndThenQuits) {
    enter();
    game.pressBack();
    // The second key must not stack another popup; one cancel leaves none.
    game.pressBack();
    press("QuitPopup/Button_cancel");
    EXPECT_EQ(game.node("QuitPopup"), nullptr);
    EXPECT_FALSE(Director::get().isEnding());
    game.pressBack();
    press("QuitPopup/Button_ok");
    EXPECT_TRUE(Director::get().isEnding());
}

TEST_F(Browsing, TheBackKeyOpensNothingOverAnotherPopup) {
    const struct {
        const char* song;
        int chart;
        const char* opener;
        const char* answer;
    } popups[] = {{"First Light", 101, "favorite_button", "downloadPopup/Button_cancel"},
                  {"Lunar Tide", 203, "unlock_zd_button", "UnlockZdPopup/Button_cancel"}};
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.opener);
        // Each round gets a new scene, so the quit popup left open by the round before is gone.
        enter();
        chooseSong(game, popup.song, popup.chart);
        press(popup.opener);
        game.pressBack();
        game.run(0.5f);
        EXPECT_EQ(game.node("QuitPopup"), nullptr);
        press(popup.answer);
        // The same key works again once the other popup has been answered, so it was held back
        // only for that time.
        game.pressBack();
        EXPECT_NE(game.node("QuitPopup"), nullptr);
    }

    // A tutorial stands over the screen as a popup does.
    CGameOption::getInstance()->clearTutorial();
    enter();
    ASSERT_TRUE(game.await("Tutorial"));
    game.pressBack();
    game.run(0.5f);
    EXPECT_EQ(game.node("QuitPopup"), nullptr);
    game.finishTutorials();
    game.pressBack();
    EXPECT_NE(game.node("QuitPopup"), nullptr);
}

TEST_F(Browsing, OptimizeShowsSnapshotsInPlaceOfTexts) {
    // Has to be set before the scene is built.
    CGameOption::getInstance()->optimize = 1;
    enter();
    chooseSong(game, "First Light");
    EXPECT_TRUE(game.isShown("ArtistSprite"));
    EXPECT_FALSE(game.isShown("SongInfoNode/Artist"));
    // While a song is chosen this title stays a text; its snapshot appears only after the folder
    // is closed.
    EXPECT_TRUE(game.isShown("TitlePanel/Title"));
    press("AllSongs/Button");
    EXPECT_TRUE(game.isShown("TitleSprite"));
}

}  // namespace
}  // namespace orbit::test
