/*
 * Checks the core helpers at their edges: long formatted text, JSON of the wrong shape, files
 * under interruption, and calls posted from another thread. The file tests work on real files in a
 * temporary folder, and one forks a process to kill it while it writes. The last test relies on an
 * order: the owner goes before the posted calls are drained.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Lifetime.h"
#include "platform/core/MainThread.h"
#include "tests/support/TempFolder.h"

namespace orbit {
namespace {

using namespace std::chrono_literals;

TEST(Format, HasNoLengthLimit) {
    // Lengths around 512: a buffer of that size holds 511 characters and the terminator, so 512 is
    // the first to overflow it.
    for (const size_t length : {511, 512, 600}) {
        const std::string text(length, 'x');
        EXPECT_EQ(format("%s", text.c_str()), text);
    }
}

TEST(Json, AMemberOfTheWrongTypeReadsAsMissing) {
    // 1e30 is a number but fits no int, so it reads as missing, while 2.9 is cut to 2. The
    // trailing comment must not fail the parse.
    const auto value = json::parse(R"({"text": "7", "huge": 1e30, "list": [1], "number": 2.9} // a comment)").value();
    for (const char* key : {"text", "huge", "list", "absent"}) EXPECT_EQ(json::integer(value, key, -1), -1) << key;
    EXPECT_EQ(json::integer(value, "number"), 2);
    EXPECT_EQ(json::text(value, "list", "none"), "none");
    EXPECT_TRUE(json::array(value, "text").empty());
    EXPECT_FALSE(json::has(value["list"], "anything"));
    // Nesting this deep must come back as a failed parse, with no exception or crash.
    EXPECT_FALSE(json::parse(std::string(5000, '[')));
}

TEST(Files, AProcessKilledWhileSavingLeavesTheOldFileOrTheNew) {
    const test::TempFolder folder;
    const std::string path = folder / "data";
    // Different letters and lengths, so a half-written or mixed file equals neither.
    const std::string before(200'000, 'a'), after(300'000, 'b');
    ASSERT_TRUE(files::write(path, before));
    for (int round = 1; round <= 10; ++round) {
        // The child never leaves the loop below, so it cannot run on into the rest of the test;
        // only the kill ends it. The wait grows from 1 to 10 ms to catch it at different moments.
        const pid_t saver = ::fork();
        while (saver == 0) files::write(path, after), files::write(path, before);
        std::this_thread::sleep_for(round * 1ms);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        const auto content = files::read(path);
        ASSERT_TRUE(content == before || content == after);
    }
}

TEST(Files, FindsAssetsAlongTheSearchPathsAndRemembersMisses) {
    const test::TempFolder folder;
    std::filesystem::create_directory(folder / "res");
    files::write(folder / "res/a.txt", "a");
    files::setRoot(folder.path());
    files::addSearchPath("res");
    EXPECT_EQ(files::readAsset("a.txt"), "a");
    // A plain read() that finds nothing is not remembered, which is why only b.txt is listed
    // below.
    EXPECT_FALSE(files::read("optional.txt"));
    EXPECT_FALSE(files::readAsset("b.txt"));
    EXPECT_EQ(files::missingAssets(), std::vector<std::string>{"b.txt"});
}

TEST(MainThread, WorkInFlightIsAwaitedAndAnOwnerThatIsGoneIsNotCalled) {
    Lifetime staying;
    auto leaving = std::make_unique<Lifetime>();
    std::string calls;
    std::jthread worker([flight = InFlight(), first = staying.guard([&] { calls += "staying"; }),
                         second = leaving->guard([&] { calls += "leaving"; })] {
        mainThread::post(first);
        mainThread::post(second);
    });
    // The owner goes after its guard was made but before drain(), whether or not the worker has
    // posted yet. Its call must then be dropped.
    leaving.reset();
    ASSERT_TRUE(mainThread::awaitIdle(10s));
    mainThread::drain();
    EXPECT_EQ(calls, "staying");
}

}  // namespace
}  // namespace orbit
