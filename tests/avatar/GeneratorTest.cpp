/*
 * Drives the card generator through its buttons against a test server with a database: buy a roll,
 * retry up to twice, then take a card. After a pick the screen, the client's copy of the account
 * and the stored rows must agree, also when a request is refused or unanswered. Other tests call
 * the board and its moving cards directly, to control the random seeds and frame lengths. The last
 * two cover the prototype screen, which plays the same game without touching the balances.
 */
#include <random>
#include <set>

#include "avatar/GatchaMain.h"
#include "avatar/prototype/GatchaSelection.h"
#include "foundation/GameOption.h"
#include "foundation/app/Inspection.h"
#include "tests/avatar/Boards.h"

namespace orbit::test {
namespace {

using testing::HasSubstr;

// The balances of a new guest, and what is taken from them: a roll costs kPrice in form, a retry
// kRetryPrice in zd.
constexpr int kStartForm = 30000, kStartZd = 10000, kPrice = 1000, kRetryPrice = 30;

class Generator : public Boards {
protected:
    // A failed ASSERT in a helper leaves only the helper. The test goes on, and later failures may
    // just follow from the first.
    void openPopup() {
        game.press("screen_clip/button_gacha_launch");
        game.press("button_gacha_generate");
        ASSERT_TRUE(game.await("GeneratePopup"));
    }
    void rollToPick() {
        openPopup();
        game.press("GeneratePopup/button_purchase");
        awaitPick();
    }
    void awaitPick() {
        // The pick button has another name once no retry is left, so either one ends the wait.
        ASSERT_TRUE(
            game.runUntil([&] { return game.isShown("button_pickup") || game.isShown("button_pickup_final"); }));
        game.run(0.1f);
    }
    void retry() {
        game.press("button_retry");
        game.press("RetryPopup/button_purchase");
        awaitPick();
    }
    void take() { game.press(game.isShown("button_pickup") ? "button_pickup" : "button_pickup_final"); }

    std::vector<CMovingNode*> shownCards() const {
        std::vector<CMovingNode*> cards;
        for (int line = 0; line < 7; ++line) {
            auto* card = game.node<CMovingNode>(format("avatar_node_%d/card", line));
            if (card->isShown()) cards.push_back(card);
        }
        return cards;
    }

    // Takes the newest row of the database as the truth and expects its name and frame on the
    // screen. The grade, 0 to 3, indexes the list of frames.
    void expectRevealsStoredCard() {
        ASSERT_TRUE(game.await("NewAvatar"));
        // The rows come newest first, and stoi reads only the leading number, so this is the card
        // just won.
        const int avatar = number("SELECT avatar_idx FROM cards ORDER BY idx DESC");
        const int grade = number("SELECT grade FROM cards ORDER BY idx DESC");
        EXPECT_EQ(game.text("NewAvatar/avatar_name"),
                  repository().getLanguageAvatarID(repository().GetAvatar(avatar).name_idx));
        EXPECT_TRUE(
            game.isShown(format("NewAvatar/frame_node/%s", std::array{"basic", "bronze", "silver", "gold"}[grade])));
    }
};

class Retries : public Generator, public testing::WithParamInterface<int> {};

TEST_P(Retries, RevealTheStoredCardAndLeaveTheRightBalances) {
    const int retries = GetParam();
    // With a second card in the account the roll is no longer the free first one, and its price is
    // charged.
    give(1, 0, 0);
    open("Button_generator");
    rollToPick();
    EXPECT_FALSE(isEnabled("Button_shop"));
    for (int i = 0; i < retries; ++i) retry();
    EXPECT_EQ(game.isShown("button_retry"), retries < 2);
    // Each retry gives up the card offered before it, which stays on the table but is disabled.
    EXPECT_EQ(std::ranges::count(shownCards(), false, &CMovingNode::isEnable), retries);
    EXPECT_EQ(game.text("FormText"), std::to_string(kStartForm - kPrice));
    // Two retries leave 10000 - 2 * 30 = 9940, while the form is charged once, however many
    // retries follow.
    EXPECT_EQ(game.text("ZdText"), std::to_string(kStartZd - retries * kRetryPrice));

    take();
    expectRevealsStoredCard();
    game.run(1);
    game.press("NewAvatar/button_ok");
    EXPECT_TRUE(game.await("button_gacha_launch"));
    EXPECT_TRUE(isEnabled("Button_shop"));

    // The client keeps its own balances and inventory up to date during a roll. Reloading the
    // account shows whether that bookkeeping matches what the server stored.
    const sUserInfo shown = repository().GetUserInfo();
    game.reloadAccount();
    const sUserInfo stored = repository().GetUserInfo();
    EXPECT_EQ(std::tie(shown.form, shown.zd, shown.avatar_inven),
              std::tie(stored.form, stored.zd, stored.avatar_inven));
}

INSTANTIATE_TEST_SUITE_P(Generator, Retries, testing::Values(0, 1, 2));

TEST_F(Generator, TheFirstIsFreeAndTheTutorialsLetThePlayerThrough) {
    // The fixture has skipped the tutorials, so they are switched back on here.
    CGameOption::getInstance()->clearTutorial();
    game.show(make<CDashboardMain>());
    for (const char* button :
         {"Button_avatar", "Button_generator", "button_gacha_launch", "button_gacha_generate",
          "GeneratePopup/button_purchase", "button_retry", "RetryPopup/button_cancel", "button_pickup"}) {
        // A tutorial may open at any of these steps, and has to be finished before the button is
        // pressed.
        game.finishTutorials();
        game.press(button);
    }
    EXPECT_TRUE(game.isShown("Tutorial"));
    game.finishTutorials();
    expectRevealsStoredCard();
    EXPECT_EQ(game.text("GeneratePopup/price_numb"), "0");
    // The total is unchanged, since the first roll is free and the retry was cancelled.
    EXPECT_EQ(number("SELECT form + zd FROM players"), kStartForm + kStartZd);
}

TEST_F(Generator, EverySeededRollEndsOnFourCardsHoweverUnevenTheFrames) {
    // Enough for all rounds: 200 rolls cost 200,000 form and their 400 retries 12,000 zd.
    game.sql("UPDATE players SET form = 1000000, zd = 1000000");
    open("Button_generator");
    // Two hours of music would take longer to mix than all the rest.
    game.run(1);
    dashboard().stopMusic();
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        // One generator drives the game's draws and the other the frame lengths. Both depend on
        // the seed alone, so a failing round can be repeated from the number in the trace.
        srand48(seed);
        std::mt19937 random(seed);
        CGatchaMain& board = *dashboard().getGen();
        board.reset();
        board.showCards();
        board.goRoll();
        for (int pick = 0; pick < 3; ++pick) {
            // The first two rolls end with an offer to retry, the third with the final pick.
            const Node* offer = game.node(pick < 2 ? "screen_clip/button_retry" : "screen_clip/button_pickup_final");
            ASSERT_TRUE(game.runUntil(
                [&] {
                    // Sets a new length, from 8 ms to 0.4 s, each time the condition is checked.
                    // Long frames carry the cards far in one step, which is where a place could be
                    // skipped or filled twice.
                    game.setFrameTime(std::array{0.008f, 0.017f, 0.05f, 0.13f, 0.4f}[random() % 5]);
                    return offer->isVisible();
                },
                60));
            // The buttons are put away first, or the next wait could end at once on one still
            // visible from this pick.
            board.showSelectButtons(false, false);
            if (pick < 2) board.goRetryOk();
        }
        game.run(1);
        // Cards in the same place count once, so four cards with an overlap give fewer than four
        // places.
        std::set<float> places;
        for (const CMovingNode* card : shownCards()) {
            places.insert(card->parent()->position().x);
            ASSERT_GT(card->getID(), 0);
            // A card given up in a retry must not be the selected one.
            ASSERT_TRUE(card->isEnable() || !card->isSelect());
        }
        ASSERT_EQ(places.size(), 4u);
        // The first roll and both retries each count as a pick on the server.
        ASSERT_EQ(number("SELECT picks FROM rolls"), 3);
    }
}

TEST_F(Generator, ARefusedOrUnansweredRequestLeavesAWayOut) {
    give(1, 0, 0);
    // One less than the price.
    game.sql("UPDATE players SET form = 999");
    open("Button_generator");
    openPopup();
    EXPECT_EQ(game.text("GeneratePopup/price_numb"), "1000");
    game.press("GeneratePopup/button_purchase");
    // While the request is under way the popup cannot be closed.
    EXPECT_FALSE(isEnabled("GeneratePopup/button_cancel"));
    ASSERT_TRUE(game.await("system_text"));
    EXPECT_THAT(game.text("system_text"), HasSubstr("Form"));
    dismissMessage();

    // Without its session the request starts a new sign-in, and gets no answer of its own.
    CNetworkManager::getInstance()->clearCookie();
    game.press("GeneratePopup/button_purchase");
    ASSERT_TRUE(game.await("system_text"));
    EXPECT_EQ(game.text("system_text"), "Server Error");
    dismissMessage();
    game.press("GeneratePopup/button_cancel");
    EXPECT_TRUE(game.await("button_gacha_generate"));
    EXPECT_TRUE(isEnabled("Button_shop"));
}

TEST_F(Generator, ARetryNeedsItsPriceAndNoMore) {
    // Pays for exactly one retry, so the second is refused.
    game.sql("UPDATE players SET zd = 30");
    open("Button_generator");
    rollToPick();
    retry();
    game.press("button_retry");
    game.press("RetryPopup/button_purchase");
    EXPECT_EQ(game.text("system_header_text"), "failed");
    dismissMessage();
    game.press("RetryPopup/button_cancel");
    awaitPick();
    // The refused retry has disabled no further card, and the offer from before it still stands.
    EXPECT_EQ(std::ranges::count(shownCards(), false, &CMovingNode::isEnable), 1);
    take();
    expectRevealsStoredCard();
}

TEST_F(Generator, ARefusedPickRevealsTheCardThatThePlayerOwns) {
    open("Button_generator");
    rollToPick();
    // The starter is never a candidate, so no card on the table can pass for it.
    game.sql("UPDATE players SET zd = 0; UPDATE cards SET avatar_idx = 0");
    // Makes the same change in the client's copy, so that both sides agree on the card the player
    // owns.
    sAvatarInven owned = repository().GetUserInfo().avatar_inven.back();
    owned.avatar_idx = 0;
    repository().DelUserInfoAvatarLast();
    repository().AddUserInfoAvatarInven(owned);
    // The account is not reloaded, so the client still believes it has the zd and sends the
    // request. The refusal comes from the server.
    retry();
    EXPECT_THAT(game.text("system_text"), HasSubstr("ZD"));
    dismissMessage();
    take();
    expectRevealsStoredCard();
}

TEST_F(Generator, ATouchBringsTheReelToRestSooner) {
    open("Button_generator");
    openPopup();
    game.press("GeneratePopup/button_purchase");
    ASSERT_TRUE(game.await("gacha_overlay"));
    game.run(0.5f);
    // At full speed half a second in, so the touch meets a reel that is still running.
    EXPECT_EQ(CMovingNode::getMoveSpeed(), CMovingNode::kFullSpeed);
    dashboard().getGen()->Touch();
    game.run(3);
    EXPECT_EQ(shownCards().size(), 4u);
}

// Fifteen draws must give fifteen different indices, the highest being 14. The second round shows
// that the bag is refilled and again holds each of them once.
TEST_F(Generator, TheBagGivesEveryCandidateBeforeItRepeatsOne) {
    CGatchaMain& board = *make<CGatchaMain>();
    for (int round = 0; round < 2; ++round) {
        std::set<int> drawn;
        for (int i = 0; i < 15; ++i) drawn.insert(board.getRandomAvatarIndex());
        EXPECT_EQ(drawn.size(), 15u);
        EXPECT_EQ(*drawn.rbegin(), 14);
    }
}

TEST_F(Generator, ACardComesRoundWithItsOvershootAndANewFace) {
    Node* holder = make<Node>();
    // With a single candidate, whatever is drawn is this card, so the id and the silver parts can
    // be checked exactly.
    auto* card =
        holder->addChild(make<CMovingNode>(std::vector<sAvatarInven>{{.idx = 9, .avatar_idx = 3, .grade = 2}}));
    EXPECT_FALSE(card->isEnable());
    card->setStartEnd(1000, 0);
    holder->setX(240);
    CMovingNode::start();
    card->update(0.1f);
    // The card lands 228 past the start of 1000 instead of on it. The overshoot is carried round,
    // which keeps the spacing of the reel even when frames are long.
    EXPECT_FLOAT_EQ(holder->position().x, 1228);
    EXPECT_EQ(card->getID(), 9);
    EXPECT_EQ(card->getAvatar().tier, 20);
    for (const char* part : {"frame_silver", "hologram_silver", "frame_text_silver"}) {
        EXPECT_TRUE(card->findDescendant(part)->isVisible()) << part;
    }

    make<CMovingNode>();
    card->update(0.1f);
    EXPECT_FLOAT_EQ(holder->position().x, 1228) << "a new card halts the reel";
}

TEST_F(Generator, ThePrototypeRunsToItsEndAndChargesNothing) {
    ASSERT_TRUE(inspection::openScreen("CGatcha"));
    game.press("button_zd_gen");
    game.press("PurchasePopup/button_purchase");
    for (int tap = 0; tap < 2; ++tap) {
        game.tapAt(kScreenCentre);
        game.run(1);
    }
    EXPECT_FALSE(isEnabled("Button_shop"));
    // Three different places mean that each retry moved the highlight to another card.
    std::set<float> picks;
    for (const char* button : {"button_retry", "button_retry", "button_pickup_final"}) {
        ASSERT_TRUE(game.await(button));
        picks.insert(game.node("CGatchaSelection/highlight")->position().x);
        game.press(button);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_FALSE(game.node("CGatchaSelection"));
    EXPECT_TRUE(isEnabled("Button_shop"));
    EXPECT_EQ(number("SELECT form + zd FROM players"), kStartForm + kStartZd);
}

TEST_F(Generator, ThePrototypeFindsTheCardNearestAlongTheReel) {
    // The cards must rest, or their places would change between reading them and asking for the
    // nearest.
    CMovingNode::stopMove();
    ASSERT_TRUE(inspection::openScreen("CGatchaSelection"));
    game.run(0.1f);
    const auto* selection = dynamic_cast<CGatchaSelection*>(game.node("CGatchaSelection"));
    ASSERT_TRUE(selection);
    const auto xOf = [&](int number) { return game.node(format("icon_cut/item_node_%02d", number))->position().x; };
    const auto nearestX = [&](Vec2 point) {
        const CMovingNode* card = selection->getNearNode(point);
        // NAN equals nothing, so finding no card fails the comparison instead of reading through a
        // null pointer.
        return card ? card->parent()->position().x : NAN;
    };
    // The point lies far off the reel in y, and the card is still found: only the distance along x
    // counts.
    for (int number = 1; number <= 9; ++number) EXPECT_FLOAT_EQ(nearestX({xOf(number), 5000}), xOf(number));
    EXPECT_FLOAT_EQ(nearestX({xOf(10), 0}), xOf(9)) << "the tenth place holds no card";
    EXPECT_FLOAT_EQ(nearestX({(xOf(1) + xOf(2)) / 2, 0}), xOf(1)) << "a tie goes to the lower slot";
}

}  // namespace
}  // namespace orbit::test
