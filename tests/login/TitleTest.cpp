/*
 * Plays the title scene from its intro to the login or the music selection, and then the older
 * sign-up forms that open on top of it. A Player runs the game; where a particular answer is
 * wanted, a test changes the account on the server, lets FakeServer give canned replies or calls
 * the scene's callbacks directly. Outcomes are read mainly from the scene the game ends up in and
 * from shownMessages, which holds the text and caption of the message boxes.
 */
#include "foundation/app/Inspection.h"
#include "login/RingLayer.h"
#include "login/StartScene.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/ui/Controls.h"
#include "tests/login/Player.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Process.h"

namespace orbit::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The twinkling squares of the title's backdrop.
std::vector<Node*> squaresOf(const Player& game) {
    // A copy of the child list, so filtering it leaves the scene alone. The nodes still belong to
    // the backdrop.
    std::vector<Node*> squares = game.node("StartBackLayer")->children();
    std::erase_if(squares, [](const Node* node) { return !dynamic_cast<const ColorLayer*>(node); });
    return squares;
}

TEST(Title, TakesNoInputDuringItsIntroAndQuitsOnTheSecondBackKey) {
    Player game;
    // Still inside the intro: a tap and two back keys, which would quit later on, must do nothing.
    game.run(2.5f);
    game.tapAt(kScreenCentre);
    game.pressBack();
    game.pressBack();
    EXPECT_EQ(game.scene(), "StartScene");
    EXPECT_EQ(game.node("LogoLayer")->children().size(), 29u);

    game.run(20);
    EXPECT_EQ(squaresOf(game).size(), 40u);
    EXPECT_FLOAT_EQ(game.node("CircleStroke")->position().y, 252.5f) << "the sweep ends at the picture's bottom";
    game.pressBack();
    EXPECT_FALSE(Director::get().isEnding());
    game.pressBack();
    EXPECT_TRUE(Director::get().isEnding());
}

TEST(Title, TheRingsLetGoOfTheirOwnChildrenOnly) {
    Player game;
    game.run(1);
    auto& rings = dynamic_cast<CRingLayer&>(*game.node("LogoLayer"));
    Node* ring = rings.findChild("CircleRotationLine");
    // Keeps the ring alive after it is taken off its parent, so its angle can still be read.
    const Ref<Node> held(ring);
    Node* stranger = squaresOf(game).front();

    rings.OnDeleteNode(nullptr);
    rings.OnDeleteNode(stranger);
    rings.OnDeleteNode(ring);
    EXPECT_EQ(rings.findChild("CircleRotationLine"), nullptr);
    EXPECT_NE(stranger->parent(), nullptr);
    const float angle = ring->rotation();
    game.run(1);
    EXPECT_FLOAT_EQ(ring->rotation(), angle) << "it turns on after it has gone";
}

TEST(Title, ItsSquaresKeepTheirOwnPaleBlueAndFadeNoFurtherThanHalfway) {
    constexpr Color kPale{162, 205, 223};
    Player game;
    const Node* backdrop = game.node("StartBackLayer");
    EXPECT_EQ(backdrop->color(), kWhite) << "it would tint them";
    EXPECT_EQ(backdrop->opacity(), 255);
    int brightest = 0;
    // The condition doubles as a probe: it looks at the squares while the game runs and ends the
    // run early just when a check has failed. Otherwise five seconds pass, in which the brightest
    // square must reach 170 and not exceed it.
    game.runUntil(
        [&] {
            const std::vector<Node*> squares = squaresOf(game);
            EXPECT_EQ(squares.size(), 40u);
            for (const Node* square : squares) {
                EXPECT_EQ(square->color(), kPale);
                brightest = std::max(brightest, square->opacity());
            }
            return testing::Test::HasFailure();
        },
        5);
    EXPECT_EQ(brightest, 170);
}

TEST(Title, ASecondStartSignsTheStoredAccountIn) {
    const TempFolder data;
    {
        // The first start needs a process of its own. The block closes it before the second opens
        // the same folder, where the stored account has to be found.
        GameProcess first({"--data", data.path()});
        for (const char* step : {"run 4", "tap LogoLayer", "await-scene NewLogin 5", "run 1", "tap guest_position",
                                 "run 1", "tap name_textfield", "type Vega", "run 1", "tap EnterName/02_yes", "run 2",
                                 "tap CheckName/02_yes", "await-scene MusicSelectScene 5"}) {
            first.tell(step);
        }
    }
    Player game({.dataFolder = data.path()});
    game.tapTitle();
    game.expectMusicSelectionAs("Vega");
    EXPECT_THAT(shownMessages(), IsEmpty());
}

TEST(Title, ABlockedAccountIsToldSoInItsLanguage) {
    Player game({.language = "ko"});
    game.signIn();
    // The account is blocked after it was stored, so the new title scene is refused when it tries
    // to sign in with it.
    game.sql("UPDATE players SET blocked = 1");
    game.show(routes::makeTitleScene());
    game.tapTitle();
    game.run(2);
    EXPECT_THAT(shownMessages(),
                ElementsAre(Message{"당신의 계정이 차단되었습니다. 개발 회사에 문의하십시오.", "Error"}));
    EXPECT_TRUE(game.isShown("LoadingLayer"));
}

TEST(Title, AnUnknownAccountLeadsToTheLoginScene) {
    Player game;
    repository().SetUUID("gone");
    game.tapTitle();
    EXPECT_TRUE(game.awaitScene("NewLogin"));
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"Quick Login Faild!", "Faild"}));
}

TEST(Title, EveryKindOfRefusalSaysWhyAndAQuickOneLeadsToTheLoginScene) {
    const std::tuple<void (CStartScene::*)(), Message, std::string> refusals[] = {
        {&CStartScene::OnQuickFaildReset, {"Server Connect Error!", "Error"}, "NewLogin"},
        {&CStartScene::OnQuickFaildDevice, {"Quick Login Faild!", "Faild"}, "NewLogin"},
        {&CStartScene::OnLoginFaildReset, {"Server Connect Error!", "Error"}, "StartScene"},
        {&CStartScene::OnLoginFaildDevice, {"Login Faild!", "Error"}, "StartScene"},
    };
    Player game;
    for (const auto& [refuse, message, scene] : refusals) {
        // A fresh title for each row, because the refusal before may have moved the game to the
        // login scene.
        auto* title = make<CStartScene>();
        game.show(title);
        (title->*refuse)();
        game.press("MessageBox/OK");
        game.run(0.5f);
        EXPECT_EQ(shownMessages().back(), message);
        EXPECT_EQ(game.scene(), scene);
    }
}

TEST(Title, AnUnreachableServerIsReportedAndCanBeTriedAgain) {
    Player game({.server = "127.0.0.1:" + std::to_string(kDeadPort)});
    game.press("MessageBox/OK");
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"Server disconnected", "Server Error"}));
    game.run(5);
    game.tapAt(kScreenCentre);
    EXPECT_EQ(game.scene(), "StartScene");

    // Declared before the server, so the folder is removed after the process that uses it has
    // gone.
    const TempFolder data;
    const ServerProcess server(data.path());
    // Points the host the game already has in its settings at the new server, so retry can succeed
    // without a restart.
    net::reroute(settings::get("serverHost"), {"127.0.0.1", server.port()});
    game.press("retry");
    game.openLogin();
}

TEST(Title, ARefusedTableStartsTheChainOverAndOnlyTheInterfaceFallsBackToEnglish) {
    FakeServer& server = FakeServer::get();
    for (const char* command : {"Device", "LanguageInterface", "LanguageAvatar"}) {
        server.answer(std::string("/ORBITUNE/") + command, {R"({"result": 2000})"});
    }
    server.answer("/ORBITUNE/ItemList", {R"({"result": 2001})"});
    Player game({.server = "127.0.0.1:" + std::to_string(server.port()), .language = "fr"});
    // Five requests have to be there before the indexes below are used. The refused ItemList is
    // the fourth, at index 3, so the Device at index 4 is the chain's second beginning.
    ASSERT_TRUE(game.runUntil([&] { return server.requests().size() > 4; }));

    const auto requests = server.requests();
    EXPECT_THAT(requests[1].body, testing::HasSubstr(R"("en")"));
    EXPECT_THAT(requests[2].body, testing::HasSubstr(R"("fr")"));
    EXPECT_THAT(requests[3].body, testing::HasSubstr(R"("fr")"));
    EXPECT_THAT(requests[4].line, testing::EndsWith("/Device"));
}

TEST(Title, NoticesThatFailOrNameTheGamesOwnFilesAreSkipped) {
    FakeServer& server = FakeServer::get();
    server.answer("/data", {"spoilt"});
    server.answer("/last.png", {"picture"});
    Player game;
    game.signIn();
    auto* title = make<CStartScene>();
    game.show(title);
    game.run(1);
    // The good notice stands last, so it is fetched just when the two before it do not stop the
    // download: one that cannot be had, and one whose name, "data", belongs to a file of the game.
    const std::vector<sNotice> notices{{server.url("/missing.png")}, {server.url("/data")}, {server.url("/last.png")}};
    title->OnQuickSuccess({}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, notices, false, false, false,
                          false);

    game.expectMusicSelectionAs("Tester");
    EXPECT_EQ(files::read(files::writablePath() + "last.png"), "picture");
    EXPECT_NE(files::read(files::writablePath() + "data"), "spoilt");
}

/// One letter for each mark: cleared, correct or wrong.
std::string marks(const Player& game) {
    std::string letters;
    for (const char* name : {"C_LOGIN", "C_PASS", "C_PASS_CHECK", "C_NICK", "C_EMAIL"}) {
        const auto* mark = game.node<CheckBox>(name);
        // Enabled tells right from wrong, and counts just for a selected box. "-xx--" therefore
        // reads: both passwords wrong, the other three cleared.
        letters += !mark->isSelected() ? '-' : mark->isEnabled() ? 'o' : 'x';
    }
    return letters;
}

TEST(OldForms, MarkTheirFieldsAndReplaceEachOther) {
    Player game;
    ASSERT_TRUE(inspection::openScreen("LoginLayer"));
    game.press("SignUp");
    EXPECT_EQ(game.node("LoginLayer"), nullptr);
    game.press("Confirm");
    EXPECT_EQ(marks(game), "xxxxx");

    // The first pair names the type and the others take it from there. "pass" and "password"
    // differ, so both password fields are marked wrong.
    for (const auto& [field, words] :
         {std::pair{"ID", "vega"}, {"PASS", "pass"}, {"PASS_CHECK", "password"}, {"NICK", "Vega"}, {"EMAIL", ".@"}}) {
        game.fill(field, words);
    }
    game.press("Confirm");
    EXPECT_EQ(marks(game), "-xx--");
    game.fill("PASS", "password");
    game.press("Confirm");
    EXPECT_EQ(marks(game), "-oo--");
    // The form hides while the server decides; the answer is given by hand below.
    EXPECT_FALSE(game.isShown("SignUpLayer"));

    // The forms are layers of the title, so the answers reach them through that scene. With the
    // second flag alone set, the nickname alone is marked wrong and the form comes back.
    auto& title = dynamic_cast<CStartScene&>(*Director::get().runningScene());
    title.OnJoinFaild(false, true, false);
    EXPECT_EQ(marks(game), "oooxo");
    EXPECT_TRUE(game.isShown("SignUpLayer"));
    title.OnJoinSuccess();
    game.press("SignIn");
    EXPECT_TRUE(game.isShown("LoadingLayer"));
    title.OnLoginFaild();
    EXPECT_TRUE(game.isShown("LoginLayer"));
    EXPECT_FALSE(game.isShown("LoadingLayer"));
    EXPECT_THAT(shownMessages(), Contains(Message{"Login Faild!", "Error"}));
}

}  // namespace
}  // namespace orbit::test
