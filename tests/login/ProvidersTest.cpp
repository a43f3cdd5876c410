/*
 * Signs players in by each route the login scene offers and checks the accounts, the refusals and
 * the failures. The Providers tests play through the game once for each row of kProviders, while
 * the WebClients tests open a single sign-in page in an empty scene and catch its answer in a
 * callback. Hosts and keys come from settings, so a test makes a provider fail, or puts FakeServer
 * in its place, by changing a setting.
 */
#include <regex>

#include "login/services/FacebookLogin.h"
#include "login/services/GoogleLogin.h"
#include "login/services/TwitterWebAPI.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/social/Facebook.h"
#include "tests/login/Player.h"
#include "tests/support/FakeServer.h"

namespace orbit::test {
namespace {

struct Provider {
    const char* name;
    const char* button;
    const char* closeButton;
    // Points at the flag in the user's info that has to be set once this provider has opened an
    // account.
    bool sUserInfo::*linked;
    /// A setting, and a value of it that makes a request fail after the player's consent or in place of it.
    const char* setting;
    const char* spoilt;
};

constexpr char kDeadUrl[] = "http://127.0.0.1:4/";
// Twitter's row spoils the secret instead of a host. That secret signs the very first request, so
// its page may never open, whereas the other two fail after the player's consent.
constexpr Provider kProviders[] = {
    {"Facebook", "facebook_position", "FacebookDialog/close", &sUserInfo::facebook, "facebookGraphUrl", kDeadUrl},
    {"Google", "google_apple_position", "quit_button", &sUserInfo::google, "googleApiUrl", kDeadUrl},
    {"Twitter", "twitter_position", "quit_button", &sUserInfo::twitter, "twitterConsumerSecret", "forged"},
};

struct Providers : testing::TestWithParam<Provider> {};

TEST_P(Providers, OpenAnAccountThatCanBeSignedIntoAgainAndLogNoToken) {
    // Turned on before the game starts, so that the captured log holds the traffic that is
    // searched at the end.
    setenv("ORBITUNE_TRACE", "1", 1);
    Player game;
    testing::internal::CaptureStderr();
    game.openLogin();
    game.press(GetParam().button);
    // The ampersand and the Korean letter have to survive URL encoding, or the second sign-in
    // under this name would not find the same account.
    game.allow("Ada & 별");
    game.signUp("Vega");
    game.expectMusicSelectionAs("Vega");
    EXPECT_TRUE(repository().GetUserInfo().*GetParam().linked);
    const std::string account = repository().GetUUID();

    game.logOut();
    // Asked for each provider: logging out has to end a Facebook session whichever button was
    // used.
    EXPECT_FALSE(social::Facebook::get().isLoggedIn());
    game.openLogin();
    game.press(GetParam().button);
    game.allow("Ada & 별");
    game.expectMusicSelectionAs("Vega");
    EXPECT_EQ(repository().GetUUID(), account);

    game.logOut();
    game.openLogin();
    game.press(GetParam().button);
    // A different person has to be asked for a nickname. Landing in Vega's account would mean that
    // the earlier sign-in was still remembered.
    game.allow("Someone else");
    EXPECT_TRUE(game.await("EnterName"));
    const std::string log = testing::internal::GetCapturedStderr();
    // No run of 32 lowercase hexadecimal digits may appear, the shape a token would have in the
    // log.
    EXPECT_FALSE(std::regex_search(log, std::regex("[0-9a-f]{32}"))) << log;
}

TEST_P(Providers, LeaveTheSceneUsableWhenRefusedClosedOrFailing) {
    Player game;
    game.openLogin();
    const std::function<void()> waysOut[] = {
        [&] { game.press("WebView/refuse"); },
        [&] { game.press(GetParam().closeButton); },
        [&] { game.pressBack(); },
    };
    // Opens a new page for each way out. The buttons are tried after each one, so a page or popup
    // left behind shows up at once.
    for (const auto& leave : waysOut) {
        game.press(GetParam().button);
        ASSERT_TRUE(game.await("WebView/refuse"));
        leave();
        game.expectButtonsWork();
    }

    settings::set(GetParam().setting, GetParam().spoilt);
    // Starts Facebook again after the setting has changed, so that it does not go on with what it
    // read before.
    social::Facebook::get().init();
    game.press(GetParam().button);
    // The page is optional here: where the failure comes before consent there is nothing to allow,
    // and the wait ends after a second.
    if (game.await("WebView/account", 1)) game.allow("Ada");
    game.expectButtonsWork();
}

TEST_P(Providers, AnswerNobodyOnceTheSceneIsGone) {
    Player game;
    game.openLogin();
    game.press(GetParam().button);
    game.allow("Ada");
    // Replaces the scene while the provider's answer can still be on its way. Both pointers below
    // have to be cleared by then, or a late answer would reach a deleted scene.
    game.show(make<Scene>());
    game.run(1);
    EXPECT_EQ(g_pLogin, nullptr);
    EXPECT_EQ(social::Facebook::get().listener(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(All, Providers, testing::ValuesIn(kProviders), [](const auto& one) { return one.param.name; });

TEST(GameServices, SignInWithoutATapAndSuggestTheirName) {
    Player game({.settings = {{"gameServicesPlayerId", "g1"}, {"gameServicesPlayerName", "Deneb"}}});
    game.openLogin();
    // No button was tapped and no name typed, so the popup and its text come from the two settings
    // above.
    game.press("EnterName/02_yes");
    game.press("CheckName/02_yes");
    game.expectMusicSelectionAs("Deneb");
    EXPECT_TRUE(repository().GetUserInfo().google);
}

TEST(OtherAnswers, GameCenterAndAFacebookProfileOpenAccountsToo) {
    Player game;
    game.openLogin();
    game.skipTutorials();
    // The word "null" in place of an id counts as a failure and must not open an account.
    game.login().gamecenterCallback("Altair", "null");
    EXPECT_EQ(game.text("system_text"), "Wrong. GameCenter. Please try again.");
    game.press("SystemPopup/button_ok");
    game.run(0.5f);

    game.login().gamecenterCallback("Altair", "a1");
    game.press("EnterName/02_yes");
    game.press("CheckName/02_yes");
    game.expectMusicSelectionAs("Altair");
    EXPECT_TRUE(repository().GetUserInfo().apple);

    game.logOut();
    game.openLogin();
    game.login().facebookCallback("Error : network error");
    game.expectButtonsWork();
    // A profile without a name is enough; the player then types the nickname.
    game.login().facebookCallback(R"({"id": "f1"})");
    game.signUp("Mira");
    game.expectMusicSelectionAs("Mira");
    EXPECT_TRUE(repository().GetUserInfo().facebook);
}

/// The web clients by themselves, in an empty scene.
struct WebClients : testing::Test {
    void SetUp() override { game.show(make<Scene>()); }

    WebView* open(WebView* (*openWebOAuth)(SignInCallback)) {
        // Clears the view of an earlier sign-in, so that presses by name reach the new page. The
        // returned pointer is owned by the scene and lasts as long as the view stays there.
        Director::get().runningScene()->removeAllChildren();
        WebView* view = Director::get().runningScene()->addChild(openWebOAuth(remember()));
        view->setPosition(kScreenCentre);
        game.run(0.2f);
        return view;
    }

    SignInCallback remember() {
        return [this](std::string text) { heard = std::move(text); };
    }

    // Waits up to a second for the callback, then empties the memory so that the next call waits
    // for a new answer. "nothing" means that none came, which an empty text would not.
    std::string answer() {
        game.runUntil([&] { return heard.has_value(); }, 1);
        return std::exchange(heard, {}).value_or("nothing");
    }

    Player game;
    FakeServer& stranger = FakeServer::get();
    std::optional<std::string> heard;
};

TEST_F(WebClients, FacebookGivesTheProfileOrTheRefusal) {
    open(FacebookLogin::OpenWebOAuth);
    game.allow("Ada");
    EXPECT_EQ(webSignIn::stringMember(answer(), "name"), "Ada");
    open(FacebookLogin::OpenWebOAuth);
    game.press("refuse");
    EXPECT_EQ(answer(), "Error : denied certification");
}

TEST_F(WebClients, BelieveNoTitleAndNoRedirectOfAStranger) {
    // The title holds words of a refusal but comes from a foreign host, so the client has to stay
    // silent instead of reporting one.
    stranger.answer("/title", {"<title>Denied error</title>"});
    open(GoogleLogin::OpenWebOAuth)->loadURL(stranger.url("/title"));
    EXPECT_EQ(answer(), "nothing");

    // Leads to the genuine callback address with a verifier attached, but the redirect was sent by
    // a stranger.
    stranger.answer("/hop", {"", 302, "Location: " + settings::get("twitterCallbackUrl") + "oauth_verifier=1\r\n"});
    open(TwitterWebAPI::OpenWebOAuth)->loadURL(stranger.url("/hop"));
    EXPECT_EQ(answer(), "nothing");

    std::string lookalike = settings::get("facebookWebUrl") + "connect/login_success.html#access_token=1";
    // Changes the first letter of the host and leaves the rest, so a check of the path or the
    // token alone would be fooled.
    lookalike[std::strlen("http://")] = 'x';
    EXPECT_EQ(FacebookLogin::CheckAndGetAuthToken(lookalike), 0);
}

TEST_F(WebClients, AReplyWithoutATokenOrAnIdIsAnError) {
    for (const char* host : {"googleAccountsUrl", "googleApiUrl", "facebookGraphUrl", "twitterApiUrl"}) {
        settings::set(host, stranger.url("/"));
    }
    open(GoogleLogin::OpenWebOAuth);
    stranger.answer("/o/oauth2/token", {"{}"});
    // The code holds a slash and an ampersand. Unescaped, the ampersand would end the field early,
    // so the request must carry 4%2Fa%26b.
    GoogleLogin::CheckAndGetAuthToken("Success code=4/a&b");
    EXPECT_EQ(answer(), "Error : network error");
    EXPECT_THAT(stranger.requests().back().body, testing::StartsWith("code=4%2Fa%26b&client_id="));

    stranger.answer("/o/oauth2/token", {R"({"access_token": "t"})"});
    // There is a token this time, but the profile has a name and no id, and without an id no
    // account can be told from another.
    stranger.answer("/oauth2/v1/userinfo", {R"({"name": "Ada"})"});
    GoogleLogin::RequestAccessToken("code");
    EXPECT_EQ(answer(), "Error : network error");

    open(FacebookLogin::OpenWebOAuth);
    // Valid JSON, but a list where an object is expected.
    stranger.answer("/v2.8/me", {"[]"});
    FacebookLogin::RequestAccessToken("t");
    EXPECT_EQ(answer(), "Error : network error");

    // Set before the view opens, because Twitter's client asks for its token as soon as it is
    // opened.
    stranger.answer("/oauth/request_token", {"oauth_token=&oauth_token_secret=s"});
    open(TwitterWebAPI::OpenWebOAuth);
    EXPECT_EQ(answer(), "Error : failed to get oauth token");
}

TEST_F(WebClients, GoogleTakesACodeOnce) {
    // The reference keeps the view alive for title() below, even if the finished sign-in has taken
    // it out of the scene.
    const Ref<WebView> view = open(GoogleLogin::OpenWebOAuth);
    game.allow("Ada");
    EXPECT_NE(webSignIn::stringMember(answer(), "id"), "");
    // The title is still recognised, hence the 1, but its code has been spent and the exchange
    // fails.
    EXPECT_EQ(GoogleLogin::CheckAndGetAuthToken(view->title()), 1);
    EXPECT_EQ(answer(), "Error : network error");
}

TEST_F(WebClients, TwitterPostsALargePictureOnlyForASignedInUser) {
    const std::string picture = files::writablePath() + "screenshot.png";
    // Four mebibytes, 4 << 20 = 4194304 bytes, so the upload cannot fit into one small buffer.
    ASSERT_TRUE(files::write(picture, std::string(4 << 20, 'x')));
    open(TwitterWebAPI::OpenWebOAuth);
    // Before consent there is no user to post for, so the callback gets an error. The view stays
    // open and the sign-in goes on below.
    TwitterWebAPI::UploadScreenShot(picture, "too early", remember());
    EXPECT_THAT(answer(), testing::StartsWith(kSignInErrorPrefix));

    game.allow("Ada");
    EXPECT_THAT(answer(), testing::MatchesRegex("[0-9]+"));
    // Percent, ampersand, plus and Korean letters all change when encoded, so a text encoded
    // differently for signature and request would be turned down.
    TwitterWebAPI::UploadScreenShot(picture, "100% & 만점 + more", remember());
    EXPECT_EQ(answer(), "200");
}

TEST_F(WebClients, TheViewFollowsLinksFormsAndRedirects) {
    // The title in the comment must be ignored, the "<" in the script must not start a tag, and
    // the line break inside the real title shrinks to a space. The page ends within an open tag.
    // From /a/start, "../form" leads to /form.
    stranger.answer("/a/start", {"<!-- <title>no</title> --><script>if (1 < 2) {}</script><TITLE> A &amp;\n B </TITLE>"
                                 "<p>Some <b>bold</b> words<a href='../form'>on</a><unclosed x='"});
    // Two buttons share the name s, and the one pressed decides its value: s=go is sent and s=no
    // is not.
    stranger.answer("/form", {"<form action=/post method=POST><input type=hidden name=h value='1 &lt; 2'>"
                              "<input name=q><input type=submit name=s value=go><button name=s value=no>No</button>"});
    stranger.answer("/post", {"", 302, "Location: /post\r\n"});
    WebView* view = open(GoogleLogin::OpenWebOAuth);
    view->loadURL(stranger.url("/a/start"));
    ASSERT_TRUE(game.await("link"));
    EXPECT_EQ(view->title(), "A & B");

    game.press("link");
    game.fill("q", "x=별");
    game.press("go");
    game.run(1);
    const auto requests = stranger.requests();
    // One request for the start page, one for the form, one for the post, and eight for redirects
    // back to /post: 1 + 1 + 1 + 8 = 11.
    ASSERT_EQ(requests.size(), 11u) << "a ring of redirects is left after eight";
    // The hidden value is decoded from "1 &lt; 2" to "1 < 2" before it is escaped for the body.
    EXPECT_EQ(requests[2].body, "h=1%20%3C%202&q=x%3D%EB%B3%84&s=go");
}

}  // namespace
}  // namespace orbit::test
