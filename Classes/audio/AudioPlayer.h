#pragma once

#include "platform/sound/MusicPlayer.h"

#include <string>

namespace orbit {

/// A handle on one piece of menu or preview music. Neither a second Play nor deleting the handle stops the sound.
class CAudioPlayer {
public:
    /// The player that the screens share for their background music.
    static CAudioPlayer* getInstance();

    /// Starts at volume 1 and returns the MusicPlayer's audio id.
    int Play(const std::string& file, bool loop) { return m_audioId = MusicPlayer::get().play(file, loop); }
    void Stop() const { MusicPlayer::get().stop(m_audioId); }
    void Pause() const { MusicPlayer::get().pause(m_audioId); }
    void Resume() const { MusicPlayer::get().resume(m_audioId); }
    void setVolume(float volume) const { MusicPlayer::get().setVolume(m_audioId, volume); }

    float getDuration() const { return MusicPlayer::get().duration(m_audioId); }
    float getTime() const { return MusicPlayer::get().currentTime(m_audioId); }
    void setTime(float seconds) const { MusicPlayer::get().setCurrentTime(m_audioId, seconds); }

private:
    int m_audioId = MusicPlayer::kInvalidId;
};

}  // namespace orbit
