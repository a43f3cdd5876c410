/*
 * Plays effects through the music player and remembers their ids, so that they can be stopped as a
 * group.
 */
#include "platform/sound/EffectPlayer.h"

#include "platform/sound/MusicPlayer.h"

namespace orbit {

EffectPlayer& EffectPlayer::get() {
    static EffectPlayer player;
    return player;
}

int EffectPlayer::play(const std::string& file, bool loop, float gain) {
    MusicPlayer& music = MusicPlayer::get();
    // Finished effects are forgotten here, which keeps the list from growing.
    std::erase_if(m_ids, [&](int id) { return !music.isActive(id); });
    return m_ids.emplace_back(music.play(file, loop, gain));
}

void EffectPlayer::stop(int id) {
    // An id this group does not hold is ignored, so music cannot be stopped by mistake.
    if (std::erase(m_ids, id) > 0) MusicPlayer::get().stop(id);
}

void EffectPlayer::stopAll() {
    for (const int id : m_ids) MusicPlayer::get().stop(id);
    m_ids.clear();
}

}  // namespace orbit
