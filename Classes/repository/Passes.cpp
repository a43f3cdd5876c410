/*
 * Works out from the dates in the player's record whether a pass still runs, how much of it is
 * left and which charts it opens. readPass and passCovers both rely on passTimeLeft, so they agree
 * on when a pass has ended.
 */
#include "repository/Passes.h"

#include <chrono>
#include <ctime>

#include "repository/Difficulty.h"

namespace orbit {
namespace {

using namespace std::chrono;

// The text is read as local time of the device. Callers use only differences and comparisons of
// such values, never the absolute time.
std::optional<seconds> parseLocalTime(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields)) return std::nullopt;
    // tm_isdst stays 0: the server's clock knows nothing of this device's summer time.
    return seconds(std::mktime(&fields));
}

}  // namespace

std::optional<PassTime> passTimeLeft(const sUserInfo& user, Pass pass) {
    const auto end = parseLocalTime(pass == Pass::AllSongs ? user.freesong : user.freechart);
    const auto now = parseLocalTime(user.nowday);
    if (!end || !now || *end <= *now) return std::nullopt;

    const seconds left = *end - *now;
    const days wholeDays = floor<days>(left);
    const hh_mm_ss rest(left - wholeDays);
    // A start that is unreadable or later than now is replaced by now, which keeps the share from
    // exceeding 1.
    const seconds start = std::min(parseLocalTime(user.freestart).value_or(*now), *now);
    // One day is added on both sides, in line with daysShown. With 9 days 12 hours left of a
    // 30-day pass, daysShown is 10 and the share is 10.5 / 31, about 33.9 percent.
    const double share = duration<double>(left + days(1)) / (*end - start + days(1));
    return PassTime{.days = static_cast<int>(wholeDays.count()),
                    .hours = static_cast<int>(rest.hours().count()),
                    .minutes = static_cast<int>(rest.minutes().count()),
                    .seconds = static_cast<int>(rest.seconds().count()),
                    .daysShown = static_cast<int>(wholeDays.count()) + 1,
                    .percentLeft = static_cast<float>(share * 100)};
}

bool readPass(const sUserInfo& user, Pass pass, int& days, float& percent) {
    const auto left = passTimeLeft(user, pass);
    if (!left) return false;
    days = left->daysShown;
    percent = left->percentLeft;
    return true;
}

bool passCovers(const sUserInfo& user, const sChartInfo& chart) {
    if (passTimeLeft(user, Pass::AllCharts)) return true;
    return passTimeLeft(user, Pass::AllSongs) && difficultyOf(chart) != Difficulty::Extra;
}

}  // namespace orbit
