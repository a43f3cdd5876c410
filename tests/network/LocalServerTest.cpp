// The real client against the real server, over loopback: every command, the ranking pages and a whole battle.

#include "network/Encryption.h"
#include "repository/ChartAccess.h"
#include "repository/Passes.h"
#include "repository/Scoring.h"
#include "tests/network/Client.h"
#include "tests/server/Fixture.h"

namespace orbit::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Chart indexes in the server's test data. The purchase test pays for kCore out of form and for
// kExtra out of zd.
constexpr int kEasy = 1, kCore = 2, kExtra = 3;

// Bases are built in the order written: the server is up before the client exists, and at the end
// the client goes first, while the server base is still whole.
class LocalServer : public server::test::ServerTest, public Client {
protected:
    // The port is known only once the ServerTest base is complete, and both host names must lead
    // to it before the first request goes out.
    LocalServer() { routeTo(running->port()); }

    // An ASSERT that fails in here returns from this helper alone; the calling test carries on.
    // The song list is fetched as well because tests look charts up in the repository, which that
    // reply fills.
    void enterAsGuest() {
        ASSERT_THAT(ask(&Net::sendGuestJoin, "", "Annie"), StartsWith("OnGuestLoginSuccess Annie"));
        ASSERT_EQ(ask(&Net::sendSongsList), "OnSongsListSuccess [1]");
    }

    /// What the client has worked out from single replies must be what a fresh sign-in tells it.
    void expectInStep() {
        // Takes its snapshot by value, so the sign-in below cannot change what was captured
        // earlier. user() returns a copy too, hence blanking card fields leaves the repository as
        // it is.
        const auto held = [] {
            sUserInfo u = user();
            // An awarded card comes without these.
            for (sAvatarInven& card : u.avatar_inven) {
                card.synthpoint = 0;
                card.hologram = false;
            }
            // Members missing from this tuple, such as playcount and ticket, are not compared. A
            // balance or right that a parser newly updates on its own has to be added here to be
            // checked.
            return std::tuple(u.nick, u.zd, u.form, u.rp, u.first_rp, u.up_play, u.up_win, u.user_avatar,
                              u.avatar_inven, u.freestart, u.freesong, u.freechart, u.facebook, u.twitter, u.apple,
                              u.google, amountPaid(kCore), amountPaid(kExtra), repository().GetChartInfo(kEasy).my);
        };
        // The order matters: first the snapshot, then the sign-in that overwrites the account with
        // the server's, then the song list, since a chart's own record comes with the songs and
        // not with the account.
        const auto before = held();
        ASSERT_THAT(ask(&Net::sendQuick, repository().GetUUID()), StartsWith("OnQuickSuccess"));
        ask(&Net::sendSongsList);
        EXPECT_EQ(before, held());
    }
};

// A number in square brackets is the length of a list handed to the handler. The closing lines
// look up single entries to show that the texts also reached the repository.
TEST_F(LocalServer, TheStartUpChainFetchesTheTexts) {
    EXPECT_THAT(ask(&Net::sendDevice, "AndroidOS", "103"), StartsWith("OnRsaKey -----BEGIN PUBLIC KEY-----"));
    EXPECT_EQ(ask(&Net::sendLanguageInterface, "ko"), "OnLanguageInterfaceSuccess [2]");
    EXPECT_EQ(ask(&Net::sendLanguageAvatar, "ko"), "OnLanguageAvatarSuccess [0]");
    EXPECT_EQ(ask(&Net::sendLanguageStory, "ko"), "OnLanguageStorySuccess [0]");
    EXPECT_EQ(ask(&Net::sendItemList, "ko"), "OnLanguageItemListSuccess");
    EXPECT_EQ(repository().getLanguageID(1), "예");
    EXPECT_EQ(repository().getLanguageItemID(7), "Name");
    EXPECT_EQ(repository().getItemInfoList().at(0).price, 150);
}

// The steps build on one another: the first successful join occupies the name 별빛소녀 and the Twitter
// id t, the last one the Facebook id f.
TEST_F(LocalServer, JoinsSignsInAndLinksServices) {
    net().clearCookie();
    EXPECT_EQ(ask(&Net::sendLoginTwitter, "t"), "OnLoginFaild");
    // The ampersand and the Korean letters must survive the trip in the request. NO means that the
    // name is still free; YES comes back once a join has taken it.
    EXPECT_EQ(ask(&Net::sendNickCheck, "A&b별빛"), "OnNickCheckNO");
    EXPECT_EQ(ask(&Net::sendEmailCheck, "a@b.test"), "OnEmailCheckNO");
    EXPECT_EQ(ask(&Net::sendJoinTwitter, "", "t", "별빛소녀"), "OnJoinSuccess");
    EXPECT_EQ(ask(&Net::sendNickCheck, "별빛소녀"), "OnNickCheckYES");
    // The flags stand for the service id, the nickname and the email: g is new but the name is
    // taken, so 0 1 0.
    EXPECT_EQ(ask(&Net::sendJoinGoogleGameCenter, "", "g", "별빛소녀"), "OnJoinGoogleFaild 0 1 0");
    EXPECT_EQ(ask(&Net::sendGuestJoin, "", "별빛소녀"), "OnGuestLoginFaild 0 1");
    EXPECT_EQ(ask(&Net::sendJoinFacebook, "", "f", "Other"), "OnJoinSuccess");

    net().LoadCookie();
    EXPECT_THAT(ask(&Net::sendLoginTwitter, "t"), StartsWith("OnLoginSuccess 별빛소녀"));
    EXPECT_EQ(ask(&Net::sendPing), "OnPingSuccess");
    EXPECT_EQ(ask(&Net::sendAddAppleService, "a"), "OnAddSNSSuccess");
    // f already belongs to the account Other, so the link is refused although this account has no
    // Facebook link of its own.
    EXPECT_EQ(ask(&Net::sendAddFacebookService, "f"), "OnAddSNSFacebookFaild");
    EXPECT_EQ(ask(&Net::sendDelTwitterService), "OnDelSNSSuccess");
    EXPECT_TRUE(user().apple);
    expectInStep();
}

// The one ask hears the whole recovery, since it returns only when all is quiet: the request goes
// unanswered, then the client fetches the key and signs in again by itself. The test asks for the
// list anew on the restored session.
TEST_F(LocalServer, ALostCookieIsMendedByTheReLogin) {
    enterAsGuest();
    net().clearCookie();
    const std::string heard = ask(&Net::sendAvatarList);
    EXPECT_THAT(heard, StartsWith("OnRequestUnanswered AvatarList; OnRsaKey"));
    EXPECT_THAT(heard, HasSubstr("OnQuickSuccess Annie"));
    EXPECT_EQ(ask(&Net::sendAvatarList), "OnAvatarListSuccess [3]");
}

TEST_F(LocalServer, OpensASealedRequestOnlyWithTheSharedWord) {
    enterAsGuest();
    ask(&Net::sendDevice, "AndroidOS", "103");
    // Posts a NickCheck by hand with the last two switches on, yet hands the reply to the client's
    // own parser, so the outcome is heard through the usual handlers.
    const auto checkSealed = [&](const std::string& word, const std::string& nick) {
        settings::set("sealWord", word);
        return ask(&Net::SendHTTPPost, "http://game.test:8080/ORBITUNE/NickCheck",
                   HttpCallback(std::bind_front(&Net::recvNickCheck, &net())), R"({"nick": ")" + nick + "\"}", true,
                   true);
    };
    EXPECT_EQ(checkSealed(options.sealingWord, "Annie"), "OnNickCheckYES");
    // A wrong word still gets a readable reply, which the parser reports as a failed check.
    EXPECT_EQ(checkSealed("mistaken", "Annie"), "OnNickFaild");
    // The word is right but the body exceeds 300 characters. No usable reply comes back, and the
    // screen hears of an unanswered request instead of a failed check.
    EXPECT_EQ(checkSealed(options.sealingWord, std::string(300, 'x')), "OnRequestUnanswered NickCheck");
    // The envelope is Base64 data next to 64 lower-case hex digits, that is 32 bytes. MatchesRegex
    // has to match the whole text, so an extra member would fail.
    EXPECT_THAT(CEncryption::getInstance()->encoding("{}"),
                testing::MatchesRegex(R"(\{"data":"[A-Za-z0-9+/]+=*", "verify":"[0-9a-f]{64}"\})"));
}

TEST_F(LocalServer, APlayIsScoredAlikeOnBothSidesAndRanked) {
    enterAsGuest();
    EXPECT_EQ(ask(&Net::sendGamePlay, kEasy), "OnGamePlaySuccess 10");
    EXPECT_EQ(ask(&Net::sendChartNoteData, kEasy), "OnChartsSuccess 0 [1]");
    EXPECT_THAT(ask(&Net::sendGameEnd, 4, 3, 2, 1, 9), StartsWith("OnGameEndSuccess"));

    const ScoreRules rules = ScoreRules::fromConfig();
    const sChartInfo chart = repository().GetChartInfo(kEasy);
    // The client works the result out for itself from the counts it sent, 4 + 3 + 2 + 1 = 10.
    // Points and rate must equal what the reply to sendGameEnd left in the chart.
    const Score score = rules.score({4, 3, 2, 1}, rules.chartTotal(chart, 0, false), 10);
    EXPECT_EQ(chart.my, (sMyRank{4, 3, 2, 1, static_cast<int>(score.points), score.rate, 1}));

    // The play was not a battle, so the multi list is empty while the single and the overall list
    // hold one row. The 1 before the brackets is the count the server sends, which is separate
    // from the rows.
    EXPECT_EQ(ask(&Net::sendChartRankMulti, kEasy), "OnChartsRankMultiSuccess 1 {} 1 [0]");
    EXPECT_EQ(ask(&Net::sendChartRankSingle, kEasy), "OnChartsRankSingleSuccess 1 {} 1 [1]");
    EXPECT_EQ(ask(&Net::sendChartRank, kEasy), "OnChartsRankSuccess 1 {} 1 [1]");
    // The spy keeps the arguments of its calls even after take has handed out the text.
    EXPECT_EQ(m_spy.last<sMyRank>(), chart.my);
    EXPECT_THAT(ask(&Net::sendMyPlayCharts, kEasy), HasSubstr(std::to_string(chart.my.score)));
    // The second vote takes the place of the first: good falls back from 1 to 0 as lose rises to
    // 1.
    EXPECT_EQ(ask(&Net::sendChartGood, kEasy), "OnChartsGoodSuccess 1 1 0");
    EXPECT_EQ(ask(&Net::sendChartLose, kEasy), "OnChartsLoseSuccess 1 0 1");
    EXPECT_EQ(repository().GetChartInfo(kEasy).lose, 1);
    expectInStep();

    std::string answer;
    // Comparing after each play shows at which one the two sides part, should an award be booked
    // differently.
    for (int play = 0; play < 4; ++play) {
        ask(&Net::sendGamePlay, kEasy);
        answer = ask(&Net::sendGameEnd, 10, 0, 0, 0, 10);
        expectInStep();
    }
    // As when its answer was lost: the same result again is answered as before, and booked once.
    const std::string booked = sql("SELECT count(*), sum(score) FROM plays; SELECT form, playcount FROM players");
    // Unlike the identical results in the loop, this one has no sendGamePlay before it, so it
    // repeats the last play instead of finishing a new one.
    EXPECT_EQ(ask(&Net::sendGameEnd, 10, 0, 0, 0, 10), answer);
    EXPECT_EQ(sql("SELECT count(*), sum(score) FROM plays; SELECT form, playcount FROM players"), booked);
}

TEST_F(LocalServer, PurchasesKeepBalancesAndAccessInStep) {
    enterAsGuest();
    // The same payment is refused here and accepted below, once kCore is paid up with 400 + 600 =
    // 1000.
    EXPECT_EQ(ask(&Net::sendChartAddZD, kExtra, 300), "OnChartsAddZDFaild");
    EXPECT_EQ(ask(&Net::sendChartAddZD, kCore, 400), "OnChartsAddZDSuccess 2 4600 400");
    EXPECT_EQ(ask(&Net::sendChartAddZD, kCore, 600), "OnChartsAddZDSuccess 2 4000 1000");
    // kCore took form from 5000 down to 4000; this payment comes out of zd and leaves 700. The
    // shop then trades 50 zd for 2100 form: 700 - 50 = 650 and 4000 + 2100 = 6100.
    EXPECT_EQ(ask(&Net::sendChartAddZD, kExtra, 300), "OnChartsAddZDSuccess 3 700 300");
    EXPECT_TRUE(isPaidInFull(repository().GetChartInfo(kExtra)));
    EXPECT_EQ(ask(&Net::sendShopForm2100), "OnShopFormSuccess 650 6100");
    EXPECT_EQ(ask(&Net::sendShopForm42000), "OnShopFormFaild");
    EXPECT_EQ(ask(&Net::sendNickChange, "Bonnie"), "OnNickChangeSuccess Bonnie");
    EXPECT_THAT(ask(&Net::sendBuyAllSongs7), StartsWith("OnBuyFreeSongSuccess 470"));
    EXPECT_THAT(ask(&Net::sendBuyAllCharts7), StartsWith("OnBuyFreeChartSuccess 320"));
    EXPECT_TRUE(passTimeLeft(user(), Pass::AllSongs) && passTimeLeft(user(), Pass::AllCharts));
    expectInStep();
}

TEST_F(LocalServer, GeneratesEquipsAndSynthesisesCards) {
    enterAsGuest();
    EXPECT_EQ(ask(&Net::sendAvatarPluginList), "OnAvatarPluginListSuccess [0]");
    for (int roll = 0; roll < 2; ++roll) {
        EXPECT_THAT(ask(&Net::sendAvatarBuy), StartsWith("OnAvatarBuySuccess"));
        // Copied before the first retry, as both picks have to come from this roll. They go by
        // position, so the reel must hold at least six cards.
        const auto reel = m_spy.last<std::vector<sAvatarInven>>();
        for (const int pick : {3, 5})
            EXPECT_THAT(ask(&Net::sendAvatarReBuy, reel.at(pick).idx), StartsWith("OnAvatarReBuySuccess"));
        expectInStep();
    }
    // The starting card plus one for each of the two rolls, because a retry swaps the rolled card
    // instead of adding one. Positions 1 and 2 are therefore the rolled cards.
    EXPECT_EQ(ask(&Net::sendAvatarInvenList), "OnAvatarInvenListSuccess [3]");
    const int first = user().avatar_inven.at(1).idx, last = user().avatar_inven.at(2).idx;
    EXPECT_EQ(ask(&Net::sendAvatarChange, last), "OnAvatarChangeSuccess " + std::to_string(last));

    // The failing synthesis must come first: it leaves both cards in place, whereas a successful
    // one uses them up.
    for (const auto& [avatar, outcome] :
         {std::pair("2", "OnAvatarUpgradeSuccessToFaild"), {"1", "OnAvatarUpgradeSuccess 1"}}) {
        // This changes the whole table behind the client's back. The sign-in that follows brings
        // the new values into the repository, without which expectInStep would compare against
        // stale cards.
        sql(std::string("UPDATE cards SET grade = 0, exp = 100, avatar_idx = ") + avatar);
        ask(&Net::sendQuick, repository().GetUUID());
        EXPECT_THAT(ask(&Net::sendAvatarUpgrade, first, last), StartsWith(outcome));
        expectInStep();
    }
}

TEST_F(LocalServer, FightsABattle) {
    enterAsGuest();
    // The reply to the request and the login over the socket arrive separately, so this waits for
    // the later one and then takes both.
    const auto seekBattle = [&] {
        ask(&Net::sendGamePlay, kEasy);
        net().sendGameMating();
        EXPECT_EQ(await("Login"), "OnGamePlayMatingSuccess; OnGamePlayMatingLoginSuccess");
    };
    seekBattle();
    // Cancelling must leave the player able to queue once more, hence the second round.
    EXPECT_EQ(ask(&Net::sendGameMatingCancel), "OnGamePlayMatingCancelSuccess");
    seekBattle();
    net().sendGameMatingPing();
    await("OnGamePlayMatingPing");

    auto bo = guest("Bobby");
    bo.ask("GamePlay", R"({"chartidx": 2})");
    // The uuid from the reply to Bobby's Mating request is what opens his socket.
    server::test::BattleSocket rival(running->port(), bo.ask("Mating", R"({"private": false})")["uuid"].asString());
    rival.send(500);
    EXPECT_THAT(await("GameStart"),
                testing::MatchesRegex("OnGamePlayMatingGameStart Bobby -[0-9]+ -[0-9]+ 2 0 0 0 20"));
    rival.send(501, R"("persent": 37.5)");
    EXPECT_EQ(await("LoadingData"), "OnGamePlayMatingLoadingData 37.5");
    rival.send(502);
    net().sendGameMatingLoadingData(100);
    net().sendGameMatingLoadingEnd();
    await("LoadingFinish");

    // Each side hears the other's figures: what arrives below is Bobby's message and not the one
    // sent here. His playtime of 59.5 reaches the handler as 59.
    net().sendGameMatingData(5, 0, 0, 0, 5, 30);
    rival.send(504, R"("perfect": 2, "great": 3, "good": 5, "miss": 10, "combo": 4, "playtime": 59.5)");
    EXPECT_EQ(await("GameData"), "OnGamePlayMatingGameData 2 3 5 10 4 59");
    net().sendGameMatingEnd(9, 1, 0, 0, 10, 60);
    EXPECT_THAT(await("GameScore"), StartsWith("OnGamePlayMatingGameScore 1"));
    // Bobby sends no end of his own, so his result rests on his 504 message with its 10 misses.
    // The client's own result is handed over first and the rival's second, which makes his the
    // last.
    EXPECT_EQ(m_spy.last<sMatingEndData>().miss, 10);
    expectInStep();
}

}  // namespace
}  // namespace orbit::test
