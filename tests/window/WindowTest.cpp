#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>
#include <sstream>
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

/// A word on the screen, and the middle of it.
struct Word {
    std::string text;
    Vec2 centre;
};

/// An X server of its own for each test, without a window manager: a window gets the keys while the pointer is in it.
class Window : public testing::Test {
protected:
    Window() {
        startDisplay("");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~Window() override { stopDisplay(); }

    /// Replaces the display with one whose fonts are those of the X font path given, or the system's.
    void startDisplay(const std::string& fontPath) {
        stopDisplay();
        std::vector<std::string> arguments{"-displayfd", "1", "-screen", "0", "1136x640x24", "-nolisten", "tcp"};
        if (!fontPath.empty()) arguments.insert(arguments.end(), {"-fp", fontPath});
        m_xServer = std::make_unique<test::Process>("/usr/bin/Xvfb", std::move(arguments));
        ::setenv("DISPLAY", (":" + m_xServer->readLine()).c_str(), 1);
    }

    static bool xdotool(const std::string& commands) { return std::system(("xdotool " + commands).c_str()) == 0; }

    /// Bytes of the screen that are nearly at full brightness.
    std::ptrdiff_t brightBytes() const {
        if (std::system(("xwd -root -silent -out " + folder / "screen").c_str()) != 0) return 0;
        return std::ranges::count_if(files::read(folder / "screen").value_or(""),
                                     [](unsigned char byte) { return byte > 220 && byte < 255; });
    }

    /// The words that a reader finds on the screen. Light text on a dark ground is what both kinds of box show, so
    /// the reader is given it dark on white, twice as large.
    std::vector<Word> wordsOnScreen() const {
        if (std::system(("xwd -root -silent -out " + folder / "screen").c_str()) != 0) return {};
        const std::optional<std::string> page = asPrintedPage(files::read(folder / "screen").value_or(""));
        if (!page || !files::write(folder / "page.pgm", *page)) return {};
        const std::string reading = folder / "page";
        if (std::system(("tesseract " + reading + ".pgm " + reading + " --psm 11 tsv 2>/dev/null").c_str()) != 0) {
            return {};
        }
        std::vector<Word> words;
        std::istringstream rows(files::read(reading + ".tsv").value_or(""));
        for (std::string row; std::getline(rows, row);) {
            // level, page, block, paragraph, line, word, left, top, width, height, confidence, text
            std::vector<std::string> cells;
            std::istringstream cellsOfRow(row);
            for (std::string cell; std::getline(cellsOfRow, cell, '\t');) cells.push_back(cell);
            if (cells.size() < 12 || cells[0] != "5" || cells[11].empty()) continue;
            const auto at = [&](int cell) { return std::stof(cells[cell]) / 2; };
            words.push_back({cells[11], {at(6) + at(8) / 2, at(7) + at(9) / 2}});
        }
        return words;
    }

    test::TempFolder folder;

private:
    /// A screen dump of xwd, 32 bits a pixel, as a grey picture in which light is black and the rest white.
    static std::optional<std::string> asPrintedPage(const std::string& dump) {
        const auto field = [&](std::size_t index) {
            std::uint32_t value = 0;
            for (std::size_t byte = 0; byte < 4; ++byte) {
                value = value << 8 | static_cast<unsigned char>(dump[index * 4 + byte]);
            }
            return value;
        };
        constexpr std::size_t kHeaderFields = 25, kColourSize = 12;
        constexpr std::uint32_t kLeastSignificantFirst = 0;
        if (dump.size() < kHeaderFields * 4 || field(7) != kLeastSignificantFirst || field(11) != 32)
            return std::nullopt;
        const std::uint32_t width = field(4), height = field(5), lineBytes = field(12);
        const std::size_t pixels = field(0) + field(19) * kColourSize;
        if (dump.size() < pixels + std::size_t{height} * lineBytes) return std::nullopt;

        std::string page = format("P5\n%u %u\n255\n", 2 * width, 2 * height);
        std::string line(2 * width, '\0');
        for (std::uint32_t y = 0; y < height; ++y) {
            for (std::uint32_t x = 0; x < width; ++x) {
                // Blue, green, red and a spare byte, least significant first.
                const auto* pixel =
                    reinterpret_cast<const unsigned char*>(dump.data() + pixels + y * lineBytes + 4 * x);
                const int light = (114 * pixel[0] + 587 * pixel[1] + 299 * pixel[2]) / 1000;
                line[2 * x] = line[2 * x + 1] = static_cast<char>(light > 153 ? 0 : 255);
            }
            page += line;
            page += line;
        }
        return page;
    }

    void stopDisplay() {
        if (!m_xServer) return;
        m_xServer->signal(SIGTERM);
        m_xServer->finish();
        m_xServer.reset();
    }

    std::unique_ptr<test::Process> m_xServer;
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

// Started from no terminal, the game has only the screen to say why it stops: in the system's own box where the
// display has fonts for one, in a window of the game's own where it has none.
TEST_F(Window, AGameThatCannotStartSaysWhyOnTheScreenUntilThePlayerClosesIt) {
    const std::string sentence = "Another game is using the data folder";
    // The game's own box draws its OK dark on a bright button, which the reader cannot make out; it stands where the
    // game's layout puts it.
    constexpr Vec2 kGamesOwnOk{568, 398};
    const int otherGame = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(otherGame, LOCK_EX | LOCK_NB), 0);
    // A display with only the X server's own font, and one with the fonts that a desktop has.
    for (const char* fontPath : {"built-ins", "/usr/share/fonts/X11/misc,built-ins"}) {
        SCOPED_TRACE(fontPath);
        startDisplay(fontPath);
        test::Process game("orbitune", {"--data", folder.path()});
        std::vector<Word> words;
        for (int looks = 0;; ++looks) {
            words = wordsOnScreen();
            std::string text;
            for (const Word& word : words) text += word.text + " ";
            if (text.find(sentence) != std::string::npos) break;
            ASSERT_LT(looks, 150) << "nothing says why";
            std::this_thread::sleep_for(200ms);
        }
        const auto ok = std::ranges::find(words, "OK", &Word::text);
        const Vec2 button = ok != words.end() ? ok->centre : kGamesOwnOk;
        xdotool(format("mousemove %.0f %.0f click 1", button.x, button.y));
        EXPECT_EQ(game.finish(), EXIT_FAILURE);
    }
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
