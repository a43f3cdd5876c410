/*
 * Draws a pulsing ring with glows that run down the four lanes, and builds two plain layers of
 * pictures. The beat node needs setChartInfo() to queue its beats and then Start() to set its own
 * clock going; until then update() does nothing. A beat moves from the upcoming list to the active
 * one when its glows set out, and leaves that list with them when its time has come. In between, a
 * map from the beat's text key to its distance tells UpdateGlow() where the glows belong.
 */
#include "game/FieldLayers.h"

#include "game/BeatDecorations.h"
#include "game/Pictures.h"
#include "platform/core/Format.h"
#include "platform/scene/DrawNode.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

constexpr auto kRingPicture = "play-judgecircle.png";
constexpr int kRingZ = 1, kGlowZ = 1, kClipperZ = 3;
constexpr Size kClipperSize{490, 640};
// The areas cover x from 0 to 490 and from 646 to 1136, which leaves a gap of 156 points around
// the centre at 568.
constexpr Vec2 kLeftClipperAt{0, 0}, kRightClipperAt{646, 0};

constexpr double kFullLane = 568;
/// Where a glow of the top left lane starts and ends in its clipping area; the other lanes mirror it.
constexpr Vec2 kGlowFrom{0, 602}, kGlowTo{490, 357};
constexpr float kBeatsPastTheEnd = 10;
constexpr float kPulseStart = 1.5f, kPulseEnd = 0.1f;
constexpr int kRestingRingOpacity = 125;

Sprite* addCentred(Node& parent, const char* file, int z) {
    Sprite* sprite = parent.addChild(make<Sprite>(file), z);
    if (sprite) sprite->setPosition(field::kCentre);
    return sprite;
}

void addClipper(Node& parent, Vec2 position, const std::string& name = {}) {
    auto* stencil = make<DrawNode>();
    stencil->addRect(Rect::of(kClipperSize), kWhite);
    Node* clipper = parent.addChild(make<ClippingNode>(stencil), kClipperZ, name);
    clipper->setSize(kClipperSize);
    clipper->setPosition(position);
}

Vec2 mirrored(Vec2 point, int lane) {
    // In lane 3 the point (490, 357) becomes (0, 283), measured within the right-hand area.
    return {field::isLeftLine(lane) ? point.x : kClipperSize.width - point.x,
            field::isBottomLine(lane) ? kClipperSize.height - point.y : point.y};
}

// The text must come out the same each time for a beat, since it is how the beat's glows are found
// again.
std::string keyOf(double beat) { return format("%.4f", beat); }

int tagOf(const std::string& key, int lane) {
    // The last digit is the lane and the rest is the time in whole milliseconds: "0.5000" in lane
    // 2 gives 5002. Beats within the same millisecond would share their tags.
    return truncateToInt(std::trunc(std::abs(std::atof(key.c_str()) * 1000)) * 10 + lane);
}

}  // namespace

bool CBeatEffect::init() {
    scheduleUpdate();
    m_pulse = addCentred(*this, pictures::kBeatCircle, 0);
    // pulse() uses this sprite unchecked, so init() fails without it. A missing ring is tolerated,
    // because PlayCenterEffect() looks it up and returns if there is none.
    if (!m_pulse) return false;
    m_pulse->setVisible(false);
    if (Sprite* ring = addCentred(*this, kRingPicture, kRingZ)) ring->setName("CenterRing");
    initClippingNode(kLeftClipperAt, "LeftClipper");
    initClippingNode(kRightClipperAt, "RightClipper");
    return true;
}

void CBeatEffect::initClippingNode(Vec2 position, const std::string& name) { addClipper(*this, position, name); }

Node* CBeatEffect::clipperOf(int lane) const {
    return findChild(field::isLeftLine(lane) ? "LeftClipper" : "RightClipper");
}

void CBeatEffect::setChartInfo(const sChartInfo& chart, float songLength, float laneOffset) {
    m_chart = chart;
    m_songLength = songLength;
    m_laneOffset = laneOffset;
    // At 120 bpm and a beatvalue of 4 a group lasts 2 seconds. Without a tempo it is 0, which
    // keeps pulse() from starting any pulse.
    m_groupLength = chart.bpm > 0 ? 60.f / static_cast<float>(chart.bpm) * static_cast<float>(chart.beatvalue) : 0;

    // Whole-number division: a beatvalue of 4 gives a glow every second group, while 1 gives 0 and
    // so a step of 0.
    const int groupsPerGlow = chart.beatvalue / 2;
    const double step = static_cast<double>(m_groupLength) * groupsPerGlow;
    for (double beat = 0; beat <= m_songLength + kBeatsPastTheEnd; beat += step) {
        m_upcomingBeats.push_back(beat);
        // A step of 0 would never reach the end of the loop, so only the beat at 0 is queued.
        if (step <= 0) break;
    }
}

void CBeatEffect::Start() {
    m_clock = 0;
    m_running = true;
}

void CBeatEffect::update(float dt) {
    if (!m_running) return;
    moveGlows();
    pulse(dt);
}

void CBeatEffect::moveGlows() {
    const double travel = std::abs(m_laneOffset);
    if (!m_upcomingBeats.empty() && m_upcomingBeats.front() - travel <= m_clock) {
        // The key is taken before the splice, which moves this beat off the front. At most one
        // beat sets out in a frame.
        AddGlowTime(keyOf(m_upcomingBeats.front()), 0);
        m_activeBeats.splice(m_activeBeats.end(), m_upcomingBeats, m_upcomingBeats.begin());
    }
    // Beats are queued in rising order, so looking at the front is enough to find those that are
    // over.
    for (; !m_activeBeats.empty() && m_activeBeats.front() <= m_clock; m_activeBeats.pop_front()) {
        DelGlowTime(keyOf(m_activeBeats.front()));
    }
    // With a travel of 2, a beat at 10 and the clock at 9, the value is 284, half the lane. With a
    // travel of 0 a beat is already over when it sets out, so the loop above has dropped it before
    // this division.
    for (const double beat : m_activeBeats) UpdateGlowTime(keyOf(beat), kFullLane * (1 - (beat - m_clock) / travel));
    UpdateGlow();
}

void CBeatEffect::pulse(float dt) {
    m_clock += dt;
    // The count starts at 1, so the first pulse comes one group after the start.
    if (m_groupLength > 0 && m_clock > m_nextPulse * m_groupLength) {
        m_nextPulse += 1;
        m_pulseTime = kPulseStart;
        m_pulse->setVisible(true);
        PlayCenterEffect();
    }
    if (m_pulseTime <= 0) return;
    m_pulse->setScale(m_pulseTime);
    // The same number is scale and time left, so a pulse shrinks from 1.5 to 0.1 in about 1.4
    // seconds unless the next one restarts it.
    m_pulseTime -= dt;
    if (m_pulseTime >= kPulseEnd) return;
    m_pulse->setVisible(false);
    m_pulseTime = 0;
}

void CBeatEffect::PlayCenterEffect() {
    Node* ring = findChild("CenterRing");
    if (!ring) return;
    ring->stopAllActions();
    ring->setOpacity(255);
    // The fade lasts one beat, 0.5 seconds at 120 bpm. A tempo of 0 is raised to 1 to avoid
    // dividing by zero.
    ring->runAction(act::fadeTo(60.f / static_cast<float>(std::max(m_chart.bpm, 1)), kRestingRingOpacity));
}

void CBeatEffect::AddGlowTime(const std::string& key, double value) {
    m_glows[key] = value;
    for (int lane = 0; lane < field::kCornerLanes; ++lane) {
        Node* glow = clipperOf(lane)->addChild(makeLaneGlow(lane), kGlowZ, tagOf(key, lane));
        glow->setPosition(mirrored(field::kCorners[0], lane));
    }
}

void CBeatEffect::DelGlowTime(const std::string& key) {
    m_glows.erase(key);
    for (int lane = 0; lane < field::kCornerLanes; ++lane) clipperOf(lane)->removeChild(tagOf(key, lane));
}

void CBeatEffect::UpdateGlow() {
    for (const auto& [key, value] : m_glows) {
        const Vec2 place = mix(kGlowFrom, kGlowTo, static_cast<float>(value / kFullLane));
        for (int lane = 0; lane < field::kCornerLanes; ++lane) {
            if (Node* glow = clipperOf(lane)->findChild(tagOf(key, lane))) glow->setPosition(mirrored(place, lane));
        }
    }
}

bool CGameBackgroundLayer::init() {
    for (const auto& [file, z] : {std::pair{"bg-cyber.png", 0},
                                  {"bg-black-overlay.png", 1},
                                  {"bg-cyber-base.jpg", 2},
                                  {"bg-cyber-overlay.png", 3},
                                  {"play-bg-lane.png", 10},
                                  {"play-toucharea.png", 20}}) {
        // The result is not looked at, so init() succeeds even if a picture is missing.
        addCentred(*this, file, z);
    }
    return true;
}

bool GameStaticAnimationLayer::init() {
    constexpr float kTickSeconds = 0.416f, kTickDegrees = 15;
    if (Sprite* ticks = addCentred(*this, "play-judgecircle-tick.png", kRingZ)) {
        // 24 steps of 15 degrees make a full turn in just under 10 seconds.
        ticks->runAction(act::forever(act::rotateBy(kTickSeconds, kTickDegrees)));
    }
    addCentred(*this, kRingPicture, kRingZ + 1);
    addClipper(*this, kLeftClipperAt);
    addClipper(*this, kRightClipperAt);
    return true;
}

}  // namespace orbit
