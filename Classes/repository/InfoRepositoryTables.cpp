/*
 * Answers queries on the server's tables: configuration values as numbers, the tier of a rating,
 * and avatars and plugins by idx. Configuration text is converted anew on each call.
 */
#include <charconv>
#include <cstdint>

#include "repository/InfoRepository.h"
#include "repository/Lookup.h"
#include "repository/Numbers.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

// The number that the text begins with, or 0. Unlike atof, it does not depend on the locale.
template <typename Number>
Number leadingNumber(const std::string& text) {
    // from_chars accepts neither leading blanks nor a plus sign, so they are skipped here. If
    // nothing else is in the text, min turns npos into the text's size and the range is empty.
    const size_t start = std::min(text.find_first_not_of(" \t+"), text.size());
    Number number = 0;
    // On failure, overflow included, from_chars leaves number at 0. As an int, "12abc" gives 12
    // and "3.7" gives 3.
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

}  // namespace

int CInfoRepository::GetConfigInt(const std::string& key) { return leadingNumber<int>(GetConfig(key)); }

float CInfoRepository::GetConfigFloat(const std::string& key) { return leadingNumber<float>(GetConfig(key)); }

sConfigGrade CInfoRepository::getGradeData(int rating, int& subStep) const {
    // The map puts the tiers in ascending order whatever the order of the rows. Rows without a
    // positive level are left out, and of two rows with the same level the first stays.
    std::map<int, const sConfigGrade*> byLevel;
    for (const sConfigGrade& row : m_grades)
        if (row.value > 0) byLevel.emplace(row.value, &row);
    // subStep is not written on this path.
    if (rating < 0 || byLevel.empty()) return {.gradename = std::string(kUnranked), .imageurl = {}};

    const sConfigGrade* tier = nullptr;
    std::int64_t top = 0;
    for (const auto& [level, row] : byLevel) {
        tier = row;
        top += std::int64_t{row->semigrade} * kPointsPerSubStep;
        if (rating < top) break;
    }
    // A rating on a border belongs to the sub-step above it.
    const std::int64_t inside = rating % kPointsPerSubStep == 0 ? rating + 1 : rating;
    // Sub-steps count down as the rating rises. In a first tier with semigrade 3, rating 0 gives
    // sub-step 3 and a rating of exactly one step gives 2.
    subStep = truncateToInt(static_cast<double>((top - inside) / kPointsPerSubStep + 1));
    return *tier;
}

sAvatar CInfoRepository::GetAvatar(int idx) const { return copyOrDefault(findBy(m_avatars, &sAvatar::idx, idx)); }

sPlugin CInfoRepository::GetPlugin(int idx) const { return copyOrDefault(findBy(m_plugins, &sPlugin::idx, idx)); }

void CInfoRepository::AddNotice(const std::string& imageUrl, const std::string& url, int target) {
    m_notices.push_back({imageUrl, url, target});
}

}  // namespace orbit
