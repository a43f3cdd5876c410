/*
 * Keeps a map from id to Track and passes each request on to the track that find() looks up.
 * play() reads the whole asset, opens a track on it and files it under the next id. A track that
 * ends on the mixing side stays in the map until update() takes it out and reports it.
 */
#include "platform/sound/MusicPlayer.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/sound/Track.h"

#include <algorithm>

namespace orbit {

// Defined here, where Track is a complete type, because the map's entries own tracks.
MusicPlayer::MusicPlayer() = default;
MusicPlayer::~MusicPlayer() = default;

MusicPlayer& MusicPlayer::get() {
    static auto* const player = new MusicPlayer;
    return *player;
}

int MusicPlayer::play(const std::string& file, bool loop, float volume) {
    auto bytes = files::readAsset(file);
    if (!bytes) return kInvalidId;
    auto track = Track::open(std::move(*bytes), loop);
    if (!track) {
        logLine("cannot decode the sound %s", file.c_str());
        return kInvalidId;
    }
    track->setGain(volume);
    // Tracks open paused, so the gain is set before the first block can be mixed with it.
    track->setPaused(false);
    m_entries[m_nextId] = {std::move(track), file, nullptr};
    return m_nextId++;
}

void MusicPlayer::stop(int id) { m_entries.erase(id); }

void MusicPlayer::pause(int id) {
    if (Track* track = find(id)) track->setPaused(true);
}

void MusicPlayer::resume(int id) {
    if (Track* track = find(id)) track->setPaused(false);
}

void MusicPlayer::setVolume(int id, float volume) {
    if (Track* track = find(id)) track->setGain(volume);
}

float MusicPlayer::duration(int id) const {
    const Track* track = find(id);
    return track ? track->duration() : 0;
}

float MusicPlayer::currentTime(int id) const {
    const Track* track = find(id);
    return track ? track->time() : 0;
}

void MusicPlayer::setCurrentTime(int id, float seconds) {
    if (Track* track = find(id)) track->setTime(seconds);
}

bool MusicPlayer::isActive(int id) const {
    const Track* track = find(id);
    return track && !track->finished();
}

void MusicPlayer::setFinishCallback(int id, FinishCallback callback) {
    // The check comes first because operator[] would add an entry with a null track for an unknown
    // id, and update() would dereference it.
    if (find(id)) m_entries[id].onFinish = std::move(callback);
}

void MusicPlayer::update() {
    const auto finished = [](const auto& entry) { return entry.second.track->finished(); };
    // Searched afresh each time, since a callback may start and stop sounds.
    for (auto next = m_entries.end(); (next = std::ranges::find_if(m_entries, finished)) != m_entries.end();) {
        // Taken out before the callback runs, so isActive() is already false inside it, while the
        // node keeps the key and file name alive for the call.
        const auto ended = m_entries.extract(next);
        if (ended.mapped().onFinish) ended.mapped().onFinish(ended.key(), ended.mapped().file);
    }
}

Track* MusicPlayer::find(int id) const {
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second.track.get();
}

}  // namespace orbit
