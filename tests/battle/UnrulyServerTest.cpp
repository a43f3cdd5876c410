// The start and the end of a battle under every fault that their requests can meet. The player must be told, or
// carry on: play alone, or see the result, which the server settles either way.

#include "tests/battle/Arena.h"

namespace orbit::test {
namespace {

struct Case {
    // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    Mishap mishap;
    bool showsResult;
    // What the box must contain when no result is shown; null where showsResult is true, as it is
    // then never read.
    const char* message;
};

const Case kCases[] = {
    {"Lost", Mishap::Lost, true, nullptr},
    {"Unanswered", Mishap::Unanswered, true, nullptr},
    {"Error500", Mishap::Error500, false, "Server disconnected"},
    {"Expired", Mishap::Expired, true, nullptr},
    {"EverExpired", Mishap::EverExpired, false, "Server disconnected"},
    {"Rubbish", Mishap::Rubbish, false, "Server disconnected"},
    {"Hollow", Mishap::Hollow, false, "Server disconnected"},
};

class UnrulyBattleServer : public Arena, public testing::WithParamInterface<Case> {};

TEST_P(UnrulyBattleServer, TheResultIsShownOrThePlayerIsTold) {
    const Case& fault = GetParam();
    rankBoth(440);
    start();
    // Set before Ann's last note, so that it is in place when her game reports the end. She
    // finishes first and waits, as Bob's song is the longer.
    ann.line().spoil("/MatingEnd", fault.mishap);
    ann.hit(kShorterSong.notes);
    ann.await("waiting_popup");
    bob.hit(kLongerSong.notes);
    bob.awaitScene("ResultScene");
    awaitSettlement();

    // Asked with a limit of 15 instead of awaited, because for some faults the right outcome is
    // that the scene never comes.
    const bool shown = ann.game().ask("await-scene ResultScene 15") == "ok";
    EXPECT_TRUE(ann.line().hasStruck());
    EXPECT_EQ(shown, fault.showsResult);
    if (shown) {
        EXPECT_TRUE(ann.sees("result_win_text") || ann.sees("result_lose_text"));
        // The result must show what the server has stored, even if the reply that told of it was a
        // second one.
        EXPECT_EQ(ann.text("rp_recent"), stored(ann, "rp"));
        EXPECT_EQ(ann.game().tell("boxes"), "[]");
        ann.run(4);
        if (ann.sees("FirstExc")) ann.dismiss("FirstExc");
        ann.leaveResult();
    } else {
        EXPECT_THAT(ann.game().tell("boxes"), testing::HasSubstr(fault.message));
    }
    EXPECT_EQ(sql("SELECT count(*) FROM plays"), "2") << "the battle is recorded once for each";

    // The next sign-in reads what the server holds; from there the game goes on as ever.
    ann.line().mend();
    // The line is mended first, since EverExpired would otherwise still be in force.
    ann.restart();
    ann.search();
    EXPECT_TRUE(ann.sees("singleplay_02") || ann.sees("match_anim"));
}

struct Step {
    const char* name;
    Mishap mishap;
    const char* message;
};

// A null message means that no box may appear: the search goes on and offers to play alone.
const Step kSearches[] = {
    {"Lost", Mishap::Lost, "Server disconnected"},
    {"Unanswered", Mishap::Unanswered, "Server disconnected"},
    {"Error500", Mishap::Error500, "Server disconnected"},
    {"Expired", Mishap::Expired, nullptr},
    {"Rubbish", Mishap::Rubbish, nullptr},
    {"Hollow", Mishap::Hollow, nullptr},
};

class UnrulyMatching : public Arena, public testing::WithParamInterface<Step> {};

TEST_P(UnrulyMatching, ThePlayerIsToldOrMayPlayAlone) {
    const Step& fault = GetParam();
    // Bob is already searching when Ann's request goes wrong, so a server that paired him with her
    // regardless would show at the end of the test.
    bob.search();
    // The path is compared at its end, so this does not strike "/MatingEnd".
    ann.line().spoil("/Mating", fault.mishap);
    for (const char* step : {"AllSongs/Button", "SelectMusicList/First Light", "launch_button"}) ann.press(step);
    ann.run(8);
    EXPECT_TRUE(ann.line().hasStruck());
    ann.line().mend();
    if (fault.message) {
        EXPECT_THAT(ann.game().tell("boxes"), testing::HasSubstr(fault.message));
        // Once the box is closed, she must be able to get from the start to the song selection
        // again.
        ann.game().tell("key back");
        ann.press("CircleStart");
        ann.awaitScene("MusicSelectScene");
    } else {
        // The search that never went out still offers the way that every search does.
        EXPECT_EQ(ann.game().tell("boxes"), "[]");
        EXPECT_TRUE(ann.sees("singleplay_02"));
        ann.game().tell("tap match_anim");
        ann.awaitScene("GameScene");
    }
    bob.run(20);
    EXPECT_TRUE(bob.sees("singleplay_02")) << "matched with a player who never asked";
}

// What a broken or foreign battle server might say in the middle of a song: none of it may end the battle.
TEST_F(Arena, RubbishOnTheSocketChangesNothing) {
    // Text that is not JSON, JSON that is no object, members of the wrong type, an unknown flag,
    // and numbers at or beyond the edge of what a count can be.
    constexpr const char* kRubbish[] = {
        "<html>Welcome</html>",
        "",
        "[]",
        "{}",
        "null",
        R"({"flag": "7301"})",
        R"({"flag": 7301, "perfect": "lots"})",
        R"({"flag": 7101, "persent": "half"})",
        R"({"flag": 7001, "nick": 3, "chartidx": -1})",
        R"({"flag": 99999})",
        R"({"flag": 7301, "perfect": 2147483647, "miss": -5})",
    };
    start();
    // Bob plays nothing until the whispers are over, which keeps the server quiet as whisper()
    // requires.
    ann.hit(3);
    for (const char* message : kRubbish) {
        ann.line().whisper(message);
        ann.run(0.05f);
    }
    // A proper message after the rubbish: its 4 must reach the rival's panel. Without this check
    // the test would also pass if no whisper ever arrived, or if the rubbish had made the game
    // deaf to its socket.
    ann.line().whisper(R"({"flag": 7301, "perfect": 4, "great": 0, "good": 0, "miss": 0, "combo": 4})");
    ann.run(0.05f);
    ASSERT_EQ(ann.digits("panel_rival/perfect_node"), 4) << "the whispers do not arrive";
    // The other 7 of her 10 notes.
    ann.hit(kShorterSong.notes - 3);
    bob.hit(kLongerSong.notes);
    finish();
    EXPECT_TRUE(bob.sees("result_win_text"));
    EXPECT_TRUE(ann.sees("result_lose_text") || ann.sees("result_win_text"));
    EXPECT_EQ(ann.game().tell("boxes"), "[]");
    EXPECT_EQ(sql("SELECT count(*) FROM plays"), "2");
}

INSTANTIATE_TEST_SUITE_P(AtTheStart, UnrulyMatching, testing::ValuesIn(kSearches),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(AtTheEnd, UnrulyBattleServer, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orbit::test
