// The stack of song folders, and which songs each of them lists.

#include <algorithm>
#include <array>

#include "repository/ChartAccess.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

using Self = CSelectMusicScene;

// One row of the stack. The level range includes both ends. Opening this folder moves those above
// it by upShift and those below it by downShift; a negative shift goes down.
struct Folder {
    const char* name;
    const char* title;
    const char* colour;
    float delay;
    void (Self::*handler)(Widget*, TouchEvent);
    int minLevel = 0, maxLevel = 0;
    float upShift = 0, downShift = 0;
};

// These are indexes into kFolders, so both must keep the same order, which is also the order from
// top to bottom.
enum FolderIndex { kAllSongs, kLevel1To4, kLevel5To7, kLevel8To9, kLevel10, kOriginal, kFavorites };

// From one level folder to the next upShift grows by 70, one kFolderPitch, which brings each
// opened folder to the same height. A new row, or another pitch, therefore needs new shifts.
constexpr std::array kFolders{
    Folder{"AllSongs", "", "black", 0.2f, &Self::OnAllSongsButton, 0, 100, -500, -500},
    Folder{"Level1_4", "LEVEL1-4", "blue", 0.25f, &Self::OnLevel14Button, 0, 4, 80, -430},
    Folder{"Level5_7", "LEVEL5-7", "blue", 0.3f, &Self::OnLevel57Button, 5, 7, 150, -360},
    Folder{"Level8_9", "LEVEL8-9", "blue", 0.35f, &Self::OnLevel89Button, 8, 9, 220, -290},
    Folder{"Level10", "LEVEL10+", "blue", 0.4f, &Self::OnLevel1011Button, 10, 11, 290, -220},
    Folder{"Original", "ORBITUNE ORIGINAL", "cyan", 0.5f, &Self::OnOriginalButton},
    Folder{"MyFavorites", "MY FAVORITES", "green", 0.55f, &Self::OnMyFavoritesButton, 0, 12, 430, -10},
};

// The tag is where a folder's state is kept: clickCategory reads it to tell opening from closing.
constexpr int kClosedTag = 1000, kOpenTag = 1001;
constexpr Size kFolderSize{466, 75};
constexpr float kTopSlot = 490, kFolderPitch = 70;
/// The open folder stops this far short of the shift that hides the folders above it.
constexpr float kOpenFolderLag = 10;
// Longer than the 0.1 seconds that the folders move, so a tap cannot start a second move amid the
// first.
constexpr float kTapLockSeconds = 0.2f;

std::string folderImage(const Folder& folder, bool open) {
    return format("ms-songlist-folder-%s%s.png", folder.colour, open ? "-open" : "");
}

/// Locks are ignored, so a folder may count more songs than it lists.
bool isCounted(const sSongInfo& song, int index) {
    if (index == kAllSongs) return true;
    if (index == kOriginal) return false;
    if (index == kFavorites) return options().isDownloadSong(song.name);
    const Folder& folder = kFolders[index];
    // One chart in range is enough, so a song with charts of levels 3, 6 and 9 counts in three
    // folders. For the lower bound a negative level is taken as 0, which puts it in LEVEL1-4.
    return std::ranges::any_of(song.charts, [&](const sChartInfo& chart) {
        return std::max(chart.level, 0) >= folder.minLevel && chart.level <= folder.maxLevel;
    });
}

}  // namespace

void CSelectMusicScene::buildFolders() {
    Panel* stack = scrollView()->addChild(make<Panel>(Size{480, 500}), 1, "MusicListNode");
    stack->setPosition({0, 80});
    stack->setClipping(true);
    // The folders start one width left of the stack, out of its clipped area, and MakeCategory
    // slides them in by that same width to x 0. Their rising delays bring them in one after
    // another.
    Vec2 position{-kFolderSize.width, kTopSlot};
    for (const Folder& folder : kFolders) {
        Node* node = MakeCategory(folder.title, position, folder.delay, folderImage(folder, false), folder.name);
        onTouch(stack->addChild(node), "Button", this, folder.handler);
        position.y -= kFolderPitch;
    }
}

Node* CSelectMusicScene::MakeCategory(const std::string& text, Vec2 position, float delay, const std::string& image,
                                      const std::string& name) {
    Node* folder = loadLayout("SongTagNode.csb");
    if (!folder) return nullptr;
    folder->setSize(kFolderSize);
    folder->setName(name);
    folder->setPosition(position);
    folder->setTag(kClosedTag);
    folder->runAction(act::sequence({act::delay(delay), act::moveBy(0.3f, {kFolderSize.width, 0}, ease::in(0.3f))}));
    if (!image.empty()) orbit::setImage(folder, "Background", image);
    orbit::setText(folder, "Title", text);
    return folder;
}

// Writes the counts into folders that already stand, so buildFolders has to come first. The
// figures do not follow later changes by themselves.
void CSelectMusicScene::OnResetCategory() {
    const std::vector<sSongInfo> songs = repository().GetSongList();
    for (int index = 0; index < std::ssize(kFolders); ++index) {
        const size_t count = std::ranges::count_if(songs, [&](const auto& song) { return isCounted(song, index); });
        orbit::setText(nodeAt(folderStack(), kFolders[index].name), "Count", format("%zu SONGS", count));
    }
}

void CSelectMusicScene::OnAllSongsButton(Widget*, TouchEvent event) { tapFolder(kAllSongs, event); }
void CSelectMusicScene::OnLevel14Button(Widget*, TouchEvent event) { tapFolder(kLevel1To4, event); }
void CSelectMusicScene::OnLevel57Button(Widget*, TouchEvent event) { tapFolder(kLevel5To7, event); }
void CSelectMusicScene::OnLevel89Button(Widget*, TouchEvent event) { tapFolder(kLevel8To9, event); }
void CSelectMusicScene::OnLevel1011Button(Widget*, TouchEvent event) { tapFolder(kLevel10, event); }
void CSelectMusicScene::OnOriginalButton(Widget*, TouchEvent event) { tapFolder(kOriginal, event); }
void CSelectMusicScene::OnMyFavoritesButton(Widget*, TouchEvent event) { tapFolder(kFavorites, event); }

void CSelectMusicScene::OnLevel12Button(Widget*, TouchEvent event) {
    if (event == TouchEvent::Ended) m_bFavorites = false;
}

void CSelectMusicScene::tapFolder(int index, TouchEvent event) {
    // The lock is tested before m_bFavorites changes; otherwise a tap that is then ignored would
    // still alter the filter of the list on screen.
    if (event != TouchEvent::Ended || m_bListTouchLock) return;
    m_bFavorites = index == kFavorites;
    const Folder& folder = kFolders[index];
    if (index != kOriginal) clickCategory(index, folder.minLevel, folder.maxLevel, folder.upShift, folder.downShift);
}

bool CSelectMusicScene::takeListTap() {
    // The exchange sets the lock and tells whether it was already set, so only the first of
    // several quick taps gets true.
    if (std::exchange(m_bListTouchLock, true)) return false;
    later(kTapLockSeconds, &CSelectMusicScene::changeEnableTouch);
    options().playSound(Sound::MusicSelect);
    return true;
}

void CSelectMusicScene::clickCategory(int index, int minLevel, int maxLevel, float upShift, float downShift) {
    Node* folder = nodeAt(folderStack(), kFolders.at(index).name);
    // The folder is tested first, so that a missing one neither takes the lock nor plays the
    // sound.
    if (!folder || !takeListTap()) return;
    // Opening and closing both drop the choice. -1 means none for the rows and the shown chart,
    // while the chart to play uses 0.
    m_nSelectSong = m_nSelectChart = m_nShowChartIdx = -1;
    m_nPlayChartIdx = 0;
    m_strSongName.clear();
    clearSongPanel();

    const bool opening = folder->tag() == kClosedTag;
    folder->setTag(opening ? kOpenTag : kClosedTag);
    orbit::setImage(folder, "Background", folderImage(kFolders[index], opening));
    showSongText("SongNode/TitlePanel/Title", "TitleSprite", opening ? "Select Music" : "Select Category");
    moveFolders(index, upShift, downShift, opening);
    if (opening) {
        if (index == kAllSongs) options().playSound(Sound::Voice127);
        // getListLevel filters by this range, so it is set before the list is built.
        m_nMinLevel = m_bFavorites ? 0 : minLevel;
        m_nMaxLevel = maxLevel;
        buildSongList();
    } else {
        // The map is emptied before the list goes, so that no entry outlives its row.
        m_mapSongNode.clear();
        folderStack()->removeChild("SelectMusicList");
        setEnabled(uiLayer(), "DownNode_star/starButton", false);
        removeRankBoard({1080, 570});
        setLaunchable(false);
    }
}

// An opened folder ends in the top slot: LEVEL5-7 stands at 490 - 2 * 70 = 350 and moves by 150 -
// 10 = 140 to 490. Its upper neighbour goes from 420 to 570 and its lower one from 280 to -80,
// both outside the clipped stack. Closing plays the same shifts with the sign turned, so it must
// get the values that opening got.
void CSelectMusicScene::moveFolders(int index, float upShift, float downShift, bool opening) {
    for (int other = 0; other < std::ssize(kFolders); ++other) {
        Node* folder = nodeAt(folderStack(), kFolders[other].name);
        const float ownShift = index == kAllSongs ? 0 : upShift - kOpenFolderLag;
        const float shift = other < index ? upShift : other > index ? downShift : ownShift;
        orbit::runAction(folder, "", act::moveBy(0.1f, {0, opening ? shift : -shift}));
        // While a folder is open it alone takes taps, so it has to be closed before another can
        // open.
        setTouchEnabled(folder, "Button", !opening || other == index);
    }
}

std::vector<sSongInfo> CSelectMusicScene::getListLevel() const {
    std::vector<sSongInfo> songs = repository().GetSongList();
    std::erase_if(songs, [this](const sSongInfo& song) {
        return (m_bFavorites && !options().isDownloadSong(song.name)) || !isNowLevelSong(song);
    });
    return songs;
}

bool CSelectMusicScene::isNowLevelSong(const sSongInfo& song) const {
    return std::ranges::any_of(song.charts, [this](const sChartInfo& chart) {
        // The same chart must be in range and playable. With the range 5 to 7, a song whose level
        // 3 is paid and whose level 6 is not stays out, unless locked songs are shown or a trial
        // play is left.
        if (chart.level < m_nMinLevel || chart.level > m_nMaxLevel) return false;
        return options().showLockSong || amountPaid(chart.chartidx) >= chart.point || trialPlaysLeft() > 0;
    });
}

}  // namespace orbit
