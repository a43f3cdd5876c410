// The like and dislike boxes. The vote is sent on leaving.

#include "foundation/Screen.h"
#include "game/result/ResultAllScene.h"
#include "network/NetworkManager.h"
#include "platform/core/Format.h"
#include "platform/ui/Controls.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

constexpr auto kLikeBox = "vote_like", kDislikeBox = "vote_dislike";

}  // namespace

// The counts are written once here, so that they are right before the first touch.
void CResultAllScene::openVote() {
    onTouch(m_root, kLikeBox, this, &CResultAllScene::Like);
    onTouch(m_root, kDislikeBox, this, &CResultAllScene::UnLike);
    showVotes();
}

void CResultAllScene::Like(Widget*, TouchEvent event) { vote(event, kLikeBox, kDislikeBox); }

void CResultAllScene::UnLike(Widget*, TouchEvent event) { vote(event, kDislikeBox, kLikeBox); }

// Ticking one box clears the other, so at most one stays ticked; clearing a box leaves the other
// as it is. This relies on the box already having its new state when the touch ends.
void CResultAllScene::vote(TouchEvent event, std::string_view box, std::string_view otherBox) {
    if (event != TouchEvent::Ended) return;
    if (isTicked(box)) setSelected(m_root, otherBox, false);
    showVotes();
}

// A box that the layout lacks counts as not ticked.
bool CResultAllScene::isTicked(std::string_view box) const {
    const auto* found = nodeAt<CheckBox>(m_root, box);
    return found && found->isSelected();
}

// The player's own vote is added for display only and `m_chart` stays as it was, so ticking back
// and forth does not add up: 41 likes read "00042" while the box is ticked and "00041" after.
void CResultAllScene::showVotes() {
    orbit::setText(m_root, "numb_like", format("%05d", addClamped(m_chart.good, isTicked(kLikeBox))));
    orbit::setText(m_root, "numb_dislike", format("%05d", addClamped(m_chart.lose, isTicked(kDislikeBox))));
}

// With neither box ticked nothing is sent.
void CResultAllScene::sendVote() const {
    if (isTicked(kLikeBox)) CNetworkManager::getInstance()->sendChartGood(m_chart.chartidx);
    if (isTicked(kDislikeBox)) CNetworkManager::getInstance()->sendChartLose(m_chart.chartidx);
}

}  // namespace orbit
