#include "server/rules/Score.h"

namespace server {
namespace {

float real(int value) { return static_cast<float>(value); }

int chartWorth(const Content& content, const Chart& chart, int grade, bool plus) {
    const float base = real(content.integer(chart.difficulty + "_basescore"));
    const int worth = static_cast<int>(base + real(chart.level) * content.number("chart_bonusscore") +
                                       real(grade) * content.number("avatar_gradescore"));
    return plus ? static_cast<int>(real(worth) + real(grade) * content.number("avatar_plusscore")) : worth;
}

}  // namespace

Counts Counts::read(const Fields& fields, const char* perfectKey, const Chart& chart) {
    const auto count = [&](const char* key) { return fields.integer(key, 0, chart.notes); };
    const Counts counts{count(perfectKey), count("great"), count("good"), count("miss"), count("combo")};
    require(counts.judged() <= chart.notes, "more judgements than notes");
    require(counts.combo <= counts.judged() - counts.miss, "a longer combo than notes hit");
    return counts;
}

Json::Value Counts::toJson() const {
    return object({{"perfect", perfect}, {"great", great}, {"good", good}, {"miss", miss}, {"combo", combo}});
}

// Single precision and this very order of operations, so that the result agrees with the score shown during play.
Score scorePlay(const Content& content, const Chart& chart, int cardGrade, bool plusCard, Counts counts) {
    if (chart.notes < 1) return {counts};
    counts.miss += chart.notes - counts.judged();

    const float unit = real(chartWorth(content, chart, cardGrade, plusCard)) / real(chart.notes);
    const auto worth = [&](int count, const char* weight) { return real(count) * unit * content.number(weight); };
    const float points = worth(counts.perfect, "perfectper") + worth(counts.great, "greatper") +
                         worth(counts.good, "goodper") + worth(counts.miss, "missper");
    const float possible = worth(chart.notes, "perfectper");
    return {counts, static_cast<int>(points), static_cast<int>(possible), possible > 0 ? points / possible * 100 : 0};
}

}  // namespace server
