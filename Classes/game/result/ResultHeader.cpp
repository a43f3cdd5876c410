// The header: a player's tier, with the rank points or the promotion series.

#include "foundation/Screen.h"
#include "game/result/ResultRules.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

constexpr int kMineText = 4163, kRivalText = 4164, kRemainingText = 4165;

// What remains is the number of marks less the plays so far; if there were five marks, two plays
// would leave 3.
void showSeries(Node* series, const result::Standing& standing) {
    showSeriesMarks(series, standing.plays, standing.wins);
    setText(series, "remain_numb", std::to_string(std::ssize(kSeriesMarks) - standing.plays));
}

// The bar shows only the part of the current step, while the text beside it shows the full points.
void showProgress(Node* progress, const result::Standing& standing, const std::string& change) {
    setPercent(progress, "rank_bar_result", static_cast<float>(standing.percentOfStep()));
    setText(progress, "rp_recent", std::to_string(standing.shownPoints()));
    setText(progress, "rp_recent_add", change);
}

}  // namespace

// Runs again each time the rival button is pressed or released, so the panel is emptied and the
// header built anew from that player's layout.
void CResultAllScene::chnageHeaderBar(bool mine) {
    Node* panel = m_root->findChild("result_rank_panel");
    if (!panel) return;
    panel->removeAllChildren();
    Node* header = panel->addChild(loadLayout(mine ? "rankprog_me.csb" : "rankprog_rival.csb"));
    setCaptions(header, {{"owner", mine ? kMineText : kRivalText}, {"rp_promotion/remain_text", kRemainingText}});

    // The rival's standing as the battle left it: what the matching told is from before the battle.
    const sUserInfo user = repository().GetUserInfo();
    const sMatingEndData& record = mine ? m_mine : m_rival;
    // The tier is read from `first_rp`, not from the current points.
    const Tier tier = tierOf(mine ? user.first_rp : record.first_rp);
    showTier(nodeAt(header, "rank_node"), tier.name);
    orbit::setText(header, "rank_name",
                   mine ? tier.caption(user.rp, user.first_rp) : tier.caption(record.rp, record.rp));

    // After a single play the user record is the source; after a battle it is the battle's result,
    // for the player as well as the rival.
    const auto standing = m_single ? result::Standing::of(user) : result::Standing::of(record);
    // The tier test is needed because `isInSeries` means something for a ranked player only. One
    // of the two panels shows, and only that one is filled.
    const bool inSeries = tier.isRanked() && standing.isInSeries();
    orbit::setVisible(header, "rp_promotion", inSeries);
    orbit::setVisible(header, "rp_inprogress", !inSeries);
    if (inSeries) return showSeries(nodeAt(header, "rp_promotion"), standing);
    showProgress(nodeAt(header, "rp_inprogress"), standing, rankPointChange(record, mine ? m_won : rivalWon()));
}

}  // namespace orbit
