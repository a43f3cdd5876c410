#pragma once

/// What the result screen makes of a play's figures.

#include <string>

#include "foundation/FaceSystem.h"
#include "foundation/Sounds.h"
#include "game/result/ResultAllScene.h"

namespace orbit::result {

using Summary = CResultAllScene::songData;

/// Below this accuracy nobody wins; a clear takes more than it.
inline constexpr float kPassRate = 70;

Summary summaryOf(const sMatingEndData& result, const sChartInfo& chart);

/// The layout of the status stamp.
std::string stampFile(const Summary& play);
Sound voiceFor(float rate);

bool isFullCombo(int miss, int score);
/// A full combo earns a laugh when the chart's best is one too, else a smile.
Face faceFor(const Summary& play, bool bestIsFullCombo);

/// A player's place on the ladder.
struct Standing {
    int firstRp = 0;
    int rp = 0;
    int plays = 0;  ///< of the running series or placement
    int wins = 0;

    /// From the user record or a battle's result.
    template <class Record>
    static Standing of(const Record& record) {
        return {record.first_rp, record.rp, record.up_play, record.up_win};
    }

    /// Holds for a ranked player only.
    bool isInSeries() const;
    /// An unranked player sees points for the placement's wins.
    int shownPoints() const;
    int percentOfStep() const;
};

}  // namespace orbit::result
