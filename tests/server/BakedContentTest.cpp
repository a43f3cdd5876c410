/*
 * Runs the content that ships through a real server: a guest buys from it and plays its charts,
 * and the notice pictures are fetched. Both tests share a fixture that restarts the server on that
 * folder before its player signs up. The last test needs no server and reads the text tables
 * straight from disk.
 */
#include <json/reader.h>

#include <fstream>
#include <set>

#include "Fixture.h"

namespace server::test {
namespace {

/// The server on the content that ships.
class BakedContent : public ServerTest {
protected:
    BakedContent() {
        options.contentFolder = ORBITUNE_RES_DIR "/server";
        restart();
        ann = guest("Ann");
    }

    Client ann;
};

TEST_F(BakedContent, ANewPlayerCanBuyEverythingAndScoresStayWithinFiveDigits) {
    for (const std::string days : {"7", "30", "90"}) {
        EXPECT_EQ(ann.resultOf("BuyAllSongs", R"({"day": )" + days + "}"), kOk);
        EXPECT_EQ(ann.resultOf("BuyAllCharts", R"({"day": )" + days + "}"), kOk);
        // Emptied so that the next length is bought from the same state, not on top of this one.
        sql("UPDATE players SET freesong = '', freechart = ''");
    }
    for (const std::string form : {"2100", "4200", "21000", "42000"}) {
        EXPECT_EQ(ann.resultOf("ShopBuyForm", R"({"form": )" + form + "}"), kOk);
    }
    EXPECT_EQ(ann.resultOf("NickChange", R"({"nick": "Anna"})"), kOk);
    for (int roll = 0; roll < 2; ++roll) EXPECT_EQ(ann.resultOf("AvatarBuyList"), kOk);

    // Without a WHERE this reaches every card, so whichever one Ann plays with has these values.
    sql("UPDATE cards SET avatar_idx = 1, grade = 3, plus = 1");
    const Json::Value songs = ann.ask("SongsList")["list"];
    ASSERT_FALSE(songs.empty());
    for (const Json::Value& song : songs) {
        for (const Json::Value& chart : song["charts"]) {
            const std::string id = chart["chartidx"].asString();
            const std::string payment = R"({"chartidx": )" + id + R"(, "zd": )" + chart["point"].asString() + "}";
            // A chart at 0 points is played unpaid; any other has to be paid for first.
            EXPECT_TRUE(chart["point"] == 0 || ann.resultOf("ChartsAddZD", payment) == kOk) << id;
            // An answer without a score reads as 0 and fails the lower bound.
            EXPECT_THAT(ann.play(chart["chartidx"].asInt(), chart["totalnote"].asInt())["score"].asInt(),
                        testing::AllOf(testing::Ge(10000), testing::Le(99999)))
                << id;
        }
    }
}

TEST_F(BakedContent, EveryNoticeHasItsPicture) {
    for (const std::string language : {"en", "ko", "ja", "fr"}) {
        const Json::Value notices =
            ann.ask("Quick", R"({"uuid": ")" + ann.uuid + R"(", "location": ")" + language + "\"}")["notice"];
        ASSERT_FALSE(notices.empty());
        for (const Json::Value& notice : notices) {
            const std::string url = notice["imageUrl"].asString();
            // Keeps only the path, so the picture comes from the server under test whatever host
            // the URL names.
            EXPECT_EQ(http(ann.port, "GET " + url.substr(url.find("/notice/"))).status, 200) << url;
        }
    }
}

TEST(BakedTexts, EachIdIsDefinedOnceAndInEveryLanguage) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& entry : std::filesystem::directory_iterator(ORBITUNE_RES_DIR "/server/texts")) {
        Json::Value tables;
        std::ifstream(entry.path()) >> tables;
        for (const std::string& table : tables.getMemberNames()) {
            for (const std::string& id : tables[table].getMemberNames()) {
                // The set spans all the files, so a repeat in another file is caught; two tables
                // may share an id.
                EXPECT_TRUE(seen.emplace(table, id).second) << table << " " << id << " again in " << entry.path();
                // A missing language reads as null, whose text is empty, and so fails too.
                for (const char* language : {"en", "ko", "ja"})
                    EXPECT_NE(tables[table][id][language].asString(), "") << id;
            }
        }
    }
}

}  // namespace
}  // namespace server::test
