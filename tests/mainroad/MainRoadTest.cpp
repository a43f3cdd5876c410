/*
 * Plays the game from an empty data folder through sign-up, one flawless song and its result
 * screen, then opens the same folder in a separate process and compares what it shows. firstVisit
 * drives the first game inside the test and hands back the texts it saw as a Visit, which the
 * parameterised test holds against the second process. Each step relies on the screen that the
 * step before it left showing, so steps cannot be reordered freely. The whole road is run once per
 * language, with a nickname of its own.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/scene/Label.h"
#include "tests/login/Player.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Process.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

constexpr int kChart = 101;

/// What the first visit leaves behind.
struct Visit {
    std::string song, score, form, zd;
};

// A hidden node ends the walk for everything below it, so blank labels on a closed panel are not
// reported. Labels without a name are skipped, and two blank labels of the same name count once.
void collectEmptyTexts(const Node& node, std::set<std::string>& names) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const Label*>(&node) && node.text().empty() && !node.name().empty()) names.insert(node.name());
    for (const Node* child : node.children()) collectEmptyTexts(*child, names);
}

class Newcomer : public Player {
public:
    using Player::Player;

    /// Every text that shows says something.
    void look() {
        run(1);
        std::set<std::string> empty;
        collectEmptyTexts(*Director::get().runningScene(), empty);
        // These are blank until a song is chosen, and the all-songs folder's title is part of its picture.
        EXPECT_THAT(empty, testing::IsSubsetOf({"Artist", "Genre", "Title"})) << scene();
    }

    // The digits sit in the host's first child, not in the host itself; at(0) throws if the host
    // has no child.
    std::string number(const std::string& host) const { return node(host)->children().at(0)->text(); }
};

void signUp(Newcomer& game, const std::string& nick) {
    game.run(3.5);
    game.look();
    game.openLogin();
    game.look();
    game.press("guest_position");
    game.look();
    game.offerNickname(nick);
    game.look();
    game.press("CheckName/02_yes");
    game.expectMusicSelectionAs(nick);
    EXPECT_TRUE(game.await("Tutorial"));
    game.look();
    game.finishTutorials();
    game.look();
}

// A failed ASSERT leaves only this function, so firstVisit still goes on to read the screen and
// reports further failures from there.
void playFlawlessly(Newcomer& game, const std::string& song) {
    chooseSong(game, song, kChart);
    game.look();
    launchAlone(game);
    game.look();
    ASSERT_TRUE(game.awaitScene("GameScene"));
    game.look();
    game.finishTutorials();
    AutoPlayer player(game, kChart);
    ASSERT_TRUE(player.playToEnd());

    ASSERT_TRUE(game.awaitScene("ResultScene"));
    game.finishTutorials();
    ASSERT_TRUE(game.await("FirstExc"));
    game.run(2);
    game.look();
    game.tapAt(kScreenCentre);
    game.look();
    EXPECT_EQ(game.number("perfect_node"), std::to_string(player.noteCount()));
    EXPECT_EQ(game.number("max_combo_node"), std::to_string(player.noteCount()));
    for (const char* none : {"great_node", "good_node", "miss_node"}) EXPECT_EQ(game.number(none), "0");
    EXPECT_EQ(game.number("accur_node"), "100.0");
    // The folder began empty and this is its first play, so the query needs no WHERE to find the
    // score.
    EXPECT_EQ(game.number("score_node"), game.sql("SELECT score FROM plays"));
    EXPECT_EQ(game.node("rank_bin_node")->children().at(0)->children().at(0)->image(), "section-score-rank-aaa.png");
    EXPECT_EQ(game.node("status_bin_node/stamp")->image(), "result/stamp_excellent.png");
}

Visit firstVisit(const std::string& folder, const std::string& language, const std::string& nick) {
    Newcomer game({.dataFolder = folder, .language = language});
    signUp(game, nick);
    const std::string song = repository().GetSongInfoFromChartId(kChart).name;
    // Read before the play, so that the later EXPECT_NE shows that the play changed it.
    const std::string formBefore = game.text("FormText");
    playFlawlessly(game, song);
    // Has to be read while the result screen is up, since button_return below leaves it.
    const std::string score = game.number("score_node");

    // This vote is what the test looks for in the server's votes table after the restart.
    game.press("vote_like");
    game.press("button_return");
    chooseSong(game, song, kChart);
    game.look();
    EXPECT_EQ(game.text("ScoreText/Number"), score);
    EXPECT_EQ(game.text("PlayCountText"), "1");
    EXPECT_TRUE(game.isShown("EXCImg"));
    EXPECT_NE(game.text("FormText"), formBefore);
    EXPECT_THAT(shownMessages(), testing::IsEmpty());
    return {song, score, game.text("FormText"), game.text("ZdText")};
}

using MainRoad = testing::TestWithParam<std::pair<std::string, std::string>>;

TEST_P(MainRoad, LeadsFromAnEmptyFolderToABestThatSurvivesARestart) {
    const auto& [language, nick] = GetParam();
    const TempFolder folder;
    // The first game is a local of firstVisit and is gone once that returns, so the second process
    // has the folder to itself.
    const Visit visit = firstVisit(folder.path(), language, nick);

    GameProcess again({"--data", folder.path(), "--lang", language});
    for (const std::string& command :
         std::vector<std::string>{"run 4", "tap CircleStart", "await-scene MusicSelectScene 10", "run 1",
                                  "tap AllSongs/Button", "run 1", "tap SelectMusicList/" + visit.song, "run 2"}) {
        again.tell(command);
    }
    EXPECT_EQ(again.text("NickName"), nick);
    EXPECT_EQ(again.text("ScoreText/Number"), visit.score);
    EXPECT_EQ(again.text("FormText"), visit.form);
    EXPECT_EQ(again.text("ZdText"), visit.zd);
    EXPECT_EQ(queryServer(folder / "server", "SELECT chart FROM votes WHERE likes"), std::to_string(kChart));
    // Here an error is the passing case: the tutorials were finished on the first visit and must
    // not come up again.
    EXPECT_THAT(again.ask("await Tutorial 1"), testing::StartsWith("error"));
    EXPECT_EQ(again.tell("missing"), "[]");
    EXPECT_EQ(again.tell("boxes"), "[]");
    EXPECT_EQ(again.finish(), 0);
}

// The language code becomes the test's suffix, as in MainRoad/en. The nickname could not serve,
// since test names take only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, MainRoad,
                         testing::Values(std::pair{"en", "Vega"}, std::pair{"ko", "별빛소리"},
                                         std::pair{"ja", "ほしの音"}),
                         [](const auto& info) { return info.param.first; });

}  // namespace
}  // namespace orbit::test
