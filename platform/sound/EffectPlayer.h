#pragma once

#include <string>
#include <vector>

namespace orbit {

/// Interface sounds: played like music, but kept as a group that can be silenced without touching the music.
/// Main thread only.
class EffectPlayer {
public:
    static EffectPlayer& get();

    /// Returns the effect's id; MusicPlayer::kInvalidId for a missing or malformed file.
    int play(const std::string& file, bool loop = false, float gain = 1);
    void stop(int id);
    void stopAll();

private:
    std::vector<int> m_ids;
};

}  // namespace orbit
