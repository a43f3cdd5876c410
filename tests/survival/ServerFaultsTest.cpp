// Every step of the main road and every purchase, under every fault of the server.

#include "network/Commands.h"
#include "tests/survival/Errands.h"

namespace orbit::test {
namespace {

constexpr std::pair<Fault, const char*> kFaults[] = {
    {Fault::Stopped, "stopped"}, {Fault::Killed, "killed"}, {Fault::Slow, "slow"},
    {Fault::Error500, "500"},    {Fault::Expired, "2101"},  {Fault::EverExpired, "2101 for ever"},
    {Fault::Rubbish, "rubbish"}, {Fault::Hollow, "{}"},
};

struct Step {
    const char* name;
    const char* pathEnd;
    const Errand& errand;

    /// Leaves out what could not happen to this request, or would look just like another fault.
    bool suffers(Fault fault) const {
        const bool isDownload =
            std::string_view(pathEnd).ends_with(".ogg") || std::string_view(pathEnd).ends_with(".png");
        if (fault == Fault::Killed) return command::changesAccount(pathEnd + 1) || &errand == &kSignUp;
        if (fault == Fault::EverExpired) return !isDownload && &errand == &kSignIn;
        return fault != Fault::Expired || !isDownload;
    }
};

const Step kSteps[] = {
    {"Device", "/Device", kSignIn},
    {"InterfaceTexts", "/LanguageInterface", kSignIn},
    {"AvatarTexts", "/LanguageAvatar", kSignIn},
    {"ItemList", "/ItemList", kSignIn},
    {"Quick", "/Quick", kSignIn},
    {"Notice", ".png", kSignIn},
    {"SongsList", "/SongsList", kSignIn},
    {"AvatarList", "/AvatarList", kSignIn},
    {"NewNickname", "/NickCheck", kSignUp},
    {"NewGuest", "/GuestLogin", kSignUp},
    {"NewSongsList", "/SongsList", kSignUp},
    {"Preview", "p.ogg", kBrowse},
    {"Ranking", ".php", kBrowse},
    {"GamePlay", "/GamePlay", kLaunch},
    {"Mating", "/Mating", kLaunch},
    {"Song", ".ogg", kLaunch},
    {"Charts", "/Charts", kLaunch},
    {"History", "/MyPlayCharts.php", kLaunch},
    {"GameEnd", "/GameEnd", kPlay},
    {"ResultRanking", "/ChartsRank.php", kPlay},
    {"Vote", "/ChartsGood", kPlay},
    {"UnlockByForm", "/ChartsAddZD", kUnlockByForm},
    {"UnlockByZd", "/ChartsAddZD", kUnlockByZd},
    {"FormPack", "/ShopBuyForm", kBuyForm},
    {"SongPass", "/BuyAllSongs", kBuySongPass},
    {"ChartPass", "/BuyAllCharts", kBuyChartPass},
    {"NicknameCheck", "/NickCheck", kRename},
    {"NicknameChange", "/NickChange", kRename},
    {"Generation", "/AvatarBuyList", kGenerate},
    {"Retry", "/AvatarBuy", kRetry},
    {"Equipping", "/AvatarChange", kEquip},
    {"Synthesis", "/AvatarUpgrade", kSynthesise},
};

class UnrulyServer : public testing::TestWithParam<Step> {
protected:
    void undergo(const Step& step, Fault fault) {
        const Errand& errand = step.errand;
        resetAccount(game);
        ASSERT_NO_FATAL_FAILURE(errand.prepare(game));
        relay.spoil(step.pathEnd, fault);
        const bool done = errand.attempt(game);
        game.run(1);
        // A play waits out a server that answers nothing, for as long as the server itself waits for a silent player.
        if (!done && game.scene() == "GameScene") game.run(45);
        ASSERT_TRUE(relay.hasStruck());
        EXPECT_TRUE(done || game.isTold()) << "left in the dark in " << game.scene();
        EXPECT_TRUE(done || fault != Fault::Slow) << "a late answer is as good as any";

        relay.mend();
        game.dismissMessages();
        if (game.isShown("FormText")) game.expectAgreement();
        if (!done && game.scene() == errand.home) {
            EXPECT_TRUE(errand.attempt(game)) << "it cannot be tried again";
        }
        ASSERT_TRUE(game.findWayBack()) << "no way on from " << game.scene();
        game.expectAgreement();
    }

    Relay relay;
    Survivor game{relay};
};

TEST_P(UnrulyServer, ThePlayerIsToldOrCarriesOnAndNothingIsLost) {
    ASSERT_TRUE(game.trySignIn());
    for (const auto& [fault, name] : kFaults) {
        if (!GetParam().suffers(fault)) continue;
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(undergo(GetParam(), fault));
    }
    EXPECT_EQ(relay.sql("PRAGMA integrity_check"), "ok");
}

// A player who never heard that the account was made tries again under the name that they chose.
class LostSignUp : public testing::TestWithParam<Fault> {};

TEST_P(LostSignUp, TheNicknameIsStillThePlayersOwn) {
    Relay relay;
    Survivor game{relay};
    relay.spoil("/GuestLogin", GetParam());
    EXPECT_FALSE(game.trySignIn("Orion"));
    ASSERT_TRUE(relay.hasStruck());
    relay.mend();
    game.dismissMessages();
    ASSERT_TRUE(game.trySignIn("Orion")) << "told that it is taken, in " << game.scene();
    EXPECT_EQ(repository().GetUserInfo().nick, "Orion");
    EXPECT_EQ(relay.sql("SELECT count(*) FROM players WHERE nick = 'Orion'"), "1");
    game.expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(When, LostSignUp, testing::Values(Fault::Killed, Fault::Rubbish));

INSTANTIATE_TEST_SUITE_P(At, UnrulyServer, testing::ValuesIn(kSteps), [](const auto& info) { return info.param.name; });

// An expired session is no fault of the player's: the result goes again after the fresh sign-in, and if the session
// will not stay, after the sign-in that the player makes once it does. Either way the server books it once.
TEST(AnExpiredSession, KeepsTheResultOfAPlayUntilTheServerHasIt) {
    Relay relay;
    Survivor game{relay};
    ASSERT_TRUE(game.trySignIn());
    for (const auto& [fault, atOnce] : {std::pair{Fault::Expired, true}, std::pair{Fault::EverExpired, false}}) {
        SCOPED_TRACE(atOnce ? "once" : "for ever");
        resetAccount(game);
        const std::string playsBefore = relay.sql("SELECT count(*) FROM plays");
        ASSERT_NO_FATAL_FAILURE(kPlay.prepare(game));
        relay.spoil("/GameEnd", fault);
        EXPECT_EQ(kPlay.attempt(game), atOnce);
        EXPECT_TRUE(relay.hasStruck());
        EXPECT_EQ(game.isTold(), !atOnce);
        relay.mend();
        ASSERT_TRUE(game.findWayBack());
        EXPECT_EQ(relay.sql("SELECT count(*) FROM plays"), std::to_string(std::stoi(playsBefore) + 1));
        game.expectAgreement();
    }
}

}  // namespace
}  // namespace orbit::test
