#pragma once

#include "platform/scene/Sprite.h"
#include "repository/Records.h"

namespace orbit {

/// A picture that is drawn for the top left lane, mirrored for `lane`.
Sprite* makeLaneGlow(int lane);

/// A soft circle that closes in on the centre at the note speed and marks a bar. The note field moves it.
class CGradCircle : public Node {
public:
    explicit CGradCircle(float speed) : m_speed(speed) {}

    bool init() override;
    void myUpdate(float dt, float playTime);

private:
    static constexpr float kStartDistance = 635;

    const float m_speed;
    float m_distance = kStartDistance;
};

/// Sends glows down the four lanes, from the corners to the ring, at the note speed. The note field moves it.
class CGlowLine : public Node {
public:
    CGlowLine(float speed, sSongInfo song, sChartInfo chart)
        : m_song(std::move(song)), m_chart(std::move(chart)), m_speed(speed) {}

    /// Launches four glows, which take the next four tags.
    void AddGlowTime();
    void myUpdate(float dt, float /*playTime*/) { updateClipper(dt); }
    /// Moves the launches that still have all their glows.
    void updateClipper(float dt);
    void Moving(float dt, Sprite* glow);

private:
    const sSongInfo m_song;
    const sChartInfo m_chart;
    const float m_speed;
    int m_glowCount = 0;
};

}  // namespace orbit
