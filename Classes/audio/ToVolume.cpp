/*
 * Sets a stream's volume step by step from the value found in init() to the target, then runs the
 * end callback and lingers before it leaves its parent.
 */
#include "audio/ToVolume.h"

#include "audio/AudioMath.h"
#include "audio/PlatformAudio.h"

namespace orbit {
namespace {

constexpr auto kStepKey = "step";
constexpr float kEveryFrame = 0.001f;
constexpr float kLingerSeconds = 1;

}  // namespace

bool ToVolume::init() {
    m_start = PlatformAudio::Streaming::GetVolume(m_slot);
    scheduleOutsideScene(kStepKey, kEveryFrame, [this](float dt) { step(dt); });
    return true;
}

void ToVolume::step(float dt) {
    m_elapsed += dt;
    if (m_elapsed <= m_duration) {
        PlatformAudio::Streaming::SetVolume(m_slot, LinearInterpolation(m_start, m_target, m_elapsed / m_duration));
        return;
    }
    // The last frame overshoots the duration, so the target is set exactly here.
    PlatformAudio::Streaming::SetVolume(m_slot, m_target);
    if (m_onEnd) m_onEnd(this);
    // A step left scheduled would run the callback again during the linger.
    unschedule(kStepKey);
    scheduleOutsideScene("leave", kLingerSeconds, [this](float) { removeFromParent(); });
}

}  // namespace orbit
