/*
 * Fills a waiting popup that sets the player beside the rival, and keeps it up to date. init()
 * writes both names, songs and difficulties once; later calls change only the scores, the bars and
 * the rival's time. Everything is written below m_popup, so init() has to succeed before any other
 * call.
 */
#include "game/BattleWait.h"

#include "foundation/ChartBadges.h"
#include "foundation/Screen.h"
#include "game/Hud.h"
#include "repository/InfoRepository.h"

namespace orbit {

bool CBattleWait::init() {
    Node* layout = addChild(loadLayout(localizedLayout("07_waiting_other_player/waiting_popup_node.csb")));
    if (!layout) return false;
    m_popup = layout->findChild("waiting_popup");
    fillMyData();
    fillOtherData();
    scheduleUpdate();
    return true;
}

void CBattleWait::fillMyData() {
    const sUserInfo me = repository().GetUserInfo();
    fillSide("me", m_chartIndex, me.nick, me.rp);
}

void CBattleWait::fillOtherData() {
    const sOtherUserInfo rival = repository().GetOtherUserInfo();
    // The rival may play another chart, so the length comes from the rival's index and not from
    // m_chartIndex.
    m_rivalSongLength = repository().GetSongInfoFromChartId(rival.chartidx).total;
    fillSide("rival", rival.chartidx, rival.nick, rival.rp);
}

void CBattleWait::fillSide(const std::string& side, int chartIndex, const std::string& nick, int rp) {
    const sChartInfo chart = repository().GetChartInfo(chartIndex);
    // The side is the prefix of the node names: "me" leads to "me_difficulty" and "me_songtitle",
    // and to "me_name" inside "me_info".
    fillDifficult(nodeAt(m_popup, side + "_difficulty"), chart.levelname, chart.level);
    orbit::setText(m_popup, side + "_songtitle", repository().GetSongInfoFromChartId(chartIndex).name);
    Node* info = nodeAt(m_popup, side + "_info");
    orbit::setText(info, side + "_name", nick);
    // Zero is a real value and is shown as "0"; only a negative one reads "Unrank".
    orbit::setText(info, side + "_rp", rp < 0 ? "Unrank" : std::to_string(rp));
}

void CBattleWait::fillDifficult(Node* badge, const std::string& name, int level) {
    showDifficultyBadge(nodeAt(badge, "difficulty_11"), name);
    showLevelBadge(nodeAt(badge, "Sprite_12"), level);
}

void CBattleWait::setMyScore(float accuracy, int score) {
    setPercent(m_popup, "score_bar_me/LoadingBar_1", accuracy);
    setPercent(m_popup, "time_bar_me/LoadingBar_4", 100);
    orbit::setText(m_popup, "me_info/me_score/score", std::to_string(score));
}

void CBattleWait::setOtherScore(float playTime, float accuracy, int score) {
    setPercent(m_popup, "score_bar_rival/LoadingBar_1", accuracy);
    orbit::setText(m_popup, "rival_info/rival_score/score", std::to_string(score));
    // Replaces the time that update() has been adding up, so any drift ends with each message.
    m_rivalPlayTime = playTime;
    showRivalTime();
}

void CBattleWait::update(float dt) {
    m_rivalPlayTime += dt;
    showRivalTime();
}

void CBattleWait::showRivalTime() {
    // With a length of 120 and a time of 30 the share is 0.25: the bar stands at 25 percent and
    // the text shows the remaining 90 seconds. An unknown length of 0 leaves the bar empty instead
    // of dividing by zero.
    const float share = m_rivalSongLength > 0 ? m_rivalPlayTime / m_rivalSongLength : 0;
    setPercent(m_popup, "time_bar_rival/LoadingBar_4", share * 100);
    orbit::setText(m_popup, "rival_info/rival_time/time", hud::minutesAndSeconds(m_rivalSongLength - m_rivalPlayTime));
}

}  // namespace orbit
