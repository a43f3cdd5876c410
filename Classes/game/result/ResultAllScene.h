#pragma once

#include <memory>

#include "audio/AudioPlayer.h"
#include "network/NetworkDelegate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"
#include "repository/Records.h"

namespace orbit {

class CMultiNumber;

/// Follows every play, single or battle: the score board, the tier, the avatar, the vote on the chart and sharing.
class CResultAllScene : public Scene, public CNetworkDelegate {
public:
    /// What a score board shows of a play.
    struct songData {
        int perfect = 0;
        int great = 0;
        int good = 0;
        int miss = 0;
        int maxCombo = 0;
        float rate = 0;  ///< accuracy in percent
        int score = 0;
        int bpm = 0;
    };

    /// The board shows `mine`, the server's word, in place of `summary`. `rival` counts only after a battle.
    CResultAllScene(const sSongInfo& song, const sChartInfo& chart, const songData& summary, bool single, bool won,
                    const sMatingEndData& mine, const sMatingEndData& rival, bool firstClear, int tag = kNoTag);
    ~CResultAllScene() override;

    bool init() override;
    void myPause();
    void myResume();

    void setSongInfo(const sSongInfo& song) { m_song = song; }
    void setChartInfo(const sChartInfo& chart) { m_chart = chart; }
    /// A default chart when the song has none of that index.
    static sChartInfo getChartInfo(const sSongInfo& song, int chartidx);
    /// Cuts `x` toward zero to `places` decimal places.
    static float drop(float x, int places);

    /// Opens the Facebook share dialog for the last capture.
    void uploadFacebook();
    void hideShareCaption();

private:
    // ResultAllScene.cpp
    void showCaptions();
    void showBoards();
    void setTouchListener();
    void goSongSelect(Widget* sender);
    void goSongSelects();
    songData rivalSummary() const;
    bool rivalWon() const;

    // ResultVote.cpp
    void openVote();
    void Like(Widget* sender, TouchEvent event);
    void UnLike(Widget* sender, TouchEvent event);
    void vote(TouchEvent event, std::string_view box, std::string_view otherBox);
    bool isTicked(std::string_view box) const;
    void showVotes();
    void sendVote() const;

    // ResultBoard.cpp
    void makeScoreBoard(Node* board, const sSongInfo& song, const sChartInfo& chart, const songData& summary,
                        const sMatingEndData& result, bool mine);
    static CMultiNumber* MakeScore(CMultiNumber*& number, int value, Vec2 position, int digits);
    static void addSmallNumber(Node* host, int value, int digits, float delay);
    void showRewards(Node* board, const sMatingEndData& result, bool mine) const;
    std::string rankPointChange(const sMatingEndData& result, bool gained) const;

    // ResultHeader.cpp
    void chnageHeaderBar(bool mine);

    // ResultOverlays.cpp
    void showRankup();
    void RankUpAnimationEnd() { m_dismissable = true; }
    void FirstExc();
    void runFirstExcellentLoop();
    Node* openOverlay(Node& parent, const std::string& file, const std::string& name, int z);
    void dismissOverlay();

    // ResultCharacter.cpp
    void openBackground();
    void runBackgroundLoop();
    void changeBgData(bool mine);
    void showOutcome(bool mine);
    void OnRivalButton(Widget* sender, TouchEvent event);
    void checkMyFace(const songData& summary, bool won);
    void checkOtherFace(const songData& summary, bool won);
    void changeMyFace(int expression);
    void changeOtherFace(int expression);

    // ResultSharing.cpp
    void openSharing();
    void ShareTwitter(Widget* sender, TouchEvent event);
    void ShareFacebook(Widget* sender, TouchEvent event);
    void showShareCaption(const std::string& caption);

    bool m_won;
    bool m_rivalPrevailed;  ///< as the server decided, whatever the accuracies
    bool m_single;
    bool m_firstClear;
    sSongInfo m_song;
    sChartInfo m_chart;
    songData m_summary;
    sMatingEndData m_mine;
    sMatingEndData m_rival;

    Node* m_root = nullptr;
    Node* m_scorePanel = nullptr;
    Node* m_firstClearNode = nullptr;
    Node* m_rankUpNode = nullptr;
    bool m_dismissable = false;
    bool m_showsRival = false;
    std::shared_ptr<TouchesListener> m_touchListener;
    /// A handle of its own: the next screen has started its music by the time this one stops it.
    CAudioPlayer m_music;
};

/// The newest result scene, while it exists.
extern CResultAllScene* g_pResult;

}  // namespace orbit
