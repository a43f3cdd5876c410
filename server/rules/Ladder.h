#pragma once

namespace server {

/// A player's place on the ladder, which is climbed in steps of 100 rank points.
///
/// Five placement battles, each win worth 50, give the first points. From then on a win brings 25 and a loss costs 15.
/// Points stop at the top of the step, where two wins out of three promote; and at its foot, where a loss demotes.
struct Standing {
    /// Negative until placed.
    int points = -1;
    /// The foot of the player's step, which names the tier.
    int step = -1;
    /// Battles and wins of the placement or of the promotion series.
    int seriesPlayed = 0;
    int seriesWon = 0;

    Standing after(bool won) const;

    /// The points that the result screen shows: during placement, those that the wins so far will bring.
    int shownPoints() const;

    bool operator==(const Standing&) const = default;
};

}  // namespace server
