/*
 * Drives the story viewer with short scripts written to disk and checks what it shows, which sound
 * cues it asks for and how often it reports its end. play() resets the shared `cues` and
 * `endings`, builds a viewer for one script and adds it to the scene; the tests then move time on
 * with frames and taps before they look. Scripts that are included by others have to be saved
 * before play() starts the one that names them. The tutorial tests go through openTutorial() or
 * take their scripts from the resource folder instead.
 */
#include <gmock/gmock.h>

#include "foundation/GameOption.h"
#include "platform/core/Settings.h"
#include "storyviewer/Tutorial.h"
#include "tests/foundation/EmptyScreen.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

std::string joined(const Lines& lines) {
    std::string text;
    // The last line is ended as well, so more script text can be appended straight after the
    // result, as the odd cases do with `mark`.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

struct Viewer : test::EmptyScreen {
    Viewer() {
        std::filesystem::create_directory(folder / "avatar_res");
        files::addSearchPath(folder.path());
    }

    void save(const std::string& name, const std::string& text) {
        files::write(folder / "avatar_res/" + name + ".txt", text);
    }

    /// Sound cues are noted in `cues`, which makes them handy markers of how far a script got.
    void play(const std::string& text) {
        // A fresh number for each play keeps a loop over several scripts from writing over a file
        // that was used before.
        const std::string name = "script" + std::to_string(scripts++);
        save(name, text);
        cues.clear();
        endings = 0;
        viewer = VeskViewer::create("avatar_res/" + name + ".txt", "fonts/text.ttf");
        viewer->SetResourceSearchPath("avatar_res");
        viewer->SetPlayingAudioFunction(
            [this](const std::string& file, bool loop) { note(loop ? "loop " : "", file); });
        viewer->SetOffAudioFunction([this](const std::string& file) { note("stop ", file); });
        // Counting, rather than setting a flag, shows an end that is reported twice. After it the
        // viewer is out of the scene, so the tests read just `cues` and `endings` from then on.
        viewer->SetEndCallback([this] {
            ++endings;
            viewer->removeFromParent();
        });
        // The callbacks are in place before the viewer joins the scene, so even the first command
        // of a script is noted.
        scene().addChild(viewer);
    }

    // Drops everything up to the first slash: "x/a" with the verb "loop " is noted as "loop a".
    // Without a slash, find() gives npos, npos + 1 wraps to 0, and the whole name stays.
    void note(const char* verb, const std::string& file) { cues.push_back(verb + file.substr(file.find('/') + 1)); }

    VeskViewer* viewer = nullptr;
    Lines cues;
    int endings = 0;
    int scripts = 0;
};

TEST_F(Viewer, PlaysAllThirtyOneCommandsThroughTaps) {
    // Two values are out of the ordinary. The red of 300 does not fit a byte and is expected as
    // 300 - 256 = 44, and the second alignment names no side, so the centre one before it has to
    // remain.
    save("style", joined({"대사크기 24", "대사줄간격 32", "대사출력좌표 300 120", "대사색깔 300 235 250",
                          "대사길이 700", "대사높이 100", "대사정렬 가운데", "대사정렬 어디든"}));
    play(joined({"스크립트 style",
                 "배경음악 a - y",
                 "배경음악 b - n",
                 "대사창스킨 window.png",
                 "커서 cursor.png",
                 "CG ring marker.png 9 9 0 0 1 y",
                 "CG guide avatar_0001000000.png 0 0 0.5 0 13 n",
                 "연속실행 y",
                 "스케일 guide 0.5 0.25 1",
                 "이동 guide 150 10 1",
                 "페이드인 guide 1",
                 "대사창보이기 1",
                 "표정변화 guide 100 웃음",
                 "대사 안녕 Orbi",
                 "대사잇기 こんにちは",
                 "대사새줄",
                 "대사잇기 again",
                 "대기",
                 "효과음 c n",
                 "연속실행 n",
                 "페이드아웃 guide 1",
                 "DCG ring",
                 "대사지우기",
                 "딜레이 1",
                 "대사창감추기 1",
                 "ALLDCG",
                 "효과음끄기 c",
                 "배경음악끄기 -",
                 "대기"}));
    viewer->SetNextSound("click");
    // Half of the one-second fade-in is over, so the opacity is about 255 / 2. The tap that
    // follows is expected neither to finish the fade nor to bring up the dialogue early.
    run(0.5f);
    tap();
    EXPECT_NEAR(viewer->find("guide")->opacity(), 128, 8);
    EXPECT_FALSE(viewer->find("dialogue"));

    run(1);
    const auto* dialogue = viewer->find<Label>("dialogue");
    ASSERT_TRUE(dialogue);
    EXPECT_EQ(dialogue->text(), "안녕 Orbi こんにちは\r\nagain");
    EXPECT_EQ(dialogue->box(), (Rect{300, 32, 700, 100}));
    EXPECT_EQ(dialogue->style().color, (Color{44, 235, 250}));
    EXPECT_EQ(dialogue->style().align, Align::Center);
    EXPECT_TRUE(dialogue->find("cursor"));
    const Node* guide = viewer->find("guide");
    // The picture is anchored at half its width and moved to x = 150, so at a width of 256 its
    // left edge is at 150 - 128 = 22.
    EXPECT_EQ(guide->box(), (Rect{22, 10, 256, 160}));
    EXPECT_EQ(guide->children().front()->image(), "avatar_res/face_data/face_000100000002.png");

    tap();
    // Continuous running is off again by now, so the one-second fade-out holds the script and the
    // ring has not been removed at 0.9 s.
    run(0.9f);
    EXPECT_TRUE(viewer->find("ring"));
    // At 1.8 s the ring and the text are gone, but the one-second delay is still running, so the
    // window has not begun to fade.
    run(0.9f);
    EXPECT_FALSE(viewer->find("ring") || viewer->find("dialogue"));
    EXPECT_EQ(viewer->find("window")->opacity(), 255);
    // Time enough for the window's fade and for the command that removes all pictures. The script
    // then stands at its last wait, which takes a tap to pass.
    run(1.5f);
    EXPECT_FALSE(viewer->find("guide"));
    EXPECT_EQ(endings, 0);
    tap();
    EXPECT_EQ(endings, 1);
    // Of the three taps only the second clicks: the first falls into the fade and the last ends
    // the script.
    EXPECT_THAT(cues, ElementsAre("loop a", "b", "c", "click", "stop c", "stop b"));
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(Viewer, OddScriptsReachTheirEndOnce) {
    // The empty line ends this script, so the cue after it must not be heard, while the script
    // that includes it goes on.
    save("inner", joined({"효과음 inner n", "", "효과음 never n"}));
    save("outer", joined({"스크립트 inner", "효과음 outer n"}));
    const std::string mark = "효과음 mark n\r\n";
    // No case has a wait in it, so each must end by itself. An empty line stops a script, comments
    // and unknown commands are passed over, and a last line without a line break still runs. The
    // byte order mark costs the first command, which leaves one "mark" of two. Commands for a
    // picture or window that is not there must not wait: a 99-second fade would outlast the single
    // second that each script gets.
    const std::vector<std::pair<std::string, Lines>> cases{
        {"", {}},
        {mark + "\r\n" + mark, {"mark"}},
        {"//a\r\n// b c\r\n//\r\nWHAT 1 2\r\nWHAT\r\n" + mark, {"mark"}},
        {"\xEF\xBB\xBF" + mark + mark, {"mark"}},
        {"효과음 cut", {"cut"}},
        {"스크립트 outer\r\n스크립트 absent\r\n" + mark, {"inner", "outer", "mark"}},
        {joined({"CG a absent.png 0 0 0 0 0 y", "페이드인 a 99", "표정변화 a 0 기본", "DCG a", "대사창보이기 99"}) +
             mark,
         {"mark"}},
        {joined({"대사지우기", "대사잇기 x", "대사새줄", "대사지우기"}) + mark, {"mark"}},
        {"대사 " + std::string(200, 'x') + "\r\n" + std::string(5000, 'K') + "\r\n" + mark, {"mark"}},
    };
    for (const auto& [script, expected] : cases) {
        play(script);
        run(1);
        EXPECT_EQ(cues, expected) << script;
        EXPECT_EQ(endings, 1) << script;
    }
}

TEST_F(Viewer, TheTypewriterTakesOneStepMoreThanItHasLetters) {
    play(joined({"대사 열글자짜리 대사이다"}));
    // The line has ten characters, counting the space, which makes eleven steps. At 4 ms a step
    // they end at 0.044 s, between the two frames; ten steps would be over by 0.040 s and fail the
    // first check.
    host.frame(0.043f);
    EXPECT_EQ(endings, 0);
    host.frame(0.002f);
    EXPECT_EQ(endings, 1);
}

TEST_F(Viewer, EndlessScriptsNeitherHoldAFrameNorTrapThePlayer) {
    // Each run of this script asks for two more of itself, so it has no end of its own and the
    // viewer has to give up on it.
    save("twice", joined({"스크립트 twice", "스크립트 twice"}));
    for (const std::string& script : {joined(Lines(20000, "//")), joined({"스크립트 twice"})}) {
        play(script);
        EXPECT_EQ(endings, 0);
        run(1);
        EXPECT_EQ(endings, 1);
    }
}

TEST_F(Viewer, ATutorialBlocksItsScreenAndPlaysOncePerLanguageFile) {
    save("intro", joined({"대사 안녕", "대기"}));
    save("intro_ja", joined({"대사 Hello", "대기"}));
    TouchListener screen;
    // The comma makes the lambda report the failure and still return a bool, as a touch handler
    // must.
    screen.began = [](const Touch&) { return ADD_FAILURE() << "a touch got through", false; };
    const auto listening = input::listen(1, screen);

    // French has no file here and is expected to fall back to the "_ja" one. That is a different
    // file from the Korean one, so it opens although the first tutorial has been played.
    for (const auto& [language, greeting] : {std::pair{"ko", "안녕"}, {"fr", "Hello"}}) {
        settings::set("language", language);
        ASSERT_TRUE(openTutorial(scene(), "intro", [this] { ++endings; }));
        CGameOption saved;
        // A second option object reads what is stored, which proves that the mark is saved on
        // opening and not at the end.
        saved.fileLoad();
        EXPECT_TRUE(saved.isPlayedTutorial(tutorialFile("intro")));
        run(0.2f);
        EXPECT_EQ(scene().find("Tutorial/dialogue")->text(), greeting);
        tap();
        EXPECT_FALSE(scene().find(kTutorialName));
        // The same language leads to the same file, which is marked by now, so nothing opens.
        EXPECT_FALSE(openTutorial(scene(), "intro"));
    }
    EXPECT_EQ(endings, 2);
}

TEST_F(Viewer, EveryTutorialOfTheGameTapsThroughToItsEndWithAllItsPictures) {
    const std::filesystem::path res = ORBITUNE_RES_DIR;
    std::vector<std::string> scripts;
    for (const char* folder : {"avatar_res", "locale_ja/avatar_res"}) {
        for (const auto& entry : std::filesystem::directory_iterator(res / folder)) {
            if (entry.path().extension() == ".txt")
                scripts.push_back(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    // Without a lower bound, an empty or wrong folder would let the test pass with nothing played.
    ASSERT_GE(scripts.size(), 30u);
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        // These hide the fixture's counter, so each script starts from zero.
        int endings = 0, taps = 0;
        auto* viewer = VeskViewer::create(script, "fonts/text.ttf");
        ASSERT_TRUE(viewer);
        viewer->SetResourceSearchPath("avatar_res");
        viewer->SetEndCallback([&] {
            ++endings;
            viewer->removeFromParent();
        });
        scene().addChild(viewer);
        // Each page takes one tap once it is written out.
        for (; endings == 0 && taps < 100; ++taps) {
            run(2);
            tap();
        }
        // One more second gives a second end callback the chance to show up. A script that used up
        // its 100 taps fails here with a count of zero.
        run(1);
        EXPECT_EQ(endings, 1);
    }
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

}  // namespace
}  // namespace orbit
