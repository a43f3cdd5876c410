#pragma once

#include <optional>

#include "repository/Records.h"

namespace orbit {

enum class Pass { AllSongs, AllCharts };

/// What is left of a running pass.
struct PassTime {
    /// The time to its end.
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    /// What the player is shown, where the day that has begun counts in full.
    int daysShown = 0;
    float percentLeft = 0;
};

/// Nothing unless the pass ends after "nowday": only the server's clock counts. An unreadable date ends the pass.
std::optional<PassTime> passTimeLeft(const sUserInfo& user, Pass pass);

/// Whether the pass runs; only then are the days to show and the percentage left written.
bool readPass(const sUserInfo& user, Pass pass, int& days, float& percent);

/// The all-charts pass covers everything, the all-songs pass everything but EXTRA charts.
bool passCovers(const sUserInfo& user, const sChartInfo& chart);

}  // namespace orbit
