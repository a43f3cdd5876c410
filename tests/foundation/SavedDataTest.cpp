/*
 * Tests what is kept on disk, the settings and the owned avatars, along with the avatar catalogue
 * and the splitting of file names. The disk cases write into a temporary folder and read back
 * through a separate object, so a value that merely stayed in memory does not pass. Damaged files
 * and a process killed in the middle of saving belong to the expected input.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "foundation/AvatarDB.h"
#include "foundation/AvatarData.h"
#include "foundation/Filename.h"
#include "foundation/GameOption.h"
#include "foundation/JsonFile.h"
#include "tests/support/TempFolder.h"

namespace orbit {
namespace {

using testing::ElementsAre;

struct SavedData : testing::Test {
    // The folder is a member and so exists before this body runs, although it is declared further
    // down.
    SavedData() { files::setWritablePath(folder.path()); }

    CGameOption optionsFrom(const std::string& text) {
        files::write(folder / "gameoption.json", text);
        CGameOption option;
        option.fileLoad();
        return option;
    }

    test::TempFolder folder;
};

TEST_F(SavedData, SettingsSurviveARestart) {
    CGameOption before;
    before.fileSave();
    // Names come back in alphabetical order. The song list is not among them, as it is still
    // empty.
    EXPECT_THAT(readJsonFile(folder / "gameoption.json").getMemberNames(),
                ElementsAre("Facebook", "Fade", "Optimize", "ShowLockSong", "Speed", "Sync", "TouchArea", "TouchEffect",
                            "Twitter", "VoiceVolume", "Volume"));

    before.sync = -35;
    before.volume = 40;
    before.fade = 0;
    before.speed = 1.5f;
    before.setPlayedTutorial("intro.txt");
    for (const char* song : {"c.ogg", "b.ogg", "a.ogg"}) EXPECT_TRUE(before.addDownloadSong(song));
    EXPECT_FALSE(before.addDownloadSong("a.ogg"));
    EXPECT_TRUE(before.releaseDownloadSong("b.ogg"));
    before.fileSave();

    // No fileLoad() is called here; getInstance() has to bring the saved values itself. The songs
    // keep the order in which they were added, less the released one.
    const CGameOption& after = *CGameOption::getInstance();
    EXPECT_EQ(std::tuple(after.sync, after.volume, after.fade, after.speed), std::tuple(-35, 40u, 0u, 1.5f));
    EXPECT_TRUE(after.isPlayedTutorial("intro.txt"));
    EXPECT_THAT(after.downloadSongs(), ElementsAre("c.ogg", "a.ogg"));
}

TEST_F(SavedData, WhatMakesNoSenseInTheSettingsKeepsItsDefault) {
    // Covers an empty file, a broken one, a wrong root, wrong types and a value out of range. A
    // volume of -1 must give the default 100 and not wrap round to a huge unsigned number, and
    // list entries without a proper name are skipped.
    for (const char* text : {"", "{", "[1]", R"({"Volume": "loud", "Speed": [], "DownloadSongList": 3})",
                             R"({"Volume": -1, "DownloadSongList": [{}, 7, {"songName": 1}]})"}) {
        const CGameOption option = optionsFrom(text);
        EXPECT_EQ(option.volume, 100u) << text;
        EXPECT_EQ(option.speed, 1) << text;
        EXPECT_TRUE(option.downloadSongs().empty()) << text;
    }
}

TEST_F(SavedData, AProcessKilledWhileSavingLeavesAWholeFile) {
    constexpr unsigned kSongs = 500;
    CGameOption option;
    for (unsigned song = 0; song < kSongs; ++song) option.addDownloadSong(std::to_string(song));
    option.fileSave();

    // The pauses grow from 0 to 19600 microseconds, so the 29 kills strike at different moments of
    // a save. The child stays in its loop until then and does not return into the test.
    for (useconds_t pause = 0; pause < 20000; pause += 700) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) option.fileSave();
        usleep(pause);
        kill(saver, SIGKILL);
        // Waiting for the child ensures that nothing writes any more when the file is read.
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(readJsonFile(folder / "gameoption.json")["DownloadSongList"].size(), kSongs);
    }
}

TEST_F(SavedData, OwnedAvatarsAreNumberedInFileOrder) {
    CAvatarDB::getInstance()->makeAvatar("Hoot", "0007", 1);
    // The second entry has no tier and is dropped. The third names an unknown avatar but keeps its
    // place as a blank with tier 10, so it gets serial 1 and the avatar won next gets 2.
    files::write(folder / "avatarData.json", R"({"myAvatarList": [
        {"AvatarIndex": "00070000", "AvatarTear": 20}, {"AvatarIndex": "00070000"},
        {"AvatarIndex": "00990000", "AvatarTear": 10}]})");
    AvatarUnit won = CAvatarDB::getInstance()->getAvatar(7);
    won.tier = 30;
    CAvatarData::getInstance()->addAvatar(won, true);
    EXPECT_EQ(won.serial, 2);

    CAvatarData reloaded;
    reloaded.fileLoad();
    const auto summary = [&](int serial) {
        const AvatarUnit unit = reloaded.getAvatarUnit(serial);
        return unit.getIndex() + " " + std::to_string(unit.tier);
    };
    // Serial 3 lies past the end and yields a blank with tier 0 instead of failing.
    EXPECT_THAT((std::array{summary(0), summary(1), summary(2), summary(3)}),
                ElementsAre("00070000 20", "00000000 10", "00070000 30", "00000000 0"));
}

TEST(AvatarCatalogue, DrawsByWeightInIndexOrder) {
    CAvatarDB catalogue;
    EXPECT_EQ(catalogue.getRandomAvatar().name, "");
    catalogue.makeAvatar("last", "0012", 20);
    catalogue.makeAvatar("never", "0005", 0);
    catalogue.makeAvatar("first", "0001", 10);
    // Sorted by index, "first" covers draws 0 to 9 and "last" 10 to 29; a weight of 0 covers none.
    // A draw past the total falls to the last one and does not wrap: 99999 modulo 30 would be 9,
    // which is "first".
    for (const auto& [draw, name] : {std::pair{0, "first"}, {9, "first"}, {10, "last"}, {99999, "last"}}) {
        EXPECT_EQ(catalogue.avatarOfDraw(draw).name, name) << draw;
    }
    EXPECT_EQ(catalogue.getAvatar(12).getFileNameSmall(), "avatar_res/avatar_0012000001.png");
    EXPECT_EQ(catalogue.getAvatar(12).characterId(), 1200);
    // The number 12 finds the avatar, while the text has to match in its full form.
    EXPECT_EQ(catalogue.getAvatar("12").name, "");
}

TEST(Filename, SplitsAtTheLastDotAndSeparator) {
    struct Case {
        const char *path, *extension, *stem, *name;
    };
    // A dot before a slash belongs to the folder, so "dir.old/song" has no extension. A backslash
    // separates the name but does not end the search for a dot, which makes "b\song" the extension
    // of "a.b\song".
    for (const Case& each : {Case{"music/a.tar.gz", "gz", "music/a.tar", "a.tar.gz"},
                             {"song.", "", "song", "song."},
                             {"dir.old/song", "", "dir.old/song", "song"},
                             {".ogg", "", "", ".ogg"},
                             {"a.b\\song", "b\\song", "a", "song"},
                             {"music/", "", "music/", ""},
                             {"", "", "", ""}}) {
        const CFilename file(each.path);
        EXPECT_EQ(file.GetExtension().text(), each.extension) << each.path;
        EXPECT_EQ(file.NoExtension().text(), each.stem) << each.path;
        EXPECT_EQ(file.NoPath().text(), each.name) << each.path;
    }
}

}  // namespace
}  // namespace orbit
