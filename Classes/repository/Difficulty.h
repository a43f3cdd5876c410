#pragma once

#include <string>

#include "repository/Records.h"

namespace orbit {

enum class Difficulty { Easy, Core, Extra, Boss, Unknown };

/// The chart's "levelname" as it is shown: in upper case.
std::string difficultyName(const sChartInfo& chart);

/// The first of "EASY", "CORE", "EXTRA" and "BOSS" that the name contains, in any case.
Difficulty difficultyOf(const sChartInfo& chart);

/// "EASY", "CORE", "EXTRA" or "BOSS"; empty for an unknown one.
std::string wordOf(Difficulty difficulty);

}  // namespace orbit
