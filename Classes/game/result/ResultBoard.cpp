// One score board: the player's or the rival's.

#include "foundation/ChartBadges.h"
#include "foundation/MultiNumber.h"
#include "foundation/Screen.h"
#include "game/result/ResultRules.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"
#include "repository/Scoring.h"

namespace orbit {
namespace {

// The digit strings are file name prefixes and the blanks are whole file names; both go to the
// number nodes together. The small pair serves the counts and rewards, the large pair the rate and
// score.
constexpr auto kSmallDigits = "section-num-18pt-", kSmallBlank = "section-num-18pt-0b.png";
constexpr auto kLargeDigits = "section-num-32pt-", kLargeBlank = "section-num-32pt-0b.png";
constexpr int kCountDigits = 4, kRankPointDigits = 4, kFormDigits = 6, kScoreDigits = 5;
constexpr int kRateIntegerDigits = 2, kRateFractionDigits = 1;

// The board reads itself out in this order. In seconds.
constexpr float kCountsDelay = 0.5f, kCountStagger = 0.1f, kRewardsDelay = 1, kRateDelay = 1.5f, kScoreDelay = 2.5f;
constexpr float kFadeSeconds = 0.2f, kCountUpSeconds = 1;

constexpr auto kRankStampFile = "rank_node.csb";

// Makes `content` the only child of `host`, so that filling the same place twice replaces the
// first content and does not stack on it. The added node comes back with its own type for further
// calls. A missing host gives null, and callers that use the result must test it.
template <class T>
T* fill(Node* host, T* content) {
    if (!host) return nullptr;
    host->removeAllChildren();
    return host->addChild(content);
}

// Both badges are fresh sprites put into emptied hosts. The level badge needs no default of its
// own here, while the difficulty is drawn twice, the chart's own badge going over the default.
void showBadges(Node* board, const sChartInfo& chart) {
    Sprite* difficulty = fill(nodeAt(board, "difficulty"), make<Sprite>());
    // The board has no picture of its own to leave standing, so a difficulty without a badge gets the first.
    showDifficultyBadge(difficulty, "EASY");
    showDifficultyBadge(difficulty, chart.levelname);
    showLevelBadge(fill(nodeAt(board, "level_node"), make<Sprite>()), chart.level);
}

// The texts come from the song and the chart alone, not from the play. The index is padded to five
// digits, so chart 42 reads "#00042". The marquee is started after the name is set, on the node
// that then holds it.
void showChart(Node* board, const sSongInfo& song, const sChartInfo& chart) {
    setText(board, "genre", song.genre);
    setText(board, "song_name_panel/song_name", song.name);
    startMarquee(nodeAt(board, "song_name_panel/song_name"), "TitleSub");
    setText(board, "artist", song.artist);
    setText(board, "chart_numb", format("#%05d", chart.chartidx));
    setText(board, "chart_name", "chart_by_" + chart.creater);
    showBadges(board, chart);
}

// Either number is skipped when the layout lacks its node, since `fill` then returns null.
// SetNumberAnimation gets the final value and the digit pictures; RunAnimation follows with the
// duration and the delay.
void countUp(Node* board, const result::Summary& play) {
    if (auto* rate = fill(nodeAt(board, "accur_node"), make<CMultiNumberFloat>())) {
        rate->SetNumberAnimation(kLargeDigits, kRateIntegerDigits, play.rate, "section-num-32pt-dot.png",
                                 "section-num-32pt-per.png", kRateFractionDigits, kLargeBlank, true);
        rate->RunAnimation(kCountUpSeconds, kRateDelay);
    }
    if (auto* score = fill(nodeAt(board, "score_node"), make<CMultiNumber>())) {
        score->SetNumberAnimation(kLargeDigits, kScoreDigits, play.score, kLargeBlank, true);
        score->RunAnimation(kCountUpSeconds, kScoreDelay);
    }
}

// The file chosen by `stampFile` serves twice: to load the layout and to name the animation that
// is played on it.
void showStamps(Node* board, const result::Summary& play) {
    const std::string status = result::stampFile(play);
    playFrames(fill(nodeAt(board, "status_bin_node"), loadLayout(status)), status);

    Node* rank = fill(nodeAt(board, "rank_bin_node"), loadLayout(kRankStampFile));
    // This `fill` works on the loaded rank layout itself: the letter takes the place of the
    // layout's children, and the frames are then played on the layout that holds it.
    fill(rank, make<Sprite>("section-score-rank-" + std::string(rankLetter(play.rate)) + ".png"));
    playFrames(rank, kRankStampFile);
}

}  // namespace

// Fills one board from top to bottom. The calls return at once and the delays handed to them make
// the sequence, so the order of the calls does not decide what appears first. `mine` matters only
// to the rewards; the rest depends on the figures passed in.
void CResultAllScene::makeScoreBoard(Node* board, const sSongInfo& song, const sChartInfo& chart,
                                     const songData& summary, const sMatingEndData& result, bool mine) {
    if (!board) return;
    showChart(board, song, chart);
    orbit::setText(board, "bpm", std::to_string(summary.bpm));

    const std::pair<const char*, int> counts[] = {{"perfect_node", summary.perfect},
                                                  {"great_node", summary.great},
                                                  {"good_node", summary.good},
                                                  {"miss_node", summary.miss},
                                                  {"max_combo_node", summary.maxCombo}};
    // The delay grows by one stagger per count: perfect fades in at 0.5 s, great at 0.6 s, and so
    // on to the combo at 0.9 s. The hosts are looked up below "detail_info", not below the board
    // itself.
    for (float delay = kCountsDelay; const auto& [host, count] : counts) {
        addSmallNumber(nodeAt(board->findChild("detail_info"), host), count, kCountDigits, delay);
        delay += kCountStagger;
    }
    showRewards(board, result, mine);
    countUp(board, summary);
    showStamps(board, summary);
}

// Builds a number that is fully transparent, so it stays unseen until someone fades it in. The
// pointer is handed out twice, through `number` and as the result, which lets a caller pass it on
// and still keep it.
CMultiNumber* CResultAllScene::MakeScore(CMultiNumber*& number, int value, Vec2 position, int digits) {
    number = make<CMultiNumber>();
    number->SetNumber(kSmallDigits, digits, value, kSmallBlank, true);
    number->setOpacity(0);
    number->setPosition(position);
    return number;
}

// `MakeScore` runs before `fill` looks at the host, so `number` is set even when the host is
// missing. The result of `fill` therefore decides whether the fade may run.
void CResultAllScene::addSmallNumber(Node* host, int value, int digits, float delay) {
    CMultiNumber* number = nullptr;
    if (!fill(host, MakeScore(number, value, {}, digits))) return;
    number->runAction(act::sequence({act::delay(delay), act::fadeIn(kFadeSeconds)}));
}

// After a single play the points are those of the user record. After a battle they come from the
// result through `Standing`, where negative points give way to the placement's wins: two wins show
// 100.
void CResultAllScene::showRewards(Node* board, const sMatingEndData& result, bool mine) const {
    const sUserInfo user = repository().GetUserInfo();
    const int rankPoints = m_single ? user.rp : result::Standing::of(result).shownPoints();
    addSmallNumber(nodeAt(board, "reward_rp"), rankPoints, kRankPointDigits, kRewardsDelay);
    orbit::setText(board, "reward_rp_add", rankPointChange(result, mine ? m_won : m_rivalPrevailed));

    // Only the player's own board has a form gain. The rival's hides it and returns before the
    // user's form could be written there.
    orbit::setVisible(board, "reward_form_add", mine);
    if (!mine) return;
    addSmallNumber(nodeAt(board, "reward_form"), user.form, kFormDigits, kRewardsDelay);
    orbit::setText(board, "reward_form_add", format("(+%d)", result.addform));
}

// The sign comes from `gained`, not from the figure: an `addrp` of 12 reads "(+12)" or "(-12)". A
// single play moves no rank points, whatever the result holds.
std::string CResultAllScene::rankPointChange(const sMatingEndData& result, bool gained) const {
    if (m_single) return "(+0)";
    return gained ? format("(+%d)", result.addrp) : format("(-%d)", result.addrp);
}

}  // namespace orbit
