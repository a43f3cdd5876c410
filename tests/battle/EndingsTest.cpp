// However a matching or a battle ends, the battle socket ends with it: within a second nothing is open or connecting,
// and after a logout no socket opens, so no ticket goes out.

#include "tests/battle/Arena.h"

namespace orbit::test {
namespace {

class Endings;

struct Ending {
    const char* name;
    /// Brings Ann to the moment at which her matching or battle is over.
    std::function<void(Endings&)> end;
    /// From there to music selection.
    std::function<void(Contender&)> wayOn;
};

class Endings : public Arena, public testing::WithParamInterface<Ending> {
public:
    // The server lets a cut socket's seat go at once, so that a rival who is killed loses straight away.
    Endings() : Arena("0") {}

    using Arena::ann;
    using Arena::awaitSettlement;
    using Arena::bob;
    using Arena::both;
    using Arena::finish;
    using Arena::match;
    using Arena::start;
};

void awaitMessage(Contender& player) {
    for (int tenths = 0; tenths < 300 && player.game().tell("boxes") == "[]"; ++tenths) player.run(0.1f);
    EXPECT_NE(player.game().tell("boxes"), "[]");
}

// A tap counts from 2.5 s into the matching on; the search begins at 4.5 s.
void playAloneBeforeTheSearch(Endings& arena) {
    for (const char* step : {"AllSongs/Button", "SelectMusicList/First Light", "launch_button"}) arena.ann.press(step);
    arena.ann.await("match_anim");
    arena.ann.run(3);
    arena.ann.game().tell("tap match_anim");
}

void playOn(Contender& player) {
    player.awaitScene("GameScene");
    player.awaitScene("ResultScene");
    player.leaveResult();
}

void dismissTheMessage(Contender& player) {
    player.game().tell("key back");
    if (player.game().tell("scene") == "StartScene") {
        // The title takes a touch once it has come in.
        player.run(4);
        player.press("CircleStart");
    }
    player.awaitScene("MusicSelectScene");
}

void leaveTheResult(Contender& player) {
    player.run(4);
    if (player.sees("FirstExc")) player.dismiss("FirstExc");
    player.leaveResult();
}

Ending chartsSpoilt(const char* name, Mishap mishap) {
    return {name,
            [mishap](Endings& arena) {
                arena.match();
                arena.ann.line().spoil("/Charts", mishap);
                for (Contender* each : arena.both) each->load();
                arena.ann.awaitScene("StartScene");
            },
            dismissTheMessage};
}

/// A request that got no answer goes again, and its result is shown; any other spoilt reply leads away with a message.
Ending battleEndSpoilt(const char* name, Mishap mishap) {
    const bool goesAgain = mishap == Mishap::Lost;
    return {name,
            [mishap, goesAgain](Endings& arena) {
                arena.start();
                arena.ann.line().spoil("/MatingEnd", mishap);
                arena.ann.hit(kShorterSong.notes);
                arena.ann.await("waiting_popup");
                arena.bob.hit(kLongerSong.notes);
                arena.bob.awaitScene("ResultScene");
                arena.awaitSettlement();
                if (goesAgain)
                    arena.ann.awaitScene("ResultScene");
                else
                    awaitMessage(arena.ann);
            },
            goesAgain ? leaveTheResult : dismissTheMessage};
}

const Ending kEndings[] = {
    {"Cancelled",
     [](Endings& arena) {
         arena.ann.search();
         arena.ann.game().tell("tap match_anim");
     },
     playOn},
    {"PlayedAloneBeforeTheSearch", playAloneBeforeTheSearch, playOn},
    {"TicketRefused",
     [](Endings& arena) {
         arena.ann.search();
         arena.ann.line().whisper(R"({"flag": 5002})");
         awaitMessage(arena.ann);
     },
     dismissTheMessage},
    {"RivalGone",
     [](Endings& arena) {
         arena.match();
         arena.ann.await("rival/me_pane");
         arena.ann.line().whisper(R"({"flag": 7102})");
         awaitMessage(arena.ann);
     },
     dismissTheMessage},
    chartsSpoilt("ChartsAWebPage", Mishap::Rubbish),
    chartsSpoilt("ChartsAnEmptyObject", Mishap::Hollow),
    chartsSpoilt("ChartsRefused", Mishap::Refused),
    chartsSpoilt("ChartsExpired", Mishap::Expired),
    battleEndSpoilt("MatingEndLost", Mishap::Lost),
    battleEndSpoilt("MatingEndAWebPage", Mishap::Rubbish),
    {"GameEndAWebPageAfterPlayingAlone",
     [](Endings& arena) {
         playAloneBeforeTheSearch(arena);
         arena.ann.line().spoil("/GameEnd", Mishap::Rubbish);
         arena.ann.awaitScene("GameScene");
         awaitMessage(arena.ann);
     },
     dismissTheMessage},
    {"PlayedToItsEnd",
     [](Endings& arena) {
         arena.start();
         arena.finish();
     },
     leaveTheResult},
    {"RivalKilled",
     [](Endings& arena) {
         arena.start();
         arena.bob.game().kill();
         arena.ann.hit(kShorterSong.notes);
         arena.ann.await("waiting_popup");
         arena.awaitSettlement();
         arena.ann.awaitScene("ResultScene");
     },
     leaveTheResult},
};

TEST_P(Endings, LeaveNoSocketBehind) {
    GetParam().end(*this);
    ann.run(1);
    EXPECT_EQ(ann.line().liveSockets(), 0);
    ann.line().mend();
    GetParam().wayOn(ann);
    const int asked = ann.line().socketsAskedFor();
    ann.logOut();
    ann.run(25);
    EXPECT_EQ(ann.line().socketsAskedFor(), asked) << "a socket opened after the logout";
    EXPECT_EQ(ann.line().liveSockets(), 0);
}

INSTANTIATE_TEST_SUITE_P(OfAMatchingOrABattle, Endings, testing::ValuesIn(kEndings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orbit::test
