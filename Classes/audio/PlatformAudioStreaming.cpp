/*
 * Passes stream calls on to the wrapper by slot, and builds the fades from ToVolume nodes. A fader
 * hangs on the PlatformAudio node, drives the volume from there and removes itself when it is
 * done.
 */
#include "audio/OpenSLESWrapper.h"
#include "audio/PlatformAudio.h"
#include "audio/ToVolume.h"
#include "platform/core/Files.h"

namespace orbit {
namespace {

constexpr float kFadeSeconds = 1;

OpenSLESWrapper::Streaming& streams() { return OpenSLESWrapper::GetWrapper()->streaming(); }

ToVolume* fade(int slot, float target) {
    return PlatformAudio::GetPlatformAudio()->addChild(make<ToVolume>(slot, target, kFadeSeconds));
}

}  // namespace

void PlatformAudio::Streaming::Play(const std::string& path, bool loop, int* slot) {
    // An asset that cannot be read starts nothing and leaves `*slot` as it was.
    if (const auto bytes = files::readAsset(path)) streams().Play(bytes->data(), std::ssize(*bytes), loop, slot);
}

void PlatformAudio::Streaming::Stop(int slot) { streams().Stop(slot); }

void PlatformAudio::Streaming::Pause(int slot) { streams().Pause(slot); }

void PlatformAudio::Streaming::Resume(int slot) { streams().Resume(slot); }

float PlatformAudio::Streaming::GetVolume(int slot) { return streams().GetVolume(slot); }

void PlatformAudio::Streaming::SetVolume(int slot, float gain) { streams().SetVolume(slot, gain); }

void PlatformAudio::Streaming::FadeIn(int slot) {
    const float volume = GetVolume(slot);
    // The order matters: the old volume is read before it is lost, and the fader takes its start
    // from the volume it finds, which must be 0 by then.
    SetVolume(slot, 0);
    fade(slot, volume);
}

void PlatformAudio::Streaming::FadeOut(int slot) { fade(slot, 0); }

void PlatformAudio::Streaming::FadeOutStop(int slot) {
    if (ToVolume* fader = fade(slot, 0)) fader->SetEndCallback([](ToVolume* ended) { Stop(ended->slot()); });
}

}  // namespace orbit
