// The launch, and the way to the background and back, judged by what the mixer puts out.

#include <gmock/gmock.h>

#include "audio/AudioPlayer.h"
#include "audio/PlatformAudio.h"
#include "foundation/GameOption.h"
#include "platform/core/Files.h"
#include "platform/sound/EffectPlayer.h"
#include "tests/login/Player.h"
#include "tests/result/Outcome.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Listening.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

constexpr size_t kHalfSecond = Mixer::kRate / 2;
constexpr int kChart = 101;

// Plays the source from its start and returns the first half second that the mixer puts out.
// Whatever else sounds is in it too, so music and effects must be silent beforehand; the stop
// keeps this source out of the next recording.
Samples openingOf(int source) {
    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    audio.PlaySource(source);
    Samples opening = listen(kHalfSecond);
    audio.StopSource(source);
    return opening;
}

TEST(Launch, TheStoreIsReadyWhenTheTitleRuns) {
    const TempFolder folder;
    // Both files must lie in the folder before `Game` is made, since the launch is what reads
    // them.
    files::write(folder / "data", R"({"uuid": "stored", "guest": true})");
    files::write(folder / "gameoption.json", R"({"Sync": -15})");
    const Game game({.dataFolder = folder.path(), .language = "fr"});

    EXPECT_EQ(game.scene(), "StartScene");
    EXPECT_EQ(Director::get().window()->title, "ORBITUNE");
    EXPECT_EQ(Director::get().designSize(), (Size{1136, 640}));
    EXPECT_EQ(CGameOption::getInstance()->sync, -15);
    const CInfoRepository& store = repository();
    // The first two values come from the stored file and the options above; the other three are
    // set by neither and must be there all the same.
    EXPECT_THAT(
        (std::array{store.GetUUID(), store.GetLocation(), store.GetPackage(), store.GetVersion(), store.GetOS()}),
        testing::ElementsAre("stored", "fr", "kr.vardo.ORBITUNE", "103", "AndroidOS"));
}

TEST(Launch, TenSoundsArePreloadedInOrderEachIntoItsSlot) {
    const Game game;
    // Music or effects still playing would stand at another position in each recording, and equal
    // sounds would compare as unequal.
    CAudioPlayer::getInstance()->Stop();
    EffectPlayer::get().stopAll();
    const PreloadedSounds& ids = CGameOption::getInstance()->preloaded;
    const std::pair<int, const char*> sounds[] = {{ids.firstNoteHit, "note_sound_1.ogg"},
                                                  {ids.secondNoteHit, "note_sound_1.ogg"},
                                                  {ids.pauseButton, "option_button.ogg"},
                                                  {ids.battleEnd, "result.ogg"},
                                                  {ids.countIn, "ready.ogg"},
                                                  {ids.countInVoice, "Voice/125.ogg"},
                                                  {ids.winVoice, "Voice/112.ogg"},
                                                  {ids.loseVoice, "Voice/113.ogg"},
                                                  {ids.fullComboVoice, "Voice/100.ogg"},
                                                  {ids.loadingComplete, "progress_complete.ogg"}};
    // The ids must run from 0 to 9 in the order of the list. An id alone does not show what its
    // slot holds, so the file is loaded once more and the openings of both are compared. The first
    // two slots hold the same file, and only their ids tell them apart.
    for (int expectedId = 0; const auto& [id, file] : sounds) {
        EXPECT_EQ(id, expectedId++) << file;
        int fresh = -1;
        ASSERT_TRUE(PlatformAudio::GetPlatformAudio()->PreloadSource(file, &fresh));
        EXPECT_TRUE(openingOf(id) == openingOf(fresh)) << file;
    }
}

class HandOver : public testing::Test {
protected:
    /// Lets short sounds ring out first: the background does not cut them.
    static bool isMusicHeard() {
        // After the stop, eight half seconds, so four seconds, are taken from the mixer and thrown
        // away; only the half second after them is judged, and anything but pure silence counts as
        // music.
        EffectPlayer::get().stopAll();
        listen(8 * kHalfSecond);
        return listen(kHalfSecond) != silence(kHalfSecond);
    }

    // `goesOnByItself` says whether the music must be back on return without any input. False
    // demands silence, so music that resumes on its own fails the test too.
    void expectSilenceInTheBackground(const std::string& scene, bool goesOnByItself = true) {
        ASSERT_TRUE(game.awaitScene(scene));
        game.run(2);
        EXPECT_TRUE(isMusicHeard()) << scene;
        game.host().setInBackground(true);
        EXPECT_FALSE(Director::get().isAnimating());
        EXPECT_FALSE(isMusicHeard()) << scene;
        game.host().setInBackground(false);
        EXPECT_TRUE(Director::get().isAnimating());
        EXPECT_EQ(isMusicHeard(), goesOnByItself) << scene;
    }

    void signIn() {
        game.signIn();
        game.skipTutorials();
    }

    Player game;
};

TEST_F(HandOver, TitleAndLogin) {
    expectSilenceInTheBackground("StartScene");
    game.openLogin();
    expectSilenceInTheBackground("NewLogin");
}

TEST_F(HandOver, MusicSelectionWithItsPreviewAndTheDashboard) {
    signIn();
    game.show(routes::makeMusicSelectScene());
    expectSilenceInTheBackground("MusicSelectScene");
    chooseSong(game, repository().GetSongInfoFromChartId(kChart).name);
    expectSilenceInTheBackground("MusicSelectScene");
    game.press("dashboard_button");
    expectSilenceInTheBackground("DashBoard");
}

TEST_F(HandOver, ASinglePlayWaitsWhileABattleAndTheResultGoOn) {
    signIn();
    // An empty rival makes it a single play, whose music must stay silent after the return; with a
    // rival it is a battle, whose music must be back.
    for (const std::string rival : {"", "Rival"}) {
        ASSERT_TRUE(startPlay(game, kChart, rival));
        ASSERT_TRUE(AutoPlayer(game, kChart).playUntil(1));
        expectSilenceInTheBackground("GameScene", !rival.empty());
    }
    Outcome().showIn(game);
    expectSilenceInTheBackground("ResultScene");
}

TEST_F(HandOver, AnyOtherSceneOnlyStandsStill) {
    game.show(make<Scene>());
    bool fired = false;
    Director::get().runningScene()->after(1, [&] { fired = true; });
    game.host().setInBackground(true);
    // Time in the background must not count for the timer, or these 5 would fire it. After the
    // return, 0.9 leaves it short of its 1, and 0.2 more makes 1.1, which is past it.
    game.run(5);
    game.host().setInBackground(false);
    game.run(0.9f);
    EXPECT_FALSE(fired);
    game.run(0.2f);
    EXPECT_TRUE(fired);
}

}  // namespace
}  // namespace orbit::test
