/*
 * Holds the rules for nicknames, characters and e-mail addresses to fixed answers by direct calls,
 * then plays the sign-up with a Player that presses buttons, types and reads the scene back. The
 * SignUp fixture opens the login scene beside one player the server already knows. Refusals come
 * from SQL run between two steps of the dialogue, or from calling the login scene's callbacks
 * directly. The steps of a test build on one another, so their order matters.
 */
#include "foundation/AvatarDB.h"
#include "foundation/UTF8Check.h"
#include "platform/core/Files.h"
#include "repository/ServerFiles.h"
#include "tests/login/Player.h"

namespace orbit::test {
namespace {

using namespace std::string_literals;

TEST(Rules, Nickname) {
    // Length is judged before the characters: "abcd_fghi" has nine characters and an underscore,
    // and counts as too long. Eight Hangul syllables pass although they take 24 bytes, so the
    // limit counts characters. The escaped rows stand on the edges of the accepted ranges: U+3041
    // passes, U+3040 does not. The last two rows break off inside a UTF-8 sequence and have to be
    // refused.
    const std::pair<const char*, NicknameVerdict> cases[] = {
        {"a", kNicknameTooShort},
        {"a1", kNicknameValid},
        {"abcdefgh", kNicknameValid},
        {"abcd_fghi", kNicknameTooLong},
        {"가나다라마바사아", kNicknameValid},
        {"가나다라마바사아자", kNicknameTooLong},
        {"\u3041\u30FF\u4E00\u9FFF\uAC00\uD7AF", kNicknameValid},
        {"a b", kNicknameForbidden},
        {"a_b", kNicknameForbidden},
        {"a\u3040", kNicknameForbidden},
        {"a\u3100", kNicknameForbidden},
        {"a\uA000", kNicknameForbidden},
        {"a\uD7B0", kNicknameForbidden},
        {"éa", kNicknameTooShort},
        {"ab\xEA\xB0", kNicknameForbidden},
        {"ab\xF0", kNicknameForbidden},
    };
    for (const auto& [name, verdict] : cases) EXPECT_EQ(checkNickname(name), verdict) << name;
}

TEST(Rules, CharacterClasses) {
    using namespace UTF8Check;
    const std::pair<std::string, int> cases[] = {{"\x7F", kControl}, {"\x85", kControl},  {"\xA9", kOther},
                                                 {" ", kSpace},      {"[", kPunctuation}, {"😀", kOther}};
    for (const auto& [character, kind] : cases) {
        EXPECT_EQ(UTF8Language(character.data(), UTF8Size(character[0])), kind) << character;
    }
    // The s suffix keeps the null and the space after it in the string. With letters alone allowed
    // the space would fail, so the check has to end at the null.
    EXPECT_TRUE(UTF8Check::UTF8Check("a\0 "s, {kLetter}));
    EXPECT_FALSE(UTF8Check::UTF8Check("a", {}));
}

TEST(Rules, EmailAddress) {
    for (const char* address : {"a@b.c", "a@b.c@d"}) EXPECT_TRUE(CNewLogin::IsAvailableEMail(address)) << address;
    for (const char* address : {"", "@b.c", "a@.c", "a@b.", "a@b", "a.b@c"}) {
        EXPECT_FALSE(CNewLogin::IsAvailableEMail(address)) << address;
    }
}

/// On the login scene of a server that has one other player, "Taken".
struct SignUp : testing::Test {
    void SetUp() override {
        // Signing in puts "Taken" on the server. What it leaves in this process is cleared
        // afterwards, so the login scene opens as it does for a newcomer.
        game.signIn("Taken");
        CAvatarDB::getInstance()->clear();
        repository().DelSongsList();
        game.forgetAccount();
        game.openLogin();
    }

    /// Someone else takes the nickname between its check and the join.
    void loseTheNickname() {
        game.offerNickname("Vega");
        // Renames every row, which here is the one other player. It has to run after the name was
        // found free and before the yes that sends the join.
        game.sql("UPDATE players SET nick = 'Vega'");
        game.press("CheckName/02_yes");
    }

    void expectApologyAndWorkingButtons() {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(game.await("SystemPopup"));
        EXPECT_NE(game.text("system_text"), "");
        game.press("button_ok");
        game.expectButtonsWork();
    }

    Player game;
};

TEST_F(SignUp, AGuestGetsPastEveryNicknameErrorToMusicSelection) {
    game.press("guest_position");
    const std::pair<const char*, std::string> refusals[] = {
        {"a", "error_minimum"}, {"a!b", "error_cannot"}, {"Taken", "error_used"}, {"ninechars", "error_maximum"}};
    for (const auto& [nick, error] : refusals) {
        game.offerNickname(nick);
        // All four labels are looked at after each try, so an error left over from the try before
        // fails too.
        for (const auto& other : refusals) EXPECT_EQ(game.isShown(other.second), other.second == error) << nick;
        EXPECT_NE(game.text(error), "");
    }

    game.offerNickname("별빛소리");
    game.press("CheckName/02_no");
    // Nothing is typed again: the field must still hold the name after the no.
    game.press("EnterName/02_yes");
    ASSERT_TRUE(game.await("CheckName"));
    EXPECT_EQ(game.text("name_label"), "별빛소리");
    game.press("CheckName/02_yes");
    // A second tap on the same button must not disturb the join already begun.
    game.tap("CheckName/02_yes");

    game.expectMusicSelectionAs("별빛소리");
    EXPECT_TRUE(repository().GetGuest());
    EXPECT_EQ(g_pLogin, nullptr);
    EXPECT_FALSE(repository().GetSongList().empty());
    const sAvatar avatar = repository().GetAvatarList().back();
    EXPECT_EQ(CAvatarDB::getInstance()->getAvatar(avatar.idx).name, repository().getLanguageAvatarID(avatar.name_idx));
    // An empty list would let the loop below pass without a check.
    ASSERT_FALSE(repository().GetNoticeList().empty());
    for (const sNotice& notice : repository().GetNoticeList()) {
        EXPECT_TRUE(files::exists(*downloadPath(fileNameOfUrl(notice.imageUrl)))) << notice.imageUrl;
    }
}

TEST_F(SignUp, ARefusedGuestIsAskedForAnAddress) {
    // Gives the other player an address, so that the guest can later run into one that is in use.
    game.sql("UPDATE players SET email = 'taken@example.test'");
    game.press("guest_position");
    loseTheNickname();

    game.fill("EnterEmail/name_textfield", "nonsense");
    game.press("EnterEmail/02_yes");
    game.press("SystemPopup/button_ok");
    game.run(1);
    game.fill("EnterEmail/name_textfield", "taken@example.test");
    game.press("EnterEmail/02_yes");
    ASSERT_TRUE(game.await("EnterEmail/error_used"));
    EXPECT_EQ(game.text("EnterEmail/name_textfield"), "");

    // Gives "Vega" up again, so the nickname chosen before the refusal can now go through with a
    // free address.
    game.sql("UPDATE players SET nick = 'Taken'");
    game.fill("EnterEmail/name_textfield", "free@example.test");
    game.press("EnterEmail/02_yes");
    game.expectMusicSelectionAs("Vega");
}

TEST_F(SignUp, TheBackKeyClosesOnePopupAtATime) {
    game.press("guest_position");
    game.offerNickname("Vega");
    ASSERT_TRUE(game.await("CheckName"));
    game.pressBack();
    ASSERT_TRUE(game.await("EnterName"));
    loseTheNickname();
    game.press("EnterEmail/02_yes");
    ASSERT_TRUE(game.await("SystemPopup"));
    game.pressBack();
    game.run(1);
    EXPECT_TRUE(game.isShown("EnterEmail"));
    game.pressBack();
    game.expectButtonsWork();

    // With nothing left open it leads back to the title, which offers the login again.
    game.pressBack();
    ASSERT_TRUE(game.awaitScene("StartScene"));
    game.openLogin();
    game.expectButtonsWork();
}

TEST_F(SignUp, TheScreenRisesForTheKeyboardOnlyWhereOneCoversIt) {
    game.press("guest_position");
    for (const bool covers : {false, true}) {
        input::setKeyboardCoversScreen(covers);
        game.press("EnterName/name_textfield");
        game.run(0.5f);
        EXPECT_FLOAT_EQ(game.login().position().y, covers ? 120.f : 0.f) << covers;
        game.pressBack();
        game.run(0.5f);
        EXPECT_FLOAT_EQ(game.login().position().y, 0) << covers;
    }
}

TEST_F(SignUp, TheBackKeyWaitsForTheHandOverToMusicSelection) {
    game.press("guest_position");
    game.signUp("Vega");
    ASSERT_TRUE(game.runUntil([&] { return game.node("LoadingLayer") != nullptr; }));
    game.pressBack();
    // Stops at the first scene after the login, so a title brought up by the back key would be
    // caught here.
    ASSERT_TRUE(game.runUntil([&] { return game.scene() != "NewLogin"; }));
    EXPECT_EQ(game.scene(), "MusicSelectScene");
}

TEST_F(SignUp, EveryDeadEndLeadsBackToTheButtons) {
    game.press("google_apple_position");
    game.allow("Ada");
    loseTheNickname();
    expectApologyAndWorkingButtons();

    const std::function<void(CNewLogin&)> failures[] = {
        &CNewLogin::OnEmailCheckFaild,
        &CNewLogin::OnSongsListFaild,
        [](CNewLogin& login) { login.OnRequestUnanswered("NickCheck"); },
    };
    for (const auto& fail : failures) {
        game.press("guest_position");
        fail(game.login());
        expectApologyAndWorkingButtons();
    }
}

TEST_F(SignUp, ABlockedGuestIsToldSoAndMayTryAnotherWay) {
    // The trigger blocks rows inserted from now on; "Taken" is already there and stays as it is.
    game.sql(
        "CREATE TRIGGER block AFTER INSERT ON players BEGIN UPDATE players SET blocked = 1 WHERE id = NEW.id; END");
    game.press("guest_position");
    game.signUp("Vega");
    game.press("MessageBox/OK");
    EXPECT_EQ(shownMessages().back().text, "Your account has been blocked. Please contact the developer.");
    game.expectButtonsWork();
}

TEST_F(SignUp, AHandOverDoesNotOutliveItsScene) {
    game.login().OnAvatarListSuccess({});
    // The scene is replaced before the hand-over can finish. The second that follows gives a
    // leftover step time to act, and it must not pull the game out of the title.
    Director::get().replaceScene(routes::makeTitleScene());
    Director::get().endFrame();
    game.run(1);
    EXPECT_EQ(game.scene(), "StartScene");
}

}  // namespace
}  // namespace orbit::test
