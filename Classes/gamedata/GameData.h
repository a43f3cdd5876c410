#pragma once

#include <string>

#include "template/Singleton.h"

namespace orbit {

/// The song chosen for play: music selection writes it, the play scene reads it.
class CGameData : public KSingleton<CGameData> {
public:
    virtual ~CGameData();

    void SetPlaySongInfo(const std::string& title, int chartIndex);
    std::string GetPlaySongTitle() const { return m_playSongTitle; }
    int GetPlaySongChartIndex() const { return m_playChartIndex; }

private:
    std::string m_playSongTitle;
    int m_playChartIndex = 0;
};

}  // namespace orbit
