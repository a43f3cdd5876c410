#pragma once

/// Stand-alone dressings of the play field. The play itself takes its backdrop from its layout and its beats from
/// BeatDecorations.h.

#include <list>
#include <map>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "repository/Records.h"

namespace orbit {

/// The judgement ring with a beat pulse, and glows that run down the lanes on either side of it.
class CBeatEffect : public Node {
public:
    bool init() override;
    void update(float dt) override;

    /// A glow sets out as long before its beat as `laneOffset` is large, whatever its sign.
    void setChartInfo(const sChartInfo& chart, float songLength, float laneOffset);
    sChartInfo* getChartInfo() { return &m_chart; }
    void Start();
    void PlayCenterEffect();

    // A group of four glows has its beat's time as its key. Its value runs from 0 at the corners to 568 at the ring.
    void AddGlowTime(const std::string& key, double value);
    void UpdateGlowTime(const std::string& key, double value) { m_glows[key] = value; }
    void DelGlowTime(const std::string& key);
    void UpdateGlow();

    void initClippingNode(Vec2 position, const std::string& name);

private:
    Node* clipperOf(int lane) const;
    void moveGlows();
    void pulse(float dt);

    std::list<double> m_upcomingBeats, m_activeBeats;
    std::map<std::string, double> m_glows;
    sChartInfo m_chart;
    Sprite* m_pulse = nullptr;
    float m_clock = 0;
    float m_groupLength = 0;
    float m_laneOffset = 0;
    float m_songLength = 0;
    float m_nextPulse = 1;
    float m_pulseTime = 0;  ///< what remains of it, and its scale
    bool m_running = false;
};

/// The still backdrop of the field.
class CGameBackgroundLayer : public Layer {
public:
    bool init() override;
};

/// The judgement ring inside a turning ring of ticks.
class GameStaticAnimationLayer : public Layer {
public:
    bool init() override;
};

}  // namespace orbit
