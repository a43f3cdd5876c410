// The parsers against replies written by hand, so that a mistake shared with our server cannot hide.

#include "tests/network/Client.h"

namespace orbit::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

using Parser = void (Net::*)(HttpClient*, const HttpResponse*);

// Members without the enclosing braces, so that succeed can put a result in front. The plain
// numbers run from 1 to 16 without a repeat, which makes two swapped fields show up in the
// comparison. user_avatar is 8 to match the one card held.
constexpr char kAccount[] = R"(
    "nick": "Ann", "first_rp": 1, "rp": 2, "up_play": 3, "up_win": 4, "zd": 5, "form": 6, "uuid": "new", "score": 7,
    "user_avatar": 8, "rank": 9, "playcount": 10, "playtime": 11.5, "fullcombocount": 12, "completion": 13,
    "ticket": 14, "win": 15, "lose": 16, "nowday": "now", "freestart": "start", "freesong": "song",
    "freechart": "chart", "facebook": true, "twitter": false, "apple": true, "google": false,
    "mychart": [{"chart_idx": 20, "point": 21}],
    "config": [{"name": "goodper", "text": "0.5"}],
    "config_grade": [{"gradename": "Bronze", "value": 1, "semigrade": 3, "imageurl": "b.png"}],
    "notice": [{"imageUrl": "n.png", "url": "link", "target": 2}],
    "avatar_inven": [{"idx": 8, "avatar_idx": 1, "plugin_idx": 2, "grade": 3, "plus": true, "invenExp": 4,
                      "expired": "never", "edsocket": true, "hologram": true, "synthpoint": 5}])";

// Needs no server: the parsers are called directly, with the repository and the spy to show what
// they did.
class Replies : public testing::Test, public Client {
protected:
    // Calls the parser as the HTTP layer would, but with no client, so a parser used here must not
    // touch that argument. The response lives only until this returns, and nothing is pumped: a
    // handler counts only if the parser calls it before it returns.
    std::string feed(Parser parser, const std::string& body) {
        const HttpResponse response{.status = 200, .body = body};
        (net().*parser)(nullptr, &response);
        return m_spy.take();
    }
    // The members are pasted in behind a comma, so they must not be empty. A test with nothing to
    // add passes a filler.
    std::string succeed(Parser parser, const std::string& members) {
        return feed(parser, R"({"result": 2000, )" + members + "}");
    }

    // Adds the cards in the order given and equips the first, so the list needs at least one.
    static void own(std::initializer_list<sAvatarInven> cards) {
        for (const sAvatarInven& card : cards) repository().AddUserInfoAvatarInven(card);
        repository().SetUserInfoAvatarInvenIdx(cards.begin()->idx);
    }
    // Compares the index and the experience alone; a difference in another field of the card
    // passes.
    static auto card(int idx, int exp) {
        return AllOf(Field(&sAvatarInven::idx, idx), Field(&sAvatarInven::invenExp, exp));
    }
};

// Everything set up first is meant to be gone afterwards, except the note number. The reply is
// then applied twice, because a parser that appended to a list without emptying it would pass the
// first time and show [2] the second.
TEST_F(Replies, ASignInReplacesTheWholeAccount) {
    repository().SetGuest(true);
    repository().AddMyChartsInfo(99, 99);
    repository().SetConfig("stale", "1");
    repository().AddSongsFavorites("stale");
    // The reply has no member for this, so the 17 must still stand in the account compared below.
    repository().setUserNoteNum(17);
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(succeed(&Net::recvLogin, kAccount),
                  "OnLoginSuccess Ann 1 2 3 4 5 6 new 7 8 9 10 11.5 12 13 14 [1] [1] [1] [1] [1] 1 0 1 0");
    // The values follow the order of the struct and not that of the reply: rank 9 to completion 13
    // come before score 7 and user_avatar 8. A field moved in sUserInfo shifts this list.
    EXPECT_EQ(user(), (sUserInfo{"Ann",
                                 1,
                                 2,
                                 3,
                                 4,
                                 5,
                                 6,
                                 9,
                                 10,
                                 11.5,
                                 12,
                                 13,
                                 7,
                                 8,
                                 14,
                                 15,
                                 16,
                                 17,
                                 "now",
                                 "start",
                                 "song",
                                 "chart",
                                 {{8, 1, 2, 3, true, 4, "never", true, true, 5}},
                                 true,
                                 false,
                                 true,
                                 false}));
    EXPECT_THAT(repository().GetMyChartInfo(), ElementsAre(sMyChartInfo{20, 21}));
    EXPECT_THAT(repository().GetConfigList(), ElementsAre(Pair("goodper", "0.5")));
    EXPECT_THAT(repository().GetConfigGradeData(), ElementsAre(sConfigGrade{"Bronze", 1, 3, "b.png"}));
    EXPECT_THAT(repository().GetNoticeList(), ElementsAre(sNotice{"n.png", "link", 2}));
    // The reply does not mention favourites, yet a sign-in must empty them, since they belonged to
    // the account before it.
    EXPECT_THAT(repository().GetSongsFavorites(), IsEmpty());
    EXPECT_EQ(repository().GetUUID(), "new");
    EXPECT_FALSE(repository().GetGuest());
}

// Uses the same reply for both, although it claims a Facebook link and brings a new uuid, so the
// differences come from the parsers alone.
TEST_F(Replies, AGuestHasNoLinksAndAQuickLoginKeepsTheIdentity) {
    EXPECT_EQ(succeed(&Net::recvGuestLogin, kAccount),
              "OnGuestLoginSuccess Ann 1 2 3 4 5 6 new 7 8 9 10 11.5 12 13 14 [1] [1] [1] [1] [1]");
    // The reply says true, but a guest sign-in stores no links and its handler gets no flags for
    // them.
    EXPECT_FALSE(user().facebook);
    repository().SetUUID("kept");
    EXPECT_EQ(succeed(&Net::recvQuick, kAccount),
              "OnQuickSuccess Ann 1 2 3 4 5 6 7 8 9 10 11.5 12 13 14 [1] [1] [1] [1] [1] 1 0 1 0");
    // The quick login ignores the uuid "new" in the reply and does not pass it to the handler
    // either. It also leaves the guest flag that the guest sign-in set, whereas recvLogin clears
    // it.
    EXPECT_EQ(repository().GetUUID(), "kept");
    EXPECT_TRUE(repository().GetGuest());
}

TEST_F(Replies, EachOutcomeHasItsHandler) {
    // The result must be a number: "2000" in quotes counts as a failure. A failed join picks its
    // handler by the service the reply names, with Facebook looked for before Google even when its
    // value is false, and passes the flags for service, nickname and email, where an absent one is
    // 0. So google, a false facebook and a true email give OnJoinFacebookFaild 0 0 1. Without a
    // service the reply counts as unanswered. Malformed songs are kept as entries rather than
    // dropped, hence [2].
    const std::tuple<Parser, const char*, const char*> cases[] = {
        {&Net::recvLogin, R"({"result": 2222})", "OnLoginBlock"},
        {&Net::recvQuick, R"({"result": 2222})", "OnQuickBlock"},
        {&Net::recvQuick, R"({"result": "2000"})", "OnQuickFaild"},
        {&Net::recvGuestLogin, R"({"result": 2222})", "OnGuestLoginBlock"},
        {&Net::recvGuestLogin, R"({"result": 2001, "nick": true})", "OnGuestLoginFaild 0 1"},
        {&Net::recvGuestLogin, R"({"result": 2001, "nick": false})", "OnGuestLoginFaild"},
        {&Net::recvJoin, R"({"result": 2001, "twitter": true, "nick": false})", "OnJoinTwitterFaild 1 0 0"},
        {&Net::recvJoin, R"({"result": 2001, "google": true, "facebook": false, "email": true})",
         "OnJoinFacebookFaild 0 0 1"},
        {&Net::recvJoin, R"({"result": 2001, "nick": true})", "OnRequestUnanswered Join"},
        {&Net::recvNickCheck, R"({"result": 2222})", "OnNickFaild"},
        {&Net::recvNickCheck, R"({"result": 2000, "nick": true})", "OnNickCheckYES"},
        {&Net::recvEmailCheck, R"({"result": 2000})", "OnEmailCheckNO"},
        {&Net::recvAddSNSService, R"({"result": 2000, "apple": false})", "OnAddSNSAppleFaild"},
        {&Net::recvPing, R"({"result": 2101})", ""},
        {&Net::recvMyPlayCharts, R"({"result": 2101})", "OnMyPlayChartsFaild"},
        {&Net::recvChartsRankSingle, R"({"result": 2001})", "OnChartsRankSingleFaild"},
        {&Net::recvChartsRankSingle, "[]", "OnRequestUnanswered ChartsRankSingle.php"},
        {&Net::recvGameEnd, "<html>", "OnRequestUnanswered GameEnd"},
        {&Net::recvGameMating, R"({"result": 2000})", "OnGamePlayMatingFaild"},
        {&Net::recvGameMatingComplate, "{}", "OnRequestUnanswered MatingEnd"},
        {&Net::recvAvatarBuyList, R"({"result": 2001})", "OnAvatarBuyFaild"},
        {&Net::recvAvatarBuy, R"({"result": 2001})", "OnAvatarReBuyFaild"},
        {&Net::recvBuyAllSongs, R"({"result": 2001})", "OnBuyFreeSongFaild"},
        // A reply that does not say how it went is not the server's, whatever it parses as.
        {&Net::recvBuyAllSongs, "{}", "OnRequestUnanswered BuyAllSongs"},
        {&Net::recvSongsList, R"({"result": 2000, "list": [7, {"name": [], "charts": "x"}]})",
         "OnSongsListSuccess [2]"},
    };
    // The cases share one repository and run in sequence. The body is printed on a mismatch, since
    // the line number would be the same for each of them.
    for (const auto& [parser, body, heard] : cases) EXPECT_EQ(feed(parser, body), heard) << body;
    // Failures, and replies that cannot be read, must leave the account as it was.
    EXPECT_EQ(user(), sUserInfo());
}

TEST_F(Replies, SongsAndNotes) {
    // The chart's own record spells its first count "prfect", and that is the one to be read: the
    // expected value is 1, and the 99 under the usual spelling must be ignored.
    succeed(&Net::recvSongsList, R"("list": [{"name": "N", "artist": "A", "genre": "G", "total": 61.5, "file": "n.ogg",
        "tag": "T", "charts": [{"creater": "C", "chaeboname": "B", "level": 1, "levelname": "easy", "bpm": 2, "beat": 3,
            "beatvalue": 4, "offset": -5, "chartidx": 6, "point": 7, "first_exc": "F", "first_exc_exp": 8, "good": 9,
            "lose": 10, "iszd": true, "if_per": 11, "if_rank": 12, "if_avatar": 13, "if_playcount": 14, "if_rp": 15,
            "if_rankcount": 16, "if_start": "S", "if_end": "E", "chart_playcount": 17,
            "my": {"prfect": 1, "perfect": 99, "great": 2, "good": 3, "miss": 4, "score": 5, "rate": 6.5, "rank": 7}}]}])");
    const sChartInfo chart{"C", "B", 1,   "easy", 2,
                           3,   4,   -5,  6,      7,
                           "F", 8,   9,   10,     true,
                           11,  12,  13,  14,     15,
                           16,  "S", "E", 17,     {1, 2, 3, 4, 5, 6.5, 7}};
    // A failed reply must not clear the list that is already there, so the song is looked for only
    // after this one.
    feed(&Net::recvSongsList, R"({"result": 1})");
    EXPECT_THAT(repository().GetSongList(), ElementsAre(sSongInfo{"N", "A", "G", 61.5, "n.ogg", "T", {chart}}));

    EXPECT_EQ(succeed(&Net::recvChartsList, R"("playcount": 3, "charts": [{"beatposition": 1, "beatvalue": 2,
        "changebpm": 3, "linecheck": 4, "line": 5, "linelong": 6, "mybpm": 7, "offset": 8.5, "speed": 9.5, "stop": 10,
        "subbeatnum": 11, "subbeatposition": 12, "time": 13.5}])"),
              "OnChartsSuccess 3 [1]");
    // FieldsAre names each member in the order of the struct. The values differ from one another,
    // so a mix-up of two columns shows, and a member added to the struct stops this from compiling
    // until it is listed.
    EXPECT_THAT(m_spy.last<std::vector<sChartNoteInfo>>(),
                ElementsAre(FieldsAre(1, 2, 3, 4, 5, 6, 7, 8.5, 9.5, 10, 11, 12, 13.5)));
}

TEST_F(Replies, RankingsAndHistory) {
    // The count of 40 is passed on as sent, although just one row comes with it. Counts absent
    // from "my" stay 0.
    EXPECT_EQ(succeed(&Net::recvChartsRankMulti, R"("chartidx": 6, "count": 40, "my": {"perfect": 1, "rank": 7},
        "ranklist": [{"nick": "N", "score": 1, "exp": 2, "rate": 3.5, "rank": 4, "avataridx": 5, "grade": 6}])"),
              "OnChartsRankMultiSuccess 6 {} 40 [1]");
    EXPECT_EQ(m_spy.last<sMyRank>(), (sMyRank{.perfect = 1, .rank = 7}));
    EXPECT_THAT(m_spy.last<std::vector<sRankDataInfo>>(), ElementsAre(FieldsAre("N", 1, 2, 3.5, 4, 5, 6)));
    // The handler gets JSON text holding the charts alone. The reply has none, so the text says
    // null, and the filler member "other" does not get through.
    EXPECT_EQ(succeed(&Net::recvMyPlayCharts, R"("other": 1)"), "OnMyPlayChartsSuccess {\n   \"charts\" : null\n}\n");
}

TEST_F(Replies, UnlockingSetsTheBalanceThatTheChartIsPricedIn) {
    // Only chart 1 is listed, and it is marked as priced in zd. Chart 2 is unknown to the
    // repository, which sends its balance to form.
    repository().SetSongs({.charts = {{.chartidx = 1, .iszd = true}}});
    EXPECT_EQ(succeed(&Net::recvChartAddZD, R"("chart_idx": 1, "my_coin": 70, "total_add_coin": 30)"),
              "OnChartsAddZDSuccess 1 70 30");
    succeed(&Net::recvChartAddZD, R"("chart_idx": 2, "my_coin": 500, "total_add_coin": 5)");
    // my_coin is the balance left and replaces the old one: 70 went to zd for chart 1 and 500 to
    // form for chart 2. total_add_coin is kept for each chart as the amount paid in so far.
    EXPECT_EQ(std::pair(user().zd, user().form), std::pair(70, 500));
    EXPECT_THAT(repository().GetMyChartInfo(), ElementsAre(sMyChartInfo{1, 30}, sMyChartInfo{2, 5}));
}

TEST_F(Replies, APlaysAwardReplacesOnlyTheDefaultCard) {
    // The reply to a play names no chart. Its result is looked up under index 0 below, so a chart
    // with that index has to exist.
    repository().SetSongs({.charts = {{.chartidx = 0}}});
    repository().SetUserInfoForm(100);
    // An avatar_idx of 0 marks the default card, the one that the first award may replace.
    own({{.idx = 1, .avatar_idx = 0}});
    EXPECT_EQ(succeed(&Net::recvGameEnd, R"("perfect": 1, "great": 2, "good": 3, "miss": 4, "score": 5, "maxscore": 6,
        "rate": 7.5, "combo": 8, "playcount": 42, "first_exp": 9, "addoperation": 10, "addform": 11,
        "avatar": {"idx": 2, "avatar_idx": 3, "grade": 1, "plus": 2, "exp": 20, "expired": "E", "exsocket": true})"),
              "OnGameEndSuccess 1 10 11 1 2 3 4 5 6 7.5 8 {}");
    // The award takes the place of card 1 before the play's experience is added: 20 + 10 = 30. The
    // other way round the 10 would go to the card that is leaving. The 2 under "plus" is read as
    // true.
    EXPECT_THAT(user().avatar_inven, ElementsAre(sAvatarInven{2, 3, 0, 1, true, 30, "E", true}));
    // The playcount of 42 from the reply ends up both in the last member of this record and in the
    // account. The chart's own count rises by one instead, and form grows from 100 by 11 to 111.
    EXPECT_EQ(repository().GetChartInfo(0).my, (sMyRank{1, 2, 3, 4, 5, 7.5, 42}));
    EXPECT_EQ(repository().GetChartInfo(0).chart_playcount, 1);
    EXPECT_EQ(std::pair(user().form, user().playcount), std::pair(111, 42));

    // Card 2 has avatar_idx 3 and is no default card, so this award joins it instead of replacing
    // it.
    succeed(&Net::recvGameEnd, R"("avatar": {"idx": 3, "avatar_idx": 4})");
    // A null avatar means no award: the handler is told "none" and no card is added. The 5 goes to
    // the newest card, number 3, while card 2 stays at 30.
    EXPECT_THAT(succeed(&Net::recvGameEnd, R"("addoperation": 5, "avatar": null)"), testing::EndsWith("none"));
    EXPECT_THAT(user().avatar_inven, ElementsAre(card(2, 30), card(3, 5)));
}

// The rival's 99s are there to be caught: they must reach the handler but not appear in the
// account or in the chart.
TEST_F(Replies, ABattleStoresMySideOnly) {
    repository().SetSongs({.charts = {{.chartidx = 17}}});
    // The nickname is needed beforehand, because the parser enters it in the chart when the reply
    // says first_exc.
    repository().SetUserInfoNick("Ann");
    repository().SetUserInfoForm(100);
    own({{.idx = 1, .avatar_idx = 0}});
    EXPECT_EQ(succeed(&Net::recvGameMatingComplate, R"("win": true, "you": {"score": 99, "rp": 99},
        "my": {"perfect": 1, "great": 2, "good": 3, "miss": 4, "combo": 5, "score": 6, "max_score": 7, "rate": 8.5,
               "first_rp": 9, "rp": 10, "up_play": 11, "up_win": 12, "addrp": 13, "first_exc": true, "addform": 14,
               "addoperation": 15, "exp": 16, "chartidx": 17},
        "my_avatar": {"idx": 2, "avatar_idx": 3, "exp": 1})"),
              "OnGamePlayMatingGameScore 1 {} {} {}");
    // The handler gets my side first and the rival's second. Members the rival's part leaves out
    // stay at their defaults.
    EXPECT_THAT(m_spy.all<sMatingEndData>(),
                ElementsAre(sMatingEndData{1, 2, 3, 4, 5, 6, 7, 8.5, 9, 10, 11, 12, 13, true, 14, 15, 16, 17},
                            sMatingEndData{.score = 99, .rp = 99}));
    // Ratings and battle counts are taken over as sent, while gains are added: form is 100 + 14 =
    // 114 and the new card's experience 1 + 15 = 16. The awarded card 2 replaces the default card
    // and is equipped as well.
    EXPECT_EQ(user(), (sUserInfo{.nick = "Ann",
                                 .first_rp = 9,
                                 .rp = 10,
                                 .up_play = 11,
                                 .up_win = 12,
                                 .form = 114,
                                 .user_avatar = 2,
                                 .avatar_inven = {{.idx = 2, .avatar_idx = 3, .invenExp = 16}}}));
    // The chart's record takes the score of 6 and not the max_score of 7. first_exc_exp is the new
    // rp, 10, and the chart's playcount goes up by one.
    EXPECT_EQ(repository().GetChartInfo(17), (sChartInfo{.chartidx = 17,
                                                         .first_exc = "Ann",
                                                         .first_exc_exp = 10,
                                                         .chart_playcount = 1,
                                                         .my = {1, 2, 3, 4, 6, 8.5, 100}}));
}

TEST_F(Replies, ARetryReplacesTheCardOfTheRoll) {
    own({{.idx = 1}});
    // Only the card under "my" becomes the player's. The two under "avatar" go to the handler for
    // display and are not added to the inventory.
    EXPECT_EQ(succeed(&Net::recvAvatarBuyList, R"("form": 40, "my": {"idx": 2}, "avatar": [{"idx": 7}, {"idx": 8}])"),
              "OnAvatarBuySuccess [2] {} 40");
    EXPECT_EQ(
        succeed(&Net::recvAvatarBuy, R"("zd": 9, "my": {"idx": 3, "expired": "E", "exsocket": true, "hologram": 2})"),
        "OnAvatarReBuySuccess {} 9");
    // Card 3 has replaced card 2, the card of the last roll, and card 1 is untouched. The 2 under
    // "hologram" is read as true.
    EXPECT_THAT(user().avatar_inven,
                ElementsAre(card(1, 0), sAvatarInven{.idx = 3, .expired = "E", .socket = true, .hologram = true}));
    // The roll set form and the retry set zd; neither reply may disturb the balance it does not
    // mention.
    EXPECT_EQ(std::pair(user().zd, user().form), std::pair(9, 40));
}

TEST_F(Replies, SynthesisHalvesOrMergesItsCards) {
    // Card 2 comes first and is thus the equipped one, whereas the replies name card 1 as the
    // first of the pair. Mixing up list order and reply order would give other numbers.
    own({{.idx = 2, .invenExp = 100}, {.idx = 1, .invenExp = 7}});
    EXPECT_EQ(succeed(&Net::recvAvatarUpgrade, R"("success": false, "form": 8, "first_idx": 1, "last_idx": 2)"),
              "OnAvatarUpgradeSuccessToFaild 1 2 3");
    // A failed synthesis keeps both cards and gives each the same experience: half of the 7 that
    // card 1 had, rounded down to 3. The 100 of card 2 does not carry over.
    EXPECT_THAT(user().avatar_inven, ElementsAre(card(2, 3), card(1, 3)));
    EXPECT_EQ(
        succeed(&Net::recvAvatarUpgrade, R"("success": true, "first_idx": 1, "last_idx": 2, "avatar": {"idx": 5})"),
        "OnAvatarUpgradeSuccess 1 {}");
    // Success removes both cards and puts the new one in. Card 2 was equipped and is gone, so card
    // 5 has to take over that place too.
    EXPECT_THAT(user().avatar_inven, ElementsAre(card(5, 0)));
    EXPECT_EQ(user().user_avatar, 5);
    // The second reply has no form, which leaves the 8 from the first one instead of setting it to
    // 0.
    EXPECT_EQ(user().form, 8);
}

TEST_F(Replies, CataloguesAndTexts) {
    succeed(&Net::recvAvatarList,
            R"("avatar": [{"idx": 1, "name_idx": 2, "max_exp": 3, "add_exp": 4, "exp_ticket": true,
        "plus": 7, "gotcha": 5, "synthesis": 6, "max_grade": 7, "complete": true, "information_idx": 8,
        "explain_idx": 9, "enable": true}])");
    // The avatar is looked up by its idx, and the 7 under "plus" is stored as true.
    EXPECT_EQ(repository().GetAvatar(1), (sAvatar{1, 2, 3, 4, true, true, 5, 6, 7, true, 8, 9, true}));
    succeed(&Net::recvAvatarPluginList,
            R"("avatar": [{"idx": 1, "name": "N", "ability_type": 2, "value": 3, "value2": 4,
        "description": "D"}])");
    // The plugins are checked in the arguments of the handler, the catalogue of avatars and the
    // item list in the repository.
    EXPECT_THAT(m_spy.last<std::vector<sPlugin>>(), ElementsAre(sPlugin{1, "N", 2, 3, 4, "D"}));
    succeed(&Net::recvItemList, R"("language": [{"id": 2, "text": "old"}, {"id": 2, "text": "Pass"}],
        "item": [{"idx": 1, "name_idx": 2, "information_idx": 3, "category": 4, "filename": "F", "iszd": true, "price": 5}])");
    EXPECT_THAT(repository().getItemInfoList(), ElementsAre(sItemInfo{1, 2, 3, 4, "F", true, 5}));
    // The reply holds id 2 twice, and the later text wins.
    EXPECT_THAT(repository().getLanguageItemList(), ElementsAre(Pair(2, "Pass")));
}

TEST_F(Replies, BothPassesShareTheirStart) {
    EXPECT_EQ(succeed(&Net::recvBuyAllSongs, R"("zd": 9, "freestart": "a", "freesong": "b")"),
              "OnBuyFreeSongSuccess 9 a b");
    EXPECT_EQ(succeed(&Net::recvBuyAllCharts, R"("zd": 8, "freestart": "c", "freechart": "d")"),
              "OnBuyFreeChartSuccess 8 c d");
    // There is one start for both passes, so the second purchase overwrites "a" with "c", while
    // the end of the song pass, "b", stays.
    EXPECT_EQ(user(), (sUserInfo{.zd = 8, .freestart = "c", .freesong = "b", .freechart = "d"}));
}

TEST_F(Replies, ADelegateThatIsGoneIsNotCalledAndTakesNoOtherWithIt) {
    auto leaving = std::make_unique<Spy>();
    net().SetDelegate(leaving.get());
    // The new spy is built before the old one is destroyed, so the two cannot share an address.
    // With the registered one gone, the next reply must find no delegate to call and still store
    // the nickname.
    leaving = std::make_unique<Spy>();
    succeed(&Net::recvNickChange, R"("nick": "Stored")");
    EXPECT_EQ(user().nick, "Stored");

    net().SetDelegate(&m_spy);
    // This spy was never registered. Its destruction must not clear the registration of m_spy,
    // which therefore hears the reply that follows.
    leaving.reset();
    EXPECT_EQ(succeed(&Net::recvNickChange, R"("nick": "Heard")"), "OnNickChangeSuccess Heard");
}

}  // namespace
}  // namespace orbit::test
