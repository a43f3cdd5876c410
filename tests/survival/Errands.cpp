/*
 * Defines what a player may set out to do, as errands that pair a preparation with an attempt.
 * Preparations bring the game to the starting point and use assertions; attempts return false when
 * a step is not reached, leaving the verdict to the caller. Both work through the same Survivor,
 * whose relay gives access to the server's database. resetAccount restores the account and the
 * cards that some errands count on.
 */
#include "tests/survival/Errands.h"

#include "game/GameLayer.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

constexpr auto kSong = "First Light";
constexpr int kFreeChart = 101, kFormChart = 103, kZdChart = 203;
constexpr int kChartPassItem = 1, kSongPassItem = 4, kNicknameItem = 7, kFormPackItem = 13;
// resetAccount inserts these two under fixed numbers, so that the card errands can name them.
constexpr int kSpareCard = 9001, kTwinCard = 9002;

// Removes songs lying directly in the writable folder, so that what follows cannot use a copy
// saved earlier.
void forgetSongs() {
    for (const auto& entry : std::filesystem::directory_iterator(files::writablePath())) {
        if (entry.path().extension() == ".ogg") std::filesystem::remove(entry);
    }
}

void chooseFreeChart(Survivor& game) {
    forgetSongs();
    chooseSong(game, kSong, kFreeChart);
}

// The centre is tapped only while the loading panel is up and isTold() is false, so these taps
// cannot land on anything that comes after the panel.
bool launch(Survivor& game) {
    const auto tapUntilPlaying = [&] {
        if (game.isShown("LoadingPanel") && !game.isTold()) game.tapAt(kScreenCentre);
        return game.scene() == "GameScene";
    };
    return game.tryTaps({"launch_button"}) && game.reaches(tapUntilPlaying);
}

/// Only so far as to see the song run, with its own count of notes and with the server's knowledge, and out through the
/// pause menu.
bool startPlaying(Survivor& game) {
    const auto songRuns = [&] {
        // There is no field until the play scene has built it, so null means not yet rather than
        // failure.
        const auto* field = game.node<CGameLayer>("NoteField");
        return field && field->getNowTime() > 1;
    };
    // The checks below wait until the song runs. Unlike a false return, which only reports to the
    // caller, a mismatch there fails the test.
    if (!launch(game) || !game.reaches(songRuns)) return false;
    EXPECT_GT(repository().GetUserInfo().noteNum, 0);
    EXPECT_EQ(game.relay().sql("SELECT playing FROM players"), std::to_string(kFreeChart));
    game.pressBack();
    return game.tryTaps({"Button_4", "QuitPopup/Button_ok"}) && game.reachesScene("MusicSelectScene");
}

/// The play ends where the song list says that the song does.
void chooseShortenedChart(Survivor& game) {
    // This is a copy, so emptying the repository leaves it whole. Every song is put back with a
    // total of 2, not only the one that is played.
    std::vector<sSongInfo> songs = repository().GetSongList();
    repository().DelSongsList();
    for (sSongInfo& song : songs) {
        song.total = 2;
        repository().SetSongs(song);
    }
    chooseSong(game, kSong, kFreeChart);
}

bool playAndVote(Survivor& game) {
    // The comma drops the result of run and only lets three seconds pass on the result scene
    // before the vote. Each && stops the chain at the first step that is not reached.
    return launch(game) && game.reachesScene("ResultScene") &&
           (game.run(3), game.tryTaps({"vote_like", "button_return"})) && game.reachesScene("MusicSelectScene");
}

// Returns the preparation instead of running it. The pointer is captured as it is, so `tab` has to
// outlive the errand, as a string literal does.
auto openShop(const char* tab) {
    return [tab](Survivor& game) {
        ASSERT_TRUE(game.tryTaps({"dashboard_button", "Button_shop"}));
        game.node<Widget>(tab)->setEnabled(true);  // The passes' tab is closed to players.
        ASSERT_TRUE(game.tryTaps({tab}));
    };
}

bool chooseItem(Survivor& game, int item) {
    const std::string row = "item_" + std::to_string(item);
    // Jumps to 200 short of the row, for example to 700 for a row at 900, so that its button can
    // be tapped.
    game.node<ScrollView>("item_scroll")->jumpTo(game.node(row)->position().x - 200);
    return game.tryTaps({row + "/button"});
}

void openGenerator(Survivor& game) {
    ASSERT_TRUE(game.tryTaps(
        {"dashboard_button", "Button_generator", "screen_clip/button_gacha_launch", "button_gacha_generate"}));
}

bool takeCard(Survivor& game) {
    // Either button may come up, so the wait accepts both, and the one that is shown then decides
    // which is tapped.
    const auto canTake = [&] { return game.isShown("button_pickup") || game.isShown("button_pickup_final"); };
    return game.reaches(canTake) &&
           game.tryTaps(
               {game.isShown("button_pickup") ? "button_pickup" : "button_pickup_final", "NewAvatar/button_ok"});
}

// card(9001) gives "card_9001/select_button".
std::string card(int idx, const std::string& part = "select_button") {
    return "card_" + std::to_string(idx) + "/" + part;
}

void openInventory(Survivor& game) { ASSERT_TRUE(game.tryTaps({"dashboard_button", "Button_avatar"})); }

Errand purchase(const char* tab, int item) {
    constexpr int kPurchasedText = 241;
    // Captures the item by value, since the errand outlives this call. A popup alone is not
    // enough: its text has to be the purchase message, as the same popup could carry another.
    const auto buy = [item](Survivor& game) {
        return chooseItem(game, item) && game.tryTaps({"button_purchase"}) && game.reachesNode("SystemPopup") &&
               game.text("system_text") == repository().getLanguageID(kPurchasedText);
    };
    return {openShop(tab), buy, "DashBoard"};
}

}  // namespace

// The order of the statements matters. The lowest-numbered card is equipped first, so that the
// delete spares it and nothing else; only then are the two fixed cards inserted, which would clash
// with those of an earlier reset if they were still there. With cards 5, 9001 and 9002, card 5 is
// equipped and the others are made anew, alike in avatar and exp.
void resetAccount(Survivor& game) {
    game.relay().sql(format(R"(
        UPDATE players SET playing = NULL, playcount = 5, freesong = '', freechart = '',
                           user_avatar = (SELECT min(idx) FROM cards WHERE player = id);
        DELETE FROM unlocks;
        DELETE FROM cards WHERE idx NOT IN (SELECT user_avatar FROM players);
        INSERT INTO cards (idx, player, avatar_idx, exp) VALUES (%d, 1, 2, 100), (%d, 1, 2, 100))",
                            kSpareCard, kTwinCard));
    // Follows the SQL and precedes the new scene, so that the scene is built on the restored
    // account.
    game.reloadAccount();
    game.show(routes::makeMusicSelectScene());
    game.run(1);
}

// The title sends its first request in its first frame, so showing it is part of the attempt.
const Errand kSignIn{[](Survivor&) {},
                     [](Survivor& game) { return game.show(routes::makeTitleScene()), game.trySignIn(); }};
// Differs from signing in by its preparation alone: the attempt is the same, but starts with the
// account forgotten.
const Errand kSignUp{&Survivor::forgetAccount, [](Survivor& game) { return game.trySignIn(); }};

const Errand kBrowse{[](Survivor&) { forgetSongs(); },
                     [](Survivor& game) {
                         return game.tryTaps({"AllSongs/Button", kSong, "Chart102"});
                     }};
const Errand kLaunch{chooseFreeChart, startPlaying};
const Errand kPlay{chooseShortenedChart, playAndVote};

const Errand kUnlockByForm{[](Survivor& game) { chooseSong(game, kSong, kFormChart); },
                           [](Survivor& game) {
                               const Vec2 button = game.node("unlock_form_button")->worldBox().centre();
                               game.touch(TouchEvent::Began, 0, button);
                               // The button is held for two seconds between Began and Ended, where
                               // a plain tap would let go at once. Its centre is taken beforehand,
                               // so both touches use the same point.
                               game.run(2);
                               game.touch(TouchEvent::Ended, 0, button);
                               return game.reachesNode("ScoreNode");
                           },
                           "MusicSelectScene"};

const Errand kUnlockByZd{
    [](Survivor& game) { chooseSong(game, "Lunar Tide", kZdChart); },
    [](Survivor& game) {
        return game.tryTaps({"unlock_zd_button", "Button_purchase", "UnlockZdPopupConfirm/Button_yes"}) &&
               game.reachesNode("ScoreNode");
    },
    "MusicSelectScene"};

const Errand kRename{openShop("button_tools"),
                     [](Survivor& game) {
                         // A repeated attempt may find the name popup still open; the item is then
                         // not chosen again. The nickname is asked for anew on every attempt.
                         return (game.isShown("NameReset") || chooseItem(game, kNicknameItem)) &&
                                game.tryTaps({"name_textfield"}) && game.type(game.freshNickname()) &&
                                game.tryTaps({"NameReset/button_ok", "button_purchase", "resetNameSuccess/Button_1"});
                     },
                     "DashBoard"};

const Errand kGenerate{openGenerator,
                       [](Survivor& game) { return game.tryTaps({"GeneratePopup/button_purchase"}) && takeCard(game); },
                       "DashBoard"};

const Errand kRetry{
    [](Survivor& game) {
        openGenerator(game);
        ASSERT_TRUE(game.tryTaps({"GeneratePopup/button_purchase"}) && game.reachesNode("button_retry"));
    },
    [](Survivor& game) {
        // A retry that came to nothing still leaves a card to take.
        if (game.relay().hasStruck()) return takeCard(game);
        // A second passes before takeCard, because it accepts any pick-up button already on show,
        // and the first card's could still be there.
        return game.tryTaps({"button_retry", "RetryPopup/button_purchase"}) && (game.run(1), takeCard(game));
    },
    "DashBoard"};

const Errand kEquip{openInventory,
                    [](Survivor& game) {
                        const int equipped = repository().GetUserInfo().user_avatar;
                        // Makes sure that the mark is on the old card first, so that finding it on
                        // the spare one afterwards shows a change.
                        EXPECT_TRUE(game.reachesNode(card(equipped, "card_selection")));
                        return game.tryTaps({card(kSpareCard), "button_install"}) &&
                               game.reachesNode(card(kSpareCard, "card_selection"));
                    },
                    "DashBoard"};

const Errand kSynthesise{openInventory,
                         [](Survivor& game) {
                             // This button is not there every time; when the tap finds nothing,
                             // the attempt simply goes on.
                             if (game.tap("button_continue_0")) game.run(1);
                             return game.tryTaps({card(kSpareCard), "button_synthesis", card(kTwinCard),
                                                  "button_continue", "SynthPopup/button_purchase", "button_confirm"});
                         },
                         "DashBoard"};

// Building these at start-up only stores the callables. The taps and the look-up of the purchase
// text wait until an errand is run.
const Errand kBuyForm = purchase("button_render", kFormPackItem);
const Errand kBuySongPass = purchase("button_membership", kSongPassItem);
const Errand kBuyChartPass = purchase("button_membership", kChartPassItem);

}  // namespace orbit::test
