#pragma once

#include "platform/sound/QueuePlayer.h"
#include "platform/sound/StreamDecoder.h"

#include <memory>
#include <string>

namespace orbit {

/// One sound of the MusicPlayer: a compressed file, decoded ahead of the mixer a small piece at a time.
class Track {
public:
    /// Null when `bytes` is not Ogg Vorbis or holds no sound. The track starts out paused, at its beginning.
    static std::unique_ptr<Track> open(std::string bytes, bool loop);

    void setPaused(bool paused);
    void setGain(float gain) { m_player->setGain(gain); }
    bool finished() const { return m_stream->ended(); }

    float duration() const { return static_cast<float>(m_stream->duration()); }
    float time() const;
    void setTime(float seconds);

private:
    explicit Track(std::string bytes) : m_bytes(std::move(bytes)) {}
    void feed();

    const std::string m_bytes;
    std::unique_ptr<StreamDecoder> m_stream;
    // Last, so that it goes first: the callback uses everything above.
    std::unique_ptr<QueuePlayer> m_player;
};

}  // namespace orbit
