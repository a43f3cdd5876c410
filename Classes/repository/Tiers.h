#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orbit {

inline constexpr std::string_view kUnranked = "Unranked";
/// Lowest first. The layouts name their tier pictures the same.
inline constexpr std::array<std::string_view, 8> kTierNames{kUnranked,  "Bronze",  "Silver",     "Gold",
                                                            "Platinum", "Diamond", "Challenger", "Master"};
inline constexpr int kPointsPerSubStep = 100;
/// Above this rating a tier is shown without its sub-step.
inline constexpr int kLastRatingWithSubStep = 2199;

struct Tier {
    std::string name;
    int subStep = 0;  // counts down to 1 towards the tier's top; 0 when unranked

    bool isRanked() const { return name != kUnranked; }
    /// Its place in kTierNames; 0 for a name that is not there.
    int index() const;
    /// The numeral that is drawn beside the badge: 1, 2 or 3, or 0 for none.
    int numeral(int rating) const;
    /// "Gold 2", or the name alone when `rp` is negative or `rating` is past the sub-steps.
    std::string caption(int rp, int rating) const;
    /// The small picture that ranking rows show.
    std::string iconFile() const;
};

/// A ranked player whose points have reached another step is in a series, which decides whether the step follows.
inline bool isAtTierBorder(int rp, int firstRp) { return rp != firstRp && rp % kPointsPerSubStep == 0; }

/// Looks the rating up in the server's tier table.
Tier tierOf(int rating);

}  // namespace orbit
