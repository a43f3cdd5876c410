#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orbit {

class Track;

/// Plays Ogg Vorbis files, any number at once, each under an audio id that is never used again. A file stays
/// compressed in memory and is decoded as it plays, so starting one costs no more than reading it.
/// Main thread only. An id that is invalid, stopped or finished is ignored.
class MusicPlayer {
public:
    static constexpr int kInvalidId = -1;
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    static MusicPlayer& get();

    /// `file` is found through the search paths. A missing or malformed one gives kInvalidId and a log line.
    int play(const std::string& file, bool loop = false, float volume = 1);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);

    /// In seconds; 0 for an unknown id.
    float duration(int id) const;
    float currentTime(int id) const;
    void setCurrentTime(int id, float seconds);

    /// True from play() until the sound is stopped or has ended, also while it is paused.
    bool isActive(int id) const;

    /// Runs once, in update(), when the sound has played to its end; not when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    /// Frees what has ended and runs its finish callbacks. The frame loop calls this once a frame.
    void update();

private:
    struct Entry {
        std::unique_ptr<Track> track;
        std::string file;
        FinishCallback onFinish;
    };

    MusicPlayer();
    ~MusicPlayer();
    Track* find(int id) const;

    std::map<int, Entry> m_entries;
    int m_nextId = 0;
};

}  // namespace orbit
