// From the launch button to the loading panel.

#include "foundation/AvatarDB.h"
#include "foundation/TouchFilter.h"
#include "gamedata/GameData.h"
#include "repository/ChartAccess.h"
#include "repository/Lookup.h"
#include "selectmusic/PlayerPane.h"
#include "selectmusic/SelectMusicCommon.h"
#include "storyviewer/Tutorial.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr auto kOwnPaneLayout = "player_me.csb";
constexpr FrameRange kSearching = FrameRange{0, 120}.looped(), kSearchingOn = FrameRange{15, 135}.looped();
constexpr FrameRange kAlone = FrameRange{371, 490}.looped();
// Seconds between the start of the transition and the step handed to TransLoad, so the layers are
// swapped while the transition covers them.
constexpr float kCoveredAfter = 0.16666f;

}  // namespace

// Builds both player panes once and hides the whole panel at the end; fillMatchingMyData shows it
// again at launch. The scene keeps each pane in a member and passes the tree a plain pointer, so
// later steps reach the panes without a lookup.
void CSelectMusicScene::buildLoadingPanel() {
    m_pPlayerMe = loadLayout(kOwnPaneLayout);
    m_pPlayerRival = loadLayout("player_rival.csb");
    if (Node* place = nodeAt(m_pLoadingNode, "me")) place->addChild(m_pPlayerMe.get());
    if (Node* place = nodeAt(m_pLoadingNode, "rival")) place->addChild(m_pPlayerRival.get());
    setCaptions(m_pLoadingNode, {{"singleplay_01", 276},
                                 {"singleplay_02", 277},
                                 {"singleplay_03", 278},
                                 {"singleplay_04", 279},
                                 {"singleplay_05", 280},
                                 {"match_complete_anim/words", 5118},
                                 {"match_loading/words", 5119}});
    setEnvisibleLoading();
}

void CSelectMusicScene::OnLaunchButton(Widget* sender, TouchEvent event) {
    Node* look = nodeAt(sender, "launch_button_anim");
    // The press and cancel looks play even when no chart is chosen; the launch itself needs Ended
    // and a chosen chart.
    if (event == TouchEvent::Began) pressButtonAnimation(kLaunchButtonLayout, look);
    if (event == TouchEvent::Cancelled) cancelButtonAnimation(kLaunchButtonLayout, look);
    if (event != TouchEvent::Ended || !isChartChosen()) return;
    // A pass may have run out since the chart was chosen.
    if (!isChartOpen(m_SelectChart)) return ShowNormalScoreBoard();

    // Set before the preview is stopped: playPreListen returns at once while this flag is set, so
    // a preview whose download ends late stays silent.
    m_bLaunchStarted = true;
    // Touch stays off through the button animation and the transition, until OnMatching turns it
    // on again.
    m_touchFilter->enableTouch(false);
    options().playSound(Sound::MainButton);
    onPreListenFinished();
    activeButtonAnimation(kLaunchButtonLayout, look);
    later(kButtonSeconds, &CSelectMusicScene::goLaunch);
    sender->setEnabled(false);
}

void CSelectMusicScene::OnSingleButton(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Began || !isChartChosen()) return;
    sender->setEnabled(false);
    // If a launch had already begun, the preview was stopped then, so it is stopped here only on
    // the first start.
    if (!std::exchange(m_bLaunchStarted, true)) onPreListenFinished();
    orbit::setVisible(this, "HeaderBar", false);
    // The server accepts no result of a play that it has not been told of.
    m_bSkipMating = true;
    // waitForRival tests the same flag, so whichever of the two comes first reports the play and
    // the other sends nothing.
    if (!std::exchange(m_bGamePlaySent, true)) network().sendGamePlay(m_nPlayChartIdx);
    playAlone();
}

// Starts the search for a rival, with OnMatching to follow once the transition covers the screen.
// When the tutorial opens, m_bLaunching becomes false, so taps and matching failures are ignored
// and the launch goes on through endPlayGameTutorial instead.
void CSelectMusicScene::goLaunch() {
    removeChild("AchieveNotice");
    m_bLaunchStarted = true;
    m_touchFilter->enableTouch(false);
    // Taps, matching failures and pings are all held back by the time since launch, so both clocks
    // must restart here.
    m_fMatchingTime = m_fPingTimer = 0;
    m_bSinglePlay = false;
    repository().setUserNoteNum(0);  // The last play's count must not stand in for a late one.
    hideHints();
    TransLoad(&CSelectMusicScene::OnMatching);
    orbit::setVisible(this, "HeaderBar", false);
    // A player's first launch is explained, and is a single play.
    m_bLaunching = !openTutorial(*this, "loading", [this] { endPlayGameTutorial(); });
    options().playSound(Sound::Voice153);
}

// Records the song and chart before anything else, because fillMatchingMyData, waitForRival and
// endPlayGameTutorial read the chart index back from CGameData. The given step then runs behind
// the transition.
void CSelectMusicScene::TransLoad(void (CSelectMusicScene::*next)()) {
    CGameData::get()->SetPlaySongInfo(m_strSongName, m_nPlayChartIdx);
    orbit::setVisible(m_pTransNode, "", true);
    playFrames(m_pTransNode, kTransitionLayout);
    later(kCoveredAfter, next);
}

// Touch comes back only after the panel is filled, since from here on a tap means leaving the
// search.
void CSelectMusicScene::OnMatching() {
    fillMatchingMyData();
    m_touchFilter->enableTouch(true);
}

void CSelectMusicScene::endPlayGameTutorial() {
    // Set before the report goes out, so that its reply in OnGamePlaySuccess does not ask for a
    // match.
    m_bSkipMating = true;
    network().sendGamePlay(CGameData::get()->GetPlaySongChartIndex());
    playAlone();
}

// Every way into a single play ends here: the single button, the tutorial, a tap during the search
// and a failed matching. With m_bLaunching false, a rival who turns up afterwards is answered with
// a cancel.
void CSelectMusicScene::playAlone() {
    m_bLaunching = false;
    m_bSinglePlay = true;
    // A "GamePlay" reply still on its way must not start the matching that the player has left.
    m_bSkipMating = true;
    TransLoad(&CSelectMusicScene::OnDownOgg);
    hideHints();
}

// A single play has nobody to wait for, so the song is fetched as soon as the panel is up; in a
// match fillMatchingOtherData starts the fetch.
void CSelectMusicScene::OnDownOgg() {
    fillMatchingMyData();
    downloadOgg();
}

// Swaps the selection screen for the loading panel. It can run twice in one launch, first for the
// search and again when the player leaves it for a single play; m_bSinglePlay must be set before
// the call, as it picks the arrangement.
void CSelectMusicScene::fillMatchingMyData() {
    for (const char* name : {"SelectMusicBackLayer", "SelectMusicUILayer", "AchieveNotice"}) {
        Node* layer = findChild(name);
        if (!layer) continue;
        layer->stopAllActions();
        layer->removeAllChildren();
    }
    // Emptied along with the layers, so that no entry outlives the nodes just removed.
    m_mapSongNode.clear();

    orbit::setVisible(m_pLoadingNode, "", true);
    if (m_bSinglePlay) {
        // Rearranged now, while the transition hides it.
        showFrame(m_pLoadingNode, kLoadingLayout, kAlone.from);
        later(0.5f, &CSelectMusicScene::goSingle);
    } else {
        // The search animation repeats until a rival arrives or the player goes on alone.
        playFrames(m_pLoadingNode, kLoadingLayout, kSearching);
    }
    const sUserInfo user = repository().GetUserInfo();
    const sSongInfo song = repository().GetSong(m_strSongName);
    playerPane::showAvatar(m_pPlayerMe, equippedAvatar());
    playerPane::present(m_pPlayerMe, kOwnPaneLayout, {user.nick, user.rp, user.first_rp, user.first_rp}, song,
                        getChartInfo(song, CGameData::get()->GetPlaySongChartIndex()));
}

void CSelectMusicScene::goSingle() {
    playFrames(m_pLoadingNode, kLoadingLayout, kAlone);
    showOnly(m_pLoadingNode, {"match_anim", "match_complete_anim", "match_loading"}, "match_loading");
}

void CSelectMusicScene::loopMatching() { playFrames(m_pLoadingNode, kLoadingLayout, kSearchingOn); }

void CSelectMusicScene::setEnvisibleLoading() { orbit::setVisible(m_pLoadingNode, "", false); }

// Returns a copy, and a default chart when the song has none with this index, so the caller needs
// no null check.
sChartInfo CSelectMusicScene::getChartInfo(const sSongInfo& song, int chartidx) {
    return copyOrDefault(findBy(song.charts, &sChartInfo::chartidx, chartidx));
}

void CSelectMusicScene::OnGamePlaySuccess(int totalnote) {
    // The count is kept for a single play too, as replaceGameScene passes the user's note count to
    // the play in both cases. Only the request for a match depends on the flags.
    repository().setUserNoteNum(totalnote);
    if (m_bLaunchStarted && !m_bSkipMating) network().sendGameMating();
}

// The server would not take the result of a play that it has not heard of.
void CSelectMusicScene::OnGamePlayFaild() {
    // Without a launch under way there is nothing to undo, so the failure is ignored.
    if (m_bLaunchStarted) startOver(kServerError);
}

}  // namespace orbit
