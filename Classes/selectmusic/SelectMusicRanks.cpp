// The rank board, which lies to the right of the song panel.

#include "foundation/AvatarDB.h"
#include "platform/scene/Sprite.h"
#include "repository/Numbers.h"
#include "repository/Tiers.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr Vec2 kBoardPosition{1080, 80};
constexpr int kBoardZ = 5;
// The scrollable area grows from 1136 to 1663 to make room for the board, and shrinks back without
// it.
constexpr Size kAreaWithBoard{1663, 570}, kAreaWithoutBoard{1136, 570}, kRowSize{521, 66};
// Indexed by grade, from 0 for basic to 3 for gold, so the order must not change.
constexpr std::array kBordersByGrade{"border_basic", "border_bronze", "border_silver", "border_gold"};

// Cut before formatting, because the format alone would round: 99.96 shows as 99.9% and not as a
// perfect 100.0%.
std::string rateText(float rate) { return format("%.1f%%", CSelectMusicScene::drop(rate, 1)); }

void showStanding(Node* line, int rating) {
    const Tier tier = tierOf(rating);
    showTier(nodeAt(line, "RP_icon"), tier.name);
    showSubStep(nodeAt(line, "RP_numb"), tier.numeral(rating));
}

void showAvatar(Node* line, int avatar, int grade) {
    // A grade outside the table must not index it; the empty name then leaves all borders hidden.
    const bool known = grade >= 0 && grade < std::ssize(kBordersByGrade);
    showOnly(nodeAt(line, "Avatar_frame_node"), kBordersByGrade, known ? kBordersByGrade[grade] : "");
    if (Node* holder = nodeAt(line, "Avatar_node")) {
        // The player's own line is refreshed in place, so without this each refresh would stack
        // another picture.
        holder->removeAllChildren();
        holder->addChild(make<Sprite>(CAvatarDB::getInstance()->getAvatar(avatar).getFileNameProfile()));
    }
}

Panel* makeRankRow(const sRankDataInfo& entry) {
    auto* item = make<Panel>(kRowSize);
    Node* line = item->addChild(loadLayout("RankItemNode.csb"), 0, "RankItemNode");
    setText(line, "Rank", std::to_string(entry.rank));
    setText(line, "Nick", entry.nick);
    setText(line, "Score", std::to_string(entry.score));
    setText(line, "Rate", rateText(entry.rate));
    // The entry's exp is the rating from which its tier is worked out.
    showStanding(line, entry.exp);
    showAvatar(line, entry.avataridx, entry.grade);
    return item;
}

// Rank, score and rate come from the server's answer, the name and avatar from the repository. The
// board itself serves as the line, so its own nodes carry the same names as those in a row.
void showOwnLine(Node* board, const sMyRank& my) {
    const sUserInfo user = repository().GetUserInfo();
    const sAvatarInven card = repository().GetEquippedAvatar();
    setText(board, "MyRank", std::to_string(my.rank));
    setText(board, "MyNick", user.nick);
    setText(board, "MyScore", std::to_string(my.score));
    setText(board, "MyRate", rateText(my.rate));
    showStanding(board, user.first_rp);
    showAvatar(board, card.avatar_idx, card.grade);
}

bool isBoardInView(const ScrollView& view) {
    // The board counts as in view past half of the extra width: (1663 - 1136) / 2 is 263.5, so a
    // scroll of 264 counts and 263 does not.
    return view.scroll() > (kAreaWithBoard.width - kAreaWithoutBoard.width) / 2;
}

}  // namespace

float CSelectMusicScene::drop(float value, int decimals) { return truncateToDecimals(value, decimals); }

// Every rank answer ends here. The board is built on first need and reused afterwards, with its
// rows replaced. A count of zero takes it away, while a count with no rows keeps it and shows the
// empty text.
void CSelectMusicScene::showChart(int, const sMyRank& my, int count, const std::vector<sRankDataInfo>& rows) {
    if (!scrollView()) return;
    if (count == 0) return removeRankBoard(kAreaWithoutBoard);
    Node* board = rankBoard() ? rankBoard() : buildRankBoard();
    if (Node* list = nodeAt(board, "RankList")) {
        list->removeAllChildren();
        for (const sRankDataInfo& entry : rows) list->addChild(makeRankRow(entry));
    }
    orbit::setVisible(board, "EmptyText", rows.empty());
    showOwnLine(board, my);
    // The player's rank also stands on the song panel, outside the board.
    orbit::setText(songPanel(), "ScoreNode/RankNode/SeasonText", std::to_string(my.rank));
}

// Adds the board and widens the scroll area so that it can be reached. Returns null, with the area
// unchanged, if the layout could not be added.
Node* CSelectMusicScene::buildRankBoard() {
    ScrollView* view = scrollView();
    const std::string file = localizedLayout("RankBoardNode.csb");
    Node* board = view->addChild(loadLayout(file), kBoardZ, "RankBoardNode");
    if (!board) return nullptr;
    board->setPosition(kBoardPosition);
    playFrames(board, file, FrameRange{}.looped());
    view->setInnerSize(kAreaWithBoard);

    if (auto* tab = nodeAt<CheckBox>(board, "Single")) tab->onToggle([this](CheckBox* box) { onChartSingle(box); });
    if (auto* tab = nodeAt<CheckBox>(board, "Match")) tab->onToggle([this](CheckBox* box) { onChartMulty(box); });
    setEnabled(board, "League", false);
    // The match ranking is marked until an answer picks the tab.
    selectRankTab(false);
    // A mouse does not think of swiping, so the board's edge is also a button.
    if (auto* handle = nodeAt<Widget>(board, "Handle")) {
        // The handler may keep the plain view pointer because the board, and so this handle, lives
        // inside that view.
        handle->onClick([view](Widget*) {
            options().playSound(Sound::MusicSelect);
            view->glideTo(isBoardInView(*view) ? 0 : kAreaWithBoard.width);
        });
    }
    return board;
}

// The area shrinks together with the board, so the player cannot scroll into the empty space it
// leaves.
void CSelectMusicScene::removeRankBoard(Size innerSize) {
    scrollView()->removeChild("RankBoardNode");
    scrollView()->setInnerSize(innerSize);
}

void CSelectMusicScene::pointRankHandle() {
    // The arrows turn round once the board is in view, matching the way the next click on the
    // handle will glide.
    if (Node* arrows = nodeAt(rankBoard(), "Handle/arrows"))
        arrows->setRotation(isBoardInView(*scrollView()) ? 180 : 0);
}

void CSelectMusicScene::selectRankTab(bool single) {
    setSelected(rankBoard(), "Single", single);
    setSelected(rankBoard(), "Match", !single);
}

// Only asks the server; the rows and the tab change when OnChartsRankSingleSuccess brings the
// answer.
void CSelectMusicScene::onChartSingle(CheckBox*) { network().sendChartRankSingle(m_nShowChartIdx); }

void CSelectMusicScene::onChartMulty(CheckBox*) { network().sendChartRankMulti(m_nShowChartIdx); }

// Shows this first answer and at once asks for the single ranking, whose answer then replaces the
// rows and switches the tab. Until then the Match tab is marked.
void CSelectMusicScene::OnChartsRankSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) {
    showChart(chartidx, my, count, rows);
    network().sendChartRankSingle(m_nShowChartIdx);
    selectRankTab(false);
}

void CSelectMusicScene::OnChartsRankSingleSuccess(int chartidx, sMyRank my, int count,
                                                  std::vector<sRankDataInfo> rows) {
    showChart(chartidx, my, count, rows);
    // Set after showChart, because a board built there starts with the Match tab marked.
    selectRankTab(true);
}

// Answers the request made by onChartMulty and marks the tab to fit the rows now shown.
void CSelectMusicScene::OnChartsRankMultiSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) {
    showChart(chartidx, my, count, rows);
    selectRankTab(false);
}

}  // namespace orbit
