// A data folder that is read-only, full, in use, or littered by a game that was killed.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "foundation/GameOption.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "tests/login/Player.h"
#include "tests/support/Process.h"
#include "tests/support/Selection.h"

namespace orbit::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While this lives no file grows past `bytes`, here or in a child.
class FullDisk {
public:
    // Lowers only the soft limit. The hard one stays as it was, so the destructor can raise the
    // soft limit again without privileges. It counts for each file by itself, not for a folder's
    // total.
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

/// What the launcher says as it refuses to start.
std::string refusalOf(const std::string& folder, const std::string& language = "en") {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Process puts only input and output on pipes, so the child inherits the captured stderr.
    // finish waits for its exit, and by then the whole refusal has been written.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Process("orbitune", {"--data", folder, "--lang", language}).finish(), EXIT_FAILURE);
    return testing::internal::GetCapturedStderr();
}

// Counts by the last extension and only directly in the folder: "film.mp4.part" counts, whoever
// made it.
std::ptrdiff_t draftsIn(const std::string& folder) {
    return std::ranges::count_if(fs::directory_iterator(folder),
                                 [](const auto& entry) { return entry.path().extension() == ".part"; });
}

TEST(DataFolder, OneThatCannotBeWrittenToIsRefused) {
    const TempFolder folder;
    files::write(folder / "file", "mine");
    EXPECT_THAT(refusalOf(folder / "file"), HasSubstr("cannot write to the data folder"));
    EXPECT_EQ(files::read(folder / "file"), "mine");

    // Runs in the child process of EXPECT_EXIT, so giving up root there does not touch the other
    // tests. Root has to be given up because it ignores permission bits. The exit code is 0
    // whether or not the folder is refused; it is the message on stderr that tells the two apart.
    const auto openAsAnybody = [&] {
        constexpr uid_t kNobody = 65534;
        if (::getuid() == 0 && ::setuid(kNobody) != 0) std::abort();
        try {
            const desktop::DataFolder claimed(folder / "read-only");
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
        }
        ::_exit(0);
    };
    fs::create_directory(folder / "read-only");
    fs::permissions(folder / "read-only", fs::perms{0555});
    EXPECT_EXIT(openAsAnybody(), testing::ExitedWithCode(0), "cannot write to the data folder");
}

TEST(DataFolder, AFullOneIsRefusedAndLeftEmpty) {
    const TempFolder folder;
    // The limit also covers the file that captures the child's stderr, so it has to leave room for
    // the refusal itself.
    const FullDisk full(4096);
    EXPECT_THAT(refusalOf(folder.path()), HasSubstr("there is no room in the data folder"));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(DataFolder, ItServesOneGameAtATimeAndAKilledOneLeavesNoTrace) {
    const TempFolder folder;
    GameProcess first({"--data", folder.path()});
    first.tell("run 1");
    // Opened after the first game has started, so that game's own start cannot have cleared this
    // draft away.
    const files::Draft download(folder / "song.ogg");
    files::write(folder / "film.mp4.part", "another program's");

    EXPECT_THAT(refusalOf(folder.path()), HasSubstr("another game is using the data folder"));
    // The two are the draft above and the other program's file: a refused start must clear nothing
    // while the first game is running.
    EXPECT_EQ(draftsIn(folder.path()), 2);
    first.tell("run 3");
    EXPECT_EQ(first.tell("boxes"), "[]");

    // SIGKILL gives the game no chance to tidy up or to release the folder itself.
    first.kill();
    // This temporary is killed at the end of the statement. Its start has to succeed on the folder
    // of a killed game and clear the draft, but leave the file that is not the game's own.
    GameProcess({"--data", folder.path()}).tell("run 1");
    EXPECT_EQ(draftsIn(folder.path()), 1);
    EXPECT_TRUE(files::exists(folder / "film.mp4.part"));
}

TEST(DataFolder, ItsNoticesSpeakTheLanguageOfTheGame) {
    struct Words {
        std::string language, notice, inUse, title, ok;
    };
    const Words cases[] = {
        {"en", "ORBITUNE cannot start", "another game is using the data folder", "Error", "OK"},
        {"ko", "ORBITUNE을 시작할 수 없어요", "다른 게임이 데이터 폴더를 쓰고 있어요", "오류", "확인"},
        {"ja", "ORBITUNEを起動できません", "ほかのゲームがデータフォルダを使っています", "エラー", "OK"},
    };
    // Its data folder is in use for as long as it lives, which is what makes each launcher below
    // refuse.
    Player game;
    const auto button = [&] {
        for (const Node* child : game.node("MessageBox/OK")->children()) {
            if (!child->text().empty()) return child->text();
        }
        return std::string();
    };
    // Each language is checked twice: in what the launcher writes to stderr, then in the title and
    // button of the box raised inside this process. Pressing OK clears the box before the next
    // round.
    for (const auto& [language, notice, inUse, title, ok] : cases) {
        // The notice's box is told of, even where no display can show it.
        EXPECT_THAT(refusalOf(game.dataFolder(), language),
                    testing::AllOf(HasSubstr(inUse), HasSubstr("message box: " + notice + ": ")));
        settings::set("language", language);
        desktop::DataFolder::tellOfRefusal();
        game.run(0.1f);
        EXPECT_EQ(shownMessages().back().title, title);
        EXPECT_EQ(button(), ok) << language;
        game.press("MessageBox/OK");
    }
}

TEST(DataFolder, WhenItFillsUpThePlayerIsToldAndLosesNothing) {
    Player game;
    game.signIn();
    game.skipTutorials();
    game.show(routes::makeMusicSelectScene());
    chooseSong(game, "First Light");
    const auto saved = [&] {
        return files::read(game.dataFolder() + "/data").value() +
               files::read(game.dataFolder() + "/gameoption.json").value();
    };
    // Saved once while there is room, so that `before` is a complete state to compare with after
    // the failed writes.
    CGameOption::getInstance()->fileSave();
    const std::string before = saved();
    {
        // Eight bytes are too few for the option file, so the save fails partway. The inner scope
        // lifts the limit before the recovery below.
        const FullDisk full(8);
        CGameOption::getInstance()->fileSave();
        game.press("MessageBox/OK");
        game.run(1);
        // The embedded server cannot note the play either.
        game.press("launch_button");
        game.awaitScene("StartScene");
        game.run(1);
    }
    EXPECT_EQ(game.scene(), "StartScene");
    // Index 1 is the second message shown.
    EXPECT_THAT(shownMessages().at(1).text, HasSubstr("The disk is full"));
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(draftsIn(game.dataFolder()), 0);
    EXPECT_EQ(game.sql("PRAGMA integrity_check"), "ok");

    while (game.tap("MessageBox/OK")) game.run(1);
    // The retry layer need not have come up, so a tap that finds nothing is no failure.
    if (game.tap("RetryLayer/retry")) game.run(1);
    game.tapTitle();
    game.expectMusicSelectionAs("Tester");
}

}  // namespace
}  // namespace orbit::test
