/*
 * Opens screens directly by name, or builds their nodes by hand, and checks what they do as time
 * passes and taps arrive. The fixture gives each test a Game of its own; a test first signs in or
 * sets a song where the screen needs it, then opens the screen and runs the clock to the moments
 * at which something should have changed. The expectations are tied to those moments, so a
 * different run length checks a different state.
 */
#include <gmock/gmock.h>

#include "foundation/Screen.h"
#include "foundation/app/Inspection.h"
#include "gamedata/GameData.h"
#include "platform/core/Files.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "selectmusic/prototype/BattleMatchLayer.h"
#include "tests/support/Game.h"

namespace orbit {
namespace {

class Unreached : public testing::Test {
protected:
    void open(const std::string& name) {
        ASSERT_TRUE(inspection::openScreen(name));
        game.frame();
    }

    test::Game game;
};

TEST_F(Unreached, TheMatchingSceneRevealsARivalShowsTheSongAndStartsThePlay) {
    game.signIn();
    // Set before the scene opens. The next test leaves this out, and there the same scene ends in
    // music selection instead of a play.
    CGameData::get()->SetPlaySongInfo("First Light", 101);
    open("CBattleMatchScene");
    game.run(2.4f);
    EXPECT_EQ(game.text("FileNode_1/player_02_rp"), "RP 0");
    // The reveal has to fall between 2.4 and 2.8: the first reading still shows RP 0, the second
    // the full figure.
    game.run(0.4f);
    EXPECT_EQ(game.text("FileNode_1/player_02_rp"), "RP 100000");
    game.run(4);
    EXPECT_EQ(game.node("FileNode_1"), nullptr);
    EXPECT_TRUE(game.isShown("now_playing"));
    EXPECT_TRUE(game.awaitScene("GameScene", 3));
    game.run(1);
    EXPECT_NE(game.node("NoteField"), nullptr);
}

TEST_F(Unreached, TheMatchingSceneWithoutASongEndsInMusicSelection) {
    game.signIn();
    game.skipTutorials();
    open("CBattleMatchScene");
    ASSERT_TRUE(game.awaitScene("MusicSelectScene", 12));
    EXPECT_EQ(shownMessages().size(), 1u);
    game.press("MessageBox/OK");
    game.press("AllSongs/Button");
    EXPECT_TRUE(game.await("SelectMusicList"));
}

TEST_F(Unreached, TheMatchingLayerBurstsBreaksApartAndTakesOnlyItsOwnListenerAlong) {
    int heard = 0;
    // Listens beside the layer for the whole test. Three taps are made, two on the layer and one
    // after another scene has replaced it, so a count of 3 shows that the layer neither kept taps
    // to itself nor removed this listener when it went.
    const auto other = input::listen(2, TouchesListener{.began = [&](const Touches&) { ++heard; }});
    open("CBattleMatchLayer");
    const Node* layer = game.node("CBattleMatchLayer");
    game.run(0.6f);
    game.tapAt(kScreenCentre);
    game.run(0.6f);
    EXPECT_EQ(layer->findChild(220), nullptr);
    game.tapAt(kScreenCentre);
    game.run(8);
    std::vector<int> left;
    for (const Node* child : layer->children()) left.push_back(child->tag());
    EXPECT_THAT(left, testing::ElementsAre(99, 100, 101, 102, 200, 200));

    game.show(make<Scene>());
    game.tapAt(kScreenCentre);
    EXPECT_EQ(heard, 3);
}

TEST_F(Unreached, AGhostCanBeASnapshotAndATiltedFrameTurns) {
    game.show(make<Scene>());
    Scene& scene = *Director::get().runningScene();
    auto* card = scene.addChild(make<CPlayerNode>("waiting_icon.png", false, "A", 1, "B", 2));
    Node* frame = scene.addChild(CBattleMatchLayer::actionRotationFrame3D("vs.png", true, false));
    // Taken before the effect starts. The ghost is then the extra child at the back, and equality
    // at the end shows that it was removed and the rest left alone.
    const std::vector<Node*> parts = card->children();
    card->startMatchedEffect(parts.back(), false);
    // Holding a Ref keeps the ghost readable after the card has dropped it.
    const Ref<Node> ghost = card->children().back();
    game.run(180.f / 34);
    EXPECT_EQ(ghost->size(), parts.back()->size());
    EXPECT_NEAR((ghost->position() - parts.back()->position()).length(), 100, 0.1);
    EXPECT_EQ(card->children(), parts);
    EXPECT_NEAR(frame->scale().x, -1.5, 0.01);
}

TEST_F(Unreached, TheSharedWidgetsRunByThemselves) {
    game.signIn();
    // The order matters: COggLoader comes last, so the checks after the loop find it open and its
    // download done.
    for (const std::string name : {"CCommonLayer", "CLightEffect", "COggLoader"}) {
        open(name);
        game.run(10);
        EXPECT_TRUE(game.isShown(name));
    }
    EXPECT_EQ(game.text("status"), "DOWNLOAD COMPLETE");
    // The empty track goes with the bar: a finished download leaves no gauge behind.
    EXPECT_EQ(game.node("COggLoader/bar")->opacity(), 0);
    EXPECT_NE(game.node("COggLoader/bar/bar_track"), nullptr);
    EXPECT_TRUE(files::exists(files::writablePath() + repository().GetSongList().front().file));
}

}  // namespace
}  // namespace orbit
