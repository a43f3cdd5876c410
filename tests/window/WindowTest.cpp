#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "desktop/KeyFingers.h"
#include "foundation/GameOption.h"
#include "foundation/app/GameApplication.h"
#include "game/GameLayer.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/Director.h"
#include "platform/ui/TextField.h"
#include "repository/InfoRepository.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Game.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

// When SDL closes a window's connection to the desktop's bus, the bus library loses a block of its own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace orbit {
namespace {

using namespace std::chrono_literals;

/// An X server of its own for each test, without a window manager: a window gets the keys while the pointer is in it.
class Window : public testing::Test {
protected:
    Window() {
        ::setenv("DISPLAY", (":" + m_xServer.readLine()).c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~Window() override {
        m_xServer.signal(SIGTERM);
        m_xServer.finish();
    }

    static bool xdotool(const std::string& commands) { return std::system(("xdotool " + commands).c_str()) == 0; }

    /// Bytes of the screen that are nearly at full brightness.
    std::ptrdiff_t brightBytes() const {
        if (std::system(("xwd -root -silent -out " + folder / "screen").c_str()) != 0) return 0;
        return std::ranges::count_if(files::read(folder / "screen").value_or(""),
                                     [](unsigned char byte) { return byte > 220 && byte < 255; });
    }

    test::TempFolder folder;

private:
    test::Process m_xServer{"/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1136x640x24", "-nolisten", "tcp"}};
};

/// Poses as the play and notes each finger. A text field lies in its bottom left corner; the back key ends it.
class Recorder : public Application {
public:
    std::vector<std::string> fingers;
    Ref<TextField> field;
    std::atomic<bool> isTyping = false;

private:
    bool launch() override {
        Director::get().setWindow({"Recorder", {800, 640}});
        auto* scene = make<Scene>();
        scene->setName("GameScene");
        field = scene->addChild(make<TextField>());
        field->setSize({400, 200});
        scene->schedule("watch", 0, [this](float) {
            isTyping = input::keyboardOwner() != nullptr;
            isTyping.notify_all();
        });
        Director::get().replaceScene(scene);

        const auto note = [this](char mark) {
            return [=, this](const Touches& touches) {
                const Touch& touch = touches.front();
                fingers.push_back(format("%c%d %.0f,%.0f", mark, touch.id, touch.location.x, touch.location.y));
            };
        };
        m_touches = input::listen(1, TouchesListener{.began = note('+'), .ended = note('-')});
        m_keys = input::listen(1, KeyListener{[](Key) { Director::get().end(); }});
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
    SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }

    std::shared_ptr<TouchesListener> m_touches;
    std::shared_ptr<KeyListener> m_keys;
};

TEST_F(Window, TheMouseAndChordsOfKeysAreFingersAndAFieldTakesTyping) {
    files::addSearchPath(ORBITUNE_RES_DIR);
    Recorder recorder;
    std::jthread player;
    // The window is 800 wide and stands in the middle, so the picture is letter-boxed: 451 high, 94 from the top.
    const auto play = [&] {
        xdotool("mousemove 568 10 sleep 0.3 click 1 mousemove 568 94 sleep 0.1 click 1");
        xdotool("keydown e keydown k keydown space keyup e keydown d keyup k keyup space keyup d");
        xdotool("mousemove 200 520 click 1");
        recorder.isTyping.wait(false);
        xdotool("key e d x BackSpace Return key Escape");
    };
    WindowHost host(recorder,
                    {.fingerForKey = desktop::fingerForKey, .onFirstFrame = [&] { player = std::jthread(play); }});
    ASSERT_TRUE(host.run());

    EXPECT_THAT(recorder.fingers,
                testing::ElementsAre("+0 568,640", "-0 568,640", "+0 456,472", "+1 680,168", "+2 568,320", "-0 456,472",
                                     "+0 456,168", "-1 680,168", "-2 568,320", "-0 456,168"));
    EXPECT_EQ(recorder.field->text(), "ed");
}

/// Lets a window take over a game that is already running.
class AlreadyLaunched : public Application {
    bool launch() override { return true; }
    void enterBackground() override {}
    void enterForeground() override {}
    SurfaceAttributes surfaceAttributes() const override { return CGameApplication::instance().surfaceAttributes(); }
};

TEST_F(Window, EachKeyTakesTheNotesOfItsLaneInARealPlay) {
    constexpr int kEasyChart = 101;
    const std::array<std::string, 5> keys{"e", "d", "i", "k", "space"};
    test::Game game;
    game.signIn();
    game.skipTutorials();
    // Slow notes that count wherever they are, so that the machine's speed does not matter.
    CGameOption::getInstance()->speed = 0.01f;
    for (const char* window : {"perfecttime", "goodtime"}) repository().SetConfig(window, "100");
    CGameScene* play = test::startPlay(game, kEasyChart);
    ASSERT_TRUE(play);
    game.run(1);
    CGameLayer& field = *play->noteField();
    // Lane n has n + 1 notes, and its key is struck as often: a key in the wrong lane leaves some over.
    CGameLayer::Notes notes;
    std::string strokes = "mousemove 568 320 sleep 0.3 key";
    for (int lane = 0; lane < std::ssize(keys); ++lane) {
        for (int i = 0; i <= lane; ++i) {
            const int beat = static_cast<int>(notes.size());
            notes.push_back({.beatposition = beat, .line = lane, .time = 50.f + beat});
            strokes += " " + keys[lane];
        }
    }
    field.SetNoteData(notes);
    ASSERT_TRUE(game.runUntil([&] { return field.isStart(); }));

    int hits = 0;
    const auto escape = input::listen(-1, KeyListener{[&](Key) {
        hits = field.counts().perfect;
        Director::get().end();
    }});
    std::jthread player;
    const auto strike = [&] { player = std::jthread([&] { xdotool(strokes + " Escape"); }); };
    AlreadyLaunched application;
    ASSERT_TRUE(WindowHost(application, {.fingerForKey = desktop::fingerForKey, .onFirstFrame = strike}).run());
    EXPECT_EQ(hits, std::ssize(notes));
}

TEST_F(Window, TheGameDrawsItsTitleAndQuitsCleanly) {
    test::Process game("orbitune", {"--data", folder.path()});
    // The logo has thousands of bright bytes, the sky behind it hardly any.
    for (int looks = 0; brightBytes() < 10'000; ++looks) {
        ASSERT_LT(looks, 300) << "the title does not show";
        std::this_thread::sleep_for(200ms);
    }
    game.signal(SIGTERM);  // It arrives as the same event as closing the window.
    EXPECT_EQ(game.finish(), 0);
}

// Started from no terminal, the game has only the screen to say why it stops. The display here has no fonts for the
// system's own box.
TEST_F(Window, AGameThatCannotStartSaysWhyOnTheScreenUntilThePlayerClosesIt) {
    const int otherGame = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(otherGame, LOCK_EX | LOCK_NB), 0);
    test::Process game("orbitune", {"--data", folder.path()});
    // The OK button is the one bright thing on the sky.
    for (int looks = 0; brightBytes() < 10'000; ++looks) {
        ASSERT_LT(looks, 150) << "nothing says why";
        std::this_thread::sleep_for(200ms);
    }
    xdotool("mousemove 568 398 click 1");
    EXPECT_EQ(game.finish(), EXIT_FAILURE);
    ::close(otherGame);
}

TEST_F(Window, WithoutADisplayTheGameSaysSoAndFails) {
    ::unsetenv("DISPLAY");
    testing::internal::CaptureStderr();
    EXPECT_EQ(test::Process("orbitune", {"--data", folder.path()}).finish(), EXIT_FAILURE);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot open the display"));
}

}  // namespace
}  // namespace orbit
