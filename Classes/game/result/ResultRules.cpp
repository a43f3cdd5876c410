/*
 * Turns a play's figures into what the result screen shows and says: the stamp, the voice, the
 * face and the place on the ladder. The functions keep no state and work from their arguments or
 * the `Standing` they belong to. Both stamp and face look for an excellent play first, then a full
 * combo, then the accuracy.
 */
#include "game/result/ResultRules.h"

#include "repository/Tiers.h"

namespace orbit::result {
namespace {

struct Praise {
    float leastRate;
    Sound voice;
};

// Must run from the highest rate down, since `voiceFor` takes the first entry reached: 96 misses
// 100 and 98 and stops at 95.
constexpr std::array kPraises{Praise{100, Sound::Voice98}, Praise{98, Sound::Voice102},
                              Praise{95, Sound::Voice103}, Praise{90, Sound::Voice92},
                              Praise{80, Sound::Voice101}, Praise{kPassRate, Sound::Voice79}};

constexpr float kLaughRate = 98, kSmileRate = 90;
constexpr int kLeastFullComboScore = 11;
constexpr int kPointsPerPlacementWin = 50;

bool isExcellent(const Summary& play) {
    return play.perfect > 0 && play.great == 0 && play.good == 0 && play.miss == 0;
}

}  // namespace

Summary summaryOf(const sMatingEndData& result, const sChartInfo& chart) {
    return {result.perfect, result.great, result.good, result.miss, result.combo, result.rate, result.score, chart.bpm};
}

// An excellent play also has no miss, so it must be tested before the full combo. The pass rate
// itself is not enough: exactly 70 fails.
std::string stampFile(const Summary& play) {
    if (isExcellent(play)) return "excellent_node.csb";
    if (play.miss == 0 && play.score > 0) return "fc_node.csb";
    return play.rate > kPassRate ? "clear_node.csb" : "failed_node.csb";
}

Sound voiceFor(float rate) {
    const auto praise = std::ranges::find_if(kPraises, [rate](const Praise& each) { return rate >= each.leastRate; });
    return praise == kPraises.end() ? Sound::Voice96 : praise->voice;
}

bool isFullCombo(int miss, int score) { return miss == 0 && score >= kLeastFullComboScore; }

// The limits are exclusive: exactly 98 gives a smile, not a laugh. A rate of zero has a face of
// its own.
Face faceFor(const Summary& play, bool bestIsFullCombo) {
    if (isExcellent(play)) return kFaceLaugh;
    if (isFullCombo(play.miss, play.score)) return bestIsFullCombo ? kFaceLaugh : kFaceSmile;
    if (play.rate > kLaughRate) return kFaceLaugh;
    if (play.rate > kSmileRate) return kFaceSmile;
    if (play.rate > kPassRate) return kFaceNeutral;
    return play.rate == 0 ? kFaceSpecial : kFaceSad;
}

bool Standing::isInSeries() const { return isAtTierBorder(rp, firstRp); }

int Standing::shownPoints() const { return rp < 0 ? wins * kPointsPerPlacementWin : rp; }

// Negative points count as zero, because `%` would keep their minus sign.
int Standing::percentOfStep() const { return std::max(rp, 0) % kPointsPerSubStep; }

}  // namespace orbit::result
