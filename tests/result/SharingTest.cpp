/*
 * Shares a finished result to Twitter and Facebook and examines the picture file that is left on
 * the device. Each test starts on a result that is already on screen; a press on a share button
 * leads to a capture, a saved file and a message naming it. Facebook needs a login first, which a
 * fake server answers. The last test calls the capture functions after the scene has been
 * replaced.
 */
#include <gmock/gmock.h>

#include "foundation/Screen.h"
#include "game/result/ResultSharing.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/render/Image.h"
#include "platform/social/Facebook.h"
#include "platform/ui/MessageBox.h"
#include "tests/result/Outcome.h"
#include "tests/support/FakeServer.h"

namespace orbit {
namespace {

using testing::HasSubstr;

class Sharing : public testing::Test {
protected:
    Sharing() {
        game.signIn();
        game.skipTutorials();
        test::Outcome().showIn(game);
    }

    /// The player has been told of the file, and it shows the screen with the caption, which has gone since.
    void expectShared(const std::string& file) {
        const std::string path = files::writablePath() + file;
        ASSERT_TRUE(game.await("MessageBox"));
        EXPECT_THAT(shownMessages().back().text, HasSubstr(path));
        EXPECT_FALSE(game.isShown("sns_share"));
        game.press("MessageBox/OK");

        // A file that cannot be read is decoded as empty data, so it fails at the assertion below.
        const auto picture = Image::decode(files::read(path).value_or(""));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, kScreenSize.width);
        // The caption is hidden by now, but its node still tells where it stood, and the saved
        // picture must have bright pixels there.
        EXPECT_GT(brightPixels(*picture, game.node("sns_share_text")->worldBox()), 200);
    }

    static int brightPixels(const Image& picture, const Rect& box) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Picture rows count down from the top while the box is measured up from the
                // bottom: in a picture 720 high, row 20 lies at y 700. The condition adds 1 or 0.
                count += box.contains(Vec2(x, picture.height - y)) && picture.at(x, y).r > 200;
            }
        }
        return count;
    }

    /// A provider that lets anyone in at once.
    static void standInForFacebook() {
        auto& provider = test::FakeServer::get();
        // The login page answers at once with a redirect that carries the token, so no one has to
        // fill in a form.
        provider.answer(
            "/v2.8/dialog/oauth",
            {.status = 302, .headers = "Location: " + provider.url("/connect/login_success.html#access_token=t\r\n")});
        provider.answer("/v2.8/me", {R"({"id": "42"})"});
        settings::set("facebookWebUrl", provider.url("/"));
        settings::set("facebookGraphUrl", provider.url("/"));
        // Called last, when both addresses already point to the fake server.
        social::Facebook::get().init();
    }

    test::Game game;
};

TEST_F(Sharing, TwitterSavesThePictureWithItsCaptionEachTime) {
    for (int share = 0; share < 2; ++share) {
        game.press("button_twitter");
        expectShared("screenshot.png");
        EXPECT_THAT(shownMessages().back().text, HasSubstr(game.text("song_name")));
        EXPECT_THAT(game.text("sns_share_text"), testing::ContainsRegex("Tester.* [AP]M [01][0-9]:[0-5][0-9]$"));
        // Without this the second round could pass on the picture left by the first.
        files::remove(files::writablePath() + "screenshot.png");
    }
    // The second share must not leave another node beside the first one's.
    EXPECT_EQ(std::ranges::count(g_pResult->children(), "ShareTwitter", &Node::name), 1);
}

TEST_F(Sharing, FacebookLogsInOnTheFirstTapAndSharesOnTheSecond) {
    standInForFacebook();
    game.press("button_facebook");
    ASSERT_TRUE(game.runUntil([] { return social::Facebook::get().isLoggedIn(); }));
    // Leaves time for a capture to start, to show that the first tap goes no further than the
    // login.
    game.run(0.5f);
    EXPECT_EQ(fName, "");

    game.press("button_facebook");
    expectShared("ScreenCapture.png");
    EXPECT_THAT(game.text("sns_share_text"), HasSubstr(game.text("song_name") + ", "));

    // With the picture gone the upload has nothing to send and must tell the player so.
    files::remove(fName);
    g_pResult->uploadFacebook();
    EXPECT_EQ(shownMessages().back(), (Message{repository().getLanguageID(290), ""}));
}

TEST_F(Sharing, ACaptureThatOutlivesTheSceneSharesNothing) {
    game.show(make<Scene>());
    // These are called directly, as a late capture would call them; with no result on screen they
    // must return without a message.
    recieveFacebookInfo();
    game.run(0.5f);
    CaptureTwitter();
    EXPECT_THAT(shownMessages(), testing::IsEmpty());
}

}  // namespace
}  // namespace orbit
