/*
 * Derives a chart's difficulty from its level name, by searching the upper-cased name for known
 * words.
 */
#include "repository/Difficulty.h"

#include <array>
#include <utility>

namespace orbit {
namespace {

// The order decides when a name holds two words: "Extra Core" gives Core, since CORE is tried
// first.
constexpr std::array kWords{std::pair{"EASY", Difficulty::Easy}, std::pair{"CORE", Difficulty::Core},
                            std::pair{"EXTRA", Difficulty::Extra}, std::pair{"BOSS", Difficulty::Boss}};

}  // namespace

std::string difficultyName(const sChartInfo& chart) {
    std::string name = chart.levelname;
    // Changes only the letters a to z, so the bytes of other UTF-8 characters stay intact.
    for (char& letter : name)
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    return name;
}

Difficulty difficultyOf(const sChartInfo& chart) {
    const std::string name = difficultyName(chart);
    for (const auto& [word, difficulty] : kWords)
        if (name.find(word) != std::string::npos) return difficulty;
    return Difficulty::Unknown;
}

std::string wordOf(Difficulty difficulty) {
    for (const auto& [word, each] : kWords)
        if (each == difficulty) return word;
    return {};
}

}  // namespace orbit
