/*
 * Follows a launch from the button through the search for a rival to a single play, including the
 * ways it can fail. Tests wait a measured time in the search and then tap, or call the scene's
 * callbacks as a server reply would. Those times are the point of several tests, since the scene
 * ignores a tap or a failure that comes too soon. Failed downloads and files that do not decode
 * must lead back to the closed folders with one message.
 */
#include "audio/PlatformAudio.h"
#include "foundation/GameOption.h"
#include "gamedata/GameData.h"
#include "network/NetworkManager.h"
#include "platform/core/Settings.h"
#include "tests/selectmusic/Fixture.h"

namespace orbit::test {
namespace {

class Launch : public Selection {
protected:
    // Asks for the current scene at each call, because entering again replaces it.
    static CSelectMusicScene& scene() { return *CSelectMusicScene::m_pGlobalThis; }

    // The time counts from the moment the loading panel appears. A failed assertion ends only this
    // helper, and the test goes on.
    void search(float seconds) {
        enter();
        chooseSong(game, "First Light");
        game.press("launch_button");
        ASSERT_TRUE(game.await("LoadingPanel"));
        game.run(seconds);
    }

    // The wait is short on purpose, so that a later change to single play is not credited to the
    // last tap; when it fails, it has used up 0.4 seconds.
    bool turnsSingle() { return game.await("match_loading", 0.4f); }
};

TEST_F(Launch, TheFirstOneIsExplainedAndEndsInASinglePlay) {
    CGameOption::getInstance()->clearTutorial();
    enter();
    startSinglePlay(game, "First Light", 102);
    EXPECT_EQ(CGameData::get()->GetPlaySongTitle(), "First Light");
    EXPECT_EQ(CGameData::get()->GetPlaySongChartIndex(), 102);
    EXPECT_EQ(repository().GetUserInfo().noteNum, 164);
    EXPECT_GE(CGameOption::getInstance()->playSongSource, 0);
    for (const std::string stem : {"connect", "musicSelect", "musicInfo", "loading"}) {
        EXPECT_TRUE(CGameOption::getInstance()->isPlayedTutorial("avatar_res/" + stem + "_ja.txt")) << stem;
    }
}

TEST_F(Launch, OnlyATapThatIsNotHastyGivesUpTheWait) {
    // The first tap comes at 1.6 seconds and is ignored; after the 0.4 of the check and 0.6 more,
    // the second comes at about 2.6 and counts.
    search(1.6f);
    game.pressBack();
    EXPECT_EQ(game.node("QuitPopup"), nullptr);
    game.tapAt({100, 100});
    EXPECT_FALSE(turnsSingle());
    game.run(0.6f);
    game.tapAt({100, 100});
    EXPECT_TRUE(turnsSingle());
    // A login failure that arrives after the player gave up must neither stop the game from
    // starting nor raise a message.
    scene().OnGamePlayMatingLoginFaild();
    EXPECT_TRUE(game.awaitScene("GameScene"));
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(Launch, AFailedMatingLeadsToASinglePlayUnlessItComesAtOnce) {
    search(0.8f);
    scene().OnGamePlayMatingFaild();
    EXPECT_FALSE(turnsSingle());
    // The first failure came at 0.8 seconds; with the 0.4 of the check this brings the next to
    // about 1.7.
    game.run(0.5f);
    scene().OnGamePlayMatingFaild();
    EXPECT_TRUE(turnsSingle());
}

// On a slow server the reply to "GamePlay" may come after the player has given up, before the search or during it;
// it starts no matching then.
TEST_F(Launch, AGamePlayReplyThatComesAfterTheGiveUpStartsNoMatching) {
    for (const float tapAt : {3.2f, 5.0f}) {
        search(tapAt);
        game.tapAt({100, 100});
        ASSERT_TRUE(turnsSingle()) << tapAt;
        // Whatever socket the earlier reply opened is gone, as after the logout.
        CNetworkManager::getInstance()->close();
        CNetworkManager::getInstance()->connect();
        // Stands for the late reply. The state is then watched for 25 seconds, so that a matching
        // started with a delay would be noticed too.
        scene().OnGamePlaySuccess(repository().GetUserInfo().noteNum);
        EXPECT_FALSE(game.runUntil([] { return CNetworkManager::getInstance()->getNetworkState() == 1; }, 25)) << tapAt;
    }
}

TEST_F(Launch, AFailedDownloadLeavesNoFileAndAWayOn) {
    // The server has nothing under this path, so the download of the song fails.
    settings::set("musicDownloadBaseUrl", settings::get("musicDownloadBaseUrl") + "gone/");
    search(0);
    game.run(3);
    game.tapAt({100, 100});
    expectFreshStart("The song could not be downloaded.");
    EXPECT_FALSE(files::exists(onDevice("first_light.ogg")));
}

TEST_F(Launch, AFileThatDoesNotDecodeIsFetchedAgainNextTime) {
    // A file under the song's name is taken for the song and not fetched, so the fault shows only
    // on decoding. The launch at the end can succeed only if this file has been replaced.
    files::write(onDevice("first_light.ogg"), "not a song");
    search(3);
    game.tapAt({100, 100});
    expectFreshStart("The song could not be loaded. Please try again.");
    startSinglePlay(game, "First Light");
}

TEST_F(Launch, ALoaderThatOutlivesItsSceneLeavesNothingBehind) {
    enter();
    chooseSong(game, "First Light");
    // Saving puts the song on the device first, so that the loader below finds its file there.
    press("favorite_button");
    press("downloadPopup/Button_ok");
    // Takes a source and gives it back, to learn which id the next one will get.
    int firstFree = -1;
    PlatformAudio::GetPlatformAudio()->PreloadSource("ready.ogg", &firstFree);
    PlatformAudio::GetPlatformAudio()->DeleteSource(firstFree);

    // The scene is replaced while its loader is still at work. If that loader kept a source, the
    // next launch would get another id than firstFree.
    scene().downloadOgg();
    Director::get().replaceScene(make<CSelectMusicScene>());
    Director::get().endFrame();
    startSinglePlay(game, "Lunar Tide");
    EXPECT_EQ(CGameOption::getInstance()->playSongSource, firstFree);
}

}  // namespace
}  // namespace orbit::test
