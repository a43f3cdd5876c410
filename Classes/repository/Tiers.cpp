/*
 * Turns a rating into a tier through the repository's grade table, and a tier into the numeral,
 * caption and icon that screens draw. The tier's name is the key to its place and picture, so a
 * name outside kTierNames gets the unranked icon while isRanked still counts it as ranked.
 */
#include "repository/Tiers.h"

#include <algorithm>

#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr int kLowestNumeral = 3;
constexpr std::array<std::string_view, kTierNames.size()> kIconFiles{
    "icon/00_ranks_unranked.png", "icon/01_bronze_icon.png",  "icon/02_silver_icon.png",     "icon/03_gold_icon.png",
    "icon/04_platinum_icon.png",  "icon/05_diamond_icon.png", "icon/06_challenger_icon.png", "icon/07_master_icon.png"};

}  // namespace

int Tier::index() const {
    const auto found = std::ranges::find(kTierNames, name);
    return found == kTierNames.end() ? 0 : static_cast<int>(found - kTierNames.begin());
}

int Tier::numeral(int rating) const {
    if (!isRanked() || rating > kLastRatingWithSubStep) return 0;
    // Any sub-step other than 1 or 2 is drawn as 3: a ranked tier with sub-step 0 gives 3 at
    // rating 2199 and 0 at 2200.
    return subStep == 1 || subStep == 2 ? subStep : kLowestNumeral;
}

std::string Tier::caption(int rp, int rating) const {
    return rp < 0 || rating > kLastRatingWithSubStep ? name : name + " " + std::to_string(subStep);
}

std::string Tier::iconFile() const { return std::string(kIconFiles[index()]); }

Tier tierOf(int rating) {
    Tier tier;
    tier.name = repository().getGradeData(rating, tier.subStep).gradename;
    return tier;
}

}  // namespace orbit
