#pragma once

#include <array>
#include <string_view>

#include "repository/Records.h"

namespace orbit {

struct Judgements {
    int perfect = 0;
    int great = 0;
    int good = 0;
    int miss = 0;
};

struct Score {
    float points = 0;  // shown and sent truncated
    float rate = 0;    // accuracy in percent, over the notes judged so far
};

/// A chart is worth a total that is spread over its notes; each judgement earns a share of one note's worth.
/// The arithmetic is single precision in a fixed order, because the server must arrive at the same score.
struct ScoreRules {
    float perfectper = 0;
    float greatper = 0;
    float goodper = 0;
    float missper = 0;
    float easy_basescore = 0;
    float core_basescore = 0;
    float extra_basescore = 0;
    float boss_basescore = 0;
    float chart_bonusscore = 0;
    float avatar_gradescore = 0;
    float avatar_plusscore = 0;

    /// Reads the server's configuration values of the same names.
    static ScoreRules fromConfig();

    /// What the chart is worth to a player whose equipped card has this grade.
    int chartTotal(const sChartInfo& chart, int cardGrade, bool plusCard) const;

    /// Zero while nothing is judged, and for a chart without notes.
    Score score(const Judgements& counts, int chartTotal, int totalNotes) const;
};

/// Best first. Layout nodes and pictures carry these in their names: "rank_aa", "section-score-rank-aa.png".
inline constexpr std::array<std::string_view, 6> kRankLetters{"aaa", "aa", "a", "b", "c", "d"};

std::string_view rankLetter(float rate);

}  // namespace orbit
