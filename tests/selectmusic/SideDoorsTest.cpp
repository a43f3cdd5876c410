// The ways out of music selection other than the launch button, and what no button is bound to.

#include "audio/OggLoader.h"
#include "audio/PlatformAudio.h"
#include "foundation/Screen.h"
#include "platform/core/Browser.h"
#include "platform/core/Settings.h"
#include "tests/selectmusic/Fixture.h"

namespace orbit::test {
namespace {

// Each test starts with music selection already entered, so its body can press buttons or call the
// scene's handlers at once.
class SideDoors : public Selection {
protected:
    SideDoors() { enter(); }

    // Dereferences the global pointer unchecked, so call it only while music selection is up; the
    // first test finds that pointer null once the dashboard has taken over.
    static CSelectMusicScene& scene() { return *CSelectMusicScene::m_pGlobalThis; }
};

TEST_F(SideDoors, TheDashboardIsLeftByItsButtonOrTheKeyAndWhatWasBoughtThereShows) {
    chooseSong(game, "First Light");
    game.press("dashboard_button");
    // The launch button is tapped after the dashboard has been chosen; a match begun by this tap
    // would keep the dashboard from coming up below.
    game.tap("launch_button");
    ASSERT_TRUE(game.awaitScene("DashBoard"));
    EXPECT_EQ(CSelectMusicScene::m_pGlobalThis, nullptr);
    for (const char* step : {"Button_shop", "button_render", "item_13/button", "button_purchase"}) press(step);
    press("SystemPopup/button_ok");
    press("Button_back");
    ASSERT_EQ(game.scene(), "MusicSelectScene");
    // The player begins with 30000 Form and 10000 ZD, so the purchase took 50 ZD and brought 2100
    // Form.
    EXPECT_EQ(game.text("FormText") + " " + game.text("ZdText"), "32100 9950");

    game.press("dashboard_button");
    ASSERT_TRUE(game.awaitScene("DashBoard"));
    game.pressBack();
    // No scene is checked after the key; being able to start a play from here shows that selection
    // is back and usable.
    startSinglePlay(game, "First Light");
}

TEST_F(SideDoors, TheTwitterButtonOpensItsPageUnlessTheFingerSlidesOff) {
    std::vector<std::string> opened;
    settings::set("twitterProfileUrl", "https://example.org/orbitune");
    // The opener only writes the address down, so no browser starts and the openings can be
    // counted.
    browser::setOpener([&](const std::string& url) { opened.push_back(url); });
    const Vec2 button = game.node("button_twitter")->worldBox().centre();
    // The first release ends 200 units off the button, the second where it began. A single entry
    // in the list proves both halves, as an opening on the slide would make it two.
    for (const Vec2 slide : {Vec2{0, 200}, Vec2{}}) {
        game.touch(TouchEvent::Began, 0, button);
        game.touch(TouchEvent::Ended, 0, button + slide);
        game.run(0.5f);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/orbitune"));
}

TEST_F(SideDoors, TheCheckInOpensInTheMiddleAndOnlyOnce) {
    scene().ShowDailyCheckIn();
    EXPECT_EQ(game.node("CheckinPanel")->toWorld()({}), kScreenCentre);
    press("DailyCheck/ok_button");
    scene().ShowDailyCheckIn();
    EXPECT_EQ(game.node("CheckinPanel"), nullptr);
}

TEST_F(SideDoors, ASingleButtonSkipsTheWaitForARival) {
    auto* button = game.node<Widget>("launch_button");
    scene().OnSingleButton(button, TouchEvent::Began);
    game.run(1);
    // No song is chosen yet, so a second later there must still be no loading panel.
    EXPECT_FALSE(game.isShown("LoadingPanel"));

    chooseSong(game, "First Light");
    scene().OnSingleButton(button, TouchEvent::Began);
    ASSERT_TRUE(game.await("match_loading"));
    EXPECT_FALSE(game.isShown("HeaderBar"));
    ASSERT_TRUE(game.awaitScene("GameScene"));
    EXPECT_EQ(game.sql("SELECT playing FROM players"), "101");
}

TEST_F(SideDoors, TheSearchLoopBeginsAtItsOwnFrameAndNeverReachesTheRival) {
    chooseSong(game, "First Light");
    game.press("launch_button");
    ASSERT_TRUE(game.await("match_anim"));
    scene().loopMatching();
    // The sweep turns three degrees a frame, from frame 15 on.
    const auto sweep = [&] { return game.node("match_anim/sweep")->rotation(); };
    // Frame 15 at three degrees a frame is 45 degrees.
    EXPECT_NEAR(sweep(), 45, 0.5);
    // A second adds 60 frames of 3 degrees: 45 becomes 225, and the next second completes the full
    // turn to 45 again. The tolerance of 3.5 allows for one frame more or less.
    for (const float expected : {225.f, 45.f}) {
        game.run(1);
        EXPECT_NEAR(sweep(), expected, 3.5);
        EXPECT_TRUE(game.isShown("match_anim"));
        EXPECT_FALSE(game.isShown("match_complete_anim"));
    }
}

TEST_F(SideDoors, TheLevel12HandlerOpensNoFolderAndLocksNoTap) {
    press("AllSongs/Button");
    const float top = game.node("AllSongs")->position().y;
    const std::size_t rows = game.node("SelectMusicList")->children().size();
    // Both halves of a tap are sent with a null sender, so the handler has to manage without its
    // widget.
    for (const TouchEvent event : {TouchEvent::Began, TouchEvent::Ended}) scene().OnLevel12Button(nullptr, event);
    game.run(0.05f);
    EXPECT_EQ(game.node("AllSongs")->position().y, top);
    EXPECT_EQ(game.node("SelectMusicList")->children().size(), rows);
    // This tap must still get through: it closes the folder opened at the start, and the list goes
    // with it.
    game.tap("AllSongs/Button");
    EXPECT_EQ(game.node("SelectMusicList"), nullptr);
}

TEST_F(SideDoors, AFirstExcellentNoticeMovesTheTickerOn) {
    repository().AddPushText("first");
    repository().AddPushText("second");
    game.run(0.1f);
    EXPECT_EQ(game.text("AchieveNotice/Text_1"), "first");
    scene().OnUserChartsFirstExc(101, "Nova", 1500);
    // No frame runs between the call and this check, so the call itself has to move the ticker.
    EXPECT_EQ(game.text("AchieveNotice/Text_1"), "second");
    scene().OnUserChartsFirstExc(101, "Nova", 1500);
    game.run(0.1f);
    EXPECT_EQ(game.node("AchieveNotice"), nullptr);
}

TEST_F(SideDoors, TheEndOfAStreamedPreviewRaisesTheFirstStream) {
    using Streaming = PlatformAudio::Streaming;
    int slot = -1;
    Streaming::Play("select.ogg", true, &slot);
    ASSERT_EQ(slot, 0);
    // The volume is first set far below 0.8, so that the rise can only come from endOggPlay(),
    // which is given no slot.
    Streaming::SetVolume(slot, 0.05f);
    endOggPlay();
    EXPECT_NEAR(Streaming::GetVolume(slot), 0.8f, 0.01f);
    Streaming::Stop(slot);
}

TEST_F(SideDoors, ASongLoaderHoldsTheStarBackWhileItDownloads) {
    chooseSong(game, "First Light");
    auto* loader = game.node("SongInfoNode/SongNode")->addChild(make<COggLoader>(nullptr), 0, "OggLoader");
    // The loader is idle here and the star stays enabled, so it is the download, not the loader's
    // presence, that disables it below.
    press("Chart102");
    EXPECT_TRUE(isEnabled("starButton"));
    loader->startLoading("http://127.0.0.1:4/never.ogg", onDevice("never.ogg"), "never");
    press("Chart101");
    EXPECT_FALSE(isEnabled("starButton"));
    EXPECT_FALSE(isEnabled("launch_button"));

    // The plain callbacks find no scene once it is gone.
    game.show(make<Scene>());
    // Nothing is expected of these calls but that they return, even with a null argument.
    downloadEnd(nullptr);
    endOggPlay();
}

}  // namespace
}  // namespace orbit::test
