/*
 * Decides from the repository's payments, configuration and user record whether a chart is paid
 * for or open to play; nothing is cached, so each call sees the latest reply.
 */
#include "repository/ChartAccess.h"

#include "repository/InfoRepository.h"
#include "repository/Lookup.h"
#include "repository/Numbers.h"
#include "repository/Passes.h"

namespace orbit {
namespace {

// Empty means no record, which isPaidInFull() must tell from a recorded payment of 0.
std::optional<int> paymentOnRecord(int chartidx) {
    const std::vector<sMyChartInfo> payments = repository().GetMyChartInfo();
    const sMyChartInfo* payment = findBy(payments, &sMyChartInfo::chart_idx, chartidx);
    return payment ? std::optional(payment->point) : std::nullopt;
}

}  // namespace

int amountPaid(int chartidx) { return paymentOnRecord(chartidx).value_or(0); }

bool isPaidInFull(const sChartInfo& chart) {
    const std::optional<int> paid = paymentOnRecord(chart.chartidx);
    return paid && *paid >= chart.point;
}

int trialPlaysLeft() {
    const double granted = repository().GetConfigInt("trialplay_count");
    // With 5 plays granted, 3 played leave 2, and 7 played give 0 rather than -2. A missing
    // setting reads as 0, so it grants none.
    return std::max(0, truncateToInt(granted - repository().GetUserInfo().playcount));
}

bool isChartOpen(const sChartInfo& chart) {
    return amountPaid(chart.chartidx) >= chart.point || trialPlaysLeft() > 0 ||
           passCovers(repository().GetUserInfo(), chart);
}

}  // namespace orbit
