#pragma once

#include <functional>

#include "platform/host/Display.h"
#include "platform/host/FrameClock.h"
#include "platform/host/Host.h"
#include "platform/host/SoundOutput.h"

namespace orbit {

/// Runs an application without window or sound device, a frame at a time, and draws only when asked to.
class HeadlessHost : public Host {
public:
    enum class Clock {
        Virtual,  ///< Sound is mixed in step, and work in flight settles between frames.
        Real,
    };

    /// Launches the application.
    HeadlessHost(Application& application, Clock clock);
    ~HeadlessHost() override;

    /// One frame: `dt` long on the virtual clock, no sooner than that on the real one. Returns the time that passed.
    float frame(float dt);
    /// Waits for the work in flight, as a frame on the virtual clock does at its end.
    void settle() const;
    /// While `isLate` holds, the virtual clock moves on although work is in flight: that is how a slow server looks.
    void runAheadWhile(std::function<bool()> isLate) { m_isLate = std::move(isLate); }

    /// The present picture as triangles; this needs no GL.
    const DrawList& list(float pixelsPerPoint = 1);
    /// Nothing where there is no OpenGL ES.
    std::optional<Image> screenshot(float pixelsPerPoint = 1);
    /// Draws the list into the hidden window and waits for the last pixel.
    bool rasterize(const DrawList& list);

private:
    void present() override {}
    std::optional<Image> grab() override { return screenshot(); }
    Renderer* renderer();
    void mix(float seconds);

    std::unique_ptr<Display> m_display;
    std::optional<SoundOutput> m_realTimeSound;
    FrameClock m_clock;
    std::function<bool()> m_isLate;
    double m_soundFramesDue = 0;
};

}  // namespace orbit
