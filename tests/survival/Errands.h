#pragma once

#include "tests/survival/Survivor.h"

namespace orbit::test {

/// Something that a player sets out to do.
struct Errand {
    /// From music selection to where it begins.
    std::function<void(Survivor&)> prepare;
    /// True when it has been done.
    std::function<bool(Survivor&)> attempt;
    /// The screen where it can be attempted once more after a failure; empty when it has to be prepared anew.
    std::string home = {};
};

/// To music selection, with the trial plays used up, nothing bought, and two cards that can be fused.
void resetAccount(Survivor& game);

extern const Errand kSignIn, kSignUp, kBrowse, kLaunch, kPlay;
extern const Errand kUnlockByForm, kUnlockByZd, kBuyForm, kBuySongPass, kBuyChartPass, kRename;
extern const Errand kGenerate, kRetry, kEquip, kSynthesise;

}  // namespace orbit::test
