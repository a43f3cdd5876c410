/*
 * Sets title and chart index in one call, so they stay matched.
 */
#include "gamedata/GameData.h"

namespace orbit {

CGameData::~CGameData() = default;

void CGameData::SetPlaySongInfo(const std::string& title, int chartIndex) {
    m_playSongTitle = title;
    m_playChartIndex = chartIndex;
}

}  // namespace orbit
