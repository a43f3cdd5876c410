// What the screen shows of the free passes and the trial plays.

#include "repository/ChartAccess.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr int kChartPassBalloonText = 263, kSongPassBalloonText = 264, kDaysLeftText = 268, kHoursLeftText = 289;

std::optional<PassTime> timeLeft(Pass pass) { return passTimeLeft(repository().GetUserInfo(), pass); }

// Fills all four values and tells whether the pass is running. Without one they are set to zero,
// so callers do not keep old numbers.
bool readTime(Pass pass, int& days, int& hours, int& minutes, int& seconds) {
    const auto left = timeLeft(pass);
    const PassTime time = left.value_or(PassTime{});
    // Tying the outputs on the left assigns through the references, in the same order as the
    // fields on the right.
    std::tie(days, hours, minutes, seconds) = std::tie(time.days, time.hours, time.minutes, time.seconds);
    return left.has_value();
}

std::string timeLeftText(const PassTime& left) {
    // Days are named from two upwards; with daysShown at 1 the text gives hours and minutes
    // instead, so the last day counts down visibly.
    if (left.daysShown > 1) return repository().getLanguageID(kDaysLeftText, left.daysShown);
    return repository().getLanguageID(kHoursLeftText, std::to_string(left.hours), std::to_string(left.minutes));
}

}  // namespace

// The result, not the values, tells whether the pass runs: with no pass all four are zero.
bool CSelectMusicScene::isFreeSongUseTime(int& days, int& hours, int& minutes, int& seconds) {
    return readTime(Pass::AllSongs, days, hours, minutes, seconds);
}

bool CSelectMusicScene::isFreeChartUseTime(int& days, int& hours, int& minutes, int& seconds) {
    return readTime(Pass::AllCharts, days, hours, minutes, seconds);
}

// The days and the share come from readPass; false means the pass is not in use.
bool CSelectMusicScene::isFreeSongUse(int& days, float& share) {
    return readPass(repository().GetUserInfo(), Pass::AllSongs, days, share);
}

bool CSelectMusicScene::isFreeChartUse(int& days, float& share) {
    return readPass(repository().GetUserInfo(), Pass::AllCharts, days, share);
}

bool CSelectMusicScene::isChartFreePlay(const sChartInfo& chart) {
    return passCovers(repository().GetUserInfo(), chart);
}

// Shows a single pass even if both are running, and the one for all songs comes first. With
// neither, the bar is empty and the disabled look replaces the time.
void CSelectMusicScene::fillPassPanel() {
    Node* panel = nodeAt(lowerPanel(), "chart_unlock");
    const auto songs = timeLeft(Pass::AllSongs);
    const auto shown = songs ? songs : timeLeft(Pass::AllCharts);
    setPercent(panel, "charge_button/unlock_time_bar", shown ? shown->percentLeft : 0);
    orbit::setVisible(panel, "time_enable", shown.has_value());
    orbit::setVisible(panel, "time_disable", !shown);
    // The text is written only with a pass running; otherwise its node has just been hidden.
    if (shown) orbit::setText(panel, "time_enable", timeLeftText(*shown));
}

// Brings the remaining times up to date on each answered ping. The two passes are handled apart,
// so here both can show, unlike in fillPassPanel.
void CSelectMusicScene::OnPingSuccess() {
    if (const auto left = timeLeft(Pass::AllCharts)) {
        // The %var_days is part of the node's name and is not filled in.
        orbit::setText(uiLayer(), "selectmusic_membership_chart_node/Text_chart_%var_days", timeLeftText(*left));
    }
    if (const auto left = timeLeft(Pass::AllSongs)) {
        orbit::setText(uiLayer(), "selectmusic_membership_song_node/Text_song_%var_days", timeLeftText(*left));
    }
}

void CSelectMusicScene::showMembershipBalloonSong(Widget* sender, TouchEvent event) {
    Node* balloon = nodeAt(sender, "text_balloon_node");
    // Moves are skipped, or the closing animation would play while the finger is still down.
    if (!balloon || event == TouchEvent::Moved) return;
    const bool opening = event == TouchEvent::Began;
    // A quick second touch may come during the last animation, which must not run alongside the
    // new one.
    balloon->stopAllActions();
    // Frames 0 to 30 open the balloon on touch; release and cancel both close it with 30 to 40.
    playFrames(balloon, "text_balloon/text_balloon_node.csb", opening ? FrameRange{0, 30} : FrameRange{30, 40});
    if (!opening) return;

    int days = 0;
    float share = 0;
    const bool allCharts = isFreeChartUse(days, share);
    // The song pass is read only if the chart pass is not in use, so `days` belongs to the pass
    // whose text is chosen. With neither, the text is left alone.
    if (!allCharts && !isFreeSongUse(days, share)) return;
    const int text = allCharts ? kChartPassBalloonText : kSongPassBalloonText;
    orbit::setText(balloon, "balloon_c/Text", repository().getLanguageID(text, days));
}

// Both buttons share one handler: the text depends on the pass in use and not on the button
// touched.
void CSelectMusicScene::showMembershipBalloonChart(Widget* sender, TouchEvent event) {
    showMembershipBalloonSong(sender, event);
}

// There is a DownNode under each of two parents. The one under the UI layer is hidden first; the
// one in the lower panel then shows while trial plays remain, so 2 shows it and 0 hides it.
void CSelectMusicScene::showFreePlay() {
    const int plays = trialPlaysLeft();
    orbit::setVisible(uiLayer(), "DownNode", false);
    orbit::setVisible(lowerPanel(), "DownNode", plays > 0);
    orbit::setText(lowerPanel(), "DownNode/freeplay_numb", std::to_string(plays));
}

}  // namespace orbit
