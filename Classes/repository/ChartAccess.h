#pragma once

/// Which charts the signed-in player may play.

#include "repository/Records.h"

namespace orbit {

/// What the player has paid towards the chart so far.
int amountPaid(int chartidx);

/// True once a payment is on record and covers the price. A free chart without such a record is open, yet not paid.
bool isPaidInFull(const sChartInfo& chart);

/// A new player's plays during which every chart is open; 0 once they are used up.
int trialPlaysLeft();

/// Open by its price, by a trial play or by a pass.
bool isChartOpen(const sChartInfo& chart);

}  // namespace orbit
