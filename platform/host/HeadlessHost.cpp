/*
 * Drives an application one frame per call, with no visible window. On the virtual clock a frame
 * mixes its share of sound, runs, and then waits for work in flight. On the real clock a
 * SoundOutput pulls the mixer instead, and the frame sleeps until it is due. The hidden Display is
 * opened only when pixels are first asked for.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/input/Input.h"
#include "platform/scene/Director.h"
#include "platform/sound/Mixer.h"

namespace orbit {
namespace {

constexpr std::chrono::seconds kPatience{60};
constexpr std::chrono::milliseconds kGlance{1};

}  // namespace

HeadlessHost::HeadlessHost(Application& application, Clock clock) : Host(application) {
    // Its presence is also how frame() knows that the clock is real.
    if (clock == Clock::Real) m_realTimeSound.emplace(SoundOutput::Device::None);
    // Nothing is drawn over the picture here: the keys come from the driver, or from a desktop's keyboard.
    input::setKeyboardCoversScreen(false);
    m_application.launch();
    // Discards the time that launch() took, so that it does not count towards the first frame.
    m_clock.lap();
    frame(0);
}

HeadlessHost::~HeadlessHost() { Director::get().shutDown(); }

float HeadlessHost::frame(float dt) {
    if (m_realTimeSound) {
        m_clock.awaitNextFrame(dt);
        dt = m_clock.lap();
        runFrame(dt);
        return dt;
    }
    mix(dt);
    runFrame(dt);
    settle();
    return dt;
}

void HeadlessHost::settle() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The short glances let m_isLate be asked again about every millisecond instead of after one
    // long wait.
    while (!mainThread::awaitIdle(kGlance) && !(m_isLate && m_isLate())) {
        if (std::chrono::steady_clock::now() > deadline) return logLine("work in flight did not settle");
    }
}

void HeadlessHost::mix(float seconds) {
    std::array<int16_t, Mixer::kBlockFrames * Mixer::kChannels> block;
    // The fraction of a sound frame is carried over: if 16.5 are due, 16 are mixed now and 0.5
    // counts towards the next call.
    for (m_soundFramesDue += double{seconds} * Mixer::kRate; m_soundFramesDue >= 1;) {
        const size_t frames = std::min(static_cast<size_t>(m_soundFramesDue), Mixer::kBlockFrames);
        Mixer::get().renderInStep(block.data(), frames);
        m_soundFramesDue -= static_cast<double>(frames);
    }
}

const DrawList& HeadlessHost::list(float pixelsPerPoint) {
    Director::get().draw(m_drawList, pixelsPerPoint);
    return m_drawList;
}

std::optional<Image> HeadlessHost::screenshot(float pixelsPerPoint) {
    if (!renderer()) return std::nullopt;
    return renderer()->capture(list(pixelsPerPoint));
}

bool HeadlessHost::rasterize(const DrawList& list) {
    if (!renderer()) return false;
    renderer()->present(list, {0, 0, static_cast<int>(list.size().width), static_cast<int>(list.size().height)});
    renderer()->finish();
    return true;
}

Renderer* HeadlessHost::renderer() {
    if (!m_display) {
        m_display = Display::open({}, Director::get().designSize(), m_application.surfaceAttributes(),
                                  Display::Mode::Offscreen);
    }
    return m_display ? &m_display->renderer() : nullptr;
}

}  // namespace orbit
