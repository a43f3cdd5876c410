/*
 * Covers the shop board from the notices in its banner to the purchase of Form, passes and a new
 * nickname. The helpers of the fixture open a tab with a prepared player row, choose an item and
 * hand back the message that answers the purchase. Balances are compared between the header and
 * the players table, so a price taken on one side alone fails the case. Refusals are checked as
 * closely as purchases, including those where the client and the server disagree about what the
 * player owns.
 */
#include "dashboard/DashboardShop.h"
#include "platform/core/Files.h"
#include "platform/render/Image.h"
#include "platform/ui/ScrollView.h"
#include "tests/dashboard/Fixture.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

// Steps the cases share, to be used in order: open() first, as choose() and buy() need the items
// of a tab, and offer() needs the nickname popup that choosing item 7 brings up.
class Shop : public Dashboard {
protected:
    void open(const std::string& assignments, const std::string& tab) {
        enterWith(assignments);
        press("Button_shop");
        // No player can: it stays disabled.
        if (tab == "button_membership") game.node<Widget>(tab)->setEnabled(true);
        press(tab);
    }

    void choose(int item) {
        const std::string row = "item_" + std::to_string(item);
        // Scrolls the row to 200 from the left edge of the list before pressing it. For item_15 at
        // x = 635 that is a scroll of 435.
        game.node<ScrollView>("item_scroll")->jumpTo(game.node(row)->position().x - 200);
        press(row + "/button");
    }

    /// Answers the message that follows.
    std::string buy(int item) {
        choose(item);
        press("button_purchase");
        return takeMessage();
    }

    void offer(const std::string& name) {
        game.fill("name_textfield", name);
        press("NameReset/button_ok");
    }

    /// ZD and Form, on which the header and the server have to agree.
    std::string balances() const {
        const std::string shown = game.text("ZdText") + " " + game.text("FormText");
        // The query is answered with the row of the lowest id, which is the signed-in player even
        // where a case has inserted a second one.
        EXPECT_EQ(game.sql("SELECT zd || ' ' || form FROM players ORDER BY id"), shown);
        return shown;
    }

    static std::string purchased() { return "Access completed: " + words(241); }
    static std::string tooPoor() { return "Access failed: " + repository().getLanguageID(234, "ZD", "ZD"); }
};

TEST_F(Shop, OpensOnItsOwnNoticesAndListsATabsItems) {
    repository().DelNoticeList();
    // A notice is shown when its last argument is 3 and a picture with the file name from its
    // address lies in the writable folder. Here the first one meets both; the second has the wrong
    // number and the third no picture, which leaves one child in the banner.
    files::write(files::writablePath() + "here.png", *files::read("ui/zd.png"));
    repository().AddNotice("http://host/a/here.png", "", 3);
    repository().AddNotice("http://host/a/here.png", "", 2);
    repository().AddNotice("http://host/a/absent.png", "", 3);
    enter();
    for (const char* tab : {"Button_shop", "button_membership", "button_skins"}) press(tab);
    EXPECT_EQ(game.node("banner")->children().size(), 1u);
    EXPECT_FALSE(game.isShown("item_scroll"));

    press("button_render");
    EXPECT_FALSE(game.isShown("banner"));
    EXPECT_EQ(shownIn("shop_scroll_node"), "item_13 item_14 item_15 item_16");
    EXPECT_EQ(game.node("item_15")->position().x, 635);
    auto* list = game.node<ScrollView>("item_scroll");
    EXPECT_EQ(list->innerSize().width, 1135);
    list->jumpTo(100);
    // Pressing the tab that is already open lists its items again from the start, so the scroll of
    // 100 is lost.
    press("button_render");
    EXPECT_EQ(list->scroll(), 0);
    EXPECT_TRUE(isSelected("button_render"));

    // Called directly, the handler empties the list and has to cope with a null sender. Coming
    // back from another tab then brings the banner up again.
    scene().getShop()->skinsButton(nullptr);
    EXPECT_EQ(shownIn("shop_scroll_node"), "");
    press("Button_profile");
    press("Button_shop");
    EXPECT_TRUE(game.isShown("banner"));
}

TEST_F(Shop, TheBannerShowsNoMarkOfItsPages) {
    constexpr Color kNight{20, 40, 90};
    repository().DelNoticeList();
    // Both notices end in the same file name and so share this one picture, yet they count as two
    // pages.
    Image::blank(845, 300, kNight).savePng(files::writablePath() + "night.png");
    for (const char* url : {"http://host/a/night.png", "http://host/b/night.png"}) repository().AddNotice(url, "", 3);
    enter();
    press("Button_shop");
    ASSERT_EQ(game.node("banner")->children().size(), 2u);

    // The bottom of the first page, across the middle, where marks of the pages would stand.
    const Rect banner = game.node("banner")->worldBox();
    const Image screen = game.host().screenshot().value();
    int brightest = 0;
    for (float y = banner.y + 4; y < banner.y + 40; ++y) {
        // World heights grow upwards and image rows downwards, hence the flipped index. Units are
        // used as pixels, so the screenshot must have one pixel for each unit.
        for (float x = banner.centre().x - 60; x < banner.centre().x + 60; ++x)
            brightest = std::max<int>(brightest, screen.at(int(x), screen.height - 1 - int(y)).r);
    }
    // The picture's red is 20, so a mark much lighter than the background would lift the brightest
    // red above 22.
    EXPECT_LE(brightest, kNight.r + 2);
}

TEST_F(Shop, AnItemPricedInFormWearsThatMarkAndAnUnknownOneSendsNothing) {
    // Set before the shop opens, so that its list is built with this item. With iszd false the
    // price wears the Form mark.
    repository().setItemInfo({{.idx = 99, .category = 4, .filename = "../outside", .iszd = false, .price = 12000}});
    open("zd = 5", "button_render");
    EXPECT_EQ(game.text("form_payment_text"), "12000");
    EXPECT_FALSE(game.isShown("zd_payment"));
    choose(99);
    EXPECT_EQ(shownIn("totalprice_unit"), "form_headericon");
    press("button_purchase");
    // An item the shop does not know closes the popup without a message, although 30000 Form would
    // cover the 12000.
    EXPECT_FALSE(game.isShown("PruchasePopup"));
    EXPECT_EQ(takeMessage(), "none");
}

TEST_F(Shop, AFormPackIsPaidOnceAndOnlyWhenConfirmedAndCovered) {
    open("zd = 1580", "button_render");
    choose(13);
    game.press("PruchasePopup/button_cancel");
    // The popup is on its way out after the cancel, and a tap on its purchase button at that
    // moment must not charge anything.
    game.tap("button_purchase");
    game.run(1);
    EXPECT_EQ(balances(), "1580 30000");

    choose(13);
    const Vec2 button = game.node("button_purchase")->worldBox().centre();
    // Both taps arrive without a frame between them. One payment may follow: 1580 - 50 = 1530 ZD
    // and 30000 + 2100 = 32100 Form.
    for (int tap = 0; tap < 2; ++tap) {
        game.touch(TouchEvent::Began, 0, button);
        game.touch(TouchEvent::Ended, 0, button);
    }
    game.run(1);
    EXPECT_EQ(takeMessage(), purchased());
    EXPECT_EQ(balances(), "1530 32100");

    for (const int item : {14, 15, 16}) EXPECT_EQ(buy(item), purchased());
    // The three larger packs together take 1480 ZD and bring 67200 Form. The 50 left do not cover
    // item 14, and the refusal must leave both balances alone.
    EXPECT_EQ(balances(), "50 99300");
    EXPECT_EQ(buy(14), tooPoor());
    EXPECT_EQ(balances(), "50 99300");
}

TEST_F(Shop, EachPassItemBuysItsOwnDays) {
    for (const auto& [item, pass, days] : {std::tuple<int, std::string, std::string>{1, "freechart", "7.0"},
                                           {2, "freechart", "30.0"},
                                           {3, "freechart", "90.0"},
                                           {4, "freesong", "7.0"},
                                           {5, "freesong", "30.0"},
                                           {6, "freesong", "90.0"}}) {
        // Both passes are cleared for each round, since a pass bought in the round before would
        // still be in the row and stand in the way of the next purchase.
        open("freesong = '', freechart = ''", "button_membership");
        EXPECT_EQ(buy(item), purchased());
        EXPECT_EQ(game.sql("SELECT round(julianday(" + pass + ") - julianday(freestart)) FROM players"), days);
    }
}

TEST_F(Shop, APassGuardsOnlyItsOwnPurchaseAndOpensItsCharts) {
    open("zd = 229, playcount = 5", "button_membership");
    EXPECT_EQ(buy(4), purchased());
    EXPECT_EQ(buy(4), "Access completed: " + words(270));
    // The song pass does not block the chart pass; the price does. Item 1 costs 150, as the
    // purchase further down shows, and 149 are left of the 229.
    EXPECT_EQ(buy(1), tooPoor());
    EXPECT_EQ(balances(), "149 30000");

    // With the client's copy emptied, the purchase gets past its own check and it is the server
    // that refuses. The reason is the same, but the heading changes from completed to failed.
    repository().SetUserInfoFreeSong("");  // The server knows better.
    EXPECT_EQ(buy(4), "Access failed: " + words(270));

    // Leaves the dashboard for the music selection, so the scene has to be opened again before the
    // next step in the shop.
    const auto canLaunch = [&](int chart) {
        press("Button_back");
        game.run(1);
        chooseSong(game, "Comet Carnival", chart);
        return isEnabled("launch_button");
    };
    open("zd = 150", "button_membership");
    // The song pass bought above opens chart 402 but not 403, which needs the chart pass.
    EXPECT_TRUE(canLaunch(402));
    enter();
    EXPECT_FALSE(canLaunch(403));
    open("zd = 150", "button_membership");
    EXPECT_EQ(buy(1), purchased());
    EXPECT_TRUE(canLaunch(403));
}

TEST_F(Shop, ANicknameIsRefusedThenTakenThenAccepted) {
    open("zd = 100", "button_tools");
    // Takes the name Vega, so that the last of the refused names fails for being in use and not
    // for its form.
    game.sql("INSERT INTO players (uuid, nick) VALUES ('other', 'Vega')");
    choose(7);
    EXPECT_EQ(game.text("name_textfield"), "Tester");
    for (const auto& [name, textId] : {std::pair{"a", 273}, {"abcdefghi", 272}, {"a_b", 271}, {"Vega", 274}}) {
        offer(name);
        EXPECT_EQ(takeMessage(), "Access Fail: " + words(textId)) << name;
    }

    // Eight syllables are accepted although they take 24 bytes in UTF-8, while nine Latin letters
    // were too long: characters are counted, not bytes.
    const std::string name = "가나다라마바사아";
    scene().getShop()->fillRender();  // The row that opened the popup is gone.
    offer(name);
    EXPECT_EQ(game.node("NameReset"), nullptr);
    EXPECT_EQ(game.node("show_node")->toWorld()({}).y, 0);
    EXPECT_EQ(game.text("username_text"), name);
    // Accepting the name costs nothing yet. It is this press that charges the 100 ZD, which is why
    // the second attempt below, with 0 left, is refused here and keeps the earlier name.
    press("button_purchase");
    EXPECT_EQ(game.text("canceled_text"), name);
    press("resetNameSuccess/Button_1");
    EXPECT_EQ(game.node("resetNameSuccess"), nullptr);
    EXPECT_EQ(game.text("NickName"), name);
    EXPECT_EQ(game.sql("SELECT nick FROM players ORDER BY id"), name);
    EXPECT_EQ(balances(), "0 30000");

    press("button_tools");
    choose(7);
    offer("Again");
    press("button_purchase");
    EXPECT_EQ(takeMessage(), tooPoor());
    press("Button_profile");
    EXPECT_EQ(game.text("playername"), name);
}

TEST_F(Shop, ACheckWithoutAnAnswerGivesTheButtonsBack) {
    open("zd = 100", "button_tools");
    choose(7);
    // Puts the popup into the state of a check under way, with both buttons disabled, so that the
    // missing answer has something to give back.
    for (const char* button : {"NameReset/button_ok", "NameReset/button_cancel"}) {
        game.node<Widget>(button)->setEnabled(false);
    }
    scene().OnRequestUnanswered(command::kNickCheck);
    EXPECT_EQ(takeMessage(), "Access Fail: Server Error");
    EXPECT_TRUE(isEnabled("NameReset/button_ok"));
    press("NameReset/button_cancel");
    EXPECT_EQ(game.node("NameReset"), nullptr);

    // The scene can end while the field has the keyboard.
    choose(7);
    press("name_textfield");
    enter();
    // The field that owned the keyboard is gone with its scene; an owner left behind would point
    // to a destroyed node.
    EXPECT_EQ(input::keyboardOwner(), nullptr);
}

TEST_F(Shop, TheSpareOkHandlerOnlyLightsTheButtonItIsGiven) {
    open("zd = 100", "button_tools");
    choose(7);
    auto* ok = game.node<Widget>("NameReset/button_ok");
    const Node* glow = game.node("NameReset/button_ok/button_ok_animation/glow");
    const Node* ripple = game.node("NameReset/button_ok/button_ok_animation/ripple");
    CDashboardShop& shop = *scene().getShop();

    // Began lights the glow, Cancelled puts it out and Ended starts the ripple. None of them may
    // close the popup, ask the server or pay.
    shop.FailConfirm(ok, TouchEvent::Began);
    game.run(0.3f);
    EXPECT_GT(glow->opacity(), 100);
    shop.FailConfirm(ok, TouchEvent::Cancelled);
    game.run(0.3f);
    EXPECT_EQ(glow->opacity(), 0);
    shop.FailConfirm(ok, TouchEvent::Ended);
    game.run(0.1f);
    EXPECT_GT(ripple->opacity(), 0);

    // Gives a request sent by mistake a second to show itself as a message or a changed balance.
    game.run(1);
    EXPECT_TRUE(game.isShown("NameReset"));
    EXPECT_EQ(takeMessage(), "none");
    EXPECT_EQ(balances(), "100 30000");
}

}  // namespace
}  // namespace orbit::test
