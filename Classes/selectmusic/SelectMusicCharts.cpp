// The song's charts, and for the chosen one the player's best or its lock.

#include <algorithm>
#include <cstdlib>

#include "audio/OggLoader.h"
#include "foundation/ChartBadges.h"
#include "foundation/MultiNumber.h"
#include "platform/scene/Sprite.h"
#include "repository/ChartAccess.h"
#include "repository/Difficulty.h"
#include "repository/Lookup.h"
#include "repository/Numbers.h"
#include "repository/Scoring.h"
#include "repository/Tiers.h"
#include "selectmusic/SelectMusicCommon.h"
#include "storyviewer/Tutorial.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr Size kChartRowSize{214, 80};
constexpr auto kSelectionMark = "ChartLevelNode/Selected";
constexpr auto kDigits = "section-num-32pt-", kBlankDigit = "section-num-32pt-0b.png";
constexpr float kCountSeconds = 0.8f;
/// A flawless play of no more notes than this is just a full combo.
constexpr int kTooFewNotesForExc = 10;

Panel* makeChartRow(const sChartInfo& chart, bool selected) {
    auto* item = make<Panel>(kChartRowSize);
    item->setName("Chart" + std::to_string(chart.chartidx));
    item->setTouchEnabled(true);
    Node* row = item->addChild(loadLayout("ChartLevelNode.csb"), 0, "ChartLevelNode");
    setVisible(row, "Selected", selected);
    // OnChartList reads this text back to find the chart, so it has to stay a bare number.
    setText(row, "Level", std::to_string(chart.level));
    showDifficultyPlate(nodeAt(row, "LevelBG"), wordOf(difficultyOf(chart)));
    return item;
}

void showFirstExc(Node* levels, const sChartInfo& chart) {
    const bool taken = !chart.first_exc.empty();
    setText(levels, "Firstexc", taken ? chart.first_exc : "--");
    if (Node* holder = nodeAt(levels, "Firstexc_Rank")) {
        holder->removeAllChildren();
        // With no holder the rating -1 is looked up instead, so the icon is the one of whatever
        // tier the table gives for it.
        holder->addChild(make<Sprite>(tierOf(taken ? chart.first_exc_exp : -1).iconFile()));
    }
}

void showRankingSummary(Node* summary, const sChartInfo& chart) {
    setText(summary, "GlobalRankText", "Unrank");
    setText(summary, "SeasonText", std::to_string(chart.my.rank));
    setText(summary, "RivalsText", "None");
    setText(summary, "PlayCountText", std::to_string(chart.chart_playcount));
}

void announce(Difficulty difficulty) {
    if (difficulty == Difficulty::Easy) options().playSound(Sound::Voice131);
    if (difficulty == Difficulty::Core) options().playSound(Sound::Voice132);
    if (difficulty == Difficulty::Extra) options().playSound(Sound::Voice133);
}

// Empties the holder first, so that showing chart after chart does not pile numbers on top of each
// other. A missing holder gives null, which the callers test.
template <class Number>
Number* replaceNumber(Node* holder) {
    if (!holder) return nullptr;
    holder->removeAllChildren();
    return holder->addChild(make<Number>(), 0, "Number");
}

// Rank 0 means no record here: rate and score then count as 0 whatever `my` holds, and the letter
// icon stays hidden. The icon is also hidden for a ranked play with rate 0.
void showBest(Node* view, const sMyRank& my) {
    const bool ranked = my.rank != 0;
    setVisible(view, "ScoreLevelIcon", ranked && my.rate != 0);
    setImage(view, "ScoreLevelIcon", "section-score-rank-" + std::string(rankLetter(my.rate)) + ".png");
    if (auto* accuracy = replaceNumber<CMultiNumberFloat>(nodeAt(view, "AccuracyText"))) {
        accuracy->SetNumberAnimation(kDigits, 2, ranked ? my.rate : 0, "section-num-32pt-dot.png",
                                     "section-num-32pt-per.png", 1, kBlankDigit, ranked);
        accuracy->RunAnimation(kCountSeconds, 0);
    }
    if (auto* score = replaceNumber<CMultiNumber>(nodeAt(view, "ScoreText"))) {
        score->SetNumberAnimation(kDigits, 5, ranked ? my.score : 0, kBlankDigit, true);
        score->RunAnimation(kCountSeconds, 0);
    }

    // At most one of the three marks shows. With a rank, a score and no miss, 300 perfects and
    // nothing else give EXC, while 10 perfects and nothing else, or 299 perfects and one great,
    // give a full combo. One miss leaves all three hidden, and a score of 0 shows the no-data text
    // even with a rank.
    const bool scored = ranked && my.score > 0;
    const bool fullCombo = scored && my.miss == 0;
    const bool exc = fullCombo && my.good == 0 && my.great == 0 && my.perfect > kTooFewNotesForExc;
    setVisible(view, "NoDataText", !scored);
    setVisible(view, "EXCImg", exc);
    setVisible(view, "FullComboImg", fullCombo && !exc);
}

}  // namespace

// Rebuilds the rows by rising level and returns the chart of the wanted level. m_nSelectChart
// counts rows of this sorted copy, not places in song.charts: charts of levels 7, 3 and 5 with
// level 5 wanted give index 1. Without a match it stays -1 and a default chart is returned. A
// missing list only skips the rows; the choice is still made.
sChartInfo CSelectMusicScene::buildChartList(const sSongInfo& song, int level) {
    Node* list = nodeAt(songPanel(), "LevelNode/LevelListView");
    std::vector<sChartInfo> charts = song.charts;
    std::ranges::stable_sort(charts, {}, &sChartInfo::level);
    if (list) list->removeAllChildren();
    m_nSelectChart = -1;
    for (int row = 0; row < std::ssize(charts); ++row) {
        const bool chosen = charts[row].level == level;
        if (chosen) m_nSelectChart = row;
        if (list) list->addChild(makeChartRow(charts[row], chosen));
    }
    return m_nSelectChart == -1 ? sChartInfo{} : charts[m_nSelectChart];
}

void CSelectMusicScene::OnChartList(ListView* list) {
    options().playSound(Sound::MusicSelect);
    m_nSelectChart = list->selectedIndex();
    Node* chosen = list->item(m_nSelectChart);
    for (Node* row : list->children()) orbit::setVisible(row, kSelectionMark, row == chosen);

    const sSongInfo song = repository().GetSong(m_strSongName);
    // The row's index is no use in song.charts, which is not sorted as the rows are, so the level
    // text links the two: with levels 7, 3 and 5, row 0 reads "3" and leads to the second chart.
    const int level = std::atoi(textAt(chosen, "ChartLevelNode/Level").c_str());
    if (const sChartInfo* chart = findBy(song.charts, &sChartInfo::level, level)) {
        fillChartPanel(*chart);
        refreshSelectedRow();
    } else {
        // The level matched no chart, so m_nPlayChartIdx still names the former one and the
        // ranking is requested for that.
        network().sendChartRankMulti(m_nPlayChartIdx);
    }
    selectRankTab(false);
    followSongLoader();
}

void CSelectMusicScene::followSongLoader() {
    const auto* loader = nodeAt<COggLoader>(songPanel(), "SongNode/OggLoader");
    // Without a loader node the launch state that setSongScore chose stays as it is.
    if (!loader) return;
    const bool done = !loader->isDownloading();
    setLaunchable(done);
    setEnabled(lowerPanel(), "launch_button", false);
    setEnabled(uiLayer(), "DownNode_star/starButton", done);
    if (done) orbit::setVisible(songPanel(), "SongNode/star_icon", options().isDownloadSong(m_strSongName));
}

void CSelectMusicScene::fillChartPanel(const sChartInfo& chart) {
    Node* panel = songPanel();
    // The ranking request at the end reads this member, so it has to be set first. OnChartList
    // also falls back on it.
    m_nPlayChartIdx = chart.chartidx;
    showSongText("SongNode/BPMText", "BpmSprite", std::to_string(chart.bpm));
    showSongText("LevelNode/ChartName", "ChartNameSprite", "\"" + chart.chaeboname + "\" by " + chart.creater);
    orbit::setVisible(panel, "chart_title_label", true);
    showFirstExc(nodeAt(panel, "LevelNode"), chart);
    showRankingSummary(nodeAt(panel, "ScoreNode/RankNode"), chart);
    setSongScore(nodeAt(panel, "ScoreNode"), nodeAt(panel, "LockNode"), nodeAt(panel, "ZDlock"), chart);
    network().sendChartRankMulti(m_nPlayChartIdx);
    announce(difficultyOf(chart));
}

// Makes the chart the current one and shows exactly one of three views: the score when it is open,
// else the ZD lock or the Form lock, as iszd tells. It runs again for the same chart through
// ShowNormalScoreBoard.
void CSelectMusicScene::setSongScore(Node* score, Node* formLock, Node* zdLock, const sChartInfo& chart) {
    openTutorial(*this, "musicInfo");
    showFavorite();
    repository().setPlayChartInfo(chart);
    m_nShowChartIdx = chart.chartidx;
    // showLock and showUnlockGauge read the member and take no chart, so it must be set before
    // them. `chart` may be this very member, as ShowNormalScoreBoard passes it, so nothing in this
    // method may clear it first.
    m_SelectChart = chart;
    showFreePlay();
    if (Node* transition = nodeAt(songPanel(), "unlock_node")) transition->removeAllChildren();

    const bool open = isChartOpen(chart);
    orbit::setVisible(score, "", open);
    orbit::setVisible(formLock, "", !open && !chart.iszd);
    orbit::setVisible(zdLock, "", !open && chart.iszd);
    setLaunchable(open);
    if (open) {
        showBest(score, chart.my);
    } else {
        showLock(formLock, zdLock);
    }
}

void CSelectMusicScene::showLock(Node* formLock, Node* zdLock) {
    const sChartInfo& chart = m_SelectChart;
    const sUserInfo user = repository().GetUserInfo();
    const bool hasPrerequisite = chart.if_per > 0;
    // if_per names a chart that must be paid in full before this one; 0 or less means there is
    // none, and the test in front keeps such an index from being looked up.
    const bool barred = hasPrerequisite && findPreReleaseChart(repository().GetChartInfo(chart.if_per));
    showUnlockGauge(static_cast<float>(amountPaid(chart.chartidx)));
    if (chart.iszd) {
        onTouch(zdLock, "unlock_zd_button", this, &CSelectMusicScene::OnUnlockZdButton);
        // The whole price must be at hand here: at 300 points, 299 ZD leave the button off and 300
        // turn it on, unless a prerequisite bars it. The Form button below asks for a single Form,
        // whatever the price.
        setEnabled(zdLock, "unlock_zd_button", user.zd >= chart.point && !barred);
        orbit::setText(zdLock, "unlock_zd_amount", std::to_string(chart.point));
        orbit::setText(zdLock, "unlock_zd_method",
                       barred            ? "Easy chart unlock"
                       : hasPrerequisite ? "Completed"
                                         : "Not required");
    } else {
        onTouch(formLock, "unlock_form_button", this, &CSelectMusicScene::OnUnlockButton);
        setEnabled(formLock, "unlock_form_button", user.form >= 1 && !barred);
        orbit::setVisible(formLock, "prerequisite_text", barred);
    }
}

void CSelectMusicScene::showUnlockGauge(float paid) {
    Node* lock = nodeAt(songPanel(), "LockNode");
    // The bar follows the exact amount and the texts the whole part: 3.7 paid of 5 Form sets the
    // bar to 74, "3 / 5 Form" and "60.0". Only the percentage text is capped at 100, and a price
    // of 0 gives 0 in both.
    const int whole = truncateToInt(paid), price = m_SelectChart.point;
    setPercent(lock, "LoadingBar_1", percentOf(paid, price));
    orbit::setText(lock, "Text_1", format("%d / %d %s", whole, price, m_SelectChart.iszd ? "ZD" : "Form"));
    orbit::setText(lock, "Text_2", format("%.1f", std::min(percentOf(whole, price), 100.f)));
}

// True while the chart is not paid in full. showLock passes the prerequisite here, not the locked
// chart itself.
bool CSelectMusicScene::findPreReleaseChart(const sChartInfo& chart) { return !isPaidInFull(chart); }

void CSelectMusicScene::ShowNormalScoreBoard() {
    Node* panel = songPanel();
    // clickCategory sets m_nShowChartIdx to -1 but leaves m_SelectChart alone, so without this
    // test a refresh could bring the last chart back onto a cleared panel.
    if (!panel || m_nShowChartIdx < 0 || m_bLaunchStarted) return;
    setSongScore(nodeAt(panel, "ScoreNode"), nodeAt(panel, "LockNode"), nodeAt(panel, "ZDlock"), m_SelectChart);
    refreshSelectedRow();
    updateHeaderBar();
}

}  // namespace orbit
