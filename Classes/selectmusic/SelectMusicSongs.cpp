// The open folder's list of songs.

#include <cstdlib>

#include "repository/ChartAccess.h"
#include "repository/Difficulty.h"
#include "repository/Scoring.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr Size kListSize{466, 425}, kRowSize{466, 65};
// A row starts this far to the left and is moved back by the same distance, so both uses must stay
// equal for it to end at x 0. The time also spaces the starts: the row at index 3 waits 0.15 s,
// and the one at index 8, the last to wait, 0.4 s.
constexpr float kRowSlide = 450, kRowSlideSeconds = 0.05f;
/// The rows below these are out of sight, and need not wait their turn.
constexpr int kStaggeredRows = 9;

/// The easiest chart that is not below the level.
sChartInfo badgeChart(const sSongInfo& song, int minLevel) {
    // With charts of levels 3, 7 and 12 and a lowest level of 5, the result is 7. The comparison
    // is strict, so of two charts with the same level the earlier one stays.
    const sChartInfo* easiest = nullptr;
    for (const sChartInfo& chart : song.charts) {
        if (chart.level >= minLevel && (!easiest || chart.level < easiest->level)) easiest = &chart;
    }
    // A song with no chart high enough still gets a badge, filled from a default chart.
    return easiest ? *easiest : sChartInfo{};
}

void showRowTitle(Node* row, const std::string& name) {
    // The name is written here even when this panel ends up hidden, because OnSongList reads it
    // back as the key of the tapped song.
    setText(row, "TextPanel/Title", name);
    const bool scrolls = startMarquee(nodeAt(row, "TextPanel/Title"), "TitleSub");
    setVisible(row, "TextPanel", scrolls);
    setVisible(row, "Title_2", !scrolls);
    if (!scrolls) setText(row, "Title_2", name);
}

void showRowDifficulty(Node* row, const sChartInfo& chart) {
    const auto show = [&](const char* file) { setImage(row, "LevelNode/LevelIcon", file); };
    const Difficulty difficulty = difficultyOf(chart);
    if (difficulty == Difficulty::Easy) show("ms-songlist-level-badge-01easy.png");
    if (difficulty == Difficulty::Core) show("ms-songlist-level-badge-02core.png");
    if (difficulty == Difficulty::Extra) show("ms-songlist-level-badge-03extra.png");
    // OnSongList turns this text back into a number to open the chart panel, so it has to stay a
    // bare level.
    setText(row, "LevelNode/LevelNumberText", std::to_string(chart.level));
}

void showRowBest(Node* row, const sMyRank& best) {
    // Either value being zero counts as not played, and the clear mark is hidden with its old
    // contents left in place.
    const bool played = best.rank != 0 && best.rate != 0;
    setVisible(row, "ClearNode", played);
    if (!played) return;
    setImage(row, "ClearNode/ClearIcon", "ms-songlist-rank-badge-rank-" + std::string(rankLetter(best.rate)) + ".png");
    setText(row, "ClearNode/ClearPerText", format("%.1f", CSelectMusicScene::drop(best.rate, 1)));
}

// Must run after changeChartLevel on the same row, since that hides SelectedNode again.
void highlight(Node* row, bool selected) {
    for (const char* title : {"TextPanel/Title", "TextPanel/TitleSub", "Title_2"}) {
        setTextColor(row, title, selected ? kWhite : kBlack);
    }
    setVisible(row, "SelectedNode", selected);
    setImage(row, "LockNode/LockIcon", format("ms-songlist-song-bg-lock-%s.png", selected ? "white" : "black"));
}

}  // namespace

void CSelectMusicScene::buildSongList() {
    ListView* list = folderStack()->addChild(make<ListView>(kListSize), -1, "SelectMusicList");
    list->onSelect(std::bind_front(&CSelectMusicScene::OnSongList, this));
    int index = 0;
    for (const sSongInfo& song : getListLevel()) {
        // The delay grows with the index up to the limit and is zero beyond it, so a long list
        // does not hold its lower rows back.
        const float wait = index < kStaggeredRows ? kRowSlideSeconds * static_cast<float>(index) : 0;
        orbit::runAction(list->addChild(CreateSongInfoPanel(song, m_nMinLevel)), "SongNode",
                         act::sequence({act::delay(wait), act::moveBy(kRowSlideSeconds, {kRowSlide, 0})}));
        ++index;
    }
    // The running index doubles as the number of songs, so zero here means that the folder gave
    // none and the note takes their place.
    if (index > 0) return;
    Node* note = list->addChild(loadLayout("SongListEmpty.csb"), 0, "EmptyNote");
    setCaptions(note, {{"text", m_bFavorites ? 5107 : 5108}});
}

Panel* CSelectMusicScene::CreateSongInfoPanel(const sSongInfo& song, int minLevel) {
    auto* item = make<Panel>(kRowSize);
    item->setName(song.name);
    item->setTouchEnabled(true);
    Node* row = item->addChild(loadLayout("SongNode.csb"), 0, "SongNode");
    // Without its layout the item is returned bare and gets no entry in m_mapSongNode.
    if (!row) return item;
    // The slide moves this inner node, while the item itself stays where the list puts it.
    row->setPosition({-kRowSlide, 0});
    showRowTitle(row, song.name);
    changeChartLevel(row, badgeChart(song, minLevel));
    orbit::setVisible(row, "star_icon", options().isDownloadSong(song.name));
    // Later refreshes reach the row through this map. The name is the key, so a second song of the
    // same name takes over the entry.
    m_mapSongNode[song.name] = row;
    return item;
}

// An unknown title gives null, which changeChartLevel accepts and ignores.
Node* CSelectMusicScene::rowOf(const std::string& title) const {
    const auto found = m_mapSongNode.find(title);
    return found == m_mapSongNode.end() ? nullptr : found->second.get();
}

void CSelectMusicScene::changeChartLevel(Node* row, const sChartInfo& chart) {
    if (!row) return;
    showRowDifficulty(row, chart);
    // Hiding the mark here means that a caller who refreshes the selected row has to call
    // highlight afterwards, as refreshSelectedRow does.
    orbit::setVisible(row, "SelectedNode", false);
    orbit::setVisible(row, "LockNode", !isChartOpen(chart));
    setPercent(row, "LockNode/LockGage", percentOf(amountPaid(chart.chartidx), chart.point));
    showRowBest(row, chart.my);
}

// Puts the listed rows back to their badge charts, the selected row included. To keep showing the
// chart chosen there, call refreshSelectedRow next.
void CSelectMusicScene::changeAllNowChartLevel() {
    for (const sSongInfo& song : getListLevel()) changeChartLevel(rowOf(song.name), badgeChart(song, m_nMinLevel));
}

void CSelectMusicScene::refreshSelectedRow() {
    changeChartLevel(rowOf(m_strSongName), m_SelectChart);
    highlight(rowOf(m_strSongName), true);
}

void CSelectMusicScene::OnSongList(ListView* list) {
    Node* row = nodeAt(list->item(list->selectedIndex()), "SongNode");
    if (!row || !takeListTap()) return;
    scrollView()->removeChild("NoticeInfoNode");
    orbit::setVisible(songPanel(), "", true);
    changeAllNowChartLevel();
    // The refresh above hides the old SelectedNode but leaves the titles and the lock icon white,
    // so the old row is reset by itself. This has to come before the new row is marked: on a
    // second tap on the same row both are one node, and it must end up selected.
    highlight(nodeAt(list->item(m_nSelectSong), "SongNode"), false);
    highlight(row, true);
    m_nSelectSong = list->selectedIndex();
    m_strSongName = textAt(row, "TextPanel/Title");

    const sSongInfo song = repository().GetSong(m_strSongName);
    showSongTitle(song.name);
    showSongText("SongNode/Artist", "ArtistSprite", song.artist);
    showSongText("SongNode/Genre", "GenreSprite", song.genre);
    for (const char* path : {"SongNode/BPM", "LevelNode", "favorite_button"})
        orbit::setVisible(songPanel(), path, true);
    orbit::setVisible(songPanel(), "EmptyNode", false);

    if (m_pPreListenPlayer) m_pPreListenPlayer->Stop();
    downloadOggPreListen(song.file);

    const bool saved = options().isDownloadSong(m_strSongName);
    orbit::setVisible(row, "star_icon", saved);
    setEnabled(uiLayer(), "DownNode_star/starButton", true);
    setSelected(uiLayer(), "DownNode_star/starButton", saved);
    // The level is taken from the row, which changeAllNowChartLevel has just set back to its badge
    // chart. If the row had been showing level 12 and its badge is 7, the panel is built for 7.
    fillChartPanel(buildChartList(song, std::atoi(textAt(row, "LevelNode/LevelNumberText").c_str())));
}

}  // namespace orbit
