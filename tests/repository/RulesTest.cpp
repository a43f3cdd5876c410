/*
 * Checks the rules for tiers, passes, chart access, scoring and download names with small numbers
 * at their edges. Most of them read their settings from the one shared repository, which a test
 * fills first and then questions through free functions or ScoreRules. Nothing here empties it
 * again, so what a test sets stays for those that follow in the same process; the first tier
 * check, for one, needs a repository without grades.
 */
#include <gmock/gmock.h>

#include <climits>

#include "repository/ChartAccess.h"
#include "repository/InfoRepository.h"
#include "repository/Passes.h"
#include "repository/Scoring.h"
#include "repository/ServerFiles.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

using testing::FieldsAre;
using testing::FloatEq;
using testing::Optional;

TEST(Tiers, SubStepsCountDownTowardsTheTop) {
    EXPECT_THAT(tierOf(500), FieldsAre("Unranked", 0));
    // Silver goes in before Bronze, so the result cannot depend on the order of arrival.
    repository().AddConfigGradeData({"Silver", 3, 5});
    repository().AddConfigGradeData({"Bronze", 1, 5});
    // In Bronze a step is 100 wide: 0 to 99 is step 5 and 499 is step 1. Silver, the highest tier,
    // has no floor. From 1000 on it loses one step per full hundred: 1150 gives 0, and INT_MAX
    // gives 11 - 21474836 = -21474825.
    const std::tuple<int, const char*, int> cases[] = {
        {-1, "Unranked", 0}, {0, "Bronze", 5},    {99, "Bronze", 5},
        {100, "Bronze", 4},  {499, "Bronze", 1},  {500, "Silver", 5},
        {1000, "Silver", 1}, {1150, "Silver", 0}, {INT_MAX, "Silver", -21474825}};
    for (const auto& [rating, name, subStep] : cases) EXPECT_THAT(tierOf(rating), FieldsAre(name, subStep)) << rating;
}

TEST(Tiers, TheTopRatingsShowNoSubStep) {
    const Tier gold{"Gold", 2};
    // The number disappears at exactly 2200. A first argument of -1 hides it even at 700.
    EXPECT_EQ(gold.caption(2250, 2199), "Gold 2");
    EXPECT_EQ(gold.caption(2250, 2200), "Gold");
    EXPECT_EQ(gold.caption(-1, 700), "Gold");
    EXPECT_EQ(gold.numeral(2199), 2);
    EXPECT_EQ(gold.numeral(2200), 0);
    EXPECT_EQ(gold.iconFile(), "icon/03_gold_icon.png");
    // A name without an icon of its own falls back to the unranked one.
    EXPECT_EQ(Tier{"Wood"}.iconFile(), "icon/00_ranks_unranked.png");
}

TEST(Passes, RunUntilTheServersClockReachesTheirEnd) {
    const auto leftAt = [](const char* now) {
        return passTimeLeft({.nowday = now, .freestart = "2026-03-25 12:00:00", .freesong = "2026-04-01 12:00:00"},
                            Pass::AllSongs);
    };
    // The clocks change on 29 March 2026, so differences taken in local time would come out an
    // hour short. The setting stays in force for the rest of the process.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // summer time begins during the pass
    // The fifth value is the whole days left plus one, and the sixth compares it with its value at
    // the start: one day left gives 2 of 8, which is 25 percent.
    EXPECT_THAT(leftAt("2026-03-25 12:00:00"), Optional(FieldsAre(7, 0, 0, 0, 8, FloatEq(100))));
    EXPECT_THAT(leftAt("2026-03-31 12:00:00"), Optional(FieldsAre(1, 0, 0, 0, 2, FloatEq(25))));
    EXPECT_THAT(leftAt("2026-03-31 12:00:58"), Optional(FieldsAre(0, 23, 59, 2, 1, testing::_)));
    // The end itself no longer belongs to the pass, and a date that cannot be read gives no pass
    // either.
    EXPECT_FALSE(leftAt("2026-04-01 12:00:00"));
    EXPECT_FALSE(leftAt("soon"));
}

TEST(ChartAccess, OpensByPriceTrialOrPass) {
    const sChartInfo core{.levelname = "Core", .chartidx = 1, .point = 100};
    const sChartInfo extra{.levelname = "extra", .chartidx = 2, .point = 100};
    const sChartInfo free{.chartidx = 3, .point = 0};
    // A chart without a price is open to all, but that does not make it a paid one.
    EXPECT_TRUE(isChartOpen(free));
    EXPECT_FALSE(isPaidInFull(free));

    repository().SetConfig("trialplay_count", "10");
    // Nine plays are below the trial limit of ten and open even an unpaid extra chart; the tenth
    // ends the trial.
    repository().SetUserInfoPlayCount(9);
    EXPECT_TRUE(isChartOpen(extra));
    repository().SetUserInfoPlayCount(10);
    EXPECT_FALSE(isChartOpen(extra));

    repository().AddMyChartsInfo(1, 100);
    EXPECT_TRUE(isChartOpen(core) && isPaidInFull(core));
    // The new amount replaces the old one. Were it added, 199 would still cover the price of 100.
    repository().AddMyChartsInfo(1, 99);
    EXPECT_FALSE(isChartOpen(core) || isPaidInFull(core));

    repository().SetUserInfoNowDay("2026-01-01 00:00:00");
    // The song pass has one second left and opens the core chart, but an extra chart needs the
    // chart pass as well.
    repository().SetUserInfoFreeSong("2026-01-01 00:00:01");
    EXPECT_TRUE(isChartOpen(core));
    EXPECT_FALSE(isChartOpen(extra));
    repository().SetUserInfoFreeChart("2026-01-02 00:00:00");
    EXPECT_TRUE(isChartOpen(extra));
}

TEST(Scoring, SpreadsTheChartsWorthOverItsNotes) {
    // Values are text, as in the configuration. "none" is no number and makes a miss worth 0.
    const ConfigMap config{{"perfectper", "1"},          {"greatper", "0.75"},        {"goodper", "0.5"},
                           {"core_basescore", "9000.9"}, {"chart_bonusscore", "200"}, {"avatar_gradescore", "1000"},
                           {"avatar_plusscore", "500"},  {"missper", "none"}};
    for (const auto& [key, value] : config) repository().SetConfig(key, value);
    const ScoreRules rules = ScoreRules::fromConfig();

    // 9000.9 plus 5 levels of 200 is 10000.9, and the fraction is dropped. In the next line, 3 x
    // (1000 + 500) adds 4500, and upper case makes no difference.
    EXPECT_EQ(rules.chartTotal({.level = 5, .levelname = "core"}, 0, false), 10000);
    EXPECT_EQ(rules.chartTotal({.level = 5, .levelname = "CORE"}, 3, true), 14500);
    // "hardcore" merely contains "core" and has no base score, which leaves 5 x 200.
    EXPECT_EQ(rules.chartTotal({.level = 5, .levelname = "hardcore"}, 0, false), 1000);
    // The notes are worth 2 + 3 + 1 + 0 = 6. At 10000 / 100 points each that is 600, and 6 of the
    // 10 judged notes are 60 percent.
    EXPECT_THAT(rules.score({2, 4, 2, 2}, 10000, 100), FieldsAre(600, FloatEq(60)));
    // Compared without tolerance: rounding must not keep an all-perfect play below 100, even when
    // 10000 does not divide evenly by 333.
    EXPECT_EQ(rules.score({.perfect = 37}, 10000, 333).rate, 100);
    EXPECT_THAT(rules.score({}, 10000, 100), FieldsAre(0, 0));
    EXPECT_THAT(rules.score({.perfect = 1}, 10000, 0), FieldsAre(0, 0));
}

TEST(Scoring, ALetterBeginsAtItsThreshold) {
    // A threshold belongs to the better letter: 98 is "aaa" and 97.99 is "aa".
    const std::pair<float, const char*> cases[] = {{98, "aaa"}, {97.99f, "aa"}, {95, "aa"},   {90, "a"},
                                                   {80, "b"},   {70, "c"},      {69.9f, "d"}, {0, "d"}};
    for (const auto& [rate, letter] : cases) EXPECT_EQ(rankLetter(rate), letter) << rate;
}

TEST(ServerFiles, ANameStaysInItsFolderAndOffOurOwnFiles) {
    using namespace std::string_view_literals;
    for (const auto name : {"song.ogg"sv, "공지 1.png"sv, "data.png"sv}) EXPECT_TRUE(downloadPath(name)) << name;
    // The sv suffix keeps the zero byte inside "data\0.png". As a C string that name would end
    // there and mean our own file "data", while "data.png" is a different file and allowed.
    for (const auto name :
         {""sv, ".."sv, "../x.ogg"sv, "/etc/x"sv, "a\\b"sv, "data"sv, "data\0.png"sv, "GameOption.json"sv,
          "avatarData.json"sv, "orbitune.txt"sv, "screenshot.png"sv, "KeptResult.json"sv})
        EXPECT_FALSE(downloadPath(name)) << name;
    EXPECT_EQ(fileNameOfUrl("http://host/notice/a.png"), "a.png");
    EXPECT_EQ(fileNameOfUrl("a.png"), "a.png");
}

}  // namespace
}  // namespace orbit
