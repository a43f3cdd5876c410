/*
 * Looks up and updates the stored songs with their charts, the payments towards charts and the
 * favorites. Chart updates go through findChart, whose pointer leads into m_songs, so they change
 * the stored chart itself, while the getters return copies. For an unknown chart the updates do
 * nothing and the getters return a default record.
 */
#include "repository/InfoRepository.h"
#include "repository/Lookup.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

// The return type follows the constness of the list: const methods get a pointer to const, the
// setters a writable one. The pointer is valid only while the song and chart lists are not
// resized.
template <typename Songs>
auto findChart(Songs& songs, int chartidx) -> decltype(songs.front().charts.data()) {
    for (auto& song : songs)
        if (auto* chart = findBy(song.charts, &sChartInfo::chartidx, chartidx)) return chart;
    return nullptr;
}

}  // namespace

// The default for an unknown name is not blank: its name is "Desktop" and it has no charts.
sSongInfo CInfoRepository::GetSong(const std::string& name) const {
    return copyOrDefault(findBy(m_songs, &sSongInfo::name, name));
}

sSongInfo CInfoRepository::GetSong(const std::string& name, const std::string& artist, int seconds) const {
    // The length is compared exactly, so a song with a total of 120.5 matches neither 120 nor 121.
    for (const sSongInfo& song : m_songs)
        if (song.name == name && song.artist == artist && song.total == static_cast<float>(seconds)) return song;
    return {};
}

sSongInfo CInfoRepository::GetSongInfoFromChartId(int chartidx) const {
    for (const sSongInfo& song : m_songs)
        if (findBy(song.charts, &sChartInfo::chartidx, chartidx)) return song;
    return {};
}

sChartInfo CInfoRepository::GetChartInfo(int chartidx) const { return copyOrDefault(findChart(m_songs, chartidx)); }

void CInfoRepository::SetChartMyRankData(int chartidx, int perfect, int great, int good, int miss, int score,
                                         float rate, int rank) {
    sChartInfo* chart = findChart(m_songs, chartidx);
    // The whole record is replaced when the rate is equal or better, even if the score is lower. A
    // chart without a record has rate 0, so a first result of 0 is stored too.
    if (chart && rate >= chart->my.rate) chart->my = {perfect, great, good, miss, score, rate, rank};
}

void CInfoRepository::SetChartGoodLoseData(int chartidx, int good, int lose) {
    if (sChartInfo* chart = findChart(m_songs, chartidx)) {
        chart->good = good;
        chart->lose = lose;
    }
}

void CInfoRepository::SetChartFirstExp(int chartidx, const std::string& nick, int rp) {
    if (sChartInfo* chart = findChart(m_songs, chartidx)) {
        chart->first_exc = nick;
        chart->first_exc_exp = rp;
    }
}

void CInfoRepository::AddChartPlayCount(int chartidx) {
    if (sChartInfo* chart = findChart(m_songs, chartidx))
        chart->chart_playcount = addClamped(chart->chart_playcount, 1);
}

// Sets the amount paid so far instead of adding to it: 30 and then 50 leaves 50. An existing entry
// keeps its reserved value.
void CInfoRepository::AddMyChartsInfo(int chartidx, int point) {
    if (sMyChartInfo* entry = findBy(m_myCharts, &sMyChartInfo::chart_idx, chartidx))
        entry->point = point;
    else
        m_myCharts.push_back({.chart_idx = chartidx, .point = point});
}

void CInfoRepository::DelSongsFavorites(const std::string& name) {
    if (const auto found = std::ranges::find(m_favorites, name); found != m_favorites.end()) m_favorites.erase(found);
}

}  // namespace orbit
