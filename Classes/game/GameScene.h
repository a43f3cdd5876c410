#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/result/ResultAllScene.h"
#include "network/NetworkDelegate.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "repository/Scoring.h"

namespace orbit {

class CBattleWait;
class CGameLayer;
class CMultiNumber;
class COptionNode;
class ProgressTimer;
class Widget;

/// A row of the ranking beside a single play.
struct myOldChartsResult {
    int score = 0;
    std::string end;       ///< the row's label: when the play ended
    bool current = false;  ///< the play that is under way

    /// The higher score comes first.
    bool operator<(const myOldChartsResult& other) const { return score > other.score; }
};

/// One play of the chart chosen in CGameData, alone or against a rival: loading, the count-in, the displays around
/// the note field, the pause and the way to the result.
class CGameScene : public Scene, public CNetworkDelegate {
public:
    /// Below this a won battle is shown as lost.
    static constexpr float kClearAccuracy = 70;

    CGameScene();
    ~CGameScene() override;
    bool init() override;
    void update(float dt) override;

    /// Makes the play a battle. Call it before the scene runs.
    void setOtherUser(const std::string& nickname);
    void setTotalNote(int notes) { m_totalNotes = notes; }
    bool isBattle() const { return !m_rivalNick.empty(); }
    /// Whether the battle's result has arrived.
    bool isEnding() const { return m_battleEnded; }

    /// Null when the song has no such chart.
    CGameLayer* noteField() const { return m_field; }
    int score() const { return m_me.score; }
    float accuracy() const { return m_me.accuracy; }

    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches);
    void onTouchesCancelled(const Touches& touches);

    // Pause. The menu counts as showing exactly while the scene has a touch filter.
    void pauseButton(Widget* sender);
    bool isShowOption() const;
    void showOption();
    void gamePause();
    void gameResumeButton();
    /// The game leaves the screen and comes back. Only a battle goes on by itself.
    void forcePause();
    void gameResume();
    /// Lets go of the play, but not of its song, before a new scene replaces this one.
    void restart();

    // From the note field.
    void loadingCallBack(const TexturePtr& texture);
    void setScores(int perfect, int great, int good, int miss, int combo, float playTime);
    void touchLastNote();
    void checkFullCombo() {}
    void checkAccellent() {}
    void ShowFullCombo();
    void setSummary(const CResultAllScene::songData& summary) { m_summary = summary; }
    void goWait();

    // The displays.
    void setSongName(const std::string& title);
    void setBpm(int bpm);
    void setDifficulty(const std::string& levelname);
    void setLevel(int level);
    void setTotalTime(float seconds) { m_totalTime = seconds; }
    void setTime(float seconds);
    /// Does nothing while an earlier face is being held.
    void changeMyCharFace(int face);
    void changeRivalCharFace(int face);

    void OnChartsSuccess(int playcount, std::vector<sChartNoteInfo> notes) override;
    void OnChartsFaild() override;
    void OnMyPlayChartsSuccess(std::string history) override;
    void OnMyPlayChartsFaild() override {}
    void OnGameEndSuccess(bool firstClear, int addoperation, int addform, int perfect, int great, int good, int miss,
                          int score, int maxscore, float rate, int combo, sAvatarInven* awarded) override;
    void OnGameEndFaild() override;
    void OnGamePlayMatingGameData(int perfect, int great, int good, int miss, int combo, float playtime) override;
    void OnGamePlayMatingGameScore(bool win, sMatingEndData mine, sMatingEndData rival, sAvatarInven* awarded) override;
    /// Until the battle's result is settled or the scene is left.
    bool holdsBattle() const override { return isBattle() && !m_battleEnded && !m_leaving; }
    /// A play waits out an outage: its requests go again until the server answers, or has plainly gone.
    bool ridesOutOutages() const override { return true; }
    void OnGamePlayMatingLoginSuccess() override;
    void OnGamePlayMatingLoginFaild() override { abandonBattle(); }
    void OnGamePlayMatingLoadingFaild() override { abandonBattle(); }
    /// Of a slow server, this may come after the hand-over; it still comes before the notes.
    void OnGamePlaySuccess(int totalnote) override;
    void OnRequestUnanswered(std::string_view request) override;
    void OnRequestOverdue(std::string_view request) override;

private:
    /// The player's or the rival's standing, and the nodes that show it.
    struct Side {
        std::array<Node*, 4> counters{};  ///< perfect, great, good, miss
        Node* scoreNode = nullptr;
        CMultiNumber* number = nullptr;
        int score = 0;
        float accuracy = 0;
        bool hasMissed = false;
        bool hasSlipped = false;
        sMatingEndData result;

        /// True twice at most: for the first miss, and for the first other call that finds anything but perfects.
        bool noticeSetback(const Judgements& counts);
    };

    static constexpr float kFaceHoldSeconds = 5;

    void applyBackgroundSettings();
    void createNoteField();
    void listen();
    void pulseOnBeat();
    void onBackKey();

    // Loading, in the order in which it runs.
    void endTutorial();
    void initLoading();
    void StartOutCome();
    void StartLoading();
    void FillLoadingBars();
    void LoadEffects();
    void loadUi();
    void LoadInGameEffects();
    void LoadMp3Download();
    void FillLoadingBar(Node* bar, Node* sprite, float delay, float duration);
    void EndLoading();
    void StartReady();
    void GameStart();
    Node* addHiddenLayout(const std::string& file, int z);
    void preloadDisplays() const;
    void preparePauseButton();
    void introduceBattle();
    void introducePlayer();
    void showCharacters();

    void InitScoreLabel();
    void initBattlePanels(Node& lowerPane);
    void createScoreUi();
    void buildDigits(Side& side, Node* panel, const std::string& suffix);
    void setNowScore(Node* node, int score);
    void setRate(float percent);
    void holdMyFace(int face);
    void updateSingleRanking();

    Node* battleNode() const;
    void setOtherScores(int perfect, int great, int good, int miss, int combo);
    void setNowScoreRival(Node* node, int score);
    void setRateRival(float percent);
    void updateBattlePercent(float mine, float rival);
    void changeBattleStatusUi();
    void reactToGap();

    void removeTouchFilter();
    void deleteEffectSounds() {}
    void leave();
    void abandon(const std::string& message, const std::string& title);
    void abandonMissingChart();
    void abandonBattle();
    void changeSceneGoResult();
    void goResult();

    sSongInfo m_song;
    sChartInfo m_chart;
    ScoreRules m_rules;
    int m_chartTotal = 0;
    int m_totalNotes = 0;
    int m_bestScore = 0;
    std::string m_rivalNick;
    std::vector<myOldChartsResult> m_earlierResults;

    std::shared_ptr<TouchesListener> m_touchListener;
    std::shared_ptr<KeyListener> m_keyListener;
    CGameLayer* m_field = nullptr;
    COptionNode* m_pauseMenu = nullptr;
    CBattleWait* m_waitingPanel = nullptr;
    ProgressTimer* m_textureBar = nullptr;
    Node* m_main = nullptr;
    Node* m_panels = nullptr;
    Node* m_loadingPanel = nullptr;
    Node* m_readyPanel = nullptr;
    Node* m_fullComboPanel = nullptr;
    Node* m_winPanel = nullptr;
    Node* m_losePanel = nullptr;
    Node* m_rateNode = nullptr;
    Ref<Node> m_transition;

    Side m_me, m_rival;
    Judgements m_counts;
    CResultAllScene::songData m_summary{};
    int m_loadedTextures = 0;
    int m_myFace = 0;
    float m_myFaceHold = 0;
    float m_statusCoolDown = 0;
    float m_totalTime = 0;
    float m_playTime = 0;
    float m_nextBeat = 0;
    float m_lastBattleSend = 0;
    float m_lastApartTime = 0;

    bool m_notesReceived = false;
    bool m_readyDone = false;
    bool m_bestPassed = false;
    bool m_waitingForResult = false;
    bool m_battleEnded = false;
    bool m_battleWon = false;
    bool m_firstClear = false;
    bool m_leaving = false;
};

}  // namespace orbit
