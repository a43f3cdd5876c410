/*
 * Checks what the repository keeps and finds: the identity on disk, songs and charts, best results
 * and texts with placeholders. Each Store test gets a temporary folder as its writable path, and
 * the repository is a singleton that is made again on the next use after it is deleted. Deleting
 * it therefore stands for a restart of the program, after which only what was written to the
 * folder is left.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "gamedata/GameData.h"
#include "platform/core/Files.h"
#include "repository/InfoRepository.h"
#include "tests/support/TempFolder.h"

namespace orbit {
namespace {

class Store : public testing::Test {
protected:
    Store() { files::setWritablePath(m_folder.path()); }
    // Runs before m_folder is destroyed, so the repository is gone while its folder still exists,
    // and the next test begins with a new one.
    ~Store() override { restart(); }

    static void restart() { delete CInfoRepository::get(); }

    test::TempFolder m_folder;
};

TEST(Singleton, AdoptsTheFirstInstanceAndRefusesASecond) {
    CGameData first;
    EXPECT_EQ(CGameData::get(), &first);
    // The second instance is made in a child process, so the failed assertion ends that one and
    // this test goes on with the first.
    EXPECT_DEATH(CGameData{}, "NULL == KSingleton< T >::m_pSingleton");
}

TEST_F(Store, IdentitySurvivesARestartInAFileForItsOwnerOnly) {
    repository().SetGuest(true);
    repository().SetUUID("account");
    // Without this, the answers below would come from memory and say nothing about the file.
    restart();
    EXPECT_EQ(repository().GetUUID(), "account");
    EXPECT_TRUE(repository().GetGuest());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_folder / "data").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Store, ADamagedIdentityGivesWhatCanBeRead) {
    // Each field is judged by itself: a null uuid does not cost the guest flag, and a flag that is
    // text counts as false. Comments are accepted; a list or plain rubbish gives the defaults for
    // both.
    const std::tuple<const char*, const char*, bool> cases[] = {{R"({"uuid": null, "guest": true})", "", true},
                                                                {R"({"uuid": [1], "guest": "yes"})", "", false},
                                                                {R"(/* mine */ {"uuid": "u"})", "u", false},
                                                                {"[1]", "", false},
                                                                {"rubbish", "", false}};
    for (const auto& [content, uuid, guest] : cases) {
        // Must be written before the repository is first used in this pass; the restart below
        // makes the next pass read its own file.
        files::write(m_folder / "data", content);
        EXPECT_EQ(repository().GetUUID(), uuid) << content;
        EXPECT_EQ(repository().GetGuest(), guest) << content;
        restart();
    }
}

TEST_F(Store, FindsSongsAndChartsOrGivesTheDefaults) {
    repository().SetSongs({.name = "A", .artist = "x", .total = 60, .charts = {{.chartidx = 1}}});
    // Has the same name as the song above, so just the artist, the length and the chart tell them
    // apart.
    repository().SetSongs({.name = "A", .artist = "y", .total = 90, .charts = {{.level = 7, .chartidx = 2}}});
    EXPECT_EQ(repository().GetSong("A").artist, "x");
    EXPECT_EQ(repository().GetSong("A", "y", 90).artist, "y");
    EXPECT_EQ(repository().GetSongInfoFromChartId(2).artist, "y");
    EXPECT_EQ(repository().GetChartInfo(2).level, 7);
    // Name, artist and length must all fit: 60 belongs to the other song, so the answer is the
    // default one.
    EXPECT_EQ(repository().GetSong("A", "y", 60).name, "Desktop");
    EXPECT_EQ(repository().GetSongInfoFromChartId(3).name, "Desktop");
    EXPECT_EQ(repository().GetChartInfo(3).chartidx, 10101);
}

TEST_F(Store, TheBestResultGoesByRateNotByScore) {
    repository().SetSongs({.charts = {{.chartidx = 1}}});
    repository().SetChartMyRankData(1, 9, 0, 0, 1, 500, 90, 3);
    // The higher score of 900 loses, because its rate of 80 is below the stored 90.
    repository().SetChartMyRankData(1, 8, 0, 0, 2, 900, 80, 1);
    EXPECT_EQ(repository().GetChartInfo(1).my.score, 500);
    // An equal rate replaces the stored result, even with a lower score, and it does so as a
    // whole: no value of the old one is kept.
    repository().SetChartMyRankData(1, 1, 2, 3, 4, 400, 90, 5);
    EXPECT_EQ(repository().GetChartInfo(1).my, (sMyRank{1, 2, 3, 4, 400, 90, 5}));
}

TEST_F(Store, FillsPlaceholdersInOrder) {
    // Values fill the placeholders from left to right. A placeholder without a value stays as it
    // is, a value without a placeholder is dropped, and of two placeholders with nothing between
    // them just the first is filled.
    repository().setLanguage({{1, "#var days"}, {2, "#var h : #var m #var"}, {3, "#var#var"}, {4, "plain"}});
    EXPECT_EQ(repository().getLanguageID(1, 3), "3 days");
    EXPECT_EQ(repository().getLanguageID(2, "10", "20"), "10 h : 20 m #var");
    EXPECT_EQ(repository().getLanguageID(3, "ab", "cd"), "ab#var");
    EXPECT_EQ(repository().getLanguageID(4, "a", "b"), "plain");
    // An unknown number gives an empty text.
    EXPECT_EQ(repository().getLanguageID(5, 1), "");
}

}  // namespace
}  // namespace orbit
