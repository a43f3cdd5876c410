#pragma once

#include <string>

#include "audio/ProgressHandler.h"
#include "platform/scene/Node.h"

namespace orbit {

/// The one entry to the game's audio layer: hit sounds, voices and the song of a play. It is in no scene, and is a
/// node only to hold the faders. Main thread only, but for PreloadSource, GameMusicInit and SetHandler.
class PlatformAudio : public Node {
public:
    /// Long sounds that stay compressed while they play. A slot that is not in use is ignored.
    struct Streaming {
        /// `*slot` is written only when the stream starts.
        static void Play(const std::string& path, bool loop, int* slot);
        static void Stop(int slot);
        static void Pause(int slot);
        static void Resume(int slot);
        static float GetVolume(int slot);
        static void SetVolume(int slot, float gain);

        /// Each takes one second. FadeIn rises from silence to the present volume.
        static void FadeIn(int slot);
        static void FadeOut(int slot);
        static void FadeOutStop(int slot);
    };

    static PlatformAudio* GetPlatformAudio();

    void CreatePlatformAudio();
    void DestroyAudio();

    /// Decodes a whole asset or file and writes its source id. False when the file cannot be read or decoded (`*id`
    /// becomes -1) or every id is taken (`*id` is left alone); the loading rate then never reaches 1.
    bool PreloadSource(const std::string& path, int* id);
    /// Takes the loading rate back to 0. Call it before polling begins, since the last preload left it at 1.
    void GameMusicInit();
    /// 1 once the source can be played. Also tells the handler (0, rate × 10000, 10000).
    double GetLoadingRate();
    void SetHandler(ProgressHandler handler);

    // An id that names no source is ignored.
    void PlaySource(int id);
    void StopSource(int id);
    void PauseSource(int id);
    void ResumeSource(int id);
    void SetSourceOffset(int id, float seconds);
    void SetSourceVolume(int id, float gain);
    void SetLoop(int id, bool loop);
    void DeleteSource(int id);
    void DeleteAllSource();
    /// In seconds, up to 256 stereo frames ahead of the mixer; 0 for a stopped source or none.
    float GetSourceOffset(int id);

    /// What follows the last slash among the first `length` characters.
    static std::string GetFileName(const char* path, long length);

private:
    bool m_deviceOpen = false;
};

}  // namespace orbit
