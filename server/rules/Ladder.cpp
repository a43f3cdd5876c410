#include "server/rules/Ladder.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kStep = 100;
constexpr int kPlacementBattles = 5;
constexpr int kPlacementWin = 50;
constexpr int kWin = 25;
constexpr int kLoss = 15;
/// As many wins promote, and as many losses end the series.
constexpr int kSeriesDecider = 2;
/// How far below the top of a step a failed series or a demotion leaves the player.
constexpr int kSetback = 25;

Standing counted(Standing standing, bool won) {
    ++standing.seriesPlayed;
    if (won) ++standing.seriesWon;
    return standing;
}

Standing placed(const Standing& standing) {
    if (standing.seriesPlayed < kPlacementBattles) return standing;
    const int points = standing.shownPoints();
    return {points, points / kStep * kStep};
}

Standing decided(const Standing& standing) {
    const int top = standing.step + kStep;
    if (standing.seriesWon >= kSeriesDecider) return {top, top};
    if (standing.seriesPlayed - standing.seriesWon >= kSeriesDecider) return {top - kSetback, standing.step};
    return standing;
}

}  // namespace

Standing Standing::after(bool won) const {
    if (points < 0) return placed(counted(*this, won));
    if (points >= step + kStep) return decided(counted(*this, won));
    if (won) return {std::min(points + kWin, step + kStep), step};
    if (points > step || step < kStep) return {std::max(points - kLoss, step), step};
    return {step - kSetback, step - kStep};
}

int Standing::shownPoints() const { return points < 0 ? seriesWon * kPlacementWin : points; }

}  // namespace server
