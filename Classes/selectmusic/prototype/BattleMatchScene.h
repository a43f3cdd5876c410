#pragma once

#include "foundation/CommonLayer.h"

namespace orbit {

/// The song's splash between the matching and the play.
class CMediaInfo : public CCommonLayer {
public:
    bool init() override;

    void startAnimation();
    void endLoading();

private:
    Node* m_pMediaNode = nullptr;
    Node* m_pLoadingIcon = nullptr;
};

/// A prototype of the way from a match to the play, with placeholder players and no server. Nothing leads here. The
/// play that follows needs a song chosen beforehand.
class CBattleMatchScene : public Scene {
public:
    bool init() override;
    void update(float dt) override;

    static void setMyName(Node* panel);
    static void setOtherName(Node* panel);
    static void setOtherNameDefault(Node* panel);

    void goGameScene();
    void changeSceneToGame();

private:
    enum class State { Idle, Flash, Transition, Splash };

    void enter(State state);
    void revealRival();
    void showSplash();

    Node* m_pMatchTransNode = nullptr;
    Node* m_pIdleNode = nullptr;
    Node* m_pFlashNode = nullptr;
    CMediaInfo* m_pMediaInfo = nullptr;
    float m_fStateTime = 0;
    State m_nMatchState = State::Idle;
};

}  // namespace orbit
