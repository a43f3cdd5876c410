#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/Sounds.h"
#include "platform/core/Geometry.h"

namespace orbit {

/// The player's settings, with the lists that are saved beside them and the interface sounds. Main thread only.
/// Nothing here saves by itself: whoever changes something calls fileSave().
class CGameOption {
public:
    /// Loads the settings file on first use.
    static CGameOption* getInstance();

    void fileSave() const;
    void fileLoad();

    void setPlayedTutorial(const std::string& name) { m_playedTutorials.insert(name); }
    bool isPlayedTutorial(const std::string& name) const { return m_playedTutorials.contains(name); }
    void clearTutorial() { m_playedTutorials.clear(); }

    /// These two return whether the list changed.
    bool addDownloadSong(const std::string& name);
    bool releaseDownloadSong(const std::string& name);
    bool isDownloadSong(const std::string& name) const;
    const std::vector<std::string>& downloadSongs() const { return m_downloadSongs; }

    /// One interface sound plays at a time: this silences the one before.
    void playSound(Sound sound, bool loop = false);
    /// Only the looping unlock sound is ever cut short; the others ring out, also across a change of scene.
    void stopSound(Sound sound);
    /// Has no effect: interface sounds always play at full gain.
    void soundVolume(float) {}

    Vec2 getCenterCircle() const { return {65, 65}; }

    int sync = 0;           ///< milliseconds
    unsigned volume = 100;  ///< of the hit sound, in percent
    unsigned voiceVolume = 100;
    unsigned touchEffect = 1;
    unsigned touchArea = 1;
    unsigned showLockSong = 1;
    unsigned optimize = 0;
    unsigned twitter = 0;
    unsigned facebook = 0;
    unsigned fade = 1;
    float speed = 1;

    // Not saved.
    int firstRpSnapshot = 0;  ///< "first_rp" when music selection was last entered
    int playSongSource = -1;  ///< source id in the audio layer of the song loaded for play
    PreloadedSounds preloaded;

private:
    std::set<std::string> m_playedTutorials;
    std::vector<std::string> m_downloadSongs;
    int m_lastEffect = -1;
};

}  // namespace orbit
