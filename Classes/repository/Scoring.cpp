/*
 * Computes what a chart is worth, the points and accuracy for a set of judgements, and the letter
 * for an accuracy. The rules come from the configuration, chartTotal turns them into the chart's
 * worth, and score takes that worth as its argument.
 */
#include "repository/Scoring.h"

#include "repository/Difficulty.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

// The least accuracy of each letter but the last.
constexpr std::array<float, kRankLetters.size() - 1> kLetterThresholds{98, 95, 90, 80, 70};

// A name outside these four has no base score, though chartTotal still adds the level and card
// bonuses.
float baseScore(const ScoreRules& rules, const sChartInfo& chart) {
    const std::string name = difficultyName(chart);
    if (name == "EASY") return rules.easy_basescore;
    if (name == "CORE") return rules.core_basescore;
    if (name == "EXTRA") return rules.extra_basescore;
    if (name == "BOSS") return rules.boss_basescore;
    return 0;
}

}  // namespace

// The result is a snapshot: later configuration changes do not reach it. A value whose text does
// not begin with a number counts as 0.
ScoreRules ScoreRules::fromConfig() {
    const auto read = [](const char* key) { return repository().GetConfigFloat(key); };
    return {.perfectper = read("perfectper"),
            .greatper = read("greatper"),
            .goodper = read("goodper"),
            .missper = read("missper"),
            .easy_basescore = read("easy_basescore"),
            .core_basescore = read("core_basescore"),
            .extra_basescore = read("extra_basescore"),
            .boss_basescore = read("boss_basescore"),
            .chart_bonusscore = read("chart_bonusscore"),
            .avatar_gradescore = read("avatar_gradescore"),
            .avatar_plusscore = read("avatar_plusscore")};
}

int ScoreRules::chartTotal(const sChartInfo& chart, int cardGrade, bool plusCard) const {
    const float base = std::trunc(baseScore(*this, chart));
    const int total = truncateToInt(base + chart.level * chart_bonusscore + cardGrade * avatar_gradescore);
    // The plus bonus is added to the already truncated total and the sum is truncated again. A
    // total of 1051.75 with a bonus of 5.5 gives 1051 and then 1056, not 1057. With grade 0 the
    // bonus is nothing.
    return plusCard ? truncateToInt(total + cardGrade * avatar_plusscore) : total;
}

Score ScoreRules::score(const Judgements& counts, int chartTotal, int totalNotes) const {
    if (totalNotes <= 0) return {};
    const float unit = static_cast<float>(chartTotal) / static_cast<float>(totalNotes);
    const float points = counts.perfect * unit * perfectper + counts.great * unit * greatper +
                         counts.good * unit * goodper + counts.miss * unit * missper;
    // Widening the first count makes the whole sum 64-bit, so it cannot overflow int.
    const auto judged = static_cast<float>(std::int64_t{counts.perfect} + counts.great + counts.good + counts.miss);
    const float best = judged * unit * perfectper;
    // The rate compares the points with all judged notes being perfect. At 10 per note and shares
    // of 1 and 0.5, 8 perfect and 2 great earn 90 of 100, a rate of 90. The check avoids dividing
    // by zero, for example before the first judgement.
    return {points, best == 0 ? 0 : points / best * 100};
}

std::string_view rankLetter(float rate) {
    const auto reached = std::ranges::find_if(kLetterThresholds, [rate](float least) { return rate >= least; });
    // A rate that reaches no threshold leaves the search at the end, which is the index of the
    // last letter. So 95 gives "aa" and 69.9 gives "d".
    return kRankLetters[reached - kLetterThresholds.begin()];
}

}  // namespace orbit
