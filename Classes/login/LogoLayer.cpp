/*
 * Builds the title logo from sprites and progress bars whose delayed actions play the intro, then
 * keeps a start prompt and two flourishes going. PlayTouch, PlayCircleLine and PlayCircleBlink
 * each schedule their own next round. PlayCircleLine also resets m_dStrokeTime, which update
 * advances frame by frame to sweep the highlight. Pieces are found again by child name, so the
 * names used when building and when playing must agree. Input starts in the first PlayTouch round
 * after OnServerChecked, and a tap ends it and tells the parent scene how to sign in.
 */
#include "login/LogoLayer.h"

#include "foundation/GameOption.h"
#include "login/StartScene.h"
#include "platform/scene/Director.h"
#include "platform/scene/ProgressTimer.h"

namespace orbit {
namespace {

constexpr float kFade = 0.5f;
constexpr float kWordmarkAt = 2, kCaptionsAt = 3, kFlourishPeriod = 12;
constexpr float kBurstScale = 3, kDotStagger = 0.1f;
constexpr int kOpaque = 255;
constexpr float kFull = 100;
constexpr Vec2 kRightwards{1, 0}, kUpwards{0, 1};

struct Dot {
    const char* colour;
    const char* image;
    Vec2 position;

    // For the red dot, name("Effect") gives "CircleRedEffect". addDots and burstDots both go
    // through here, which keeps the names in step.
    std::string name(const char* role) const { return std::string("Circle") + colour + role; }
};

constexpr Dot kDots[] = {
    {"Red", "title-circle-red.png", {345, 320.5f}},
    {"Blue", "title-circle-blue.png", {392, 343}},
    {"Yellow", "title-circle-yellow.png", {447, 320.5f}},
    {"Green", "title-circle-green.png", {529.5f, 320.5f}},
};

/// A strip of the highlight picture, which lies over the wordmark.
struct Band {
    const char* name;
    float height;
    int opacity;
};

constexpr Size kHighlight{600, 150};
constexpr Band kBands[] = {{"CircleStrokeBase", 30, 120}, {"CircleStroke", 15, kOpaque}};

// Opacity drops to zero at once because the fade-in starts only after the delay; without that the
// piece would be visible while it waits. At kWordmarkAt a piece starts to fade in at 2 seconds and
// is opaque at 2.5.
void appearAt(float seconds, Node* piece) {
    piece->setOpacity(0);
    piece->runAction(act::sequence({act::delay(seconds), act::fadeIn(kFade)}));
}

}  // namespace

bool CLogoLayer::init() {
    if (!CRingLayer::init()) return false;
    addOutlines();
    addWordmark();
    addDots();
    addCaptions();
    scheduleUpdate();
    return true;
}

void CLogoLayer::addBar(const std::string& name, const std::string& image, int z, Vec2 changeRate) {
    auto* bar = make<ProgressTimer>(textures::load(image), ProgressTimer::Kind::Bar, Vec2{}, changeRate);
    if (addChild(bar, z, name)) bar->setPosition(kScreenCentre);
}

void CLogoLayer::addOutlines() {
    addBar("outline_progress_1", "title-outline-1.png", 5, kRightwards);
    addBar("outline_progress_2", "title-outline-2.png", 5, kUpwards);
    for (const char* name : {"outline_progress_1", "outline_progress_2"}) {
        // One second to fill, one to hold and half a second to fade: the outlines vanish between 2
        // and 2.5 seconds, just while the wordmark fades in.
        orbit::runAction(this, name, act::sequence({act::progressTo(1, kFull), act::delay(1), act::fadeOut(kFade)}));
    }
}

void CLogoLayer::addWordmark() {
    appearAt(kWordmarkAt, addPiece("CircleBase", "title-base.png", 6));
    appearAt(kWordmarkAt, addPiece("CircleBaseStroke", "title-stroke.png", 6));
    appearAt(kWordmarkAt, addPiece("CircleMain", "title-main.png", 7));
    for (const Dot& dot : kDots) {
        appearAt(kWordmarkAt, addPiece(dot.name("Base"), "title-circle-base.png", 8, dot.position));
    }
    for (const Band& band : kBands) {
        Sprite* strip = addPiece(band.name, "title-stroke-2.png", 9);
        // An empty rect draws nothing, so the strip can have its final opacity from the start. It
        // becomes visible when update gives it its first window.
        strip->setTextureRect({});
        strip->setOpacity(band.opacity);
    }
    addPiece("CircleBlink1", "title-highlight-1.png", 9)->setOpacity(0);
    addPiece("CircleBlink2", "title-highlight-2.png", 9)->setOpacity(0);
    addBar("CircleCenterLine", "title-line.png", 10, kRightwards);
}

void CLogoLayer::addDots() {
    for (const Dot& dot : kDots) addPiece(dot.name("Point"), dot.image, 11, dot.position);

    // The two run side by side, so a landing lasts the full second of the scaling. With delays of
    // 0.5, 0.6, 0.7 and 0.8 the last dot lands at 1.8 seconds, before the wordmark appears.
    const Action landing = act::together({act::fadeIn(kFade), act::scaleTo(1, 1)});
    float delay = 0.5f;
    for (const Dot& dot : kDots) {
        Node* effect = addPiece(dot.name("Effect"), dot.image, 11, dot.position);
        effect->setOpacity(0);
        effect->setScale(kBurstScale);
        // The zero-length fade hides the effect once it has landed but keeps the node, which
        // burstDots uses again.
        effect->runAction(act::sequence({act::delay(delay), landing, act::fadeOut(0)}));
        delay += kDotStagger;
    }
}

void CLogoLayer::addCaptions() {
    appearAt(kCaptionsAt, addPiece("CopyRight", "title-copyright.png", 8, {kScreenCentre.x, 250}));
    const char* words = isLocatedIn("ko") ? "title-start_ko.png" : "title-start.png";
    Node* prompt = addPiece("CircleStart", words, 8, {kScreenCentre.x, 120});
    prompt->setOpacity(0);
    prompt->after(kCaptionsAt, [this] { PlayTouch(); });
}

// The landing in reverse: each effect grows from 1 to 3 while fading out. During its delay the
// opaque effect lies on its dot with the same picture and position. A stagger of 0.1 sends the
// dots off one after another, a stagger of 0 all together.
void CLogoLayer::burstDots(float firstDelay, float stagger) {
    const Action burst = act::together({act::scaleTo(kFade, kBurstScale), act::fadeOut(kFade)});
    float delay = firstDelay;
    for (const Dot& dot : kDots) {
        Node* effect = findChild(dot.name("Effect"));
        effect->setOpacity(kOpaque);
        effect->setScale(1);
        effect->runAction(act::sequence({act::delay(delay), burst}));
        delay += stagger;
    }
}

void CLogoLayer::PlayCircleLine() {
    // Any value other than kNoSweep makes update work, so this starts the highlight's sweep.
    m_dStrokeTime = 0;
    if (auto* line = find<ProgressTimer>("CircleCenterLine")) {
        // The previous round left the line full and faded out, so both are reset before it runs
        // again.
        line->setPercent(0);
        line->setOpacity(kOpaque);
        line->runAction(act::sequence({act::progressTo(0.8f, kFull), act::fadeOut(1)}));
    }
    burstDots(0, kDotStagger);
    after(kFlourishPeriod, [this] { PlayCircleLine(); });
}

void CLogoLayer::PlayCircleBlink() {
    // A flicker is two rounds of fading in and out, four flashes of 1/16 second, or 0.25 seconds.
    // The second highlight therefore starts when the first has finished, together with the dots'
    // burst.
    constexpr float kFlash = 1.f / 16, kFlicker = 4 * kFlash;
    const Action flicker = act::repeat(act::sequence({act::fadeIn(kFlash), act::fadeOut(kFlash)}), 2);
    for (const auto& [name, delay] : {std::pair{"CircleBlink1", 0.f}, {"CircleBlink2", kFlicker}}) {
        Node* highlight = findChild(name);
        highlight->setOpacity(0);
        highlight->runAction(act::sequence({act::delay(delay), flicker}));
    }
    burstDots(kFlicker, 0);
    after(kFlourishPeriod, [this] { PlayCircleBlink(); });
}

void CLogoLayer::update(float dt) {
    // An exact comparison works here because kNoSweep is assigned, not reached by adding.
    if (m_dStrokeTime == kNoSweep) return;
    m_dStrokeTime += dt;
    // Capped so that the last frame draws the sweep's end: at 1.02 seconds the strips are drawn
    // for 1, and after that the sweep is switched off.
    const float progress = std::min(static_cast<float>(m_dStrokeTime), 1.f);
    for (const Band& band : kBands) {
        const float depth = (kHighlight.height - band.height) * progress;
        auto* strip = find<Sprite>(band.name);
        strip->setTextureRect({0, depth, kHighlight.width, band.height});
        // The window moves down the picture and the strip moves down the screen by the same
        // amount, so the picture seems to stand still. For the band of height 30, depth runs from
        // 0 to 120 and the strip from 60 above the centre to 60 below it.
        strip->setY(kScreenCentre.y + (kHighlight.height - band.height) / 2 - depth);
    }
    if (m_dStrokeTime > 1) m_dStrokeTime = kNoSweep;
}

void CLogoLayer::OnServerChecked() {
    m_bServerChecked = true;
    // Clearing m_bInputReady lets the next PlayTouch register listeners. OnQuickLoginChecked must
    // be called after this method, since its flag is cleared here too.
    m_bInputReady = m_bQuickLogin = false;
}

void CLogoLayer::PlayTouch() {
    if (!std::exchange(m_bVoicePlayed, true)) CGameOption::getInstance()->playSound(Sound::Voice167);
    const Action rest = act::delay(kFade);
    // Before the server has answered, a round is a half-second wait with the prompt invisible;
    // afterwards it is a 1.5 second blink. The choice is made as a round starts, so an answer
    // shows with the next one.
    const Action cycle = m_bServerChecked ? act::sequence({act::fadeIn(kFade), rest, act::fadeOut(kFade)}) : rest;
    orbit::runAction(this, "CircleStart", act::sequence({cycle, act::call([this] { PlayTouch(); })}));
    // The exchange lets this happen in one round only; otherwise each blink would register the
    // listeners anew.
    if (m_bServerChecked && !std::exchange(m_bInputReady, true)) listen();
}

void CLogoLayer::listen() {
    m_pTouchListener = input::listen(1, TouchesListener{.ended = [this](const Touches&) { onTouchesEnded(); }});
    m_pKeyListener = input::listen(1, KeyListener{[this](Key key) { onKeyReleased(key); }});
}

void CLogoLayer::onTouchesEnded() {
    // Both listeners go first, so that a further tap cannot start a second sign-in.
    m_pTouchListener.reset();
    m_pKeyListener.reset();
    CGameOption::getInstance()->playSound(Sound::Entrance);
    if (auto* title = dynamic_cast<CStartScene*>(parent())) {
        m_bQuickLogin ? title->OnQuickStart() : title->OnLoginStart();
    }
}

void CLogoLayer::onKeyReleased(Key key) {
    // The exchange returns the old flag: the first press sets it and does nothing else, the second
    // ends the game. Other keys leave the flag alone.
    if (key == Key::Back && std::exchange(m_bBackPressed, true)) Director::get().end();
}

}  // namespace orbit
