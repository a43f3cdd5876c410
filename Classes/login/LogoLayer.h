#pragma once

#include "login/RingLayer.h"
#include "platform/input/Input.h"

namespace orbit {

/// The title's animated logo, and its input: one tap once the server has answered, or the back key twice to quit.
/// Its parent is the CStartScene.
class CLogoLayer final : public CRingLayer {
public:
    bool init() override;
    void update(float dt) override;

    /// From its next blink on, the prompt shows and a tap opens the login scene.
    void OnServerChecked();
    /// The tap signs the stored account in instead.
    void OnQuickLoginChecked() { m_bQuickLogin = true; }

    void PlayTouch();
    void PlayCircleLine() override;
    void PlayCircleBlink() override;

private:
    static constexpr double kNoSweep = -1;

    void addOutlines();
    void addWordmark();
    void addDots();
    void addCaptions();
    void addBar(const std::string& name, const std::string& image, int z, Vec2 changeRate);
    void burstDots(float firstDelay, float stagger);

    void listen();
    void onTouchesEnded();
    void onKeyReleased(Key key);

    bool m_bServerChecked = false;
    bool m_bInputReady = false;
    bool m_bQuickLogin = false;
    double m_dStrokeTime = kNoSweep;  ///< seconds into the highlight's sweep
    std::shared_ptr<TouchesListener> m_pTouchListener;
    std::shared_ptr<KeyListener> m_pKeyListener;
    bool m_bBackPressed = false;
    bool m_bVoicePlayed = false;
};

}  // namespace orbit
