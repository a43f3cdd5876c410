// The marks of the passes and boosters, and their balloons.

#include "dashboard/ProfileBoard.h"
#include "foundation/Screen.h"
#include "repository/InfoRepository.h"
#include "repository/Passes.h"

namespace orbit {
namespace {

constexpr int kChartPassText = 263, kSongPassText = 264;
constexpr int kFormBoosterText = 265, kAvatarBoosterText = 266, kRpBoosterText = 267;

/// 0 for a pass that does not run.
int daysLeft(Pass pass) { return passTimeLeft(repository().GetUserInfo(), pass).value_or(PassTime{}).daysShown; }

// Marks take no touches themselves; the balloons hang on the separate "button_none_" widgets.
// `lit` sets the enabled state, which is independent of whether the mark is shown.
void setMark(Node* layout, const std::string& name, bool shown, bool lit) {
    setVisible(layout, name, shown);
    setEnabled(layout, name, lit);
    setTouchEnabled(layout, name, false);
}

// The balloon is looked up below the touched widget, with `number` choosing its node. Began plays
// frames 0 to 30, and any event other than Began and Moved plays 30 to 40. `days` fills the text
// and stays 0 for the boosters, which pass none.
void showBalloon(Widget* sender, TouchEvent event, int number, int textId, int days = 0) {
    constexpr FrameRange kOpen{0, 30}, kClose{30, 40};
    Node* balloon = nodeAt(sender, "text_balloon_avatar_node_" + std::to_string(number) + "/balloon_c");
    if (!balloon) return;
    setText(balloon, "Text", repository().getLanguageID(textId, days));
    // Without this return, a finger that moves would count as "not Began" and play the closing
    // frames while still down.
    if (event == TouchEvent::Moved) return;
    // A short tap can end before the opening has played out, so what is left of it is stopped
    // before the closing starts.
    balloon->stopAllActions();
    playFrames(balloon, "text_balloon/text_balloon_avatar_node.csb", event == TouchEvent::Began ? kOpen : kClose);
}

}  // namespace

bool CProfileBoard::isFreeSongUse(int& days, float& percent) const {
    return readPass(repository().GetUserInfo(), Pass::AllSongs, days, percent);
}

bool CProfileBoard::isFreeChartUse(int& days, float& percent) const {
    return readPass(repository().GetUserInfo(), Pass::AllCharts, days, percent);
}

// Song and chart marks exclude each other, and the chart pass wins. With no pass the song mark
// shows unlit, with the song pass alone it shows lit, and with the chart pass, alone or beside the
// song pass, the lit chart mark shows instead. The days and percent are read only because the two
// calls demand them.
void CProfileBoard::showMarks() {
    int days = 0;
    float percent = 0;
    const bool songs = isFreeSongUse(days, percent), charts = isFreeChartUse(days, percent);
    setMark(m_layout, "membership_song_button", !charts, songs);
    setMark(m_layout, "membership_chart_button", charts, charts);
    onTouch(m_layout, "button_none_song_chart", this, &CProfileBoard::showMembershipSongBalloon);

    // Each word completes the names of a booster's mark and touch widget, so it has to match the
    // layout, capitals included. The marks are always shown unlit here.
    for (const auto& [word, handler] : {std::pair{"form", &CProfileBoard::showFormBalloon},
                                        {"avatar", &CProfileBoard::showAvatarBalloon},
                                        {"RP", &CProfileBoard::showRpBalloon}}) {
        const std::string booster = word;
        setMark(m_layout, "booster_" + booster + "_button", true, false);
        onTouch(m_layout, "button_none_" + booster, this, handler);
        setTouchEnabled(m_layout, "button_none_" + booster, true);
    }
}

// A running chart pass takes precedence: with 5 chart days and 20 song days the balloon says 5.
// With 0 chart days it falls back to the song pass, which gives 0 in turn if it does not run.
void CProfileBoard::showMembershipSongBalloon(Widget* sender, TouchEvent event) {
    const int chartDays = daysLeft(Pass::AllCharts);
    showBalloon(sender, event, 1, kSongPassText, chartDays != 0 ? chartDays : daysLeft(Pass::AllSongs));
}

// Uses balloon 1, the same number as the song handler, but counts the chart pass alone.
void CProfileBoard::showMembershipChartBalloon(Widget* sender, TouchEvent event) {
    showBalloon(sender, event, 1, kChartPassText, daysLeft(Pass::AllCharts));
}

void CProfileBoard::showFormBalloon(Widget* sender, TouchEvent event) {
    showBalloon(sender, event, 2, kFormBoosterText);
}

void CProfileBoard::showAvatarBalloon(Widget* sender, TouchEvent event) {
    showBalloon(sender, event, 3, kAvatarBoosterText);
}

void CProfileBoard::showRpBalloon(Widget* sender, TouchEvent event) { showBalloon(sender, event, 4, kRpBoosterText); }

}  // namespace orbit
