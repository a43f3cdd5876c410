#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "network/NetworkDelegate.h"
#include "platform/input/Input.h"
#include "platform/net/Downloader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "repository/Passes.h"
#include "repository/Records.h"

namespace orbit {

class COggLoader;
class Sprite;
class TouchFilter;
class VeskViewer;

/// Music selection, the hub of the game: from the song folders to the start of a single play or a battle.
/// Each group of members below has a file of its own. A launch empties the screen for good, so it happens once.
class CSelectMusicScene : public Scene, public CNetworkDelegate {
public:
    /// The live scene, for plain callbacks; null when there is none.
    static inline CSelectMusicScene* m_pGlobalThis = nullptr;

    // --- The scene
    CSelectMusicScene();
    ~CSelectMusicScene() override;
    bool init() override;
    void update(float dt) override;
    void myPause();
    void myResume();
    /// Every node of the subtree runs its own copy of the action.
    static void OnAllChildEvent(Node* node, const Action& action);
    static void OnResetBackRect(Node* layer, Node* square);

    // --- Notices and the ticker
    void goTwitter(Widget* sender, TouchEvent event);
    void TwitterButtonAnimation();
    /// Ends the ticker and starts it again if a text is waiting.
    void OnDelAchieved();
    void OnUserChartsFirstExc(int chartidx, std::string nick, int rp) override;

    // --- The ways out
    void showQuitPopup();
    void OnQuitOkButton(Widget* sender, TouchEvent event);
    void OnQuitCancelButton(Widget* sender, TouchEvent event);
    void QuitService();
    void OnDashboard(Widget* sender, TouchEvent event);
    void goDashboard();
    void ShowDailyCheckIn();
    void endTutorial();

    // --- The header and the lower panel
    void updateHeaderBar();
    void showHeaderBar();
    void showHeaderBarLoop();
    void showButtons();
    static void showStartButtonAnimation(const std::string& layout, Node* node);
    static void pressButtonAnimation(const std::string& layout, Node* node);
    static void activeButtonAnimation(const std::string& layout, Node* node);
    void cancelButtonAnimation(const std::string& layout, Node* node);
    static void disableButtonAnimation(const std::string& layout, Node* node);

    // --- Passes and trial plays. The queries answer whether the pass runs.
    static bool isFreeSongUseTime(int& days, int& hours, int& minutes, int& seconds);
    static bool isFreeChartUseTime(int& days, int& hours, int& minutes, int& seconds);
    static bool isFreeSongUse(int& days, float& share);
    static bool isFreeChartUse(int& days, float& share);
    static bool isChartFreePlay(const sChartInfo& chart);
    void showFreePlay();
    void showMembershipBalloonSong(Widget* sender, TouchEvent event);
    void showMembershipBalloonChart(Widget* sender, TouchEvent event);
    void OnPingSuccess() override;

    // --- Folders
    static Node* MakeCategory(const std::string& text, Vec2 position, float delay, const std::string& image,
                              const std::string& name);
    void OnResetCategory();
    /// Opens or closes a folder. The shifts take the folders above and below it out of sight.
    void clickCategory(int index, int minLevel, int maxLevel, float upShift, float downShift);
    void OnAllSongsButton(Widget* sender, TouchEvent event);
    void OnLevel14Button(Widget* sender, TouchEvent event);
    void OnLevel57Button(Widget* sender, TouchEvent event);
    void OnLevel89Button(Widget* sender, TouchEvent event);
    void OnLevel1011Button(Widget* sender, TouchEvent event);
    void OnLevel12Button(Widget* sender, TouchEvent event);
    void OnOriginalButton(Widget* sender, TouchEvent event);
    void OnMyFavoritesButton(Widget* sender, TouchEvent event);
    void changeEnableTouch() { m_bListTouchLock = false; }
    std::vector<sSongInfo> getListLevel() const;
    bool isNowLevelSong(const sSongInfo& song) const;

    // --- The song list
    Panel* CreateSongInfoPanel(const sSongInfo& song, int minLevel);
    /// Fills a row's badges for the chart, and takes its highlight away.
    static void changeChartLevel(Node* row, const sChartInfo& chart);
    void changeAllNowChartLevel();
    void OnSongList(ListView* list);
    /// With the setting "Optimize", a snapshot in `holder` takes the text's place; otherwise null.
    static Sprite* ChangeSprite(Node* holder, Node* text, const std::string& name);
    static Sprite* MakeSprite(Node* text);

    // --- The preview
    void downloadOggPreListen(const std::string& songFile);
    void playPreListen(const std::string& path);
    void endPreListen();

    // --- The chart list and the chart panel
    void OnChartList(ListView* list);
    void setSongScore(Node* score, Node* formLock, Node* zdLock, const sChartInfo& chart);
    /// True while the chart is not paid in full.
    static bool findPreReleaseChart(const sChartInfo& chart);
    void ShowNormalScoreBoard();

    // --- The rank board
    void showChart(int chartidx, const sMyRank& my, int count, const std::vector<sRankDataInfo>& rows);
    void onChartSingle(CheckBox* sender);
    void onChartMulty(CheckBox* sender);
    /// Cuts off what follows the last of `decimals`.
    static float drop(float value, int decimals);
    void OnChartsRankSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) override;
    void OnChartsRankSingleSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) override;
    void OnChartsRankMultiSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) override;

    // --- Unlocking: ZD in one step, Form by holding a button
    void OnUnlockZdButton(Widget* sender, TouchEvent event);
    void UnlockZdPopupOk(Widget* sender, TouchEvent event);
    void UnlockZdPopupCancel(Widget* sender, TouchEvent event);
    void UnlockZdPopupConfirmOk(Widget* sender, TouchEvent event);
    void OnUnlockButton(Widget* sender, TouchEvent event);
    void onReleaseSong(float dt);
    void OnChartsAddZDSuccess(int chartidx, int balance, int paidSoFar) override;
    void OnChartsAddZDFaild() override;
    void OnRequestUnanswered(std::string_view request) override;

    // --- Saved songs
    void clickFavorit(Widget* sender);
    void DownloadOk(Widget* sender, TouchEvent event);
    void DownloadCancel(Widget* sender, TouchEvent event);
    void removePopup();
    void endDownloadOgg(Node* gauge);
    /// Where the selected song's file is kept; empty when its name is refused.
    std::string saveMp3Download(Widget* sender = nullptr) const;

    // --- The launch
    void OnLaunchButton(Widget* sender, TouchEvent event);
    void OnSingleButton(Widget* sender, TouchEvent event);
    void goLaunch();
    /// Records what is to be played, and calls `next` once the transition covers the screen.
    void TransLoad(void (CSelectMusicScene::*next)());
    void OnMatching();
    void OnDownOgg();
    void fillMatchingMyData();
    void goSingle();
    void endPlayGameTutorial();
    void loopMatching();
    void setEnvisibleLoading();
    static sChartInfo getChartInfo(const sSongInfo& song, int chartidx);
    void OnGamePlaySuccess(int totalnote) override;
    void OnGamePlayFaild() override;

    // --- Matching
    void fillMatchingOtherData();
    void changeLoadEndUIOther();
    /// From the launch until the player plays alone or the scene is left; a battle's play scene takes over from here.
    bool holdsBattle() const override { return m_bLaunching || hasRival(); }
    void OnGamePlayMatingSuccess() override;
    void OnGamePlayMatingFaild() override;
    void OnGamePlayMatingLoginSuccess() override;
    void OnGamePlayMatingLoginFaild() override;
    void OnGamePlayMatingGameStart(std::string nick, int rp, int first_rp, int chartidx, int avatar_idx, int grade,
                                   bool plus, int totalnote) override;
    void OnGamePlayMatingLoadingData(float persent) override;
    void OnGamePlayMatingLoadingFinish() override;
    void OnGamePlayMatingLoadingFaild() override;

    // --- Loading the song
    void downloadOgg();
    void loadGameSong();
    static void recieveFile(unsigned chunk, unsigned now, unsigned total);
    void myRecieveFile(unsigned chunk, unsigned now, unsigned total);
    static std::int64_t getNowTime();
    void changeLoadEndUI();
    void endLoading();
    void goGameScene();
    void replaceGameScene();

private:
    using Call = void (CSelectMusicScene::*)();
    using DownloadBytes = std::int64_t;

    // The scene
    void later(float seconds, Call call, int tag = kNoTag);
    void listenToInput();
    void dropListeners();
    void buildLoadingPanel();
    bool buildUiLayer();
    void buildBackdrop();
    void bindDownloads();
    void stopMusic();
    // Parts of the screen. Each is null once a launch has emptied it.
    Node* uiLayer() const { return findChild("SelectMusicUILayer"); }
    ScrollView* scrollView() const { return find<ScrollView>("SelectMusicUILayer/ScrollView"); }
    Node* folderStack() const { return find("SelectMusicUILayer/ScrollView/MusicListNode"); }
    Node* songPanel() const { return find("SelectMusicUILayer/ScrollView/SongInfoNode"); }
    Node* rankBoard() const { return find("SelectMusicUILayer/ScrollView/RankBoardNode"); }
    Node* lowerPanel() const { return find("HeaderBar/lower_panel"); }
    Node* rowOf(const std::string& title) const;

    // Notices and the ticker
    void buildNoticePanel();
    void showNextPushText();

    // The ways out
    void onKeyReleased(Key key);
    bool hasPopup() const;
    /// Gives up the launch: a fresh music selection, and a message that says why.
    void startOver(const std::string& message);

    // The header and the lower panel
    void buildHeader();
    void setLaunchable(bool launchable);
    void fillPassPanel();

    // Folders
    void buildFolders();
    void tapFolder(int index, TouchEvent event);
    /// False for a tap that follows the last one too closely.
    bool takeListTap();
    void moveFolders(int index, float upShift, float downShift, bool opening);

    // The song list and the song panel
    void buildSongPanel();
    void buildSongList();
    void clearSongPanel();
    void showSongTitle(const std::string& title);
    void showSongText(const std::string& path, const std::string& spriteName, const std::string& text);
    /// Brings the selected song's row up to date for the shown chart.
    void refreshSelectedRow();

    // The preview
    void onPreListenFileTaskSuccess(const DownloadTask& task);
    void onPreListenFinished();

    // The chart list and the chart panel
    /// The answer is the chart that it marks as chosen.
    sChartInfo buildChartList(const sSongInfo& song, int level);
    void fillChartPanel(const sChartInfo& chart);
    void showLock(Node* formLock, Node* zdLock);
    void showUnlockGauge(float paid);
    void followSongLoader();

    // The rank board
    Node* buildRankBoard();
    void removeRankBoard(Size innerSize);
    void selectRankTab(bool single);
    void pointRankHandle();

    // Unlocking
    void beginHold();
    void endHold();
    void showHeldAmount(float paid);
    void confirmZdUnlock();
    void playUnlockTransition();

    // Saved songs
    void askToSave();
    void unsaveSong();
    void showFavorite();
    void onSaveSongTaskProgress(const DownloadTask&, DownloadBytes, DownloadBytes total, DownloadBytes expected);
    void onSaveSongFileTaskSuccess(const DownloadTask& task);
    void onSaveSongTaskError(const DownloadTask& task, const std::string& reason);

    // The launch and matching
    bool isChartChosen() const { return m_nSelectSong != -1 && m_nSelectChart != -1; }
    bool hasRival() const { return m_rivalFound && !m_bSinglePlay; }
    void playAlone();
    void hideHints();
    void waitForRival(float dt);
    bool onTouchBegan(const Touch& touch);
    void awaitBattleStart();
    void failMatching();

    // Loading the song
    void onGameSongTaskProgress(const DownloadTask&, DownloadBytes, DownloadBytes total, DownloadBytes expected);
    void onGameSongFileTaskSuccess(const DownloadTask& task);
    void onGameSongTaskError(const DownloadTask& task, const std::string& reason);
    void onSongFileReady();
    void onSongDecoded(int source);
    void reportLoading(std::int64_t& lastSent) const;
    void updateLoadingBars();
    void abandonLoading();

    std::shared_ptr<TouchListener> m_pTouchListener;
    std::shared_ptr<KeyListener> m_pKeyListener;
    TouchFilter* m_touchFilter = nullptr;
    VeskViewer* m_pTutorial = nullptr;
    std::unique_ptr<CAudioPlayer> m_pBgmPlayer, m_pPreListenPlayer;  ///< null once the scene is on its way out
    Downloader m_pGameSongDownloader, m_pPreListenDownloader, m_pSaveSongDownloader;

    // The open folder.
    int m_nMinLevel = 0, m_nMaxLevel = 0;
    bool m_bFavorites = false;
    bool m_bListTouchLock = false;
    std::map<std::string, Ref<Node>> m_mapSongNode;  ///< rows by song title
    Ref<LoadingBar> m_pDownloadGage;                 ///< of the song that was saved last

    // The selection; -1 for none.
    int m_nSelectSong = -1, m_nSelectChart = -1;     ///< rows of the two lists
    int m_nPlayChartIdx = -1, m_nShowChartIdx = -1;  ///< "chartidx"
    std::string m_strSongName;
    sChartInfo m_SelectChart;

    // The preview.
    std::string m_strPreListenFile;  ///< the one whose download began last
    int m_nPreListenStream = -1;
    int m_nMusicStreamSlot = 0;

    // A hold of the unlock button.
    sMyChartInfo m_MyChart;
    bool m_bUnlockZd = false, m_bUnlockCharging = true;
    float m_fUnlockPaid = 0, m_fUnlockPaidBefore = 0, m_fUnlockWallet = 0, m_fUnlockWalletStart = 0;

    // The launch.
    Node *m_pTransNode = nullptr, *m_pLoadingNode = nullptr;
    Ref<Node> m_pPlayerMe, m_pPlayerRival;
    bool m_bLaunchStarted = false;
    bool m_bLaunching = false;  ///< while it waits for a rival
    bool m_bSinglePlay = false;
    bool m_bGamePlaySent = false, m_bSkipMating = false, m_bMatchingDone = false;
    bool m_rivalFound = false, m_battleStarting = false;
    float m_fPingTimer = 0, m_fMatchingTime = 0;
    std::string m_strRivalNick;

    // Loading: the download is the first half of a percentage, the decoding the second.
    std::string m_strGameSongPath;
    float m_fLoadPercent = 0, m_fRivalLoadPercent = 0;
    bool m_bSongDecoding = false, m_loadingEnded = false;
    int m_decodedSong = -1;  ///< a source of the audio layer, ours until the play takes it
};

/// An upper-cased copy.
std::string Convert(const std::string& text);

/// End callbacks for a stream and for a COggLoader. They reach the live scene, if there is one.
void endOggPlay();
void downloadEnd(COggLoader* loader);

}  // namespace orbit
